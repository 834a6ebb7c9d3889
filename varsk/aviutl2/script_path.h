// A path of varsk.aux2's export in the two forms it is used in: the full
// wide name, which opens the file whatever code page the host runs in, and
// its record in the system's code page, which the template codes write.
#ifndef VARSK_AVIUTL2_SCRIPT_PATH_H
#define VARSK_AVIUTL2_SCRIPT_PATH_H

#include <windows.h>

#include "common/aviutl2/code_page.h"
#include "varsk/full_path.h"

struct SCRIPT_PATH {
    wchar_t full[PATH_TEXT_SIZE];  // resolved; empty for none
    FULL_PATH record;              // the same, its pieces cut as the wide name's
};

// Resolves path (full or relative) into both forms; an empty path gives
// empty ones. Anything but ANSI_OK also leaves them empty: a full path
// over PATH_TEXT_SIZE - 1 bytes is ANSI_TOO_LONG.
ANSI_RESULT resolve_script_path(LPCWSTR path, SCRIPT_PATH *resolved);

// The box text of a path that resolve_script_path refused.
LPCSTR script_path_refusal(ANSI_RESULT result);

#endif
