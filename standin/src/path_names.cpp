// Windows' path-name services on code page 932 texts: GetFullPathNameA,
// lstrlenA and PathFindExtensionA, with the results Windows gives for DOS
// paths. The current directory lies on drive Z:, the Linux root.
#include <string.h>
#include <unistd.h>

#include <shlwapi.h>
#include <standin.h>

#include "standin_internal.h"

namespace {

// A path held as characters: a double-byte character is one unit (lead
// byte << 8 | trail byte), so its trail byte, which may be 0x5C, can never
// pass for a backslash. Single bytes keep their value.
typedef unsigned short PATH_UNIT;

const size_t max_units = 8192;  // work area; longer paths fail
const char current_drive = 'Z';

// Windows' MAX_PATH, in characters: the ANSI path services take a name
// of at most 260 characters and give a full path of at most 259, however
// large the caller's buffer; anything longer fails (error 206). A
// double-byte character counts once, as in the wide form Windows works in.
const size_t max_name_units = 260;
const size_t max_full_units = 259;

// The characters of text appended to units[*count]; false when they do
// not fit.
bool append_units(const char *text, PATH_UNIT *units, size_t *count) {
    for (const unsigned char *p = (const unsigned char *)text; *p;) {
        if (*count == max_units) return false;
        if (cp932_is_lead_byte(*p) && p[1]) {
            units[(*count)++] = (PATH_UNIT)(p[0] << 8 | p[1]);
            p += 2;
        } else {
            units[(*count)++] = *p++;
        }
    }
    return true;
}

// Bytes of units[0, count); out, when given, receives them (no NUL).
size_t units_to_bytes(const PATH_UNIT *units, size_t count, char *out) {
    size_t n = 0;
    for (size_t i = 0; i < count; ++i) {
        if (units[i] > 0xFF) {
            if (out) out[n] = (char)(units[i] >> 8);
            ++n;
        }
        if (out) out[n] = (char)(units[i] & 0xFF);
        ++n;
    }
    return n;
}

bool is_separator(PATH_UNIT c) { return c == '\\' || c == '/'; }

bool is_letter(PATH_UNIT c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The current directory as a DOS path (Z:\...), appended to units.
bool append_current_directory(PATH_UNIT *units, size_t *count) {
    char unix_dir[4096], dos_dir[4096];
    if (!getcwd(unix_dir, sizeof unix_dir)) return false;
    if (standin_unix_to_dos_path(unix_dir, dos_dir, sizeof dos_dir) < 0) return false;
    return append_units(dos_dir, units, count);
}

// Builds the absolute form of name in full: the current directory or a
// drive's root put in front of what is relative. *root_end is where the
// root ends ("C:\" or "\\server\share\"); nothing folds above it.
bool make_absolute(const PATH_UNIT *name, size_t n, PATH_UNIT *full, size_t *count,
                   size_t *root_end) {
    *count = 0;
    const PATH_UNIT *rest = name;
    if (n >= 2 && is_separator(name[0]) && is_separator(name[1])) {
        // \\server\share\...: the root takes in the server and the share.
        size_t i = 2;
        for (int part = 0; part < 2; ++part) {
            while (i < n && !is_separator(name[i])) ++i;
            if (i < n) ++i;
        }
        memcpy(full, name, n * sizeof *name);
        *count = n;
        *root_end = i;
        return true;
    }
    if (n >= 2 && is_letter(name[0]) && name[1] == ':') {
        if (n >= 3 && is_separator(name[2])) {  // C:\...
            memcpy(full, name, n * sizeof *name);
            *count = n;
            *root_end = 3;
            return true;
        }
        rest = name + 2;  // C:rest, relative to that drive's directory
        if ((name[0] & ~0x20) == current_drive) {
            if (!append_current_directory(full, count)) return false;
        } else {
            full[0] = name[0];  // other drives stand at their root
            full[1] = ':';
            *count = 2;
        }
    } else if (n >= 1 && is_separator(name[0])) {
        full[0] = current_drive;  // \rest: the current drive's root
        full[1] = ':';
        *count = 2;
    } else if (!append_current_directory(full, count)) {
        return false;
    }
    *root_end = 3;
    if (*count < 3 || !is_separator(full[*count - 1])) {
        if (*count == max_units) return false;
        full[(*count)++] = '\\';
    }
    size_t rest_n = n - (size_t)(rest - name);
    if (rest_n > 0 && is_separator(rest[0])) ++rest, --rest_n;
    if (*count + rest_n > max_units) return false;
    memcpy(full + *count, rest, rest_n * sizeof *rest);
    *count += rest_n;
    return true;
}

// Folds full into out as Windows does: every separator becomes one
// backslash, "." and ".." components go, a directory name loses one
// trailing dot and the path loses its trailing dots and blanks.
size_t fold(const PATH_UNIT *full, size_t count, size_t root_end, PATH_UNIT *out) {
    size_t n = 0;
    for (; n < root_end && n < count; ++n) out[n] = is_separator(full[n]) ? '\\' : full[n];
    size_t root = n;
    size_t i = root;
    while (i < count) {
        while (i < count && is_separator(full[i])) ++i;  // empty components
        if (i == count) break;
        size_t start = i;
        while (i < count && !is_separator(full[i])) ++i;
        size_t length = i - start;
        bool last = i == count;  // no separator follows
        if (length == 1 && full[start] == '.') {
            if (last && n > root) --n;  // final ".": no separator after it
            continue;
        }
        if (length == 2 && full[start] == '.' && full[start + 1] == '.') {
            if (n > root) {  // up one level, never above the root
                --n;
                while (n > root && out[n - 1] != '\\') --n;
            }
            if (last && n > root) --n;
            continue;
        }
        memcpy(out + n, full + start, length * sizeof *full);
        n += length;
        if (!last) {
            if (out[n - 1] == '.') --n;
            out[n++] = '\\';
        }
    }
    while (n > root && (out[n - 1] == ' ' || out[n - 1] == '.')) --n;
    return n;
}

}  // namespace

// Windows' answers: the length written without the NUL; the size needed
// with the NUL when out is too small, out then untouched; 0 for an empty
// or unusable path, or one over MAX_PATH, out untouched. The whole input
// is read before out is written, so path and out may be the same buffer.
// *file_part is set only on success: the file-name part, or null when the
// path ends with a separator.
DWORD WINAPI GetFullPathNameA(LPCSTR path, DWORD size, LPSTR out, LPSTR *file_part) {
    if (!path || !path[0]) return 0;
    static_assert(sizeof(PATH_UNIT) * max_units * 3 <= 64 * 1024, "stack budget");
    PATH_UNIT name[max_units], full[max_units], folded[max_units];
    size_t n = 0, count = 0, root_end = 0;
    if (!append_units(path, name, &n) || n > max_name_units) return 0;
    if (!make_absolute(name, n, full, &count, &root_end)) return 0;
    size_t folded_n = fold(full, count, root_end, folded);
    if (folded_n > max_full_units) return 0;
    size_t bytes = units_to_bytes(folded, folded_n, nullptr);
    if (bytes + 1 > size || !out) return (DWORD)(bytes + 1);
    units_to_bytes(folded, folded_n, out);
    out[bytes] = '\0';
    if (file_part) {
        size_t name_start = folded_n;
        while (name_start > 0 && folded[name_start - 1] != '\\') --name_start;
        *file_part = name_start == folded_n ? nullptr
                                            : out + units_to_bytes(folded, name_start, nullptr);
    }
    return (DWORD)bytes;
}

int WINAPI lstrlenA(LPCSTR text) { return text ? (int)strlen(text) : 0; }

// The last dot of the last component; a backslash or a blank after it
// means there is no extension.
LPSTR WINAPI PathFindExtensionA(LPCSTR path) {
    if (!path) return nullptr;
    const char *dot = nullptr;
    const char *p = path;
    while (*p) {
        if (*p == '\\' || *p == ' ')
            dot = nullptr;
        else if (*p == '.')
            dot = p;
        p += cp932_is_lead_byte((unsigned char)*p) && p[1] ? 2 : 1;
    }
    return (LPSTR)(dot ? dot : p);
}
