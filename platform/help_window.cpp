// HelpWindow: the help viewer of this desktop.
#include "platform/help_window.h"

#include <QTextBrowser>
#include <QUrl>
#include <system_error>
#include <utility>

#include "platform/message_box.h"
#include "platform/qt_conversions.h"

namespace platform {

HelpWindowViewer::HelpWindowViewer(std::vector<std::filesystem::path> dataDirectories)
    : dataDirectories_(std::move(dataDirectories)) {}

HelpWindowViewer::~HelpWindowViewer() = default;

// The viewer stands on its own beside the program's windows, as the desktop's
// help viewers do, so the owner only tells whose help it is.
bool HelpWindowViewer::WinHelp(TForm* /*owner*/, const std::string& fileName, std::uint16_t command,
                               std::uint32_t /*data*/) {
    switch (command) {
        case HELP_CONTENTS: return ShowContents(fileName);
        case HELP_QUIT:
            if (window_) window_->close();
            return true;
        default: return false;
    }
}

bool HelpWindowViewer::ShowContents(const std::string& fileName) {
    const std::optional<std::filesystem::path> path = Find(fileName);
    if (!path) {
        ShowMessageBox("ヘルプ ファイル " + fileName + " が見つかりません。", "ヘルプ", MB_ICONERROR);
        return false;
    }
    if (!window_) {
        window_ = std::make_unique<QTextBrowser>();
        window_->resize(560, 520);
        window_->setOpenExternalLinks(false);
    }
    // Loaded anew every time, so the page is always the file's beginning.
    window_->setSource(QUrl());
    window_->setSource(QUrl::fromLocalFile(ToQString(path->string())), QTextDocument::HtmlResource);
    const QString title = window_->documentTitle();
    window_->setWindowTitle(title.isEmpty() ? ToQString(fileName) : title);
    window_->show();
    window_->raise();
    window_->activateWindow();
    return true;
}

std::optional<std::filesystem::path> HelpWindowViewer::Find(const std::string& fileName) const {
    const std::filesystem::path name(fileName);
    std::vector<std::filesystem::path> candidates{name};
    if (!name.has_parent_path()) {
        for (const auto& directory : dataDirectories_) candidates.push_back(directory / name);
    }
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return std::filesystem::absolute(candidate, error);
    }
    return std::nullopt;
}

}  // namespace platform
