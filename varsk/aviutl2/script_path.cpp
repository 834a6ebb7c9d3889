// Paths resolved in UTF-16 and brought into the system's code page.
#include "varsk/aviutl2/script_path.h"

#include <shlwapi.h>
#include <wchar.h>

#include "common/aviutl2/texts.h"

static const SCRIPT_PATH empty_path = {};

ANSI_RESULT resolve_script_path(LPCWSTR path, SCRIPT_PATH *resolved) {
    *resolved = empty_path;
    if (!path[0]) return ANSI_OK;
    // Cut as UTF-16: in the code page a trail byte may be 0x5C, which a
    // byte-wise search takes for a separator.
    LPWSTR file_part = nullptr;
    DWORD n = GetFullPathNameW(path, PATH_TEXT_SIZE, resolved->full, &file_part);
    // A full name of PATH_TEXT_SIZE characters takes at least as many bytes.
    if (n >= PATH_TEXT_SIZE) {
        *resolved = empty_path;
        return ANSI_TOO_LONG;
    }
    // A name the system cannot resolve has no text of its own.
    ANSI_RESULT got = n == 0 ? ANSI_NOT_IN_CODE_PAGE
                             : ansi_of_wide(resolved->full, resolved->record.path, PATH_TEXT_SIZE);
    if (got != ANSI_OK) {
        *resolved = empty_path;
        return got;
    }
    int length = (int)wcslen(resolved->full);
    // No file part: the path ends with a separator.
    int name = file_part ? (int)(file_part - resolved->full) : length;
    if (name < 0 || name > length) name = length;
    int ext = (int)(PathFindExtensionW(resolved->full) - resolved->full);
    if (ext < name || ext > length) ext = length;
    FULL_PATH &record = resolved->record;
    record.length = lstrlenA(record.path);
    record.name_pos = ansi_bytes_of(resolved->full, name);
    record.ext_pos = ansi_bytes_of(resolved->full, ext);
    return ANSI_OK;
}

LPCSTR script_path_refusal(ANSI_RESULT result) {
    return result == ANSI_TOO_LONG ? TEXT_PATH_TOO_LONG : TEXT_PATH_NOT_ANSI;
}
