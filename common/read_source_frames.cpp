// Reading the selection's source frames from the 1.x host.
#include "common/read_source_frames.h"

#include <stdint.h>
#include <stdlib.h>


static const uint32_t source_frame_mask = 0x00FFFFFF;  // low 24 bits of video
static const uint32_t source_file_mask = 0xFF000000;   // top 8 bits: the file

TRIM_RESULT read_source_frames(FILTER *fp, void *editp, SOURCE_FRAMES *frames) {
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

    // One slot per selected frame. On a 32-bit system the byte count of a
    // huge selection would wrap; such a selection cannot be held.
    size_t count = (size_t)(e - s) + 1;
    if (count > SIZE_MAX / sizeof(uint32_t)) return TRIM_NO_MEMORY;
    uint32_t *video = (uint32_t *)malloc(count * sizeof(uint32_t));
    if (!video) return TRIM_NO_MEMORY;
    for (size_t k = 0; k < count; ++k) {
        FRAME_STATUS status = {};
        if (!host->get_frame_status(editp, s + (int)k, &status)) {
            free(video);
            return TRIM_STATUS_FAILED;
        }
        video[k] = (uint32_t)status.video;
        // Each frame against its unmasked predecessor: the whole selection
        // must carry the first frame's source file.
        if (k > 0 && (video[k] & source_file_mask) != (video[k - 1] & source_file_mask)) {
            free(video);
            return TRIM_MIXED_SOURCES;
        }
    }
    for (size_t k = 0; k < count; ++k) video[k] &= source_frame_mask;
    frames->first = s;
    frames->last = e;
    frames->video = video;
    return TRIM_DONE;
}
