// The AviUtl2 timeline-to-source-frames rule: layouts of video-file
// objects and what they give, then the item texts and the exact arithmetic
// of a playback position one by one.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "common/aviutl2/rule/item_text.h"
#include "common/aviutl2/rule/source_start.h"
#include "common/aviutl2/rule/timeline_frames.h"

namespace {

// Movement names as the host writes them (UTF-8): 再生範囲 (the range
// mode) and 直線移動 (straight movement).
#define RANGE "\xE5\x86\x8D\xE7\x94\x9F\xE7\xAF\x84\xE5\x9B\xB2"
#define LINEAR "\xE7\x9B\xB4\xE7\xB7\x9A\xE7\xA7\xBB\xE5\x8B\x95"

// A video-file object as a case writes it, converted field by field into a TIMELINE_OBJECT by the
// test body. Brace lists fill the fields in declared order, so {0, 0, 9, "0.000", 0, "50.00"} sets
// video 0 and speed "50.00". Left at their defaults, the other items pass every item check the
// tests below make: speed 100, loop off, an absolute file, track 0 and no rate adjustment.
struct Object {
    int layer, start, end;  // layer: where the case puts it; the rule never reads it
    const char *position;
    // Index into the case's videos; the no_video_info case sets -1 and expects
    // TIMELINE_NO_VIDEO_INFO. In the two_files and same_file_shown_twice cases the file texts are
    // equal, so only this index tells the two sources apart.
    int video = 0;
    const char *speed = "100.00";
    const char *loop = "0";
    // An absolute drive path, which check_absolute_path accepts; the path cases below set relative
    // or %variable% texts instead.
    const char *file = "C:\\video\\take.mp4";
    // "0" names the default track; a null text is also taken as the default
    // (no_track_item_is_the_default), while "1" is refused as TIMELINE_TRACK.
    const char *track = "0";
    // "0" or null means no adjustment; any other text, even an empty one, is refused as
    // TIMELINE_RATE_ADJUSTED.
    const char *rate_adjustment = "0";
    bool time_control = false;
};

// A time control object (時間制御(オブジェクト)) over frames start..end.
Object time_control(int layer, int start, int end) {
    // No position text and no video: the time-control cases expect TIMELINE_TIME_CONTROL for this
    // object, never an unreadable position or missing video info, so the rule reports it before
    // reading those items.
    Object o = {layer, start, end, nullptr, -1};
    o.time_control = true;
    return o;
}

// A video object at 0.000 with one item text other than the default.
Object with_track(int start, int end, const char *track) {
    // Only layer, start, end and position are given; every later field keeps its default before
    // track is overwritten.
    Object o = {0, start, end, "0.000"};
    o.track = track;
    return o;
}
Object with_rate_adjustment(int start, int end, const char *rate_adjustment) {
    Object o = {0, start, end, "0.000"};
    o.rate_adjustment = rate_adjustment;
    return o;
}

// One layout and what timeline_source_frames must give for it. object, other_object and
// source_object are indexes into objects, -1 when the result names none.
struct RuleCase {
    const char *name;
    TIMELINE_SCENE scene;
    std::vector<Object> objects;
    TIMELINE_RESULT result;
    // One source frame per timeline frame, from the first to the last frame of the selection or
    // the whole timeline.
    std::vector<uint32_t> frames = {};  // on TIMELINE_DONE
    // Counted from timeline frame 0, not from the selection: overlap_on_the_first_frame selects
    // frames 5 and 6 and expects 6, which is timeline frame 5.
    int64_t frame = 0;             // on a refusal, 1-based
    int object = -1, other_object = -1;
    // The object shown on the first frame of the range, even when a later frame is refused (gap
    // expects 0); -1 when the first frame itself is refused, as in no_object_on_the_first_frame.
    int source_object = -1;
    TIMELINE_ITEM item = TIMELINE_ITEM_NONE;
    // Rate, scale and source frame count, indexed by Object::video; two entries so that video 1 is
    // valid in the two_files cases.
    std::vector<TIMELINE_VIDEO> videos = {{30, 1, 100000}, {30, 1, 100000}};
};

void PrintTo(const RuleCase &c, std::ostream *os) { *os << c.name; }

// A scene at 30/1 with no selection (-1, -1), so every frame 0..frame_max is in the range:
// whole(5) gives six frames, whole(-1) none (empty_timeline).
TIMELINE_SCENE whole(int frame_max) { return {30, 1, frame_max, -1, -1}; }
// A selection on a 30 fps timeline of frames 0..1000; selection_right_to_left shows start and end
// may come in either order.
TIMELINE_SCENE selected(int start, int end) { return {30, 1, 1000, start, end}; }

// The selection shows source frames 100-102, 200-201, 50-52, 300 and
// 400-401, split into five objects at 30 fps. Positions are the frame
// starts to the millisecond, rounded (3.333, 6.667) or cut (1.666); the
// objects around the selection would be refused if they were read.
const std::vector<uint32_t> worked_frames = {100, 101, 102, 200, 201, 50, 51, 52, 300, 400, 401};
// Traced at 30 fps: 3.333 s × 30 = 99.99, the start of frame 100, so timeline frames 10..12 give
// 100..102; 6.667 gives 200, 1.666 gives 49.98 (frame 50, 0.67 ms away), 10.000 gives 300 and
// 13.333 gives 400. The range ends 6.733 and 13.400 are the starts plus 2/30 s, speed 100.
const std::vector<Object> worked_one_layer = {
    {0, 0, 9, "0.000", 0, "50.00"},
    {0, 10, 12, "3.333"},
    {0, 13, 14, "6.667,6.733," RANGE ",0"},
    {0, 15, 17, "1.666"},
    {0, 18, 18, "10.000"},
    {0, 19, 20, "13.333,13.400," RANGE ",0"},
    {0, 21, 40, "0.000", 0, "100.00", "1"},
};
// The same five objects listed in another order and on other layers; the result is unchanged and
// source_object follows the list, here 4 for the object at frame 10.
const std::vector<Object> worked_two_layers = {
    {1, 19, 20, "13.333,13.400," RANGE ",0"},
    {0, 18, 18, "10.000"},
    {1, 15, 17, "1.666"},
    {0, 13, 14, "6.667,6.733," RANGE ",0"},
    {1, 10, 12, "3.333"},
};

// Each refusal case names the first refused frame; later cases check that the earliest frame wins,
// and that at one frame object items come before the file comparison
// (object_checked_before_its_file has both a speed of 200 and a second video).
const RuleCase rule_cases[] = {
    {.name = "worked_example_one_layer", .scene = selected(10, 20), .objects = worked_one_layer,
     .result = TIMELINE_DONE, .frames = worked_frames, .source_object = 1},
    {.name = "worked_example_two_layers", .scene = selected(10, 20),
     .objects = worked_two_layers, .result = TIMELINE_DONE, .frames = worked_frames,
     .source_object = 4},
    {.name = "selection_right_to_left", .scene = selected(20, 10),
     .objects = worked_two_layers, .result = TIMELINE_DONE, .frames = worked_frames,
     .source_object = 4},
    {.name = "whole_timeline", .scene = whole(5),
     .objects = {{0, 3, 5, "0.100"}, {2, 0, 2, "1.000"}},
     .result = TIMELINE_DONE, .frames = {30, 31, 32, 3, 4, 5}, .source_object = 1},
    {.name = "selection_inside_one_object", .scene = selected(12, 14),
     .objects = {{0, 10, 20, "2.000"}},
     .result = TIMELINE_DONE, .frames = {62, 63, 64}, .source_object = 0},
    {.name = "frame_zero_alone", .scene = selected(0, 0), .objects = {{0, 0, 9, "0.000"}},
     .result = TIMELINE_DONE, .frames = {0}, .source_object = 0},
    {.name = "same_file_shown_twice", .scene = whole(3),
     .objects = {{0, 0, 1, "0.000"}, {0, 2, 3, "0.000", 0}},
     .result = TIMELINE_DONE, .frames = {0, 1, 0, 1}, .source_object = 0},
    // 30000/1001: frame 100 starts at 3.33667 s; 3.337 (rounded) and
    // 3.336 (cut) both name it, 3.340 lies between frames 100 and 101.
    {.name = "ntsc_fractional_start_rounds", .scene = {30000, 1001, 9, -1, -1},
     .objects = {{0, 0, 4, "3.337"}, {0, 5, 9, "3.336"}},
     .result = TIMELINE_DONE, .frames = {100, 101, 102, 103, 104, 100, 101, 102, 103, 104},
     .source_object = 0, .videos = {{30000, 1001, 1000}}},
    {.name = "rate_written_otherwise_is_equal", .scene = {60, 2, 1, -1, -1},
     .objects = {{0, 0, 1, "1.000"}},
     .result = TIMELINE_DONE, .frames = {30, 31}, .source_object = 0},
    {.name = "largest_source_frame", .scene = {1, 1, 1, -1, -1},
     .objects = {{0, 0, 1, "16777214.000"}},
     .result = TIMELINE_DONE, .frames = {16777214, 16777215}, .source_object = 0,
     .videos = {{1, 1, 20000000}}},

    {.name = "empty_timeline", .scene = whole(-1), .objects = {},
     .result = TIMELINE_NO_FRAMES},
    {.name = "gap", .scene = whole(20),
     .objects = {{0, 0, 9, "0.000"}, {0, 11, 20, "1.000"}},
     .result = TIMELINE_NO_OBJECT, .frame = 11, .source_object = 0},
    {.name = "no_object_on_the_first_frame", .scene = selected(0, 5),
     .objects = {{0, 1, 5, "0.000"}},
     .result = TIMELINE_NO_OBJECT, .frame = 1},
    {.name = "selection_past_the_objects", .scene = selected(8, 12),
     .objects = {{0, 0, 9, "0.000"}},
     .result = TIMELINE_NO_OBJECT, .frame = 11, .source_object = 0},
    {.name = "overlap_on_two_layers", .scene = whole(20),
     .objects = {{1, 10, 20, "1.000"}, {0, 0, 10, "0.000"}},
     .result = TIMELINE_OVERLAP, .frame = 11, .object = 0, .other_object = 1,
     .source_object = 1},
    {.name = "overlap_on_the_first_frame", .scene = selected(5, 6),
     .objects = {{2, 5, 6, "0.000"}, {0, 0, 9, "0.000"}, {1, 5, 5, "0.000"}},
     .result = TIMELINE_OVERLAP, .frame = 6, .object = 0, .other_object = 1},
    {.name = "speed_50", .scene = whole(9),
     .objects = {{0, 0, 4, "0.000"}, {0, 5, 9, "1.000", 0, "50.00"}},
     .result = TIMELINE_SPEED, .frame = 6, .object = 1, .source_object = 0, .item = TIMELINE_ITEM_SPEED},
    {.name = "speed_moving", .scene = whole(4),
     .objects = {{0, 0, 4, "0.000", 0, "100.00,100.00," LINEAR ",0"}},
     .result = TIMELINE_SPEED, .frame = 1, .object = 0, .source_object = 0, .item = TIMELINE_ITEM_SPEED},
    {.name = "loop_on", .scene = selected(3, 4),
     .objects = {{0, 0, 9, "0.000", 0, "100.00", "1"}},
     .result = TIMELINE_LOOP, .frame = 4, .object = 0, .source_object = 0, .item = TIMELINE_ITEM_LOOP},
    {.name = "position_moving", .scene = whole(4),
     .objects = {{0, 0, 4, "0.000,5.000," LINEAR ",0"}},
     .result = TIMELINE_POSITION_MOVES, .frame = 1, .object = 0, .source_object = 0, .item = TIMELINE_ITEM_POSITION},
    {.name = "position_unreadable", .scene = whole(4), .objects = {{0, 0, 4, nullptr}},
     .result = TIMELINE_UNREADABLE_ITEM, .frame = 1, .object = 0, .source_object = 0,
     .item = TIMELINE_ITEM_POSITION},
    {.name = "path_variable", .scene = whole(4),
     .objects = {{0, 0, 4, "0.000", 0, "100.00", "0", "%AppData%\\take.mp4"}},
     .result = TIMELINE_PATH_VARIABLE, .frame = 1, .object = 0, .source_object = 0, .item = TIMELINE_ITEM_FILE},
    {.name = "path_relative", .scene = whole(4),
     .objects = {{0, 0, 4, "0.000", 0, "100.00", "0", "take.mp4"}},
     .result = TIMELINE_PATH_RELATIVE, .frame = 1, .object = 0, .source_object = 0, .item = TIMELINE_ITEM_FILE},
    {.name = "no_video_info", .scene = whole(4), .objects = {{0, 0, 4, "0.000", -1}},
     .result = TIMELINE_NO_VIDEO_INFO, .frame = 1, .object = 0, .source_object = 0},
    {.name = "ntsc_video_in_a_30_scene", .scene = whole(4), .objects = {{0, 0, 4, "0.000"}},
     .result = TIMELINE_RATE_MISMATCH, .frame = 1, .object = 0, .source_object = 0,
     .videos = {{30000, 1001, 1000}}},
    {.name = "position_between_frames", .scene = {30000, 1001, 4, -1, -1},
     .objects = {{0, 0, 4, "3.340"}},
     .result = TIMELINE_BETWEEN_FRAMES, .frame = 1, .object = 0, .source_object = 0,
     .videos = {{30000, 1001, 1000}}},
    // 300 source frames from 291: the object runs out at its 10th frame.
    {.name = "past_the_end_of_the_file", .scene = whole(19),
     .objects = {{0, 0, 19, "9.700"}},
     .result = TIMELINE_OUT_OF_SOURCE, .frame = 10, .object = 0, .source_object = 0,
     .videos = {{30, 1, 300}}},
    {.name = "past_the_largest_source_frame", .scene = {1, 1, 1, -1, -1},
     .objects = {{0, 0, 1, "16777215.000"}},
     .result = TIMELINE_OUT_OF_SOURCE, .frame = 2, .object = 0, .source_object = 0,
     .videos = {{1, 1, 20000000}}},
    {.name = "negative_position", .scene = whole(4), .objects = {{0, 0, 4, "-1.000"}},
     .result = TIMELINE_OUT_OF_SOURCE, .frame = 1, .object = 0, .source_object = 0},
    {.name = "two_files", .scene = whole(9),
     .objects = {{0, 0, 4, "0.000"}, {0, 5, 9, "0.000", 1}},
     .result = TIMELINE_MIXED_SOURCES, .frame = 6, .object = 1, .other_object = 0,
     .source_object = 0},
    // The first frame in timeline order decides, whatever comes after it.
    {.name = "earlier_refusal_first", .scene = whole(9),
     .objects = {{0, 5, 8, "0.000", 1}, {0, 0, 4, "0.000", 0, "100.00", "1"}},
     .result = TIMELINE_LOOP, .frame = 1, .object = 1, .source_object = 1, .item = TIMELINE_ITEM_LOOP},
    // A range must play at speed 100: its end is its start plus the
    // object's length (5 frames at 30 fps: 0.167, or one frame less).
    {.name = "range_played_faster", .scene = whole(9),
     .objects = {{0, 0, 4, "0.000,0.167," RANGE ",0"}, {0, 5, 9, "1.000,1.500," RANGE ",0"}},
     .result = TIMELINE_RANGE_SPEED, .frame = 6, .object = 1, .source_object = 0,
     .item = TIMELINE_ITEM_POSITION},
    {.name = "range_eased", .scene = whole(4),
     .objects = {{0, 0, 4, "0.000,0.167," RANGE ",1"}},
     .result = TIMELINE_RANGE_SPEED, .frame = 1, .object = 0, .source_object = 0,
     .item = TIMELINE_ITEM_POSITION},
    {.name = "range_with_an_expression", .scene = whole(4),
     .objects = {{0, 0, 4, "0.000,0.167," RANGE ",8|t*2"}},
     .result = TIMELINE_RANGE_SPEED, .frame = 1, .object = 0, .source_object = 0,
     .item = TIMELINE_ITEM_POSITION},
    // A time control object re-times every layer below it: refused from
    // its first frame in the range, before any refusal there or later.
    {.name = "time_control_over_the_range", .scene = whole(9),
     .objects = {{1, 0, 9, "0.000"}, time_control(0, 5, 7)},
     .result = TIMELINE_TIME_CONTROL, .frame = 6, .object = 1, .source_object = 0},
    {.name = "time_control_before_a_later_refusal", .scene = whole(9),
     .objects = {{1, 0, 9, "0.000", 0, "100.00", "1"}, time_control(0, 0, 2)},
     .result = TIMELINE_TIME_CONTROL, .frame = 1, .object = 1, .source_object = 0},
    {.name = "time_control_after_an_earlier_refusal", .scene = whole(9),
     .objects = {{1, 0, 2, "0.000"}, {1, 3, 9, "0.100", 0, "100.00", "1"},
                 time_control(0, 5, 9)},
     .result = TIMELINE_LOOP, .frame = 4, .object = 1, .source_object = 0,
     .item = TIMELINE_ITEM_LOOP},
    // A frame with no video object but a time control: the time control.
    {.name = "time_control_over_a_gap", .scene = whole(9),
     .objects = {{1, 0, 4, "0.000"}, time_control(0, 5, 9)},
     .result = TIMELINE_TIME_CONTROL, .frame = 6, .object = 1, .source_object = 0},
    {.name = "time_control_outside_the_range", .scene = selected(3, 4),
     .objects = {{1, 0, 9, "0.000"}, time_control(0, 5, 9), time_control(0, 0, 2)},
     .result = TIMELINE_DONE, .frames = {3, 4}, .source_object = 0},
    {.name = "another_video_track", .scene = whole(4), .objects = {with_track(0, 4, "1")},
     .result = TIMELINE_TRACK, .frame = 1, .object = 0, .source_object = 0,
     .item = TIMELINE_ITEM_TRACK},
    {.name = "track_unreadable", .scene = whole(4), .objects = {with_track(0, 4, "one")},
     .result = TIMELINE_UNREADABLE_ITEM, .frame = 1, .object = 0, .source_object = 0,
     .item = TIMELINE_ITEM_TRACK},
    {.name = "no_track_item_is_the_default", .scene = whole(1),
     .objects = {with_track(0, 1, nullptr)},
     .result = TIMELINE_DONE, .frames = {0, 1}, .source_object = 0},
    {.name = "frame_rate_adjusted", .scene = whole(4),
     .objects = {with_rate_adjustment(0, 4, "1")},
     .result = TIMELINE_RATE_ADJUSTED, .frame = 1, .object = 0, .source_object = 0,
     .item = TIMELINE_ITEM_RATE_ADJUSTMENT},
    {.name = "no_frame_rate_item_is_no_adjustment", .scene = whole(1),
     .objects = {with_rate_adjustment(0, 1, nullptr)},
     .result = TIMELINE_DONE, .frames = {0, 1}, .source_object = 0},
    {.name = "object_checked_before_its_file", .scene = whole(9),
     .objects = {{0, 0, 4, "0.000"}, {0, 5, 9, "0.000", 1, "200.00"}},
     .result = TIMELINE_SPEED, .frame = 6, .object = 1, .source_object = 0, .item = TIMELINE_ITEM_SPEED},
};

// Parameterised over rule_cases; PrintTo above makes gtest show a case by its name instead of its
// bytes.
class TimelineRule : public testing::TestWithParam<RuleCase> {};

// Builds the rule's objects in TIMELINE_OBJECT field order, which differs from Object's, then
// checks either the frames or every detail of the refusal.
TEST_P(TimelineRule, GivesFramesOrTheFirstRefusal) {
    const RuleCase &c = GetParam();
    std::vector<TIMELINE_OBJECT> objects;
    for (const Object &o : c.objects)
        objects.push_back({o.start, o.end, o.position, o.speed, o.loop, o.file, o.track,
                           o.rate_adjustment, o.video, o.time_control});
    TIMELINE_FRAMES out;
    TIMELINE_RESULT result =
        timeline_source_frames(&c.scene, objects.data(), (int)objects.size(), c.videos.data(),
                               (int)c.videos.size(), &out);
    // ASSERT, not EXPECT: with the wrong result the rest of out would be read under the wrong
    // meaning.
    ASSERT_EQ(result, c.result);
    EXPECT_EQ(out.source_object, c.source_object);
    // source_object is checked before this branch, so it is compared for successes and refusals
    // alike.
    if (result == TIMELINE_DONE) {
        ASSERT_NE(out.video, nullptr);
        // out.first and out.last are the range's timeline frames, both inclusive, so the array
        // holds last - first + 1 entries; selected(10, 20) gives 11.
        std::vector<uint32_t> frames(out.video, out.video + (out.last - out.first + 1));
        // The caller owns out.video and releases it with free.
        free(out.video);
        EXPECT_EQ(frames, c.frames);
        return;
    }
    // A refusal leaves no array behind, so a caller has nothing to free.
    EXPECT_EQ(out.video, nullptr);
    EXPECT_EQ(out.frame, c.frame);
    EXPECT_EQ(out.object, c.object);
    EXPECT_EQ(out.other_object, c.other_object);
    EXPECT_EQ(out.item, c.item);
}

// The name generator gives each instance its case name, so a failure reads as
// Cases/TimelineRule.GivesFramesOrTheFirstRefusal/gap.
INSTANTIATE_TEST_SUITE_P(Cases, TimelineRule, testing::ValuesIn(rule_cases),
                         [](const testing::TestParamInfo<RuleCase> &info) {
                             return std::string(info.param.name);
                         });

// Streaming a null char pointer into a gtest message is undefined, so null texts print as a
// marker.
const char *shown(const char *text) { return text ? text : "(null)"; }

struct TextCase {
    const char *text;
    TIMELINE_RESULT result;
    // TIMELINE_ITEM_NONE when the text is accepted.
    TIMELINE_ITEM item;  // the item a refusal names
};

// A position is one decimal, or start, end, the range mode and flags "0", exactly four fields. Any
// other mode or a third number is a moving position; missing fields, an empty mode, exponents,
// blanks, a bare dot, 10 decimals or 19 digits make the text unreadable.
TEST(TimelineItemText, Position) {
    const TextCase cases[] = {
        {"12.345", TIMELINE_DONE, TIMELINE_ITEM_NONE},
        {"7", TIMELINE_DONE, TIMELINE_ITEM_NONE},
        {"0.000,0.920," RANGE ",0", TIMELINE_DONE, TIMELINE_ITEM_NONE},
        // Flags, an expression or a curve after the mode change the speed.
        {"0.000,0.920," RANGE, TIMELINE_RANGE_SPEED, TIMELINE_ITEM_POSITION},
        {"0.000,0.920," RANGE ",1", TIMELINE_RANGE_SPEED, TIMELINE_ITEM_POSITION},
        {"0.000,0.920," RANGE ",4", TIMELINE_RANGE_SPEED, TIMELINE_ITEM_POSITION},
        {"0.000,0.920," RANGE ",8|X*2", TIMELINE_RANGE_SPEED, TIMELINE_ITEM_POSITION},
        {"0.000,0.920," RANGE ",0|0,0,1,1", TIMELINE_RANGE_SPEED, TIMELINE_ITEM_POSITION},
        {"0.000,0.920," RANGE ",0,0", TIMELINE_RANGE_SPEED, TIMELINE_ITEM_POSITION},
        {"0.000,0.920," RANGE ",00", TIMELINE_RANGE_SPEED, TIMELINE_ITEM_POSITION},
        {"0.000,0.500,0.920," RANGE ",0", TIMELINE_POSITION_MOVES, TIMELINE_ITEM_POSITION},
        // A range must play forwards; its two values compare exactly.
        {"5.000,4.999," RANGE ",0", TIMELINE_POSITION_MOVES, TIMELINE_ITEM_POSITION},
        {"5.000,5," RANGE ",0", TIMELINE_POSITION_MOVES, TIMELINE_ITEM_POSITION},
        {"5.000,5.000000001," RANGE ",0", TIMELINE_DONE, TIMELINE_ITEM_NONE},
        {"0.000,-0.000," RANGE ",0", TIMELINE_POSITION_MOVES, TIMELINE_ITEM_POSITION},
        {"-1.000,-0.500," RANGE ",0", TIMELINE_DONE, TIMELINE_ITEM_NONE},
        {"-1.000,-1.500," RANGE ",0", TIMELINE_POSITION_MOVES, TIMELINE_ITEM_POSITION},
        {"0.000000001,999999999999999999," RANGE ",0", TIMELINE_DONE, TIMELINE_ITEM_NONE},
        {"999999999999999999,0.000000001," RANGE ",0", TIMELINE_POSITION_MOVES, TIMELINE_ITEM_POSITION},
        {"0.000," RANGE ",0", TIMELINE_POSITION_MOVES, TIMELINE_ITEM_POSITION},
        {"1.000,2.000," LINEAR ",0", TIMELINE_POSITION_MOVES, TIMELINE_ITEM_POSITION},
        {"1.000,2.000", TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_POSITION},
        {"1.000,2.000,,0", TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_POSITION},
        {"", TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_POSITION},
        {"1e3", TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_POSITION},
        {" 1.000", TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_POSITION},
        {"1.", TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_POSITION},
        {".5", TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_POSITION},
        {"1.2.3", TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_POSITION},
        {"1.0000000000", TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_POSITION},  // 10 decimals
        {"1234567890123456789", TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_POSITION},
        {nullptr, TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_POSITION},
    };
    for (const TextCase &c : cases) {
        // Cleared for each case so that no value read for an earlier text can pass for this one.
        PLAYBACK_POSITION position = {};
        TIMELINE_ITEM item = TIMELINE_ITEM_NONE;
        TIMELINE_RESULT result = read_playback_position(c.text, &position, &item);
        EXPECT_EQ(result, c.result) << shown(c.text);
        EXPECT_EQ(item, c.item) << shown(c.text);
    }
    // A decimal is held exactly as mantissa over a power of ten: "12.345" is 12345 with 3
    // decimals, with no floating point, which is why "5.000" and "5" compare equal above.
    PLAYBACK_POSITION position = {};
    TIMELINE_ITEM item;
    ASSERT_EQ(read_playback_position("12.345,13.000," RANGE ",0", &position, &item), TIMELINE_DONE);
    EXPECT_FALSE(position.start.negative);
    EXPECT_EQ(position.start.mantissa, 12345u);
    EXPECT_EQ(position.start.decimals, 3);
    EXPECT_TRUE(position.range);
    EXPECT_EQ(position.range_end.mantissa, 13000u);
    ASSERT_EQ(read_playback_position("12.345", &position, &item), TIMELINE_DONE);
    EXPECT_FALSE(position.range);
}

// Every split of up to 18 digits into whole and decimal parts, odd and
// even lengths alike: the digits are read two at a time. (19 digits are
// refused above.)
TEST(TimelineItemText, DecimalOfEveryLength) {
    // 18 digits still fit an unsigned 64-bit mantissa (below 2^63). For whole 3 and decimals 2 the
    // text is "918.27" and the expected mantissa 91827 with 2 decimals.
    const std::string digits = "918273645546372819";
    for (size_t whole = 1; whole <= 18; ++whole) {
        for (size_t decimals = 0; decimals <= 9 && whole + decimals <= 18; ++decimals) {
            std::string text = digits.substr(0, whole);
            // Appended piece by piece: GCC 12 -O2 sees a false overlap
            // (-Wrestrict) in "." + substr.
            if (decimals) text.append(".").append(digits, whole, decimals);
            EXACT_DECIMAL number = {};
            const char *end = nullptr;
            EXPECT_TRUE(read_decimal_field(text.c_str(), &number, &end)) << text;
            // end must stop at the terminator: the whole text is one field, nothing is left
            // unread.
            EXPECT_EQ(end, text.c_str() + text.size()) << text;
            EXPECT_EQ(number.mantissa, std::stoull(digits.substr(0, whole + decimals))) << text;
            EXPECT_EQ(number.decimals, (int)decimals) << text;
        }
    }
}

// frames is the object's length in timeline frames; rate/scale is the frame rate.
struct RangeSpeedCase {
    const char *position;
    int64_t frames;  // the object's length
    int rate, scale;
    TIMELINE_RESULT result;
};

// The range's end against the object's length, within a millisecond.
TEST(TimelineItemText, RangeSpeed) {
    // A range end is kept when it lies within 1 ms, inclusive, of start + n × scale / rate or of
    // one frame less. At 30 fps over 5 frames that is 0.1667 s (0.166 is 0.67 ms off) or 0.1333 s;
    // 0.168 is 1.33 ms past and refused.
    const RangeSpeedCase cases[] = {
        {"0.000", 5, 30, 1, TIMELINE_DONE},  // no range: nothing to check
        // Host-saved projects: start + n / fps, rounded to the millisecond.
        {"0.000,5.734," RANGE ",0", 172, 30, 1, TIMELINE_DONE},
        {"18.400,22.000," RANGE ",0", 108, 30, 1, TIMELINE_DONE},
        {"33.567,38.934," RANGE ",0", 161, 30, 1, TIMELINE_DONE},
        {"0.000,28.600," RANGE ",0", 1716, 60, 1, TIMELINE_DONE},
        {"0.000,0.133," RANGE ",0", 5, 30, 1, TIMELINE_DONE},  // one frame less
        {"0.000,0.166," RANGE ",0", 5, 30, 1, TIMELINE_DONE},
        {"0.000,0.168," RANGE ",0", 5, 30, 1, TIMELINE_RANGE_SPEED},  // 1.33 ms past
        {"0.000,0.150," RANGE ",0", 5, 30, 1, TIMELINE_RANGE_SPEED},
        {"0.000,0.334," RANGE ",0", 5, 30, 1, TIMELINE_RANGE_SPEED},  // speed 200
        // Exactly a millisecond either way is kept; past it is not.
        {"0.000,3.001," RANGE ",0", 3, 1, 1, TIMELINE_DONE},
        {"0.000,1.999," RANGE ",0", 3, 1, 1, TIMELINE_DONE},
        {"0.000,3.0011," RANGE ",0", 3, 1, 1, TIMELINE_RANGE_SPEED},
        {"0.000,2.5," RANGE ",0", 3, 1, 1, TIMELINE_RANGE_SPEED},
        {"0,3," RANGE ",0", 3, 1, 1, TIMELINE_DONE},
        // 29.97 fps: 1000 frames last 33.3667 s.
        {"10.010,43.377," RANGE ",0", 1000, 30000, 1001, TIMELINE_DONE},
        {"10.010,43.344," RANGE ",0", 1000, 30000, 1001, TIMELINE_DONE},
        {"10.010,43.400," RANGE ",0", 1000, 30000, 1001, TIMELINE_RANGE_SPEED},
        // Long objects and large values, exactly.
        {"0.000,71582788.233," RANGE ",0", 2147483647, 30, 1, TIMELINE_DONE},
        {"0.000000001,999999999.000000000," RANGE ",0", 3, 1, 1, TIMELINE_RANGE_SPEED},
        {"0.000,999999999999999999," RANGE ",0", 3, 1, 1, TIMELINE_RANGE_SPEED},
    };
    // Each position must first read as a valid text, so a refusal here comes from the speed check
    // alone.
    for (const RangeSpeedCase &c : cases) {
        PLAYBACK_POSITION position = {};
        TIMELINE_ITEM item;
        ASSERT_EQ(read_playback_position(c.position, &position, &item), TIMELINE_DONE)
            << c.position;
        EXPECT_EQ(check_range_speed(&position, c.frames, c.rate, c.scale), c.result)
            << c.position << " over " << c.frames << " frames at " << c.rate << "/" << c.scale;
    }
}

TEST(TimelineItemText, SpeedLoopAndPath) {
    // Speed must equal 100 exactly, however it is written; any other value or a moving form is
    // refused as TIMELINE_SPEED, and only text that is no number is unreadable.
    const TextCase speeds[] = {
        {"100.00", TIMELINE_DONE, TIMELINE_ITEM_NONE},
        {"100", TIMELINE_DONE, TIMELINE_ITEM_NONE},
        {"100.000000000", TIMELINE_DONE, TIMELINE_ITEM_NONE},
        {"100.000000001", TIMELINE_SPEED, TIMELINE_ITEM_SPEED},
        {"99.99", TIMELINE_SPEED, TIMELINE_ITEM_SPEED},
        {"-100.00", TIMELINE_SPEED, TIMELINE_ITEM_SPEED},
        {"1000.0", TIMELINE_SPEED, TIMELINE_ITEM_SPEED},
        {"100.00,100.00," LINEAR ",0", TIMELINE_SPEED, TIMELINE_ITEM_SPEED},
        {"fast", TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_SPEED},
        {nullptr, TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_SPEED},
    };
    for (const TextCase &c : speeds) {
        TIMELINE_ITEM item = TIMELINE_ITEM_NONE;
        TIMELINE_RESULT result = check_normal_speed(c.text, &item);
        EXPECT_EQ(result, c.result) << shown(c.text);
        EXPECT_EQ(item, c.item) << shown(c.text);
    }
    // Only the exact texts "0" and "1" are understood; "00" and an empty text are unreadable
    // rather than off.
    const TextCase loops[] = {
        {"0", TIMELINE_DONE, TIMELINE_ITEM_NONE},
        {"1", TIMELINE_LOOP, TIMELINE_ITEM_LOOP},
        {"", TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_LOOP},
        {"00", TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_LOOP},
        {nullptr, TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_LOOP},
    };
    for (const TextCase &c : loops) {
        TIMELINE_ITEM item = TIMELINE_ITEM_NONE;
        TIMELINE_RESULT result = check_loop_off(c.text, &item);
        EXPECT_EQ(result, c.result) << shown(c.text);
        EXPECT_EQ(item, c.item) << shown(c.text);
    }
    const TextCase paths[] = {
        {"C:\\video\\take.mp4", TIMELINE_DONE, TIMELINE_ITEM_NONE},
        {"d:/video/take.mp4", TIMELINE_DONE, TIMELINE_ITEM_NONE},
        {"\\\\server\\share\\take.mp4", TIMELINE_DONE, TIMELINE_ITEM_NONE},
        {"\\\\?\\C:\\video\\take.mp4", TIMELINE_DONE, TIMELINE_ITEM_NONE},
        {"E:\\\xE5\x8B\x95\xE7\x94\xBB\\take.mp4", TIMELINE_DONE, TIMELINE_ITEM_NONE},
        {"%AppData%\\take.mp4", TIMELINE_PATH_VARIABLE, TIMELINE_ITEM_FILE},
        {"%Plugin%\\take.mp4", TIMELINE_PATH_VARIABLE, TIMELINE_ITEM_FILE},
        {"take.mp4", TIMELINE_PATH_RELATIVE, TIMELINE_ITEM_FILE},
        {"\\video\\take.mp4", TIMELINE_PATH_RELATIVE, TIMELINE_ITEM_FILE},
        {"C:take.mp4", TIMELINE_PATH_RELATIVE, TIMELINE_ITEM_FILE},
        {"\\\\", TIMELINE_PATH_RELATIVE, TIMELINE_ITEM_FILE},
        {"1:\\take.mp4", TIMELINE_PATH_RELATIVE, TIMELINE_ITEM_FILE},
        {"", TIMELINE_PATH_RELATIVE, TIMELINE_ITEM_FILE},
        {nullptr, TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_FILE},
    };
    // Unlike speed and loop, a null track is the default; track numbers take no sign and no
    // leading zero.
    const TextCase tracks[] = {
        {"0", TIMELINE_DONE, TIMELINE_ITEM_NONE},
        {nullptr, TIMELINE_DONE, TIMELINE_ITEM_NONE},
        {"1", TIMELINE_TRACK, TIMELINE_ITEM_TRACK},
        {"12", TIMELINE_TRACK, TIMELINE_ITEM_TRACK},
        {"01", TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_TRACK},
        {"-1", TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_TRACK},
        {"", TIMELINE_UNREADABLE_ITEM, TIMELINE_ITEM_TRACK},
    };
    for (const TextCase &c : tracks) {
        TIMELINE_ITEM item = TIMELINE_ITEM_NONE;
        EXPECT_EQ(check_default_track(c.text, &item), c.result) << shown(c.text);
        EXPECT_EQ(item, c.item) << shown(c.text);
    }
    const TextCase adjustments[] = {
        {"0", TIMELINE_DONE, TIMELINE_ITEM_NONE},
        {nullptr, TIMELINE_DONE, TIMELINE_ITEM_NONE},
        {"1", TIMELINE_RATE_ADJUSTED, TIMELINE_ITEM_RATE_ADJUSTMENT},
        {"2", TIMELINE_RATE_ADJUSTED, TIMELINE_ITEM_RATE_ADJUSTMENT},
        {"", TIMELINE_RATE_ADJUSTED, TIMELINE_ITEM_RATE_ADJUSTMENT},
    };
    for (const TextCase &c : adjustments) {
        TIMELINE_ITEM item = TIMELINE_ITEM_NONE;
        EXPECT_EQ(check_no_rate_adjustment(c.text, &item), c.result) << shown(c.text);
        EXPECT_EQ(item, c.item) << shown(c.text);
    }
    for (const TextCase &c : paths) {
        TIMELINE_ITEM item = TIMELINE_ITEM_NONE;
        TIMELINE_RESULT result = check_absolute_path(c.text, &item);
        EXPECT_EQ(result, c.result) << shown(c.text);
        EXPECT_EQ(item, c.item) << shown(c.text);
    }
}

struct StartCase {
    const char *position;
    int rate, scale;
    TIMELINE_RESULT result;
    int64_t frame;
};

// The position is turned into frames exactly (position × rate / scale) and a frame is taken only
// when its start lies less than 1 ms away: at 30 fps 3.333 is 0.33 ms from frame 100, 3.332 is
// 1.33 ms from it.
TEST(TimelineSourceStart, ExactFrameOrRefusal) {
    // Source frames past 16777215 are out of source at any rate; a negative position is too, but
    // -0.000 is frame 0.
    const StartCase cases[] = {
        {"0.000", 30, 1, TIMELINE_DONE, 0},
        {"3.333", 30, 1, TIMELINE_DONE, 100},
        {"3.334", 30, 1, TIMELINE_DONE, 100},
        {"3.332", 30, 1, TIMELINE_BETWEEN_FRAMES, 0},  // 1.33 ms before frame 100
        {"3.335", 30, 1, TIMELINE_BETWEEN_FRAMES, 0},  // 1.67 ms past it
        {"0.016", 30, 1, TIMELINE_BETWEEN_FRAMES, 0},
        // Half a frame away on both sides at 1 fps: no frame is nearer.
        {"0.500", 1, 1, TIMELINE_BETWEEN_FRAMES, 0},
        {"0.9995", 1, 1, TIMELINE_DONE, 1},
        // Exactly a millisecond away: the window is open.
        {"1.001", 1, 1, TIMELINE_BETWEEN_FRAMES, 0},
        {"0.999", 1, 1, TIMELINE_BETWEEN_FRAMES, 0},
        {"0.034", 30000, 1001, TIMELINE_DONE, 1},
        {"0.033", 30000, 1001, TIMELINE_DONE, 1},
        {"3600.000", 30000, 1001, TIMELINE_BETWEEN_FRAMES, 0},  // 107892.1 frames
        {"3600.030", 30000, 1001, TIMELINE_DONE, 107893},
        {"0.001", 1000, 1, TIMELINE_DONE, 1},
        // At 2000 fps two frame starts lie within a millisecond.
        {"0.001", 2000, 1, TIMELINE_BETWEEN_FRAMES, 0},
        // Products past 64 bits, exactly.
        {"16777215.000000000", 2147483647, 2147483647, TIMELINE_DONE, 16777215},
        {"16777216.000000000", 2147483647, 2147483647, TIMELINE_OUT_OF_SOURCE, 0},
        {"99999999999999.0000", 2147483647, 2147483647, TIMELINE_OUT_OF_SOURCE, 0},
        {"0.000000001", 2147483647, 1, TIMELINE_BETWEEN_FRAMES, 0},
        {"-0.000", 30, 1, TIMELINE_DONE, 0},
        {"-0.033", 30, 1, TIMELINE_OUT_OF_SOURCE, 0},
    };
    // Each position must read as valid first, so only source_start_frame decides the result.
    for (const StartCase &c : cases) {
        PLAYBACK_POSITION position = {};
        TIMELINE_ITEM item;
        ASSERT_EQ(read_playback_position(c.position, &position, &item), TIMELINE_DONE)
            << c.position;
        // Primed with -1 and compared only on TIMELINE_DONE, since a refusal's frame is not part
        // of the contract checked here.
        int64_t frame = -1;
        EXPECT_EQ(source_start_frame(&position.start, c.rate, c.scale, &frame), c.result)
            << c.position << " at " << c.rate << "/" << c.scale;
        if (c.result == TIMELINE_DONE) {
            EXPECT_EQ(frame, c.frame) << c.position;
        }
    }
}

}  // namespace
