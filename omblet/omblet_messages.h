// The filter-settings exporter's texts: the caption of its boxes and the
// failures it reports.
#ifndef OMBLET_OMBLET_MESSAGES_H
#define OMBLET_OMBLET_MESSAGES_H

// Texts in code page 932, shown as they are, in boxes owned by the
// plug-in's window.
extern const char OMBLET_CAPTION[];                // "Omblet"
extern const char OMBLET_CLIPBOARD_FAILED_TEXT[];  // the settings are not there
extern const char OMBLET_NO_MEMORY_TEXT[];         // the text could not grow

#endif
