// The screening window timed as a user meets it: from pressing Screen to the
// table filled, and how late the window's event loop runs meanwhile.
//
//   screen_window_bench [--latency] [--cancel-after MS] CANDIDATE REGISTER
//
// Run in the tables' directory, on any Qt platform (offscreen will do).
// Prints the press-to-filled time and the rows; with --latency, the
// percentiles of how late a 10 ms timer fired while the screen ran; with
// --cancel-after, presses Escape that long after Screen and prints how long
// the screen took to stop.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/loaded_tables.h"
#include "platform/classic_look.h"
#include "screen_window/results_model.h"
#include "screen_window/screening_window.h"

namespace {

constexpr int kTickMs = 10;

double Percentile(std::vector<qint64> lateness, double share) {
    if (lateness.empty()) return 0;
    std::sort(lateness.begin(), lateness.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(lateness.size() - 1));
    return static_cast<double>(lateness[at]) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const bool latency = arguments.removeAll(QStringLiteral("--latency")) > 0;
    int cancelAfter = -1;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--cancel-after")); at >= 0 && at + 1 < arguments.size()) {
        cancelAfter = arguments[at + 1].toInt();
        arguments.remove(at, 2);
    }
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: screen_window_bench [--latency] [--cancel-after MS] CANDIDATE REGISTER\n");
        return 64;
    }
    platform::InstallClassicLook();
    auto tables = std::make_shared<const engine::LoadedTables>(engine::LoadedTables::LoadFromWorkingDirectory());
    screen_window::ScreeningWindow window(tables);
    window.show();
    // Escape reaches an active window only.
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window);
    window.CandidatesField()->setPlainText(arguments[0]);
    window.OpenRegister(arguments[1]);
    // Drawn once before Screen is pressed, as a user sees it: the first
    // paint loads the fonts, which is no part of the screen.
    (void)QTest::qWaitForWindowExposed(&window);
    QTest::qWait(300);

    // How late each tick comes after the one before, beyond its interval.
    std::vector<qint64> lateness;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(kTickMs);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        lateness.push_back(std::max<qint64>(0, sinceTick.nsecsElapsed() - qint64{kTickMs} * 1000000));
        sinceTick.start();
    });

    QElapsedTimer pressed;
    pressed.start();
    QTest::mouseClick(window.ScreenButton(), Qt::LeftButton);
    if (latency) {
        sinceTick.start();
        ticker.start();
    }
    QElapsedTimer cancelled;
    if (cancelAfter >= 0) {
        QTimer::singleShot(cancelAfter, [&] {
            cancelled.start();
            QTest::keyClick(&window, Qt::Key_Escape);
        });
    }
    while (window.Screening()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (cancelled.isValid()) {
        std::printf("Escape to stopped: %.1f ms\n", static_cast<double>(cancelled.nsecsElapsed()) / 1e6);
    }
    QApplication::processEvents();
    const double seconds = static_cast<double>(pressed.nsecsElapsed()) / 1e9;
    ticker.stop();
    std::printf("press to filled: %.3f s, %d rows\n", seconds, window.Model()->rowCount());
    if (latency) {
        std::printf("event loop late by: median %.1f ms, 99th percentile %.1f ms, most %.1f ms over %zu ticks\n",
                    Percentile(lateness, 0.5), Percentile(lateness, 0.99), Percentile(lateness, 1.0), lateness.size());
    }
    return window.Model()->rowCount() > 0 || window.Finished() ? 0 : 1;
}
