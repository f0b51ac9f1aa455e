// ruzov-izazizad-screen: the desktop window that screens candidate names
// against a register export.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/loaded_tables.h"
#include "engine/table_directory.h"
#include "platform/classic_look.h"
#include "platform/fonts.h"
#include "platform/qt_translations.h"
#include "screen_window/command_line.h"
#include "screen_window/screening_window.h"

namespace {

QtMessageHandler qtDefaultHandler = nullptr;

// Qt ends the process with an abort when it reaches no display: say so, and
// how to give it one, and end with 1 as the judging window does.
void ReportFatalQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        qtDefaultHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "ruzov-izazizad-screen: %s\n", message.toLocal8Bit().constData());
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("ruzov-izazizad-screen: no display to open the window on: start it in a desktop session, "
                   "set DISPLAY, or run it under xvfb-run\n",
                   stderr);
    }
    std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> given(argv + std::min(argc, 1), argv + argc);
    if (const std::optional<std::string> answer = screen_window::AnswerWithoutWindow(given)) {
        std::fputs(answer->c_str(), stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 74;
    }
    qtDefaultHandler = qInstallMessageHandler(ReportFatalQtMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(qtDefaultHandler);
    QApplication::setOrganizationName("Ruzov Izazizad");
    QApplication::setApplicationName("ruzov-izazizad-screen");
    QApplication::setWindowIcon(QIcon(":/icons/MAINICON"));
    platform::LoadQtTranslations(QLocale::system());
    platform::InstallClassicLook();
    platform::InstallWindowFont();
    std::vector<std::string> arguments;
    for (const QString& argument : QApplication::arguments().mid(1)) arguments.push_back(argument.toStdString());
    auto parsed = screen_window::ParseStartRequest(arguments);
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "ruzov-izazizad-screen: %s\n"
                             "Usage: ruzov-izazizad-screen [--candidate NAME]... [REGISTER]\n",
                     problem->c_str());
        return 64;
    }
    auto& request = std::get<screen_window::StartRequest>(parsed);
    // The register is named from where the program was started, the tables
    // read from where they are found.
    std::error_code error;
    if (request.registerPath) request.registerPath = std::filesystem::absolute(*request.registerPath, error).string();
    const QString startFolder = QDir::currentPath();
    engine::EnterTableDirectory(RUZOV_DATA_DIR);
    auto tables = std::make_shared<const engine::LoadedTables>(engine::LoadedTables::LoadFromWorkingDirectory());
    screen_window::ScreeningWindow window(tables);
    window.SetStartFolder(startFolder);
    if (!request.candidates.empty()) window.SetCandidates(request.candidates);
    if (request.registerPath) window.OpenRegister(QString::fromStdString(*request.registerPath));
    window.show();
    window.FocusWhereToStart();
    return QApplication::exec();
}
