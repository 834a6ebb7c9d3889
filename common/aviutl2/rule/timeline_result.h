// What the timeline rule comes to, and the item a refusal concerns: the
// outcome that the rule's checks (item_text.h, source_start.h) and the rule
// itself (timeline_frames.h) return, and the glue turns into words.
#ifndef COMMON_AVIUTL2_RULE_TIMELINE_RESULT_H
#define COMMON_AVIUTL2_RULE_TIMELINE_RESULT_H

enum TIMELINE_RESULT {
    TIMELINE_DONE,              // every frame of the range has its source frame
    TIMELINE_NO_FRAMES,         // nothing selected and the timeline holds no object
    TIMELINE_NO_MEMORY,         // the working memory or the result could not be allocated
    TIMELINE_NO_OBJECT,         // a frame of the range is covered by no video-file object
    TIMELINE_OVERLAP,           // a frame is covered by two or more video-file objects
    TIMELINE_UNREADABLE_ITEM,   // an item text is missing or not in the host's form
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

// The item a refusal concerns: set for TIMELINE_UNREADABLE_ITEM, _SPEED,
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

#endif
