// The clips of the Trim export figures, a host that plays them and counts
// its frame status calls, and the floor of a Trim export. Shared by the
// native benchmarks and the Windows timing program.
#ifndef BENCH_TRIM_CLIP_H
#define BENCH_TRIM_CLIP_H

#include <stddef.h>

#include "host_side/scripted_host.h"

enum TrimClipKind {
    TRIM_CLIP_WORST,    // every frame a run of its own, 8-digit numbers
    TRIM_CLIP_TYPICAL,  // runs of 1,000 frames
};

// Makes host play a clip of frame_n frames of kind, of source file 2, all
// selected.
void set_trim_clip(ScriptedHost *host, int frame_n, TrimClipKind kind);

// host's get_frame_status calls since the last call of this.
long take_status_calls(ScriptedHost *host);

// The floor of a Trim export of the clip: one get_frame_status per frame
// through host's fp into an array of 4 bytes a frame, the same list formatted with
// std::to_chars into one buffer allocated once (for the longest list the
// clip can have), and one copy of it, as the clipboard's. Returns the
// list's length.
size_t trim_export_floor(ScriptedHost *host);

#endif
