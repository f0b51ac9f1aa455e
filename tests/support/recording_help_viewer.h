// RecordingHelpViewer: a help viewer that records its requests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/help_viewer.h"

namespace testing_support {

// One request as the help viewer received it.
struct HelpCall {
    platform::TForm* owner;
    std::string fileName;
    std::uint16_t command;
    std::uint32_t data;
    bool operator==(const HelpCall&) const = default;
};

// Stands in for the desktop's help viewer: notes every request, takes all.
class RecordingHelpViewer : public platform::HelpViewer {
public:
    explicit RecordingHelpViewer(std::vector<HelpCall>& calls) : calls_(calls) {}
    bool WinHelp(platform::TForm* owner, const std::string& fileName, std::uint16_t command,
                 std::uint32_t data) override {
        calls_.push_back({owner, fileName, command, data});
        return true;
    }

private:
    std::vector<HelpCall>& calls_;
};

}  // namespace testing_support
