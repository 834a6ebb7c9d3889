// The script exporter's texts: the caption of its boxes, the boxes the
// export command shows itself (where going on silently would lose the
// template or hide an incomplete script, or leave a "%T" empty unseen).
#ifndef VARSK_VARSK_MESSAGES_H
#define VARSK_VARSK_MESSAGES_H

#include <windows.h>

// Texts in code page 932, shown as they are, in boxes without an owner.
extern const char VARSK_CAPTION[];              // "Varsk"
extern const char VARSK_SAME_FILE_TEXT[];       // script path is the template
extern const char VARSK_SOURCE_VIDEO_TEXT[];    // script path is the source video
extern const char VARSK_TEMPLATE_OPEN_TEXT[];   // template cannot be read
extern const char VARSK_SCRIPT_CREATE_TEXT[];   // script cannot be created
extern const char VARSK_SCRIPT_WRITE_TEXT[];    // script incomplete
// A "%T" left empty:
extern const char VARSK_NO_FRAMES_TEXT[];       // the clip has no frames
extern const char VARSK_NO_SELECTION_TEXT[];    // the host gave no selection
extern const char VARSK_NO_MEMORY_TEXT[];       // no memory for the frames
extern const char VARSK_STATUS_FAILED_TEXT[];   // a selected frame's status
extern const char VARSK_MIXED_SOURCES_TEXT[];   // ends with the full stop

#endif
