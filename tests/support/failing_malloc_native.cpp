#include "tests/support/failing_malloc.h"

#include <mutex>
#include <unordered_set>

extern "C" void *__real_malloc(size_t bytes);
extern "C" void __real_free(void *block);

namespace {

size_t failing_from;  // 0: nothing fails

// The wrapper's own bookkeeping allocates through operator new, which is
// libstdc++'s and so not wrapped: no recursion.
std::unordered_set<void *> &live() {
    static std::unordered_set<void *> blocks;
    return blocks;
}
std::mutex live_lock;

}  // namespace

extern "C" void *__wrap_malloc(size_t bytes) {
    if (failing_from && bytes >= failing_from) return nullptr;
    void *block = __real_malloc(bytes);
    if (block) {
        std::lock_guard<std::mutex> hold(live_lock);
        live().insert(block);
    }
    return block;
}

extern "C" void __wrap_free(void *block) {
    if (block) {
        std::lock_guard<std::mutex> hold(live_lock);
        live().erase(block);
    }
    __real_free(block);
}

void fail_mallocs_from(size_t bytes) { failing_from = bytes; }

long live_mallocs(void) {
    std::lock_guard<std::mutex> hold(live_lock);
    return (long)live().size();
}
