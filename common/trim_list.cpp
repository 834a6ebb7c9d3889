// Reading the selection's source frames from the host.
#include "common/trim_list.h"

#include <stdint.h>
#include <stdlib.h>

#include "common/error_box.h"

static const uint32_t source_frame_mask = 0x00FFFFFF;  // low 24 bits of video
static const uint32_t source_file_mask = 0xFF000000;   // top 8 bits: the file

TRIM_RESULT read_source_frames(FILTER *fp, void *editp,
                               const TRIM_MESSAGES *messages,
                               SOURCE_FRAMES *frames) {
    EXFUNC *host = fp->exfunc;
    int n = host->get_frame_n(editp);
    if (n <= 0) return TRIM_NO_FRAMES;
    int s = 0, e = 0;
    if (!host->get_select_frame(editp, &s, &e)) return TRIM_NO_SELECTION;
    // The order matters: an end before the start shrinks to the start.
    if (s < 0) s = 0;
    if (s >= n) s = n - 1;
    if (e < 0) e = 0;
    if (e >= n) e = n - 1;
    if (s > e) e = s;

    // One slot per frame of the whole clip. On a 32-bit system the byte
    // count of a huge clip would wrap; such a clip cannot be held.
    if ((size_t)n > SIZE_MAX / sizeof(uint32_t)) return TRIM_NO_MEMORY;
    uint32_t *video = (uint32_t *)malloc((size_t)n * sizeof(uint32_t));
    if (!video) return TRIM_NO_MEMORY;
    for (int i = s; i <= e; ++i) {
        FRAME_STATUS status = {};
        if (!host->get_frame_status(editp, i, &status)) {
            show_error(messages->owner, messages->caption, messages->status_failed);
            free(video);
            return TRIM_STATUS_FAILED;
        }
        video[i] = (uint32_t)status.video;
        // Each frame against its unmasked predecessor: the whole selection
        // must carry the first frame's source file.
        if (i > s && (video[i] & source_file_mask) != (video[i - 1] & source_file_mask)) {
            show_error(messages->owner, messages->caption, messages->mixed_sources);
            free(video);
            return TRIM_MIXED_SOURCES;
        }
    }
    for (int i = s; i <= e; ++i) video[i] &= source_frame_mask;
    frames->frame_n = n;
    frames->first = s;
    frames->last = e;
    frames->video = video;
    return TRIM_DONE;
}
