// Texts between the AviUtl2 host (UTF-16 and UTF-8) and what the 1.x code
// shared with it works in: paths in the system's ANSI code page, which is
// also what AviSynth reads a script in.
#ifndef COMMON_AVIUTL2_CODE_PAGE_H
#define COMMON_AVIUTL2_CODE_PAGE_H

#include <windows.h>

// wide in the ANSI code page, NUL-terminated in ansi (ansi_bytes bytes,
// terminator included, at most 1024). Every character must be the code page's own: no
// best-fit stand-in, no default character. False, with ansi empty, when
// one is not or the text does not fit.
bool ansi_of_wide(LPCWSTR wide, char *ansi, int ansi_bytes);

// An ANSI code page text in UTF-16 (wide_chars with the terminator).
// False, with wide empty, when it does not fit or is not valid.
bool wide_of_ansi(LPCSTR ansi, wchar_t *wide, int wide_chars);

// A UTF-8 text of the host's in UTF-16, in a block of the heap the caller
// frees; null when it is not valid UTF-8 or there is no memory.
wchar_t *wide_of_utf8(const char *utf8);

// A UTF-16 text in UTF-8, in a block of the heap the caller frees; null
// when there is no memory or the text is not valid.
char *utf8_of_wide(LPCWSTR wide);

#endif
