// Native lane: forced in front of every source that links libstandin, so
// that fopen has the Windows C runtime's meaning: DOS paths in code page
// 932 and text mode unless the mode says "b" (reading turns CR LF into LF
// and stops at Ctrl-Z; writing turns LF into CR LF). The stream is a real
// FILE, so fgetc, fputc, fprintf and fclose are the C library's own.
//
// The call is bound to standin_fopen by its symbol name rather than by a
// macro, which <cstdio> would undefine.
#ifndef STANDIN_CRT_H
#define STANDIN_CRT_H

#include <stdio.h>

extern "C" FILE *fopen(const char *path, const char *mode) __asm__("standin_fopen");

#endif
