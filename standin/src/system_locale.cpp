// The system's default locale: the one whose ANSI code page the stand-in
// speaks.
#include <windows.h>

LCID WINAPI GetSystemDefaultLCID(void) { return 0x0411; }  // Japanese, code page 932
