// The script exporter's command in AviUtl2.
#ifndef VARSK_AVIUTL2_EXPORT_SCRIPT_H
#define VARSK_AVIUTL2_EXPORT_SCRIPT_H

// The File > Export > "AviSynth" item, run by the host outside any
// section: reads the timeline in one read section, then asks for the
// template and the script with Windows' dialogs owned by the host's window
// and writes the script from the template, as the 1.x command does.
void export_script(void *param);

#endif
