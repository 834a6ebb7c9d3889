// The clips of the Trim export figures and the floor of a Trim export.
#include "bench/trim_clip.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <charconv>

#include "host_side/host_records.h"

namespace {

int clip_frame_n;
TRIM_CLIP_KIND clip_kind;
long status_calls;
// Where the floor's copy goes. Called through a pointer the compiler
// cannot see through, so the copy must be made whole.
void keep(char *) {}
void (*volatile keep_copy)(char *) = keep;

int source_frame(int frame) {
    if (clip_kind == TRIM_CLIP_WORST) return 10000000 + 2 * (frame % 3000000);
    // Run r starts at source frame 2000 r (within the 24 bits): no run
    // goes on into the next.
    return (frame / 1000 * 2000) % 16000000 + frame % 1000;
}

BOOL is_editing(void *) { return TRUE; }
int get_frame_n(void *) { return clip_frame_n; }
BOOL get_select_frame(void *, int *first, int *last) {
    *first = 0;
    *last = clip_frame_n - 1;
    return TRUE;
}
BOOL get_frame_status(void *, int frame, FRAME_STATUS *status) {
    ++status_calls;
    fill_frame_status(status, (2 << 24) | source_frame(frame));
    return TRUE;
}

template <size_t N>
char *put_literal(char *out, const char (&literal)[N]) {
    memcpy(out, literal, N - 1);
    return out + N - 1;
}

char *put_number(char *out, uint32_t value) { return std::to_chars(out, out + 10, value).ptr; }

char *put_run_end(char *out, uint32_t last) {
    return last ? put_number(out, last) : put_literal(out, "-1");
}

}  // namespace

void set_trim_clip(int frame_n, TRIM_CLIP_KIND kind) {
    clip_frame_n = frame_n;
    clip_kind = kind;
}

FILTER trim_clip_filter(EXFUNC *host) {
    *host = {};
    host->is_editing = is_editing;
    host->get_frame_n = get_frame_n;
    host->get_select_frame = get_select_frame;
    host->get_frame_status = get_frame_status;
    return filter_with_services(host);
}

long take_status_calls(void) {
    long calls = status_calls;
    status_calls = 0;
    return calls;
}

size_t trim_export_floor(FILTER *fp) {
    int n = fp->exfunc->get_frame_n(nullptr);
    uint32_t *v = (uint32_t *)malloc((size_t)n * sizeof *v);
    for (int i = 0; i < n; ++i) {
        FRAME_STATUS status;
        fp->exfunc->get_frame_status(nullptr, i, &status);
        v[i] = (uint32_t)status.video & 0x00FFFFFF;
    }
    // 25 bytes a run of two 8-digit numbers, 2 more a line break, a NUL.
    char *text = (char *)malloc(25 * (size_t)n + 2 * (size_t)(n / 4) + 1);
    char *end = put_number(put_literal(text, "Trim("), v[0]);
    *end++ = ',';
    int joins = 0;
    for (int i = 1; i < n; ++i) {
        if (v[i] == v[i - 1] + 1) continue;
        end = put_run_end(end, v[i - 1]);
        end = ++joins < 4 ? put_literal(end, ")++Trim(") : put_literal(end, ")\n\\++Trim(");
        if (joins == 4) joins = 0;
        end = put_number(end, v[i]);
        *end++ = ',';
    }
    end = put_literal(put_run_end(end, v[n - 1]), ")\n");
    *end = '\0';
    size_t length = (size_t)(end - text);
    char *copy = (char *)malloc(length + 1);
    memcpy(copy, text, length + 1);
    keep_copy(copy);
    free(copy);
    free(text);
    free(v);
    return length;
}
