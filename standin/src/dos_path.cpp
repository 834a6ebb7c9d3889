// The Windows view of the Linux file system: drive Z: is the root, names
// are code page 932, and either slash separates.
#include <errno.h>
#include <string.h>
#include <unistd.h>

#include <standin.h>

static const size_t path_bytes = 4096;  // room for any path we convert

static bool is_drive_prefix(const char *p) {
    return ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z')) &&
           p[1] == ':';
}

int standin_dos_to_unix_path(const char *dos, char *out, size_t size) {
    if (size == 0) return -1;
    out[0] = '\0';
    char utf8[path_bytes];
    if (standin_cp932_to_utf8(dos, utf8, sizeof utf8) < 0) return -1;
    // Converted first, so a trail byte 0x5C of a double-byte character is
    // part of its character and no longer looks like a backslash.
    const char *rest = utf8;
    if (is_drive_prefix(rest)) {
        if (rest[0] != 'Z' && rest[0] != 'z') {
            errno = ENOENT;  // only Z: is mapped
            return -1;
        }
        rest += 2;
    } else if ((rest[0] == '\\' || rest[0] == '/') &&
               (rest[1] == '\\' || rest[1] == '/')) {
        errno = ENOENT;  // no network shares
        return -1;
    }
    size_t n = strlen(rest);
    if (n + 1 > size) {
        errno = ENAMETOOLONG;
        return -1;
    }
    for (size_t i = 0; i <= n; ++i) out[i] = rest[i] == '\\' ? '/' : rest[i];
    return (int)n;
}

int standin_unix_to_dos_path(const char *unix_path, char *out, size_t size) {
    if (size == 0) return -1;
    out[0] = '\0';
    char absolute[path_bytes];
    if (unix_path[0] == '/') {
        if (strlen(unix_path) + 1 > sizeof absolute) return -1;
        strcpy(absolute, unix_path);
    } else {
        if (!getcwd(absolute, sizeof absolute)) return -1;
        size_t n = strlen(absolute);
        if (n + 1 + strlen(unix_path) + 1 > sizeof absolute) return -1;
        if (n > 1) absolute[n++] = '/';
        strcpy(absolute + n, unix_path);
    }
    char dos[path_bytes] = "Z:";
    size_t n = 2;
    if (n + strlen(absolute) + 1 > sizeof dos) return -1;  // never cut a name
    for (const char *p = absolute; *p; ++p) dos[n++] = *p == '/' ? '\\' : *p;
    dos[n] = '\0';
    return standin_utf8_to_cp932(dos, out, size);
}
