// Movable global memory. A handle is a record of its own, never the
// address of the bytes, so code that forgets GlobalLock fails here as it
// would on Windows.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <standin.h>

#include "standin_internal.h"

// What a handle points to. Owned by whoever holds the handle: the caller
// of GlobalAlloc, or the clipboard after SetClipboardData.
struct GLOBAL_BLOCK {
    unsigned magic;       // block_magic while allocated
    unsigned char *data;  // size bytes (at least 1, so a lock never gives null)
    size_t size;
    int locks;            // GlobalLock minus GlobalUnlock
    bool clipboard_owned; // handed to the clipboard: only it may free it
};

namespace {

const unsigned block_magic = 0x474C4F42;  // "GLOB": a live handle
long live_blocks;        // allocated and not freed
int failing_allocs;      // next GlobalAlloc calls to refuse
int failing_locks;       // next GlobalLock calls to refuse

}  // namespace

GLOBAL_BLOCK *standin_global_block(HGLOBAL handle) {
    GLOBAL_BLOCK *block = (GLOBAL_BLOCK *)handle;
    return block && block->magic == block_magic ? block : nullptr;
}

void standin_global_set_clipboard_owned(HGLOBAL handle, bool owned) {
    if (GLOBAL_BLOCK *block = standin_global_block(handle)) block->clipboard_owned = owned;
}

// Frees a block whoever owns it; the clipboard's way to let go of one.
void standin_global_release(HGLOBAL handle) {
    GLOBAL_BLOCK *block = standin_global_block(handle);
    if (!block) return;
    block->magic = 0;
    free(block->data);
    free(block);
    --live_blocks;
}

HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T bytes) {
    if (failing_allocs > 0) {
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
    block->magic = block_magic;
    block->size = bytes;
    ++live_blocks;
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

long standin_live_global_blocks(void) { return live_blocks; }

void standin_fail_global_alloc(int n) { failing_allocs = n; }

void standin_fail_global_lock(int n) { failing_locks = n; }
