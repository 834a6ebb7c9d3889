// Code page 932 <-> UTF-8 through the C library's iconv.
#include <errno.h>
#include <iconv.h>
#include <string.h>

#include <standin.h>

// Converts text with a fresh iconv descriptor; -1 and an empty out when a
// byte sequence has no counterpart or the result does not fit.
static int convert(const char *to, const char *from, const char *text,
                   char *out, size_t size) {
    if (size == 0) return -1;
    out[0] = '\0';
    iconv_t cd = iconv_open(to, from);
    if (cd == (iconv_t)-1) return -1;
    char *in = const_cast<char *>(text);
    size_t in_left = strlen(text);
    char *dst = out;
    size_t out_left = size - 1;  // room for the terminator
    size_t r = iconv(cd, &in, &in_left, &dst, &out_left);
    if (r != (size_t)-1) r = iconv(cd, nullptr, nullptr, &dst, &out_left);
    iconv_close(cd);
    if (r == (size_t)-1) {
        out[0] = '\0';
        return -1;
    }
    *dst = '\0';
    return (int)(dst - out);
}

int standin_cp932_to_utf8(const char *text, char *out, size_t size) {
    return convert("UTF-8", "CP932", text, out, size);
}

int standin_utf8_to_cp932(const char *text, char *out, size_t size) {
    return convert("CP932", "UTF-8", text, out, size);
}
