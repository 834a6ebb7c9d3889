// The Trim exporter's texts: the caption of its boxes and the failures its
// command reports.
#ifndef TINDREL_TINDREL_MESSAGES_H
#define TINDREL_TINDREL_MESSAGES_H

#include <windows.h>

// Texts in code page 932, shown as they are, in boxes owned by the
// plug-in's window (the host's in AviUtl2, whose tindrel.aux2 shows them
// too).
extern const char TINDREL_CAPTION[];           // "Tindrel"
extern const char TINDREL_NOT_EDITING_TEXT[];  // no clip open
extern const char TINDREL_NO_FRAMES_TEXT[];    // the clip has no frames
extern const char TINDREL_NO_SELECTION_TEXT[]; // the host gave no selection
extern const char TINDREL_NO_MEMORY_TEXT[];    // the frames or the text
extern const char TINDREL_CLIPBOARD_FAILED_TEXT[];
extern const char TINDREL_STATUS_FAILED_TEXT[];   // a selected frame's status
extern const char TINDREL_MIXED_SOURCES_TEXT[];   // no full stop

#endif
