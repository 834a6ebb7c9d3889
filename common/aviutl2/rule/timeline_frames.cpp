// The timeline-to-source-frames rule: one sweep over the objects that
// cover the range, in the order of their first frame there, so that the
// first frame breaking the rule is found without visiting every frame.
#include "common/aviutl2/rule/timeline_frames.h"

#include <stdint.h>
#include <stdlib.h>

#include "common/aviutl2/rule/item_text.h"
#include "common/aviutl2/rule/source_start.h"

namespace {

// An object covering part of the range.
struct COVER {
    int first;        // its first frame in the range
    int index;        // into objects
    int last;         // the last frame it alone covers, set by the sweep
    uint32_t source;  // the source frame its first frame shows, set by the sweep
};

int by_first_frame(const void *a, const void *b) {
    const COVER *x = (const COVER *)a, *y = (const COVER *)b;
    if (x->first != y->first) return x->first < y->first ? -1 : 1;
    return x->index < y->index ? -1 : x->index > y->index ? 1 : 0;
}

TIMELINE_RESULT refuse(TIMELINE_FRAMES *out, TIMELINE_RESULT result, int64_t frame,
                       int object, int other_object, TIMELINE_ITEM item) {
    out->frame = frame + 1;  // as the layer editor numbers frames
    out->object = object;
    out->other_object = other_object;
    out->item = item;
    return result;
}

// Everything about one object that holds for each frame it covers; *base
// and *source_last are its start's source frame and the last source frame
// it may show. *rate_checked is the video last found at the scene's rate
// (-1 for none): every object of a cut asks about the same one.
TIMELINE_RESULT check_object(const TIMELINE_OBJECT *object, const TIMELINE_SCENE *scene,
                             const TIMELINE_VIDEO *videos, int video_count, int *rate_checked,
                             int64_t *base, int64_t *source_last, TIMELINE_ITEM *item) {
    TIMELINE_RESULT result = TIMELINE_DONE;
    *item = TIMELINE_ITEM_NONE;
    if (!is_plain_playback(object->speed, object->loop, object->track,
                           object->rate_adjustment)) {
        result = check_normal_speed(object->speed, item);
        if (result == TIMELINE_DONE) result = check_loop_off(object->loop, item);
        if (result == TIMELINE_DONE) result = check_default_track(object->track, item);
        if (result == TIMELINE_DONE)
            result = check_no_rate_adjustment(object->rate_adjustment, item);
    }
    PLAYBACK_POSITION position;
    if (result == TIMELINE_DONE) result = read_playback_position(object->position, &position, item);
    if (result == TIMELINE_DONE && !is_drive_path(object->file))
        result = check_absolute_path(object->file, item);
    if (result != TIMELINE_DONE) return result;
    if (object->video < 0 || object->video >= video_count) return TIMELINE_NO_VIDEO_INFO;
    const TIMELINE_VIDEO *video = &videos[object->video];
    // Equal as fractions: 30000/1001 is not 30/1, 60/2 is 30/1.
    if (object->video != *rate_checked) {
        if (video->rate <= 0 || video->scale <= 0 || scene->rate <= 0 || scene->scale <= 0 ||
            (int64_t)video->rate * scene->scale != (int64_t)scene->rate * video->scale)
            return TIMELINE_RATE_MISMATCH;
        *rate_checked = object->video;
    }
    *source_last = (int64_t)video->frame_num - 1;
    if (*source_last > max_source_frame) *source_last = max_source_frame;
    result = source_start_frame(&position.start, video->rate, video->scale, base);
    if (result != TIMELINE_DONE) return result;
    int64_t length = (int64_t)object->end - object->start + 1;
    result = check_range_speed(&position, length, video->rate, video->scale);
    if (result != TIMELINE_DONE) *item = TIMELINE_ITEM_POSITION;
    return result;
}

// The two lowest object indexes covering frame, for an overlap.
void covering_pair(const TIMELINE_OBJECT *objects, int object_count, int64_t frame,
                   int *object, int *other_object) {
    *object = *other_object = -1;
    for (int i = 0; i < object_count && *other_object < 0; ++i) {
        if (objects[i].time_control || objects[i].start > frame || objects[i].end < frame)
            continue;
        if (*object < 0) *object = i;
        else *other_object = i;
    }
}

// The rule for the video objects alone: the frames, or the first refusal.
// Also finds the first frame of the range a time control object covers
// (*time_control_frame, past the range when none) and that object.
TIMELINE_RESULT sweep_video_objects(const TIMELINE_SCENE *scene,
                                    const TIMELINE_OBJECT *objects, int object_count,
                                    const TIMELINE_VIDEO *videos, int video_count,
                                    TIMELINE_FRAMES *out, int64_t *time_control_frame,
                                    int *time_control_object) {
    *time_control_frame = INT64_MAX;
    *time_control_object = -1;
    *out = TIMELINE_FRAMES{};
    out->source_object = out->object = out->other_object = -1;
    int first = 0, last = 0;
    if (!timeline_range(scene, &first, &last)) return TIMELINE_NO_FRAMES;
    out->first = first;
    out->last = last;

    // One pass over the objects: a large timeline's records pass through
    // the cache once before the sweep.
    if (object_count <= 0) return refuse(out, TIMELINE_NO_OBJECT, first, -1, -1, TIMELINE_ITEM_NONE);
    if ((size_t)object_count > SIZE_MAX / sizeof(COVER)) return TIMELINE_NO_MEMORY;
    COVER *covers = (COVER *)malloc((size_t)object_count * sizeof(COVER));
    if (!covers) return TIMELINE_NO_MEMORY;
    int n = 0;
    for (int i = 0; i < object_count; ++i) {
        const TIMELINE_OBJECT *o = &objects[i];
        if (o->start > last || o->end < first || o->start > o->end) continue;
        int from = o->start > first ? o->start : first;
        if (o->time_control) {
            if (from < *time_control_frame) {
                *time_control_frame = from;
                *time_control_object = i;
            }
            continue;
        }
        covers[n].first = from;
        covers[n].index = i;
        covers[n].last = -1;
        covers[n].source = 0;
        ++n;
    }
    if (n == 0) {
        free(covers);
        return refuse(out, TIMELINE_NO_OBJECT, first, -1, -1, TIMELINE_ITEM_NONE);
    }
    // The host gives each layer's objects in frame order: one layer's walk
    // is sorted already.
    bool sorted = true;
    for (int i = 1; i < n && sorted; ++i) sorted = by_first_frame(&covers[i - 1], &covers[i]) < 0;
    if (!sorted) qsort(covers, (size_t)n, sizeof(COVER), by_first_frame);

    // Each cover starts where the one before it ended: earlier is a second
    // object on a frame, later a frame with none.
    TIMELINE_RESULT result = TIMELINE_DONE;
    int64_t frame = first;
    int rate_checked = -1, source_video = -1;
    for (int i = 0; result == TIMELINE_DONE; ++i) {
        if (i == n || covers[i].first > frame) {
            result = refuse(out, TIMELINE_NO_OBJECT, frame, -1, -1, TIMELINE_ITEM_NONE);
            break;
        }
        COVER *cover = &covers[i];
        const TIMELINE_OBJECT *o = &objects[cover->index];
        int64_t alone_last = o->end < last ? o->end : last;
        bool overlap = i + 1 < n && covers[i + 1].first <= alone_last;
        if (overlap) alone_last = covers[i + 1].first - 1;
        if (alone_last >= frame) {
            if (frame == first) {
                out->source_object = cover->index;
                source_video = o->video;
            }
            TIMELINE_ITEM item = TIMELINE_ITEM_NONE;
            int64_t base = 0, source_last = 0;
            result = check_object(o, scene, videos, video_count, &rate_checked, &base,
                                  &source_last, &item);
            // Source frames rise with the frames: the first one past the
            // file's end is the first refused.
            int64_t past = o->start + (source_last - base) + 1;
            if (past < frame) past = frame;
            if (result != TIMELINE_DONE)
                refuse(out, result, frame, cover->index, -1, item);
            else if (o->video != source_video)
                result = refuse(out, TIMELINE_MIXED_SOURCES, frame, cover->index,
                                out->source_object, TIMELINE_ITEM_NONE);
            else if (past <= alone_last)
                result = refuse(out, TIMELINE_OUT_OF_SOURCE, past, cover->index, -1,
                                TIMELINE_ITEM_NONE);
            cover->last = (int)alone_last;
            cover->source = (uint32_t)(base + (cover->first - o->start));
        }
        if (result == TIMELINE_DONE && overlap) {
            int object = -1, other_object = -1;
            covering_pair(objects, object_count, alone_last + 1, &object, &other_object);
            result = refuse(out, TIMELINE_OVERLAP, alone_last + 1, object, other_object,
                            TIMELINE_ITEM_NONE);
        }
        if (result == TIMELINE_DONE && alone_last >= last) {
            n = i + 1;
            break;
        }
        frame = alone_last + 1;
    }
    if (result != TIMELINE_DONE) {
        free(covers);
        return result;
    }

    size_t count = (size_t)((int64_t)last - first + 1);
    uint32_t *video = count <= SIZE_MAX / sizeof(uint32_t)
                          ? (uint32_t *)malloc(count * sizeof(uint32_t))
                          : nullptr;
    if (!video) {
        free(covers);
        return TIMELINE_NO_MEMORY;
    }
    for (int i = 0; i < n; ++i) {
        const COVER *cover = &covers[i];
        uint32_t *out = video + (cover->first - first);
        int count = cover->last - cover->first + 1;
        for (int k = 0; k < count; ++k) out[k] = cover->source + (uint32_t)k;
    }
    free(covers);
    out->video = video;
    return TIMELINE_DONE;
}

}  // namespace

bool timeline_range(const TIMELINE_SCENE *scene, int *first, int *last) {
    if (scene->select_start >= 0 && scene->select_end >= 0) {
        // A range selected from right to left is the same frames.
        bool ordered = scene->select_start <= scene->select_end;
        *first = ordered ? scene->select_start : scene->select_end;
        *last = ordered ? scene->select_end : scene->select_start;
        return true;
    }
    *first = 0;
    *last = scene->frame_max;
    return scene->frame_max >= 0;
}

TIMELINE_RESULT timeline_source_frames(const TIMELINE_SCENE *scene,
                                       const TIMELINE_OBJECT *objects, int object_count,
                                       const TIMELINE_VIDEO *videos, int video_count,
                                       TIMELINE_FRAMES *out) {
    int64_t frame = 0;
    int object = -1;
    TIMELINE_RESULT result = sweep_video_objects(scene, objects, object_count, videos,
                                                 video_count, out, &frame, &object);
    if (result == TIMELINE_NO_FRAMES || result == TIMELINE_NO_MEMORY) return result;
    // A time control object decides what the frames from its first one on
    // show: it comes before any refusal there or later.
    if (object < 0 || (result != TIMELINE_DONE && out->frame - 1 < frame)) return result;
    free(out->video);
    out->video = nullptr;
    return refuse(out, TIMELINE_TIME_CONTROL, frame, object, -1, TIMELINE_ITEM_NONE);
}
