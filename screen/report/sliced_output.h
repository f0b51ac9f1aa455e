// Output made slice by slice on the workers and written in order.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

namespace screen {

class WorkerPool;

// Makes the output of `count` items in slices of `sliceItems`, each by
// make(first, end, buffer) into a buffer of its own, on every worker of
// `pool` (on the calling thread alone without one), and writes the buffers
// to `out` in order as they are made: the worker that finishes the next
// slice due writes it, and those after it that are ready. No more slices
// are made ahead of the writing than there are buffers, so memory stays
// bounded. Stops at the first write that fails.
using MakeSlice = std::function<void(std::size_t first, std::size_t end, std::string& buffer)>;
void WriteInSlices(WorkerPool* pool, std::size_t count, std::size_t sliceItems, const MakeSlice& make,
                   std::ostream& out);

}  // namespace screen
