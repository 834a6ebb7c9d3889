// The AviUtl2 timeline rule over random layouts of video-file and time
// control objects, against a brute-force reference that scans every object for every frame
// of the range and knows each item text's verdict from how it was made.
// Inputs whose first byte has its top bit set also give the first object a
// raw playback position text, for the readers' memory safety alone.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "common/aviutl2/rule/timeline_frames.h"

namespace {

// The mode text carried by range, three-point, backward and eased positions (kinds 1, 2, 6, 7, 8);
// LINEAR is carried by kind 3 and one speed choice.
#define RANGE "\xE5\x86\x8D\xE7\x94\x9F\xE7\xAF\x84\xE5\x9B\xB2"    // 再生範囲
#define LINEAR "\xE7\x9B\xB4\xE7\xB7\x9A\xE7\xA7\xBB\xE5\x8B\x95"   // 直線移動

// A frame rate of rate / scale per second; {60, 2} equals {30, 1} in value, so picking it still
// matches a 30 fps scene.
struct Rate {
    int rate, scale;
};
const Rate rates[] = {{30, 1}, {30000, 1001}, {24000, 1001}, {60, 2}, {1, 1}, {2000, 1}};
const int rate_count = sizeof rates / sizeof rates[0];
// 0 puts every source frame past the end, and 20000000 lies beyond 16777215, so that bound, not
// the length, refuses.
const int frame_nums[] = {100000, 300, 0, 70000, 20000000};

// An item text for an object and the verdict the reference expects for it; each table's first
// entry passes, and a null text is an absent item.
struct Choice {
    const char *text;
    TIMELINE_RESULT verdict;
};
const Choice speeds[] = {{"100.00", TIMELINE_DONE},
                         {"100", TIMELINE_DONE},
                         {"50.00", TIMELINE_SPEED},
                         {"100.00,100.00," LINEAR ",0", TIMELINE_SPEED},
                         {nullptr, TIMELINE_UNREADABLE_ITEM},
                         {"fast", TIMELINE_UNREADABLE_ITEM}};
const Choice loops[] = {{"0", TIMELINE_DONE}, {"1", TIMELINE_LOOP}, {nullptr, TIMELINE_UNREADABLE_ITEM}};
const Choice tracks[] = {{"0", TIMELINE_DONE},
                         {nullptr, TIMELINE_DONE},
                         {"1", TIMELINE_TRACK},
                         {"x", TIMELINE_UNREADABLE_ITEM}};
const Choice adjustments[] = {{"0", TIMELINE_DONE}, {nullptr, TIMELINE_DONE}, {"1", TIMELINE_RATE_ADJUSTED}};
const Choice files[] = {{"C:\\video\\take.mp4", TIMELINE_DONE},
                        {"%AppData%\\take.mp4", TIMELINE_PATH_VARIABLE},
                        {"take.mp4", TIMELINE_PATH_RELATIVE},
                        {nullptr, TIMELINE_UNREADABLE_ITEM}};

// Reading past the end gives 0, so a short input picks first choices and passing objects.
struct Bytes {
    const uint8_t *data;
    size_t size, at;
    int next() { return at < size ? data[at++] : 0; }
};

// Mostly the first (passing) choice, sometimes any.
int pick(Bytes &in, int count) {
    // Bytes 0 to 199 give 0; 200 to 255 give b % count, which can still be 0.
    int b = in.next();
    return b < 200 ? 0 : b % count;
}

// One object as made, with what the reference needs to judge it.
struct Made {
    int speed, loop, track, adjustment, file;
    int position_kind;  // 0 one value, 1 range mode, 2 three points, 3 straight, 4 none, 5 junk,
                        // 6 a range played backwards, 7 a range with easing, 8 a range with
                        // an expression
    int64_t ms;         // the position in milliseconds
    int64_t end_ms;     // the range's end, in milliseconds
    // Owns the text an object's position points at, so made must not grow once those pointers are
    // taken.
    std::string position;
};

// Rounds toward negative infinity, unlike /: floor_div(-7, 2) gives -3 - 1 = -4, where -7 / 2 is
// -3.
int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The reference's own reading of a position of ms milliseconds at rate /
// scale: every frame whose start lies within a millisecond, by trying the
// frames around it.
TIMELINE_RESULT reference_start(int64_t ms, int rate, int scale, int64_t *base) {
    if (ms < 0) return TIMELINE_OUT_OF_SOURCE;
    // |ms/1000 - k*scale/rate| < 1/1000  <=>  |ms*rate - 1000*k*scale| < rate
    int64_t guess = floor_div(ms * rate, (int64_t)1000 * scale);
    int found = 0;
    // At 30000/1001 and ms 33 the guess is 0, and only k = 1 gives |990000 - 1001000| = 11000 <
    // 30000, so base is 1.
    for (int64_t k = guess - 2; k <= guess + 2; ++k) {
        int64_t distance = ms * rate - (int64_t)1000 * k * scale;
        if (distance < 0) distance = -distance;
        if (distance < rate) {
            ++found;
            *base = k;
        }
    }
    // Several starts within a millisecond, or none, make the position ambiguous: at 2000/1 and ms
    // 5, k = 9, 10 and 11 all lie within 1000 of 10000, so found is 3.
    if (found != 1) return TIMELINE_BETWEEN_FRAMES;
    return *base > 16777215 ? TIMELINE_OUT_OF_SOURCE : TIMELINE_DONE;
}

// Judges one object in the rule's item order; *item is set before each check, so a refusal names
// its item and a pass leaves TIMELINE_ITEM_NONE.
TIMELINE_RESULT reference_object(const TIMELINE_SCENE &scene, const TIMELINE_OBJECT &o,
                                 const Made &made, const std::vector<TIMELINE_VIDEO> &videos,
                                 int64_t *base, TIMELINE_ITEM *item) {
    *item = TIMELINE_ITEM_SPEED;
    if (speeds[made.speed].verdict != TIMELINE_DONE) return speeds[made.speed].verdict;
    *item = TIMELINE_ITEM_LOOP;
    if (loops[made.loop].verdict != TIMELINE_DONE) return loops[made.loop].verdict;
    *item = TIMELINE_ITEM_TRACK;
    if (tracks[made.track].verdict != TIMELINE_DONE) return tracks[made.track].verdict;
    *item = TIMELINE_ITEM_RATE_ADJUSTMENT;
    if (adjustments[made.adjustment].verdict != TIMELINE_DONE)
        return adjustments[made.adjustment].verdict;
    *item = TIMELINE_ITEM_POSITION;
    // Kinds 2, 3 and 6, and a range not ending after it starts, count as moving; kinds 7 and 8 are
    // refused before the file is judged.
    bool range = made.position_kind == 1 || made.position_kind == 7 || made.position_kind == 8;
    if (made.position_kind == 2 || made.position_kind == 3 || made.position_kind == 6 ||
        (range && made.end_ms <= made.ms))
        return TIMELINE_POSITION_MOVES;
    if (made.position_kind == 4 || made.position_kind == 5) return TIMELINE_UNREADABLE_ITEM;
    if (made.position_kind == 7 || made.position_kind == 8) return TIMELINE_RANGE_SPEED;
    *item = TIMELINE_ITEM_FILE;
    if (files[made.file].verdict != TIMELINE_DONE) return files[made.file].verdict;
    *item = TIMELINE_ITEM_NONE;
    if (o.video < 0 || o.video >= (int)videos.size()) return TIMELINE_NO_VIDEO_INFO;
    const TIMELINE_VIDEO &v = videos[(size_t)o.video];
    // Rates are compared cross-multiplied, so 60/2 against 30/1 gives 60 == 60 and passes.
    if ((int64_t)v.rate * scene.scale != (int64_t)scene.rate * v.scale) return TIMELINE_RATE_MISMATCH;
    TIMELINE_RESULT start = reference_start(made.ms, v.rate, v.scale, base);
    if (start != TIMELINE_DONE || !range) return start;
    // Speed 100: the range lasts the object's n frames, or n - 1, within a
    // millisecond: |(end - start) * rate - 1000 * k * scale| <= rate.
    int64_t n = (int64_t)o.end - o.start + 1;
    // At 30/1 an object of frames 0 to 9 has n = 10; an end 333 ms after the start gives |333 * 30
    // - 10000| = 10 <= 30 at k = 10, so it passes.
    for (int64_t k = n - 1; k <= n; ++k) {
        int64_t distance = (made.end_ms - made.ms) * v.rate - (int64_t)1000 * k * v.scale;
        if (distance < 0) distance = -distance;
        if (k >= 0 && distance <= v.rate) return TIMELINE_DONE;
    }
    *item = TIMELINE_ITEM_POSITION;
    return TIMELINE_RANGE_SPEED;
}

struct Outcome {
    TIMELINE_RESULT result;
    int64_t frame = 0;
    int object = -1, other_object = -1, source_object = -1;
    TIMELINE_ITEM item = TIMELINE_ITEM_NONE;
    std::vector<uint32_t> frames;
};

// Walks the range frame by frame and refuses at the first frame that fails, reporting it one-based
// (f + 1) and 0 on success.
Outcome reference(const TIMELINE_SCENE &scene, const std::vector<TIMELINE_OBJECT> &objects,
                  const std::vector<Made> &made, const std::vector<TIMELINE_VIDEO> &videos) {
    Outcome out;
    int64_t first, last;
    // A selection counts only with both ends set, in either order.
    if (scene.select_start >= 0 && scene.select_end >= 0) {
        first = scene.select_start < scene.select_end ? scene.select_start : scene.select_end;
        last = scene.select_start < scene.select_end ? scene.select_end : scene.select_start;
    } else if (scene.frame_max < 0) {
        out.result = TIMELINE_NO_FRAMES;
        return out;
    } else {
        first = 0;
        last = scene.frame_max;
    }
    for (int64_t f = first; f <= last; ++f) {
        std::vector<int> covering, time_controls;
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i].start <= f && f <= objects[i].end)
                (objects[i].time_control ? time_controls : covering).push_back((int)i);
        out.frame = f + 1;
        // The first frame's one video object names the source video, even
        // when a time control refuses that frame.
        if (f == first && covering.size() == 1) out.source_object = covering[0];
        // A covering time control refuses its frame before any video object is judged, and of
        // several the lowest index is named.
        if (!time_controls.empty()) {
            out.result = TIMELINE_TIME_CONTROL;
            out.object = time_controls[0];
            return out;
        }
        if (covering.empty()) {
            out.result = TIMELINE_NO_OBJECT;
            out.object = -1;
            return out;
        }
        if (covering.size() > 1) {
            out.result = TIMELINE_OVERLAP;
            out.object = covering[0];
            out.other_object = covering[1];
            return out;
        }
        int o = covering[0];
        int64_t base = 0;
        TIMELINE_ITEM item;
        TIMELINE_RESULT r = reference_object(scene, objects[(size_t)o], made[(size_t)o], videos, &base, &item);
        out.object = o;
        if (r != TIMELINE_DONE) {
            out.result = r;
            out.item = item;
            return out;
        }
        // source_object is always set by here: the first frame passes only with exactly one
        // covering object.
        if (objects[(size_t)o].video != objects[(size_t)out.source_object].video) {
            out.result = TIMELINE_MIXED_SOURCES;
            out.other_object = out.source_object;
            return out;
        }
        // The source frame advances one per timeline frame from the position's base: base 1 at f =
        // start + 4 gives 5.
        int64_t source = base + (f - objects[(size_t)o].start);
        int64_t frame_num = videos[(size_t)objects[(size_t)o].video].frame_num;
        if (source >= frame_num || source > 16777215) {
            out.result = TIMELINE_OUT_OF_SOURCE;
            return out;
        }
        out.frames.push_back((uint32_t)source);
    }
    out.frame = 0;
    out.object = -1;
    out.result = TIMELINE_DONE;
    return out;
}

// Formats ms as seconds with three decimals, with the sign taken apart, since -5 / 1000 is 0 and
// would lose it: -5 gives "-0.005", 33 gives "0.033".
std::string milliseconds(int64_t ms) {
    char text[32];
    int64_t magnitude = ms < 0 ? -ms : ms;
    snprintf(text, sizeof text, "%s%lld.%03lld", ms < 0 ? "-" : "", (long long)(magnitude / 1000),
             (long long)(magnitude % 1000));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Bytes in = {data, size, 0};
    // Only bit 7 is read: it hands the first object a raw position.
    int flags = in.next();
    const Rate &scene_rate = rates[in.next() % rate_count];
    TIMELINE_SCENE scene = {scene_rate.rate, scene_rate.scale, in.next() % 80 - 1, -1, -1};
    // An odd byte sets a selection with both ends in 0 to 79, in either order.
    if (in.next() % 2) {
        scene.select_start = in.next() % 80;
        scene.select_end = in.next() % 80;
    }
    std::vector<TIMELINE_VIDEO> videos;
    for (int i = 0; i < 3; ++i) {
        // Below 200 the video keeps the scene's rate, so most sources match it.
        int b = in.next();
        const Rate &r = b < 200 ? scene_rate : rates[b % rate_count];
        videos.push_back({r.rate, r.scale, frame_nums[pick(in, 5)]});
    }

    std::vector<TIMELINE_OBJECT> objects;
    std::vector<Made> made;
    int object_count = in.next() % 13;
    int cursor = in.next() % 8;
    for (int i = 0; i < object_count; ++i) {
        TIMELINE_OBJECT o = {};
        Made m = {};
        // Bytes 240 to 255 make a time control, which refuses any frame it covers.
        o.time_control = in.next() >= 240;
        // Under 180 starts at the cursor, 180 to 219 leaves 1 to 3 frames uncovered, 220 to 239
        // starts 1 to 3 back, above that 0 to 79: 200 at cursor 5 starts at 8.
        int placement = in.next();
        // Mostly one after another; sometimes a gap, an overlap or anywhere.
        o.start = placement < 180 ? cursor : placement < 220 ? cursor + 1 + placement % 3
                  : placement < 240 ? cursor - 1 - placement % 3 : placement % 80;
        if (o.start < 0) o.start = 0;
        // With placement 255, end is at most start - 1, so the object covers no frame.
        o.end = o.start + in.next() % 20 - (placement == 255 ? 20 : 0);  // rarely empty
        cursor = o.end + 1;
        int v = in.next();
        // Mostly video 0; otherwise v % 4 - 1 gives -1 to 2, and -1 names no video, drawing
        // TIMELINE_NO_VIDEO_INFO.
        o.video = v < 200 ? 0 : v % 4 - 1;
        m.speed = pick(in, 6);
        m.loop = pick(in, 3);
        m.track = pick(in, 4);
        m.adjustment = pick(in, 3);
        m.file = pick(in, 4);
        m.position_kind = pick(in, 9);
        // The source frame k's start at the video's rate, rounded or cut
        // to the millisecond, sometimes moved a few milliseconds.
        int64_t k = in.next() | in.next() << 8;
        // k takes 0 to 65535 from two bytes; a 255 pushes it up by 16777150, near and past the
        // 16777215 bound.
        if (in.next() == 255) k += 16777150;
        const TIMELINE_VIDEO &at = o.video >= 0 ? videos[(size_t)o.video] : videos[0];
        int64_t exact = k * at.scale * 1000;
        // An odd byte rounds to the nearest millisecond, an even one truncates: at 30000/1001, k =
        // 2 gives 2002000 / 30000, so 67 rounded and 66 truncated.
        m.ms = in.next() % 2 ? (2 * exact + at.rate) / (2 * at.rate) : exact / at.rate;
        int jitter = in.next();
        if (jitter >= 200) m.ms += jitter % 7 - 3;
        std::string t = milliseconds(m.ms);
        // A range's end as the host writes it: the object's length later,
        // rounded to the millisecond; sometimes a frame less, or moved.
        int64_t length = (int64_t)o.end - o.start + (in.next() % 2 ? 1 : 0);
        // length is the object's frame count, or one less on an even byte, turned into rounded
        // milliseconds: 10 frames at 30/1 give 20030 / 60 = 333.
        m.end_ms = m.ms + (2 * length * at.scale * 1000 + at.rate) / (2 * at.rate);
        int stretch = in.next();
        if (stretch >= 200) m.end_ms += stretch % 7 - 3;
        // At 255 the jitter adds 255 % 7 - 3 = 0, then 500 ms more.
        if (stretch == 255) m.end_ms += 500;
        std::string e = milliseconds(m.end_ms);
        // Kind 4 leaves the text empty and gets a null position below; kind 6 ends one millisecond
        // before it starts.
        switch (m.position_kind) {
            case 0: m.position = t; break;
            case 1: m.position = t + "," + e + "," RANGE ",0"; break;
            case 7: m.position = t + "," + e + "," RANGE ",1"; break;
            case 8: m.position = t + "," + e + "," RANGE ",8|t*2"; break;
            case 2: m.position = t + ",0.500," + t + "," RANGE ",0"; break;
            case 3: m.position = t + "," + t + "," LINEAR ",0"; break;
            case 5: m.position = t + "x"; break;
            case 6: m.position = t + "," + milliseconds(m.ms - 1) + "," RANGE ",0"; break;
        }
        o.speed = speeds[m.speed].text;
        o.loop = loops[m.loop].text;
        o.file = files[m.file].text;
        o.track = tracks[m.track].text;
        o.rate_adjustment = adjustments[m.adjustment].text;
        objects.push_back(o);
        made.push_back(m);
    }
    // Pointers are taken only now: pushing into made may move its strings, leaving earlier c_str
    // pointers dangling.
    for (size_t i = 0; i < objects.size(); ++i)
        objects[i].position = made[i].position_kind == 4 ? nullptr : made[i].position.c_str();
    bool raw = flags & 0x80 && !objects.empty();
    std::string raw_text((const char *)data + in.at, size - in.at);  // up to its first NUL
    if (raw) objects[0].position = raw_text.c_str();

    TIMELINE_FRAMES out;
    TIMELINE_RESULT result = timeline_source_frames(&scene, objects.data(), (int)objects.size(),
                                                    videos.data(), (int)videos.size(), &out);
    if (result == TIMELINE_NO_MEMORY) abort();
    std::vector<uint32_t> frames;
    // On success the caller owns out.video, one entry per frame from first to last; any refusal
    // must leave it null.
    if (result == TIMELINE_DONE) {
        frames.assign(out.video, out.video + (out.last - out.first + 1));
        free(out.video);
    } else if (out.video) {
        abort();
    }
    for (uint32_t f : frames)
        if (f > 16777215) abort();
    if (raw) return 0;  // no verdict for a raw text

    Outcome expected = reference(scene, objects, made, videos);
    // The reference collects frames before the one that refuses, while the rule hands back none.
    if (expected.result != TIMELINE_DONE) expected.frames.clear();  // nothing on a refusal
    // Every field must match, so a refusal at the right frame naming the wrong object or item
    // still fails.
    if (result != expected.result || out.frame != expected.frame || out.object != expected.object ||
        out.other_object != expected.other_object || out.source_object != expected.source_object ||
        out.item != expected.item || frames != expected.frames) {
        fprintf(stderr, "rule %d frame %lld object %d/%d source %d item %d frames %zu\n", result,
                (long long)out.frame, out.object, out.other_object, out.source_object, out.item,
                frames.size());
        fprintf(stderr, "reference %d frame %lld object %d/%d source %d item %d frames %zu\n",
                expected.result, (long long)expected.frame, expected.object, expected.other_object,
                expected.source_object, expected.item, expected.frames.size());
        abort();
    }
    return 0;
}
