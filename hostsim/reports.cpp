/*
 * Reports what an export left behind through the output helpers: each box as it shows, then the
 * script file and the clipboard text. report_script takes the file stamp recorded when the save
 * dialog answered and compares it with the file's current stamp. report_clipboard can also copy
 * the text into a file.
 */
#include "hostsim/reports.h"

#include "desktop_watch/clipboard.h"
#include "hostsim/output.h"
#include "hostsim/text_codec.h"

void report_box(const RecordedBox &box) {
    tell("box " + display_text(box.caption) + ": " + display_text(box.text) + "\n");
}

void report_script(const std::string &local, const std::string &shown, const FileStamp &before) {
    // An unchanged stamp means the plug-in did not write the file; then, as when the file cannot
    // be read, nothing is said.
    if (same_stamp(file_stamp(local), before)) return;
    std::string bytes, error;
    if (!read_whole_file(local, &bytes, &error)) return;
    say("script written: \"" + shown + "\" (" + std::to_string(bytes.size()) + " bytes)");
    show_text(bytes);
}

bool report_clipboard(bool taken, bool has_clipboard_file, const std::string &clipboard_file) {
    std::string text;
    // The clipboard is read only when taken, so changes the export did not make are ignored.
    bool set = taken && read_clipboard_text(&text);
    if (set) {
        say("clipboard (" + std::to_string(text.size()) + " bytes):");
        show_text(text);
    } else if (taken) {
        say("clipboard: emptied, no text");
    }
    if (!has_clipboard_file) return true;
    std::string error;
    // Without text, any old clipboard file is removed and the report still succeeds.
    if (!set) {
        // No text from this export: no file that could pass for one.
        remove_file(clipboard_file);
        return true;
    }
    // Only a failed write makes the result false.
    if (!replace_file(clipboard_file, text, &error)) {
        complain(clipboard_file + ": cannot write the clipboard text: " + error);
        return false;
    }
    return true;
}
