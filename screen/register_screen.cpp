// Screening a whole register: lines, workers, judgements and counts.
#include "screen/register_screen.h"

#include <exception>
#include <optional>
#include <system_error>
#include <thread>

#include "screen/register_reader.h"
#include "screen/register_screener.h"
#include "screen/register_source.h"

namespace screen {
namespace {

void TellProgress(ScreenObserver* observer, const RegisterSource& source, const RegisterScreener& screener) {
    if (observer) observer->Progressed({source.BytesRead(), source.Size(), screener.LinesDone()});
}

// Reads the register block by block and queues its whole lines on the
// screener; with `ahead` a Serve on another thread judges them meanwhile,
// otherwise each block is judged before the next is read. A buffer is read
// into again only once the screen is done with its lines.
void Feed(RegisterSource& source, RegisterReader& reader, RegisterScreener& screener, ScreenObserver* observer,
          bool ahead) {
    while (screener.WaitMerged(reader.TicketOfNextBuffer()) && screener.WantsMore() && reader.Fill()) {
        reader.Consume(screener.Submit(reader.Lines()));
        if (!ahead) screener.JudgeQueued();
        TellProgress(observer, source, screener);
    }
}

// Feeds the register from a thread of its own while the workers judge; the
// reader ends before anything judging threw leaves this frame, which holds
// the buffers every worker reads. Without a thread to read ahead each block
// is judged before the next is read.
void FeedAndServe(RegisterSource& source, RegisterReader& reader, RegisterScreener& screener,
                  ScreenObserver* observer) {
    std::exception_ptr failure;
    std::optional<std::thread> feeder;
    try {
        feeder.emplace([&] {
            try {
                Feed(source, reader, screener, observer, true);
            } catch (...) {
                failure = std::current_exception();
            }
            screener.CloseFeed();
        });
    } catch (const std::system_error&) {
        Feed(source, reader, screener, observer, false);
        return;
    }
    try {
        screener.Serve();
    } catch (...) {
        feeder->join();
        throw;
    }
    feeder->join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

RegisterResults Screen(RegisterSource& source, const ScreenSettings& settings, const engine::LoadedTables& tables,
                       ScreenObserver* observer) {
    RegisterScreener screener(settings, tables, observer);
    RegisterReader reader(source, settings.encoding, settings.blockBytes);
    FeedAndServe(source, reader, screener, observer);
    RegisterResults results = screener.Finish();
    results.readFailure = reader.Failure();
    TellProgress(observer, source, screener);
    return results;
}

RegisterResults ScreenRegister(std::string_view registerBytes, const ScreenSettings& settings,
                               const engine::LoadedTables& tables) {
    const std::unique_ptr<RegisterSource> source = RegisterSource::InMemory(registerBytes);
    return Screen(*source, settings, tables);
}

}  // namespace screen
