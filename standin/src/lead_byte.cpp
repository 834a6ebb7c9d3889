// IsDBCSLeadByte for the one ANSI code page the stand-in knows, 932.
#include <windows.h>

#include "standin_internal.h"

BOOL WINAPI IsDBCSLeadByte(BYTE c) { return cp932_is_lead_byte(c); }
