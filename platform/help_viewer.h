// The help viewer's interface and its request commands.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class TForm;

// Commands of a help request.
inline constexpr std::uint16_t HELP_QUIT = 2;      // the program needs the viewer no more
inline constexpr std::uint16_t HELP_CONTENTS = 3;  // show the file's contents page

// The desktop's help viewer as the program reaches it: the owner window
// (none while the program has no main window), the help file name exactly as
// the program holds it, the command and its data. True when the viewer took
// the command. How the viewer finds the file and what it shows is its own.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual bool WinHelp(TForm* owner, const std::string& fileName, std::uint16_t command,
                         std::uint32_t data) = 0;
};

}  // namespace platform
