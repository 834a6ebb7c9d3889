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

#include "common/aviutl2/rule/timeline_result.h"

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

// The frames an export covers: the selection, in either direction, or the
// whole timeline 0..frame_max when nothing is selected. False when there
// are none (nothing selected and no object).
bool timeline_range(const TIMELINE_SCENE *scene, int *first, int *last);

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
