// Reading the scene inside one read section, and the rule applied after.
#include "common/aviutl2/timeline_read.h"

#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include "common/aviutl2/code_page.h"
#include "common/aviutl2/plugin_host.h"
#include "common/aviutl2/source_videos.h"

namespace {

const wchar_t video_file_effect[] = L"動画ファイル";
const wchar_t position_item[] = L"再生位置";
const wchar_t speed_item[] = L"再生速度";
const wchar_t loop_item[] = L"ループ再生";
const wchar_t file_item[] = L"ファイル";
const wchar_t track_item[] = L"トラック";
const wchar_t rate_adjustment_item[] = L"fps調整";
// The time control object's effect: it re-times the layers below it.
const wchar_t time_control_effect[] = L"時間制御(オブジェクト)";

// Everything the section reads; the texts are copies of the host's. No
// file is looked at in it: that would hold the host's lock.
struct SECTION_READ {
    EDIT_HANDLE *edit;
    EDIT_INFO info;
    TIMELINE_OBJECT *objects;
    int *layers;  // of each object; room: object_room
    int object_count, object_room;
    bool out_of_memory;
    bool stuck;  // find_object gave an answer that does not move the walk on
};

// A copy of a text of the host's, which it keeps only until its next text.
char *copy_text(const char *text, bool *out_of_memory) {
    if (!text) return nullptr;
    size_t size = strlen(text) + 1;
    char *copy = (char *)malloc(size);
    if (!copy) {
        *out_of_memory = true;
        return nullptr;
    }
    memcpy(copy, text, size);
    return copy;
}

// Grows an array of records to hold one more; false when there is no
// memory (the array stays as it was).
bool make_room(void **array, int count, int *room, size_t record_bytes) {
    if (count < *room) return true;
    if (*room > INT_MAX / 2) return false;
    int new_room = *room ? *room * 2 : 16;
    void *grown = realloc(*array, (size_t)new_room * record_bytes);
    if (!grown) return false;
    *array = grown;
    *room = new_room;
    return true;
}

// Room for one more object and its layer; false when there is no memory.
bool room_for_object(SECTION_READ *read) {
    if (read->object_count < read->object_room) return true;
    if (!make_room((void **)&read->objects, read->object_count, &read->object_room,
                   sizeof(TIMELINE_OBJECT))) {
        read->out_of_memory = true;
        return false;
    }
    // layers grows with objects, to the same room.
    int *layers = (int *)realloc(read->layers, (size_t)read->object_room * sizeof(int));
    if (!layers) {
        read->out_of_memory = true;
        return false;
    }
    read->layers = layers;
    return true;
}

// One video-file object of the range, its items copied as they come.
void read_object(SECTION_READ *read, EDIT_SECTION *edit, OBJECT_HANDLE object,
                 const OBJECT_LAYER_FRAME &where) {
    if (!room_for_object(read)) return;
    TIMELINE_OBJECT o = {};
    o.start = where.start;
    o.end = where.end;
    bool *oom = &read->out_of_memory;
    o.position = copy_text(edit->get_object_item_value(object, video_file_effect, position_item), oom);
    o.speed = copy_text(edit->get_object_item_value(object, video_file_effect, speed_item), oom);
    o.loop = copy_text(edit->get_object_item_value(object, video_file_effect, loop_item), oom);
    o.file = copy_text(edit->get_object_item_value(object, video_file_effect, file_item), oom);
    o.track = copy_text(edit->get_object_item_value(object, video_file_effect, track_item), oom);
    o.rate_adjustment = copy_text(
        edit->get_object_item_value(object, video_file_effect, rate_adjustment_item), oom);
    o.video = -1;  // told after the section
    read->layers[read->object_count] = where.layer;
    read->objects[read->object_count++] = o;
}

// A time control object of the range: only its place matters.
void read_time_control(SECTION_READ *read, const OBJECT_LAYER_FRAME &where) {
    if (!room_for_object(read)) return;
    TIMELINE_OBJECT o = {};
    o.start = where.start;
    o.end = where.end;
    o.video = -1;
    o.time_control = true;
    read->layers[read->object_count] = where.layer;
    read->objects[read->object_count++] = o;
}

// The scene as the rule takes it.
TIMELINE_SCENE scene_of(const EDIT_INFO &info) {
    return {info.rate, info.scale, info.frame_max, info.select_range_start,
            info.select_range_end};
}

// Walks one layer from frame 0, each object's end + 1 the next place to
// ask: whether find_object also gives an object that began before the
// frame asked for is not known, and from 0 on it never has to.
void read_layer(SECTION_READ *read, EDIT_SECTION *edit, int layer, int first, int last) {
    int frame = 0;
    while (frame <= last && !read->out_of_memory) {
        OBJECT_HANDLE object = edit->find_object(layer, frame);
        if (!object) return;
        OBJECT_LAYER_FRAME where = edit->get_object_layer_frame(object);
        // An answer that does not move the walk on would loop or skip
        // objects: the read is refused rather than guessed.
        if (where.layer != layer || where.end < frame || where.end < where.start) {
            read->stuck = true;
            return;
        }
        if (where.start > last) return;
        if (where.end >= first) {
            if (edit->count_object_effect(object, video_file_effect) > 0)
                read_object(read, edit, object, where);
            else if (edit->count_object_effect(object, time_control_effect) > 0)
                read_time_control(read, where);
        }
        if (where.end == INT_MAX) return;
        frame = where.end + 1;
    }
}

void read_section(void *param, EDIT_SECTION *edit) {
    SECTION_READ *read = (SECTION_READ *)param;
    // A read section has no info: the same data come from get_edit_info.
    read->info.select_range_start = -1;
    read->info.select_range_end = -1;
    read->edit->get_edit_info(&read->info, (int)sizeof read->info);
    TIMELINE_SCENE scene = scene_of(read->info);
    int first, last;
    if (!timeline_range(&scene, &first, &last)) return;  // the rule says why
    for (int layer = 0; layer <= read->info.layer_max && !read->out_of_memory && !read->stuck;
         ++layer) {
        if (edit->get_layer_enable(layer)) read_layer(read, edit, layer, first, last);
    }
}

void release_section_read(SECTION_READ *read) {
    for (int i = 0; i < read->object_count; ++i) {
        TIMELINE_OBJECT &o = read->objects[i];
        free((void *)o.position);
        free((void *)o.speed);
        free((void *)o.loop);
        free((void *)o.file);
        free((void *)o.track);
        free((void *)o.rate_adjustment);
    }
    free(read->objects);
    free(read->layers);
}

// Where object index lies; layer -1 for no object.
TIMELINE_PLACE place_of(const SECTION_READ &read, int index) {
    if (index < 0 || index >= read.object_count) return {-1, 0, 0};
    return {read.layers[index], read.objects[index].start, read.objects[index].end};
}

// The text of the item a refusal names, as the host gave it.
const char *item_text_of(const TIMELINE_OBJECT &o, TIMELINE_ITEM item) {
    switch (item) {
    case TIMELINE_ITEM_NONE: return nullptr;
    case TIMELINE_ITEM_POSITION: return o.position;
    case TIMELINE_ITEM_SPEED: return o.speed;
    case TIMELINE_ITEM_LOOP: return o.loop;
    case TIMELINE_ITEM_FILE: return o.file;
    case TIMELINE_ITEM_TRACK: return o.track;
    case TIMELINE_ITEM_RATE_ADJUSTMENT: return o.rate_adjustment;
    }
    return nullptr;  // no item of the rule's
}

}  // namespace

TIMELINE_READ_RESULT read_timeline(TIMELINE_READ *out) {
    *out = {};
    out->frames.video = nullptr;
    out->object = out->other_object = {-1, 0, 0};
    EDIT_HANDLE *edit = aviutl2_host.edit;
    if (!edit) return TIMELINE_READ_UNANSWERED;
    SECTION_READ read = {};
    read.edit = edit;
    if (!edit->call_read_section_param(&read, read_section)) {
        release_section_read(&read);
        return TIMELINE_READ_REFUSED;
    }
    TIMELINE_VIDEO *videos = nullptr;
    int video_count = 0;
    TIMELINE_READ_RESULT got = read.out_of_memory ? TIMELINE_READ_NO_MEMORY
                               : read.stuck       ? TIMELINE_READ_UNANSWERED
                                                  : TIMELINE_READ_DONE;
    // The host's lock is let go: the files are looked at now.
    if (got == TIMELINE_READ_DONE &&
        !find_source_videos(read.objects, read.object_count, aviutl2_host.cache, &videos,
                            &video_count))
        got = TIMELINE_READ_NO_MEMORY;
    if (got != TIMELINE_READ_DONE) {
        release_section_read(&read);
        return got;
    }
    TIMELINE_SCENE scene = scene_of(read.info);
    out->result = timeline_source_frames(&scene, read.objects, read.object_count, videos,
                                         video_count, &out->frames);
    free(videos);
    // Null when no single object covers the first frame or its file name
    // is no text: the export then has no source video to name.
    int source = out->frames.source_object;
    if (source >= 0 && source < read.object_count && read.objects[source].file)
        out->source_file = wide_of_utf8(read.objects[source].file);
    out->object = place_of(read, out->frames.object);
    out->other_object = place_of(read, out->frames.other_object);
    int refused = out->frames.object;
    if (out->result != TIMELINE_DONE && refused >= 0 && refused < read.object_count) {
        // Without memory for it the log line goes without the text.
        bool out_of_memory = false;
        out->item_text = copy_text(item_text_of(read.objects[refused], out->frames.item),
                                   &out_of_memory);
    }
    release_section_read(&read);
    return TIMELINE_READ_DONE;
}

void release_timeline_read(TIMELINE_READ *read) {
    free(read->frames.video);
    read->frames.video = nullptr;
    free(read->source_file);
    read->source_file = nullptr;
    free(read->item_text);
    read->item_text = nullptr;
}

SOURCE_FRAMES trim_frames_of(const TIMELINE_READ *read) {
    SOURCE_FRAMES frames = {read->frames.first, read->frames.last, read->frames.video};
    return frames;
}
