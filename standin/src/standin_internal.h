// Shared by the stand-in's own sources only.
#ifndef STANDIN_INTERNAL_H
#define STANDIN_INTERNAL_H

#include <stddef.h>

// True when c begins a double-byte character in code page 932.
inline bool cp932_is_lead_byte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Global memory, as the clipboard sees it (global_memory.cpp).
struct GLOBAL_BLOCK;
GLOBAL_BLOCK *standin_global_block(void *handle);  // null if not a live block
void standin_global_set_clipboard_owned(void *handle, bool owned);
void standin_global_release(void *handle);          // frees whoever owns it

#endif
