// Native lane: the one path helper of SHLWAPI the plug-ins use.
#ifndef STANDIN_SHLWAPI_H
#define STANDIN_SHLWAPI_H

#include <windows.h>

extern "C" {

// The dot that begins the extension of the last path component, code page
// 932 aware; the terminator when there is none (a backslash or a blank
// after the last dot leaves none).
LPSTR WINAPI PathFindExtensionA(LPCSTR path);

}

#endif
