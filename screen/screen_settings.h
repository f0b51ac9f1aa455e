// What a screen is asked to do: the candidates, how the register's lines are
// read, what is judged and kept, and the workers and memory it may use.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "screen/register_layout.h"
#include "screen/screen_sizes.h"
#include "screen/similar_group.h"

namespace screen {

class WorkerPool;

struct ScreenSettings {
    std::vector<std::string> candidates;  // UTF-8, as typed; each screened as if alone
    bool fold = false;             // fold kana and full-width letters first
    bool pad = false;              // mend lengths that differ by one or two units
    bool keepAll = false;          // keep the dissimilar readings too
    // Judge the parts of a reading whose whole is not similar, or cannot be
    // judged: runs of the longer name's units (PartJudge).
    bool parts = false;
    bool recordSkips = false;      // keep the line and reason of every skipped line
    // With recordSkips, the skipped lines kept for each candidate: the
    // first this many, the others counted (skippedLinesBeyond), so that a
    // register of faulty lines screened for many candidates stays in
    // bounded memory. The line that stops a strict screen is always kept.
    std::size_t skippedLinesKept = std::numeric_limits<std::size_t>::max();
    bool stopAtFirstSkip = false;  // a line that cannot be judged ends the screen
    unsigned threads = 0;          // 0: one per core
    // Keep for each candidate only the readings that can still be among the
    // best this many marks (RankMarks), so that memory stays bounded by it.
    std::optional<std::size_t> keepBest;
    // How the register's lines are read: a reading alone or ID<TAB>READING
    // by default. With `header` the first line names the columns and is not
    // screened.
    FieldSyntax syntax = FieldSyntax::Tsv;
    TextEncoding encoding = TextEncoding::Utf8;
    bool header = false;
    RecordColumns columns;
    // Judge only the lines whose groups column shares one of these codes;
    // the others are counted as other goods.
    std::optional<GroupFilter> groups;
    // What each count of marks holds in memory before it goes on in a
    // temporary file (MarkTally).
    std::size_t markMemory = kMarkTallyMemory;
    // The workers to screen with, when the caller keeps them for what
    // follows (formatting the report); none: `threads` of them are started
    // for the screen.
    WorkerPool* workers = nullptr;
    // The sizes of the register's blocks and of the pieces handed to the
    // workers; only the fuzzers make them small, to reach the cuts between
    // them with few lines.
    std::size_t blockBytes = kRegisterBlockBytes;
    std::size_t chunkBytes = kChunkBytes;
};

}  // namespace screen
