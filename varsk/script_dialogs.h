// What the script exporter's two dialogs are given, in both hosts: their
// filter lists and the name the save dialog proposes.
#ifndef VARSK_SCRIPT_DIALOGS_H
#define VARSK_SCRIPT_DIALOGS_H

#include <windows.h>

#include "varsk/full_path.h"

// Dialog filter lists: description and pattern pairs, each NUL-terminated,
// the list ended by one more NUL (the literal's own). Literals, so that
// the 1.x command takes them narrow and the AviUtl2 one wide (L"" before).
#define TEMPLATE_FILTER_LIST "Script Template (*.txt)\0*.txt\0AllFile (*.*)\0*.*\0"
#define SCRIPT_FILTER_LIST \
    "Avisynth Script (*.avs)\0*.avs\0Batch File (*.bat)\0*.bat\0AllFile (*.*)\0*.*\0"

// Where the save dialog starts: the last script's directory and extension
// (".avs" when it had none) around the source video's base name. name:
// PATH_TEXT_SIZE bytes.
void compose_default_script_name(LPSTR name, const FULL_PATH *last_output,
                                 const FULL_PATH *source);

#endif
