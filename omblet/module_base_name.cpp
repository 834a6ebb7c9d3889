// Cutting a module path down to its base name, in place.
#include "omblet/module_base_name.h"

// The scan never goes past this position, so a path whose first 1023 bytes
// hold no NUL still ends inside the 1024-byte buffer.
static const int scan_limit = 1023;

// Works on single bytes: the byte 0x5C separates even as the second byte of
// a double-byte character, and a forward slash does not.
char *module_base_name(char *path) {
    int last_backslash = -1;
    int last_dot = -1;
    int length = 0;
    for (; length < scan_limit && path[length] != '\0'; ++length) {
        if (path[length] == '\\') last_backslash = length;
        else if (path[length] == '.') last_dot = length;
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
