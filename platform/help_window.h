// HelpWindow: the help viewer of this desktop.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/help_viewer.h"

class QTextBrowser;

namespace platform {

// The help viewer of this desktop: a window of its own that shows a help file
// written in a small HTML subset. A bare file name is looked for in the
// working directory, then in each data directory given, in order.
class HelpWindowViewer : public HelpViewer {
public:
    explicit HelpWindowViewer(std::vector<std::filesystem::path> dataDirectories);
    ~HelpWindowViewer() override;

    // HELP_CONTENTS shows the file from its top, the contents page, and
    // brings the window to the front; a file that cannot be found is reported
    // in a box of the viewer's own. HELP_QUIT closes the window.
    bool WinHelp(TForm* owner, const std::string& fileName, std::uint16_t command,
                 std::uint32_t data) override;

    // For tests: the window, once it has been opened.
    QTextBrowser* Window() const { return window_.get(); }

private:
    bool ShowContents(const std::string& fileName);
    std::optional<std::filesystem::path> Find(const std::string& fileName) const;

    std::vector<std::filesystem::path> dataDirectories_;
    std::unique_ptr<QTextBrowser> window_;
};

}  // namespace platform
