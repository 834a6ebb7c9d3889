// standin_fopen: the Windows C runtime's fopen on Linux. Text mode is a
// stdio cookie stream over a file descriptor that translates line ends the
// way the Windows runtime does; binary mode is a plain stream.
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <standin.h>

namespace {

const int ctrl_z = 0x1A;  // ends a text stream when read

// One open text stream. Owned by the cookie FILE; freed by text_close.
struct TEXT_STREAM {
    int fd;
    unsigned char raw[65536];  // bytes read from fd, not yet delivered
    size_t raw_pos, raw_len;
    bool at_ctrl_z;            // a Ctrl-Z was read: the stream has ended
};

// Next raw byte, -1 at the end, -2 on a read error.
int next_raw(TEXT_STREAM *s) {
    if (s->raw_pos == s->raw_len) {
        ssize_t n;
        do n = read(s->fd, s->raw, sizeof s->raw);
        while (n < 0 && errno == EINTR);
        if (n < 0) return -2;
        if (n == 0) return -1;
        s->raw_pos = 0;
        s->raw_len = (size_t)n;
    }
    return s->raw[s->raw_pos++];
}

// Looks at the next raw byte without taking it; -1 at the end or on error.
int peek_raw(TEXT_STREAM *s) {
    int c = next_raw(s);
    if (c >= 0) --s->raw_pos;
    return c;
}

// Bytes at the start of bytes[0, count) that reading passes as they are:
// everything before the first CR or Ctrl-Z.
size_t plain_stretch(const unsigned char *bytes, size_t count) {
    const void *cr = memchr(bytes, '\r', count);
    if (cr) count = (size_t)((const unsigned char *)cr - bytes);
    const void *end = memchr(bytes, ctrl_z, count);
    return end ? (size_t)((const unsigned char *)end - bytes) : count;
}

ssize_t text_read(void *cookie, char *buf, size_t size) {
    TEXT_STREAM *s = (TEXT_STREAM *)cookie;
    size_t n = 0;
    while (n < size && !s->at_ctrl_z) {
        if (s->raw_pos < s->raw_len) {  // a stretch of plain bytes in one go
            size_t count = s->raw_len - s->raw_pos;
            if (count > size - n) count = size - n;
            size_t plain = plain_stretch(s->raw + s->raw_pos, count);
            memcpy(buf + n, s->raw + s->raw_pos, plain);
            n += plain;
            s->raw_pos += plain;
            if (plain == count) continue;
        }
        int c = next_raw(s);  // a CR or a Ctrl-Z, or the raw bytes ran out
        if (c == -2) {
            if (n > 0) break;  // deliver what we have; the error comes next
            return -1;
        }
        if (c == -1) break;
        if (c == ctrl_z) {
            s->at_ctrl_z = true;
            break;
        }
        if (c == '\r' && peek_raw(s) == '\n') c = next_raw(s);  // CR LF -> LF
        buf[n++] = (char)c;
    }
    return (ssize_t)n;
}

bool write_all(int fd, const char *bytes, size_t count) {
    while (count > 0) {
        ssize_t n = write(fd, bytes, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        count -= (size_t)n;
    }
    return true;
}

ssize_t text_write(void *cookie, const char *buf, size_t size) {
    TEXT_STREAM *s = (TEXT_STREAM *)cookie;
    char chunk[16384];  // translated bytes
    size_t done = 0;    // bytes of buf whose translation reached the file
    while (done < size) {
        size_t used = 0, taken = done;
        // Stretches up to each LF copied whole, the LF as CR LF; the last
        // byte of chunk is kept free for the CR.
        while (taken < size && used + 2 <= sizeof chunk) {
            size_t count = size - taken;
            if (count > sizeof chunk - used - 1) count = sizeof chunk - used - 1;
            const char *lf = (const char *)memchr(buf + taken, '\n', count);
            size_t plain = lf ? (size_t)(lf - (buf + taken)) : count;
            memcpy(chunk + used, buf + taken, plain);
            used += plain;
            taken += plain;
            if (lf) {
                chunk[used++] = '\r';
                chunk[used++] = '\n';
                ++taken;
            }
        }
        if (!write_all(s->fd, chunk, used)) return done > 0 ? (ssize_t)done : -1;
        done = taken;
    }
    return (ssize_t)size;
}

int text_close(void *cookie) {
    TEXT_STREAM *s = (TEXT_STREAM *)cookie;
    int r = close(s->fd);
    free(s);
    return r;
}

}  // namespace

extern "C" FILE *standin_fopen(const char *path, const char *mode) {
    char unix_path[4096];
    if (!path || !mode || standin_dos_to_unix_path(path, unix_path, sizeof unix_path) < 0) {
        if (errno == 0) errno = ENOENT;
        return nullptr;
    }
    bool binary = strchr(mode, 'b') != nullptr;
    bool update = strchr(mode, '+') != nullptr;
    if (binary) {
        char plain[8];
        size_t n = 0;
        for (const char *m = mode; *m && n + 1 < sizeof plain; ++m)
            if (*m != 'b' && *m != 't') plain[n++] = *m;
        plain[n] = '\0';
        return ::fopen(unix_path, plain);
    }
    int flags;
    switch (mode[0]) {
    case 'r': flags = O_RDONLY; break;
    case 'w': flags = O_WRONLY | O_CREAT | O_TRUNC; break;
    case 'a': flags = O_WRONLY | O_CREAT | O_APPEND; break;
    default: errno = EINVAL; return nullptr;
    }
    if (update) {  // text mode read-write is not needed by anyone here
        errno = EINVAL;
        return nullptr;
    }
    int fd = open(unix_path, flags | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {  // Windows opens no folder
        close(fd);
        errno = EACCES;
        return nullptr;
    }
    TEXT_STREAM *s = (TEXT_STREAM *)calloc(1, sizeof *s);
    if (!s) {
        close(fd);
        return nullptr;
    }
    s->fd = fd;
    cookie_io_functions_t io = {text_read, text_write, nullptr, text_close};
    FILE *f = fopencookie(s, mode[0] == 'r' ? "r" : "w", io);
    if (!f) text_close(s);
    return f;
}
