// Grouping the objects' files by name, then by identity, after the section.
#include "common/aviutl2/source_videos.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "common/aviutl2/code_page.h"
#include "common/file_identity.h"

namespace {

// An object's file name, for sorting names together.
struct NAMED {
    const char *file;  // UTF-8, as the host gave it
    int object;
};

// One distinct name: where its objects lie in the sorted NAMED array, and
// the first object (in walk order) that names it.
struct NAME {
    int from, count;
    int first_object;
};

// One distinct file, by the first name that reached it.
struct FILE_SEEN {
    wchar_t *name;
    bool has_identity;
    FILE_IDENTITY identity;
    int video;  // -1 when the cache gave no info
};

// Everything the grouping holds; release_grouping frees it.
struct GROUPING {
    NAMED *named;
    NAME *names;
    FILE_SEEN *files;
    int file_count;
    TIMELINE_VIDEO *videos;
};

int by_name(const void *a, const void *b) {
    const NAMED *x = (const NAMED *)a, *y = (const NAMED *)b;
    int order = strcmp(x->file, y->file);
    if (order) return order;
    return x->object < y->object ? -1 : x->object > y->object ? 1 : 0;
}

int by_first_object(const void *a, const void *b) {
    const NAME *x = (const NAME *)a, *y = (const NAME *)b;
    return x->first_object < y->first_object ? -1 : x->first_object > y->first_object ? 1 : 0;
}

void *allocate(size_t count, size_t record_bytes) {
    if (count == 0) count = 1;
    if (count > SIZE_MAX / record_bytes) return nullptr;
    return malloc(count * record_bytes);
}

void release_grouping(GROUPING *g) {
    for (int i = 0; i < g->file_count; ++i) free(g->files[i].name);
    free(g->named);
    free(g->names);
    free(g->files);
}

bool identity_of_name(const wchar_t *name, FILE_IDENTITY *identity) {
    HANDLE file =
        CreateFileW(name, IDENTITY_ACCESS, IDENTITY_SHARING, nullptr, OPEN_EXISTING, 0, nullptr);
    return identity_of_open_file(file, identity);
}

// The file a name is: an earlier one when the file system (or, when it
// cannot tell, the name letter case aside) says so, else a new one with
// its video info. -1 for a name that is no text. files has room for
// every name.
int file_of_name(GROUPING *g, const char *file_utf8, CACHE_HANDLE *cache, int *video_count) {
    wchar_t *name = wide_of_utf8(file_utf8);
    if (!name) return -1;
    FILE_SEEN seen = {name, false, {}, -1};
    seen.has_identity = identity_of_name(name, &seen.identity);
    for (int i = 0; i < g->file_count; ++i) {
        const FILE_SEEN &other = g->files[i];
        bool same = seen.has_identity && other.has_identity
                        ? same_file_identity(&seen.identity, &other.identity)
                        : CompareStringOrdinal(name, -1, other.name, -1, TRUE) == CSTR_EQUAL;
        if (same) {
            free(name);
            return i;
        }
    }
    VIDEO_INFO info = {};
    if (cache && cache->get_video_file_info(name, &info, (int)sizeof info)) {
        seen.video = (*video_count)++;
        g->videos[seen.video] = {info.rate, info.scale, info.frame_num};
    }
    g->files[g->file_count] = seen;
    return g->file_count++;
}

}  // namespace

bool find_source_videos(TIMELINE_OBJECT *objects, int object_count, CACHE_HANDLE *cache,
                        TIMELINE_VIDEO **videos, int *video_count) {
    *videos = nullptr;
    *video_count = 0;
    GROUPING g = {};
    int n = 0;
    g.named = (NAMED *)allocate((size_t)object_count, sizeof(NAMED));
    if (!g.named) return false;
    for (int i = 0; i < object_count; ++i) {
        objects[i].video = -1;
        if (!objects[i].time_control && objects[i].file) g.named[n++] = {objects[i].file, i};
    }
    qsort(g.named, (size_t)n, sizeof(NAMED), by_name);
    // At most one name, one file and one video per object.
    g.names = (NAME *)allocate((size_t)n, sizeof(NAME));
    g.files = (FILE_SEEN *)allocate((size_t)n, sizeof(FILE_SEEN));
    g.videos = (TIMELINE_VIDEO *)allocate((size_t)n, sizeof(TIMELINE_VIDEO));
    if (!g.names || !g.files || !g.videos) {
        free(g.videos);
        release_grouping(&g);
        return false;
    }
    int name_count = 0;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && strcmp(g.named[i].file, g.named[i - 1].file) == 0) {
            ++g.names[name_count - 1].count;
            continue;
        }
        // Sorted by object within a name: its first is the walk's first.
        g.names[name_count++] = {i, 1, g.named[i].object};
    }
    // Names are looked at in walk order: a file's first name asks the cache.
    qsort(g.names, (size_t)name_count, sizeof(NAME), by_first_object);
    for (int k = 0; k < name_count; ++k) {
        const NAME *name = &g.names[k];
        int file = file_of_name(&g, g.named[name->from].file, cache, video_count);
        int video = file < 0 ? -1 : g.files[file].video;
        for (int i = name->from; i < name->from + name->count; ++i)
            objects[g.named[i].object].video = video;
    }
    release_grouping(&g);
    *videos = g.videos;
    return true;
}
