// Movable global memory. A handle is a record of its own, never the
// address of the bytes, so code that forgets GlobalLock fails here as it
// would on Windows. Every live handle is kept in a table, and a handle is
// looked up there by its value before anything is read through it: a
// stale or foreign handle is refused without being touched.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <unordered_set>

#include <standin.h>

#include "standin_internal.h"

// What a handle points to. Owned by whoever holds the handle: the caller
// of GlobalAlloc, or the clipboard after SetClipboardData.
struct GLOBAL_BLOCK {
    unsigned char *data;  // size bytes (at least 1, so a lock never gives null)
    size_t size;
    int locks;            // GlobalLock minus GlobalUnlock
    bool clipboard_owned; // handed to the clipboard: only it may free it
};

namespace {

int passing_allocs;      // next GlobalAlloc calls to let through first
int failing_allocs;      // GlobalAlloc calls to refuse after those
int failing_locks;       // next GlobalLock calls to refuse

// The blocks allocated and not freed. Never destroyed: a block may still
// be freed while the process's other statics go away.
std::unordered_set<const GLOBAL_BLOCK *> &live_blocks(void) {
    static std::unordered_set<const GLOBAL_BLOCK *> *blocks =
        new std::unordered_set<const GLOBAL_BLOCK *>;
    return *blocks;
}

}  // namespace

GLOBAL_BLOCK *standin_global_block(HGLOBAL handle) {
    GLOBAL_BLOCK *block = (GLOBAL_BLOCK *)handle;
    return block && live_blocks().count(block) ? block : nullptr;
}

void standin_global_set_clipboard_owned(HGLOBAL handle, bool owned) {
    if (GLOBAL_BLOCK *block = standin_global_block(handle)) block->clipboard_owned = owned;
}

// Frees a block whoever owns it; the clipboard's way to let go of one.
void standin_global_release(HGLOBAL handle) {
    GLOBAL_BLOCK *block = standin_global_block(handle);
    if (!block) return;
    live_blocks().erase(block);
    free(block->data);
    free(block);
}

HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T bytes) {
    if (passing_allocs > 0) {
        --passing_allocs;
    } else if (failing_allocs > 0) {
        --failing_allocs;
        return nullptr;
    }
    (void)flags;  // movable or not, shared or not: one kind of block here
    GLOBAL_BLOCK *block = (GLOBAL_BLOCK *)calloc(1, sizeof *block);
    if (!block) return nullptr;
    block->data = (unsigned char *)malloc(bytes ? bytes : 1);
    if (!block->data) {
        free(block);
        return nullptr;
    }
    block->size = bytes;
    try {
        live_blocks().insert(block);
    } catch (...) {  // no room to keep the handle: no block
        free(block->data);
        free(block);
        return nullptr;
    }
    return block;
}

LPVOID WINAPI GlobalLock(HGLOBAL handle) {
    GLOBAL_BLOCK *block = standin_global_block(handle);
    if (!block) return nullptr;
    if (failing_locks > 0) {
        --failing_locks;
        return nullptr;
    }
    ++block->locks;
    return block->data;
}

BOOL WINAPI GlobalUnlock(HGLOBAL handle) {
    GLOBAL_BLOCK *block = standin_global_block(handle);
    if (!block || block->locks == 0) return FALSE;
    return --block->locks > 0;
}

HGLOBAL WINAPI GlobalFree(HGLOBAL handle) {
    GLOBAL_BLOCK *block = standin_global_block(handle);
    if (!block) return handle;
    if (block->clipboard_owned) {
        // On Windows this corrupts the clipboard; make it loud here.
        fprintf(stderr, "standin: GlobalFree of a block the clipboard owns\n");
        abort();
    }
    standin_global_release(handle);
    return nullptr;
}

SIZE_T WINAPI GlobalSize(HGLOBAL handle) {
    GLOBAL_BLOCK *block = standin_global_block(handle);
    return block ? block->size : 0;
}

long standin_live_global_blocks(void) { return (long)live_blocks().size(); }

void standin_fail_global_alloc(int n) { standin_fail_global_alloc_after(0, n); }

void standin_fail_global_alloc_after(int passing, int n) {
    passing_allocs = n > 0 ? passing : 0;
    failing_allocs = n;
}

void standin_fail_global_lock(int n) { failing_locks = n; }
