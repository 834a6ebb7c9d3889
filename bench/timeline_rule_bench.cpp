// The AviUtl2 timeline rule on the typical edit: one 3-hour recording at
// 29.97 fps cut into 10,000 pieces, the whole timeline exported, beside its
// floor: one pass over the objects writing each frame's source number.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "bench/beside_floor.h"
#include "bench/floor_table.h"
#include "common/aviutl2/rule/timeline_frames.h"
#include "tests/support/host_seconds.h"

namespace {

#define RANGE "\xE5\x86\x8D\xE7\x94\x9F\xE7\xAF\x84\xE5\x9B\xB2"  // 再生範囲

const int rate = 30000, scale = 1001;
const int piece_count = 10000;
// 3 hours at 29.97 fps: 323,676 frames, of which each piece keeps 24 and
// the cut after it drops 8.
const int recording_frames = 323676;
const int kept = 24, dropped = 8;

struct Edit {
    TIMELINE_SCENE scene;
    std::vector<std::string> positions;
    std::vector<TIMELINE_OBJECT> objects;
    std::vector<int64_t> bases;  // each piece's first source frame
    TIMELINE_VIDEO video = {rate, scale, recording_frames};
};

// The pieces on one layer, one after another; every other one in the range
// mode, as a split of a range-mode object leaves them.
void make_edit(Edit *edit) {
    edit->positions.reserve(piece_count);
    for (int i = 0; i < piece_count; ++i) {
        int64_t base = (int64_t)i * (kept + dropped);
        std::string start = host_seconds_text(base * scale, rate);
        if (i % 2) {
            std::string end = host_seconds_text((base + kept) * scale, rate);
            char text[64];
            snprintf(text, sizeof text, "%s,%s," RANGE ",0", start.c_str(), end.c_str());
            start = text;
        }
        edit->positions.push_back(start);
        edit->bases.push_back(base);
    }
    for (int i = 0; i < piece_count; ++i) {
        TIMELINE_OBJECT o = {};
        o.start = i * kept;
        o.end = o.start + kept - 1;
        o.position = edit->positions[(size_t)i].c_str();
        o.speed = "100.00";
        o.loop = "0";
        o.file = "D:\\rec\\live.ts";
        o.track = "0";
        o.rate_adjustment = "0";
        o.video = 0;
        edit->objects.push_back(o);
    }
    edit->scene = {rate, scale, piece_count * kept - 1, -1, -1};
}

// Every byte of a text, summed: the least reading of an item whose every
// byte decides whether the object's frames are what its start says.
unsigned sum_of(const char *text) {
    unsigned sum = 0;
    for (const char *p = text; *p; ++p) sum += (unsigned char)*p;
    return sum;
}

// The floor: one pass over the objects, each object's frames written from
// its start, read from its position text by the simplest reading
// (milliseconds to the nearest frame), and every byte of the other texts
// that decide a frame (speed, loop, track, frame-rate adjustment, the rest
// of the position) looked at once.
uint32_t *floor_frames(const Edit &edit) {
    size_t count = (size_t)edit.scene.frame_max + 1;
    uint32_t *video = (uint32_t *)malloc(count * sizeof(uint32_t));
    if (!video) return nullptr;
    unsigned seen = 0;
    for (const TIMELINE_OBJECT &o : edit.objects) {
        int64_t ms = 0;
        const char *p = o.position;
        for (; *p && *p != ','; ++p)
            if (*p != '.') ms = ms * 10 + (*p - '0');
        seen += sum_of(p) + sum_of(o.speed) + sum_of(o.loop) + sum_of(o.track) +
                sum_of(o.rate_adjustment);
        int64_t base = (ms * rate + 500 * scale) / (1000 * scale);
        for (int f = o.start; f <= o.end; ++f) video[f] = (uint32_t)(base + (f - o.start));
    }
    benchmark::DoNotOptimize(seen);
    return video;
}

void BM_TimelineRule(benchmark::State &state) {
    Edit edit;
    make_edit(&edit);
    const char *name = "Timeline rule, 3 h at 29.97 fps in 10,000 pieces";
    // Both must give every piece its own source frames.
    auto check = [&](const uint32_t *video, const char *who) {
        for (int i = 0; i < piece_count; i += 997) {
            const TIMELINE_OBJECT &o = edit.objects[(size_t)i];
            if (video && video[o.end] == (uint32_t)(edit.bases[(size_t)i] + kept - 1)) continue;
            std::string why = std::string(who) + " gave a wrong source frame";
            fail_floor_case(name, why);
            state.SkipWithError(why.c_str());
            return;
        }
    };
    run_beside_floor(
        state, name, 1.5,
        [&] {
            TIMELINE_FRAMES out;
            TIMELINE_RESULT result =
                timeline_source_frames(&edit.scene, edit.objects.data(), piece_count, &edit.video,
                                       1, &out);
            check(result == TIMELINE_DONE ? out.video : nullptr, "the rule");
            free(out.video);
        },
        [&] {
            uint32_t *video = floor_frames(edit);
            check(video, "the floor");
            free(video);
        });
    state.SetItemsProcessed(state.iterations() * (int64_t)(edit.scene.frame_max + 1));
}

BENCHMARK(BM_TimelineRule)->UseManualTime()->MinTime(2)->Unit(benchmark::kMillisecond);

}  // namespace
