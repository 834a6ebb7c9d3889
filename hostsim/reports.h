// What both tools report of an export, the same way: each box as it
// appears, and afterwards the script the plug-in wrote and the text it left
// on the clipboard.
#ifndef HOSTSIM_REPORTS_H
#define HOSTSIM_REPORTS_H

#include <string>

#include "desktop_watch/box_recorder.h"
#include "hostsim/files.h"

// A box, on stderr, the moment it appears.
void report_box(const RecordedBox &box);

// The script, when the plug-in wrote the file the save dialog gave it: the
// file at local (UTF-8) whose stamp was before when the dialog answered,
// named as shown.
void report_script(const std::string &local, const std::string &shown, const FileStamp &before);

// What the plug-in left on the clipboard. Only an export that took the
// clipboard in the host window's name counts (taken): under Wine the
// clipboard also changes by itself. With a clipboard file, the text goes
// there, or the file is removed when there is none; false (told) when it
// cannot be written.
bool report_clipboard(bool taken, bool has_clipboard_file, const std::string &clipboard_file);

#endif
