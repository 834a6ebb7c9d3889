// Cutting a module path down to its base name, in place.
#include "omblet/module_base_name.h"

#include <windows.h>

// The scan never goes past this position, so a path whose first 1023 bytes
// hold no NUL still ends inside the 1024-byte buffer.
static const int scan_limit = 1023;

// Steps over double-byte characters of the ANSI code page: the second byte
// of "ソ" or "表" is 0x5C, and is no separator. A forward slash does not
// separate either.
char *module_base_name(char *path) {
    int last_backslash = -1;
    int last_dot = -1;
    int length = 0;
    while (length < scan_limit && path[length] != '\0') {
        char byte = path[length];
        if (IsDBCSLeadByte((BYTE)byte)) {
            // A character cut by the NUL or by the end of the scan ends the
            // path before it: never half a character.
            if (length + 1 >= scan_limit || path[length + 1] == '\0') break;
            length += 2;
            continue;
        }
        if (byte == '\\') last_backslash = length;
        else if (byte == '.') last_dot = length;
        ++length;
    }
    // An extension is one to four bytes after a dot that lies in the file
    // name and is not its first byte. The last dot of the whole path counts:
    // a dot in a directory name lies before the last backslash and cuts
    // nothing.
    if (last_dot > last_backslash + 1 && last_dot < length - 1 && last_dot >= length - 5)
        length = last_dot;
    path[length] = '\0';
    return path + last_backslash + 1;
}
