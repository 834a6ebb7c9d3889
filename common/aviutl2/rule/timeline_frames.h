// How an AviUtl2 timeline becomes source frames: plain records in, the
// source frame of every frame of the range (or the reason there is none)
// out. No host and no system calls: the host glue reads the scene and the
// video-file objects inside one read section and hands them over here.
//
// The rule is exact in the case users cut in: one video, split at frame
// boundaries on one or more layers, played at normal speed, in a scene of
// the video's own frame rate. Anything else is refused, never guessed.
#ifndef COMMON_AVIUTL2_RULE_TIMELINE_FRAMES_H
#define COMMON_AVIUTL2_RULE_TIMELINE_FRAMES_H

#include <stdint.h>

// The edit scene, from EDIT_INFO.
struct TIMELINE_SCENE {
    int rate;          // frame rate numerator
    int scale;         // frame rate denominator (fps = rate / scale)
    int frame_max;     // largest frame holding an object; < 0: none
    int select_start;  // frame-range selection, inclusive; -1: none
    int select_end;    // -1: none
};

// A video file as the host reads it (VIDEO_INFO), one per distinct file.
struct TIMELINE_VIDEO {
    int rate;       // source frame rate numerator
    int scale;      // source frame rate denominator
    int frame_num;  // source frame count
};

// One object on a shown layer that has a video-file effect, or that is a
// time control (the glue leaves every other object out). The texts are
// the item values exactly as the host returns them (UTF-8, NUL-terminated,
// owned by the caller for the length of the call); null when the host gave
// none.
struct TIMELINE_OBJECT {
    int layer;             // 0-based; not used by the rule, kept for the glue
    int start;             // first timeline frame, 0-based
    int end;               // last timeline frame, inclusive
    const char *position;  // playback position: "12.345" or "0.000,0.920,<range mode>,0"
    const char *speed;     // playback speed in percent: "100.00"
    const char *loop;      // loop playback checkbox: "0" or "1"
    const char *file;      // the file path, verbatim
    const char *track;     // video track (トラック): "0" for the default one
    const char *rate_adjustment;  // fps調整: "0" or absent when off
    // Index into the videos array. Objects whose files are the same file
    // (compared by file identity) carry the same index; -1 when the host
    // could not give the file's video info.
    int video;
    // A time control object (時間制御(オブジェクト)): it changes which
    // source frames the layers below it show. Its texts and video are not
    // read.
    bool time_control;
};

enum TIMELINE_RESULT {
    TIMELINE_DONE,              // every frame of the range has its source frame
    TIMELINE_NO_FRAMES,         // nothing selected and the timeline holds no object
    TIMELINE_NO_MEMORY,         // the working memory or the result could not be allocated
    TIMELINE_NO_OBJECT,         // a frame of the range is covered by no video-file object
    TIMELINE_OVERLAP,           // a frame is covered by two or more video-file objects
    TIMELINE_ITEM_UNREADABLE,   // an item text is missing or not in the host's form
    TIMELINE_SPEED,             // playback speed is not the single value 100
    TIMELINE_LOOP,              // loop playback is on
    TIMELINE_POSITION_MOVES,    // playback position moves otherwise than one value or a forward range
    TIMELINE_PATH_VARIABLE,     // the file path starts with a host path variable (%...%)
    TIMELINE_PATH_RELATIVE,     // the file path is not absolute
    TIMELINE_NO_VIDEO_INFO,     // the host could not tell the file's frame rate and count
    TIMELINE_RATE_MISMATCH,     // the file's frame rate differs from the scene's
    TIMELINE_BETWEEN_FRAMES,    // the playback position names no single source frame
    TIMELINE_OUT_OF_SOURCE,     // a source frame lies outside the file (or past 16777215)
    TIMELINE_MIXED_SOURCES,     // a frame shows another file than the range's first frame
    TIMELINE_RANGE_SPEED,       // a range position (再生範囲) that does not play at speed 100
    TIMELINE_TIME_CONTROL,      // a time control object overlaps the range
    TIMELINE_TRACK,             // the object plays a video track other than the default one
    TIMELINE_RATE_ADJUSTED,     // the object adjusts the file's frame rate (fps調整)
};

// The item a refusal concerns: set for TIMELINE_ITEM_UNREADABLE, _SPEED,
// _LOOP, _POSITION_MOVES, _RANGE_SPEED, _PATH_*, _TRACK and
// _RATE_ADJUSTED; TIMELINE_ITEM_NONE for the others.
enum TIMELINE_ITEM {
    TIMELINE_ITEM_NONE,
    TIMELINE_ITEM_POSITION,
    TIMELINE_ITEM_SPEED,
    TIMELINE_ITEM_LOOP,
    TIMELINE_ITEM_FILE,
    TIMELINE_ITEM_TRACK,
    TIMELINE_ITEM_RATE_ADJUSTMENT,
};

// The outcome of timeline_source_frames.
struct TIMELINE_FRAMES {
    int first;  // first frame of the range, 0-based
    int last;   // last frame of the range, inclusive
    // last - first + 1 source frame numbers (0..16777215), the range's
    // frames in order. Set only on TIMELINE_DONE; the caller then owns it
    // and releases it with free(). Null on every other result.
    uint32_t *video;
    // The object covering the range's first frame when exactly one does
    // (its file is the source video), also on a refusal; -1 when none or
    // several do, or when memory ran out before the objects were sorted.
    int source_object;
    // On a refusal: the frame it concerns, 1-based as the layer editor
    // shows it (0 when none), the object concerned and, for an overlap or
    // mixed sources, the other one (indexes into objects; -1 when none).
    int64_t frame;
    int object;
    int other_object;
    TIMELINE_ITEM item;
};

// Finds the source frame of every frame of the range (the selection, in
// either direction, or the whole timeline 0..frame_max when nothing is
// selected) from the objects in any order, and refuses at the first frame,
// in timeline order, that breaks the rule. At a frame the checks go: a
// time control object over it; no video object, two or more; then the one
// object's speed, loop, track, frame-rate adjustment, position, path,
// video info, frame rate, start position, range speed; then its file
// against the first frame's; then the source frame against the file's
// end. Source frame of
// frame f in an object starting at S: the frame named by the position,
// plus f - S. Objects and frames outside the range are never judged. Fills
// *out in every case; on anything but TIMELINE_DONE nothing is left
// allocated.
TIMELINE_RESULT timeline_source_frames(const TIMELINE_SCENE *scene,
                                       const TIMELINE_OBJECT *objects, int object_count,
                                       const TIMELINE_VIDEO *videos, int video_count,
                                       TIMELINE_FRAMES *out);

#endif
