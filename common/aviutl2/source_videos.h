// The video files a timeline's objects name, looked at after the read
// section: each distinct name's identity once, each distinct file's video
// info once, so that no file work holds the host's lock.
#ifndef COMMON_AVIUTL2_SOURCE_VIDEOS_H
#define COMMON_AVIUTL2_SOURCE_VIDEOS_H

#include "common/aviutl2/host.h"
#include "common/aviutl2/rule/timeline_frames.h"

// Sets the video index of every object from its file (-1 for a time
// control, a file that is no text, or a file the cache gives no info for):
// names that are byte for byte equal are one file without a look; other
// names are one file when the file system says so (or, when it cannot
// tell, when they differ only in letter case). *videos (malloc'd, the
// caller frees it) gets one record per file the cache knew. cache may be
// null: no file then has video info. False when memory ran out; nothing
// is then left allocated.
bool find_source_videos(TIMELINE_OBJECT *objects, int object_count, CACHE_HANDLE *cache,
                        TIMELINE_VIDEO **videos, int *video_count);

#endif
