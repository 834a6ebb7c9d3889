// The Trim exporter's command in AviUtl2: the range's Trim list from the
// timeline to the clipboard.
#ifndef TINDREL_AVIUTL2_EXPORT_TRIM_H
#define TINDREL_AVIUTL2_EXPORT_TRIM_H

// The File > Export > "Trim" item, run by the host outside any section.
// Reads the timeline in one read section, then puts the Trim list on the
// clipboard in the name of the host's window, or tells the user in a box
// why it could not.
void export_trim(void *param);

#endif
