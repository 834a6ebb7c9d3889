/*
 * Records every block the wrapped malloc hands out, with its requested size, in one map under one
 * lock, keeping a running byte total and its high point; free drops only blocks it finds there.
 * Requests at or above the failing size return null without reaching the real malloc, so nothing
 * is recorded for them.
 */
#include "tests/support/failing_malloc.h"

#include <mutex>
#include <unordered_map>

extern "C" void *__real_malloc(size_t bytes);
extern "C" void __real_free(void *block);

namespace {

size_t failing_from;  // 0: nothing fails

// The wrapper's own bookkeeping allocates through operator new, which is
// libstdc++'s and so not wrapped: no recursion.
std::unordered_map<void *, size_t> &live() {  // block -> bytes asked for
    static std::unordered_map<void *, size_t> blocks;
    return blocks;
}
size_t live_bytes, peak_bytes;
std::mutex live_lock;

}  // namespace

extern "C" void *__wrap_malloc(size_t bytes) {
    if (failing_from && bytes >= failing_from) return nullptr;
    void *block = __real_malloc(bytes);
    if (block) {
        std::lock_guard<std::mutex> hold(live_lock);
        live()[block] = bytes;
        live_bytes += bytes;
        if (live_bytes > peak_bytes) peak_bytes = live_bytes;
    }
    return block;
}

extern "C" void __wrap_free(void *block) {
    if (block) {
        std::lock_guard<std::mutex> hold(live_lock);
        auto held = live().find(block);
        if (held != live().end()) {
            live_bytes -= held->second;
            live().erase(held);
        }
    }
    __real_free(block);
}

void fail_mallocs_from(size_t bytes) { failing_from = bytes; }

long live_mallocs(void) {
    std::lock_guard<std::mutex> hold(live_lock);
    return (long)live().size();
}

size_t take_peak_malloc_bytes(void) {
    std::lock_guard<std::mutex> hold(live_lock);
    size_t peak = peak_bytes;
    // Restarts the high point from what is live now: with 300 bytes held after a peak of 1000,
    // this returns 1000 and the next call returns at least 300.
    peak_bytes = live_bytes;
    return peak;
}
