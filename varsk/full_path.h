// A path resolved to its full form once, with the positions where its
// file-name part and its extension begin, so that its pieces (directory,
// file name, base name, extension) are cut without parsing it again.
#ifndef VARSK_FULL_PATH_H
#define VARSK_FULL_PATH_H

#include <windows.h>

// Bytes of every path text of the script exporter, terminator included.
#define PATH_TEXT_SIZE 1024

// Owned by the export command, one per path, for the length of one export.
// All positions are byte indices into path and lie on character
// boundaries: 0 <= name_pos <= ext_pos <= length <= PATH_TEXT_SIZE - 1.
struct FULL_PATH {
    char path[PATH_TEXT_SIZE];  // the full path, code page 932, NUL-terminated
    int length;                 // bytes before the terminator
    int name_pos;               // first byte of the file name; length when
                                // the path ends with a separator
    int ext_pos;                // the dot of the extension; length when the
                                // file name has none
};

// Pieces, as half-open ranges of path:
//   full path [0, length)          directory [0, name_pos), with its separator
//   file name [name_pos, length)   base name [name_pos, ext_pos)
//   extension [ext_pos, length), with its dot

// Fills record from input, a NUL-terminated path, full or relative, which
// may be record->path itself. When resolution fails (an empty input, a
// full path longer than 1023 bytes), in place the record describes the
// unresolved text as a bare file name (name_pos 0); from a separate input
// it is the empty record.
void get_full_path(LPCSTR input, FULL_PATH *record);

// Append a piece to destination, a NUL-terminated text in a buffer of
// PATH_TEXT_SIZE bytes, from its terminator on, and keep it terminated.
// What does not fit is cut at a character boundary, never inside a
// double-byte character; nothing is written past the buffer.
void append_directory(LPSTR destination, const FULL_PATH *record);
void append_base_name(LPSTR destination, const FULL_PATH *record);
void append_extension(LPSTR destination, const FULL_PATH *record);
void append_string(LPSTR destination, LPCSTR text);

#endif
