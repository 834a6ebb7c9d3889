// The Trim list over arbitrary clips and selections: the memory sink never
// writes past its capacity, whatever it is, and the full list cuts exactly
// the selected source frames when AviSynth reads it back.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "host_side/scripted_host.h"
#include "common/read_source_frames.h"
#include "common/trim_list.h"

namespace {

// AviSynth's reading of the list on a source long enough for every number.
std::vector<int> avisynth_frames(const char *list) {
    std::vector<int> frames;
    for (const char *p = list; (p = strstr(p, "Trim(")) != nullptr;) {
        p += 5;
        int a = 0, b = 0;
        if (sscanf(p, "%d,%d)", &a, &b) != 2 || b == 0) abort();  // 0 would mean "to the end"
        int last = b < 0 ? a - b - 1 : b;
        for (int f = a; f <= last; ++f) frames.push_back(f);
    }
    return frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 6) return 0;
    // Header: selection bounds (signed bytes around the clip), a capacity
    // and the file bits; then two bytes per frame.
    static ScriptedHost host;
    host.select_first = (int8_t)data[0];
    host.select_last = (int8_t)data[1];
    size_t capacity = 1 + data[2] * 4;
    int file_bits = data[3] & 1;
    std::vector<int> &clip_video = host.video;  // FRAME_STATUS.video per frame
    clip_video.clear();
    for (size_t i = 4; i + 1 < size && clip_video.size() < 2000; i += 2) {
        int source = data[i] | (data[i + 1] & 0x7F) << 8;
        int file = file_bits && (data[i + 1] & 0x80) ? 1 : 0;
        clip_video.push_back(file << 24 | source);
    }
    SOURCE_FRAMES frames = {};
    if (read_source_frames(&host.fp, host.editp(), &frames) != TRIM_DONE) return 0;

    uint64_t length = trim_list_length(&frames);
    std::vector<char> full(length + 1);
    TRIM_SINK sink = trim_memory_sink(full.data(), full.size());
    write_trim_list(&frames, &sink);
    if (sink.memory.overflow || sink.memory.length != length) abort();

    char *bounded = (char *)malloc(capacity);  // exact size: ASan sees any overrun
    TRIM_SINK small = trim_memory_sink(bounded, capacity);
    write_trim_list(&frames, &small);
    if (strncmp(bounded, full.data(), strlen(bounded)) != 0) abort();
    free(bounded);

    std::vector<int> selected;
    for (int k = 0; k <= frames.last - frames.first; ++k) selected.push_back((int)frames.video[k]);
    if (avisynth_frames(full.data()) != selected) abort();
    free(frames.video);
    return 0;
}
