// Screening a whole register: lines, workers, judgements and counts.
#include "screen/register_screen.h"

#include <exception>
#include <optional>
#include <system_error>
#include <thread>

#include "screen/read/register_reader.h"
#include "screen/register_screener.h"
#include "screen/register_source.h"

namespace screen {
namespace {

// Reads the register block by block and queues its whole lines on the
// screener; with `ahead` a Serve on another thread judges them meanwhile,
// otherwise each block is judged before the next is read. A buffer is read
// into again only once the screen is done with its lines.
void Feed(RegisterSource& source, RegisterReader& reader, RegisterScreener& screener, bool ahead) {
    while (screener.WaitMerged(reader.TicketOfNextBuffer()) && screener.WantsMore() && reader.Fill()) {
        reader.Consume(screener.Submit(reader.Lines()));
        if (!ahead) screener.JudgeQueued();
        screener.TellProgress(source);
    }
}

// Feeds the register from a thread of its own while the workers judge; the
// reader ends before anything judging threw leaves this frame, which holds
// the buffers every worker reads. Without a thread to read ahead each block
// is judged before the next is read.
void FeedAndServe(RegisterSource& source, RegisterReader& reader, RegisterScreener& screener) {
    std::exception_ptr failure;
    std::optional<std::thread> feeder;
    try {
        feeder.emplace([&] {
            try {
                Feed(source, reader, screener, true);
            } catch (...) {
                failure = std::current_exception();
            }
            screener.CloseFeed();
        });
    } catch (const std::system_error&) {
        Feed(source, reader, screener, false);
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

// Reads the register from the start, block by block.
RegisterResults ReadInBlocks(RegisterSource& source, const ScreenSettings& settings, RegisterScreener& screener) {
    RegisterReader reader(source, settings.encoding, settings.blockBytes);
    FeedAndServe(source, reader, screener);
    RegisterResults results = screener.Finish();
    results.readFailure = reader.Failure();
    return results;
}

}  // namespace

RegisterResults Screen(RegisterSource& source, const ScreenSettings& settings, const engine::LoadedTables& tables,
                       ScreenObserver* observer) {
    RegisterScreener screener(settings, tables, observer);
    RegisterResults results;
    if (source.ReadsAtOffsets()) {
        screener.ReadAndJudge(source);
        results = screener.Finish();
    } else {
        results = ReadInBlocks(source, settings, screener);
    }
    screener.TellProgress(source);
    return results;
}

RegisterResults ScreenRegister(std::string_view registerBytes, const ScreenSettings& settings,
                               const engine::LoadedTables& tables) {
    const std::unique_ptr<RegisterSource> source = RegisterSource::InMemory(registerBytes);
    return Screen(*source, settings, tables);
}

}  // namespace screen
