// A register file mapped into memory whole, read where it lies, and safe to read when it shrinks meanwhile.
#include "screen/register_mapping.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace screen {
namespace {

// The mappings the handler knows, a few at once (a screen maps one); a
// file mapped while all are taken is read the other way.
constexpr std::size_t kSlots = 16;

struct Slot {
    std::atomic<std::uintptr_t> begin{0};  // 0: free
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> shrank{false};
};

std::array<Slot, kSlots> slots;
std::mutex slotsMutex;  // for taking and freeing slots, not for the handler
struct sigaction previousHandler {};
std::uintptr_t pageBytes = 4096;

// Passes a signal not ours to the handler before, as if this one were not set.
void PassOn(int signal, siginfo_t* info, void* context) {
    if (previousHandler.sa_flags & SA_SIGINFO) {
        previousHandler.sa_sigaction(signal, info, context);
    } else if (previousHandler.sa_handler == SIG_IGN) {
        return;
    } else if (previousHandler.sa_handler != SIG_DFL) {
        previousHandler.sa_handler(signal);
    } else {
        // Returning would fault again, now with the default action.
        ::signal(signal, SIG_DFL);
    }
}

// Async-signal-safe: atomics and one system call.
void OnBusError(int signal, siginfo_t* info, void* context) {
    const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Slot& slot : slots) {
        const std::uintptr_t begin = slot.begin.load(std::memory_order_acquire);
        const std::uintptr_t end = slot.end.load(std::memory_order_acquire);
        if (begin == 0 || at < begin || at >= end) continue;
        const std::uintptr_t page = at & ~(pageBytes - 1);
        // Zeros from the faulting page to the mapping's end: one fault, not
        // one a page, and the file's pages before stay as they are.
        void* zeros = ::mmap(reinterpret_cast<void*>(page), end - page, PROT_READ,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (zeros == MAP_FAILED) break;
        slot.shrank.store(true, std::memory_order_release);
        return;
    }
    PassOn(signal, info, context);
}

bool HandlerSet() {
    static const bool set = [] {
        pageBytes = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        struct sigaction action {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        return ::sigaction(SIGBUS, &action, &previousHandler) == 0;
    }();
    return set;
}

// A bound on the address space leaves the screen's own memory to it.
bool AddressSpaceUnbounded() {
    struct rlimit limit {};
    return ::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur == RLIM_INFINITY;
}

std::size_t TakeSlot(std::uintptr_t begin, std::uintptr_t end) {
    std::lock_guard lock(slotsMutex);
    for (std::size_t s = 0; s < kSlots; ++s) {
        if (slots[s].begin.load(std::memory_order_relaxed) != 0) continue;
        slots[s].shrank.store(false, std::memory_order_relaxed);
        slots[s].end.store(end, std::memory_order_release);
        slots[s].begin.store(begin, std::memory_order_release);
        return s;
    }
    return kSlots;
}

void FreeSlot(std::size_t s) {
    std::lock_guard lock(slotsMutex);
    slots[s].begin.store(0, std::memory_order_release);
    slots[s].end.store(0, std::memory_order_release);
}

}  // namespace

std::unique_ptr<RegisterMapping> RegisterMapping::Map(int fd, std::uint64_t size) {
    if (size == 0 || size > SIZE_MAX || !AddressSpaceUnbounded() || !HandlerSet()) return nullptr;
    const auto bytes = static_cast<std::size_t>(size);
    void* mapped = ::mmap(nullptr, bytes, PROT_READ, MAP_SHARED, fd, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const auto begin = reinterpret_cast<std::uintptr_t>(mapped);
    const std::size_t slot = TakeSlot(begin, begin + bytes);
    if (slot == kSlots) {
        ::munmap(mapped, bytes);
        return nullptr;
    }
    // Read from the start on, and by the workers a piece each, nearly so.
    ::madvise(mapped, bytes, MADV_SEQUENTIAL);
    return std::unique_ptr<RegisterMapping>(new RegisterMapping(static_cast<const char*>(mapped), bytes, slot));
}

RegisterMapping::~RegisterMapping() {
    // Freed first: an address of this mapping may soon be another's.
    FreeSlot(slot_);
    ::munmap(const_cast<char*>(begin_), size_);
}

bool RegisterMapping::Shrank() const { return slots[slot_].shrank.load(std::memory_order_acquire); }

void RegisterMapping::DoneBefore(std::uint64_t offset) {
    // Given back a few megabytes at a time: each call costs the system a
    // pass over every processor running the process.
    constexpr std::uint64_t kReleaseBytes = 8 * 1024 * 1024;
    const std::uint64_t upTo = offset & ~static_cast<std::uint64_t>(pageBytes - 1);
    if (upTo < released_ + kReleaseBytes) return;
    ::madvise(const_cast<char*>(begin_) + released_, upTo - released_, MADV_DONTNEED);
    released_ = upTo;
}

}  // namespace screen
