// The full-path record: resolution by the Windows path services, and the
// appends that compose texts from its pieces.
#include "varsk/full_path.h"

#include <shlwapi.h>
#include <string.h>

static const FULL_PATH empty_record = {};

// A position forced into [low, high]: whatever a service reports, every
// piece stays inside the text.
static int clamp_position(int position, int low, int high) {
    return position < low ? low : position > high ? high : position;
}

void get_full_path(LPCSTR input, FULL_PATH *record) {
    bool in_place = input == record->path;
    if (in_place) record->path[PATH_TEXT_SIZE - 1] = '\0';  // whatever the host left
    // The service leaves this pointer alone when it fails; in place it then
    // says "no directory": the whole text is the file name.
    LPSTR file_part = (LPSTR)input;
    DWORD resolved = GetFullPathNameA(input, PATH_TEXT_SIZE, record->path, &file_part);
    bool failed = resolved == 0 || resolved >= PATH_TEXT_SIZE;
    if (failed && !in_place) {
        *record = empty_record;  // path holds nothing we may read
        return;
    }
    record->length = lstrlenA(record->path);
    record->name_pos = file_part ? clamp_position((int)(file_part - record->path), 0, record->length)
                                 : record->length;  // ends with a separator: no file name
    record->ext_pos = clamp_position((int)(PathFindExtensionA(record->path) - record->path),
                                     record->name_pos, record->length);
}

// Appends count bytes of piece to destination, as many whole characters
// as fit in front of its last byte, which stays for the terminator.
static void append_bytes(LPSTR destination, const char *piece, int count) {
    if (count <= 0) return;
    int end = 0;
    while (end < PATH_TEXT_SIZE - 1 && destination[end]) ++end;
    int room = PATH_TEXT_SIZE - 1 - end;
    int fits = 0;  // whole characters only
    while (fits < count) {
        int step = IsDBCSLeadByte((BYTE)piece[fits]) && fits + 1 < count ? 2 : 1;
        if (fits + step > room) break;
        fits += step;
    }
    memcpy(destination + end, piece, (size_t)fits);
    destination[end + fits] = '\0';
}

void append_directory(LPSTR destination, const FULL_PATH *record) {
    append_bytes(destination, record->path, record->name_pos);
}

void append_base_name(LPSTR destination, const FULL_PATH *record) {
    append_bytes(destination, record->path + record->name_pos,
                 record->ext_pos - record->name_pos);
}

void append_extension(LPSTR destination, const FULL_PATH *record) {
    append_bytes(destination, record->path + record->ext_pos,
                 record->length - record->ext_pos);
}

void append_string(LPSTR destination, LPCSTR text) {
    append_bytes(destination, text, lstrlenA(text));
}
