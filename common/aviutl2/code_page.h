// Texts between the AviUtl2 host (UTF-16 and UTF-8) and what the 1.x code
// shared with it works in: paths in the system's ANSI code page, which is
// also what AviSynth reads a script in.
#ifndef COMMON_AVIUTL2_CODE_PAGE_H
#define COMMON_AVIUTL2_CODE_PAGE_H

#include <windows.h>

// The system's ANSI code page, read once. AviSynth reads the script in it
// in another process, so the host's own (a manifest may make CP_ACP UTF-8)
// does not count.
UINT system_code_page(void);

// How WideCharToMultiByte is called for a code page: UTF-8 takes neither
// WC_NO_BEST_FIT_CHARS nor a used-default pointer (Windows fails the call),
// so it asks for invalid characters to fail instead.
struct WIDE_TO_ANSI_FLAGS {
    DWORD flags;
    bool asks_used_default;  // lpUsedDefaultChar may be given
};
WIDE_TO_ANSI_FLAGS wide_to_ansi_flags(UINT code_page);

enum ANSI_RESULT {
    ANSI_OK,
    ANSI_NOT_IN_CODE_PAGE,  // a character the code page cannot hold
    ANSI_TOO_LONG,          // more bytes than the buffer holds
};

// WideCharToMultiByte's shape, so that a test can put a stricter one in.
typedef int(WINAPI *WIDE_TO_MULTI_BYTE)(UINT, DWORD, LPCWCH, int, LPSTR, int, LPCCH, LPBOOL);

// wide in code_page through convert, NUL-terminated in ansi (ansi_bytes
// bytes, terminator included, at most 1024). Every character must be the
// code page's own: no best-fit stand-in, no default character. Anything
// but ANSI_OK leaves ansi empty.
ANSI_RESULT ansi_of_wide_in(UINT code_page, WIDE_TO_MULTI_BYTE convert, LPCWSTR wide, char *ansi,
                            int ansi_bytes);

// The same in the system's code page.
ANSI_RESULT ansi_of_wide(LPCWSTR wide, char *ansi, int ansi_bytes);

// Bytes the first chars characters of wide take in the system's code page
// (wide as a whole known to convert); 0 for none.
int ansi_bytes_of(LPCWSTR wide, int chars);

// A system code page text in UTF-16 (wide_chars with the terminator).
// False, with wide empty, when it does not fit or is not valid.
bool wide_of_ansi(LPCSTR ansi, wchar_t *wide, int wide_chars);

// A UTF-8 text of the host's in UTF-16, in a block of the heap the caller
// frees; null when it is not valid UTF-8 or there is no memory.
wchar_t *wide_of_utf8(const char *utf8);

// A UTF-16 text in UTF-8, in a block of the heap the caller frees; null
// when there is no memory or the text is not valid.
char *utf8_of_wide(LPCWSTR wide);

#endif
