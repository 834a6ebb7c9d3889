// The clips of the Trim export figures and the floor of a Trim export.
#include "bench/trim_clip.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <charconv>


namespace {

// Where the floor's copy goes. Called through a pointer the compiler
// cannot see through, so the copy must be made whole.
void keep(char *) {}
void (*volatile keep_copy)(char *) = keep;

int source_frame(TrimClipKind kind, int frame) {
    if (kind == TRIM_CLIP_WORST) return 10000000 + 2 * (frame % 3000000);
    // Run r starts at source frame 2000 r (within the 24 bits): no run
    // goes on into the next.
    return (frame / 1000 * 2000) % 16000000 + frame % 1000;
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

void set_trim_clip(ScriptedHost *host, int frame_n, TrimClipKind kind) {
    host->frame_n_override = frame_n;
    host->frame_video = [kind](int frame, int *video) {
        *video = (2 << 24) | source_frame(kind, frame);
        return true;
    };
    host->select_first = 0;
    host->select_last = frame_n - 1;
}

long take_status_calls(ScriptedHost *host) {
    long calls = host->status_calls;
    host->status_calls = 0;
    return calls;
}

size_t trim_export_floor(ScriptedHost *host) {
    FILTER *fp = &host->fp;
    int n = fp->exfunc->get_frame_n(host->editp());
    uint32_t *v = (uint32_t *)malloc((size_t)n * sizeof *v);
    for (int i = 0; i < n; ++i) {
        FRAME_STATUS status;
        fp->exfunc->get_frame_status(host->editp(), i, &status);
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
