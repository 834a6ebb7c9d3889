// The script exporter's command: a script written from the user's template.
#include "varsk/export_script.h"

#include <stdio.h>

#include "common/error_box.h"
#include "common/file_identity.h"
#include "varsk/build_trim_list.h"
#include "varsk/full_path.h"
#include "varsk/script_dialogs.h"
#include "varsk/template_expansion.h"
#include "varsk/varsk_messages.h"

// The host's services take these as writable texts; nobody writes them.
static char input_file_key[] = "input_file";    // ini: last template
static char output_file_key[] = "output_file";  // ini: last script
static char no_default[] = "";
// The dialogs' filter lists, writable as the host's services take them.
static char template_filter[] = TEMPLATE_FILTER_LIST;
static char script_filter[] = SCRIPT_FILTER_LIST;

// Reads an ini string into record and resolves it; false when the host
// fails.
static bool load_remembered_path(FILTER *fp, LPSTR key, FULL_PATH *record) {
    record->path[0] = '\0';
    if (!fp->exfunc->ini_load_str(fp, key, record->path, no_default)) return false;
    get_full_path(record->path, record);
    return true;
}

// The command itself; every way out returns 0.
static BOOL run_export_script(UINT message, void *editp, FILTER *fp) {
    EXFUNC *host = fp->exfunc;
    if (!host->is_editing(editp)) return 0;
    if (message != WM_FILTER_EXPORT) return 0;

    // The source video is the file of frame 0, whatever the selection.
    int file_id = 0, source_frame = 0;
    if (!host->get_source_video_number(editp, 0, &file_id, &source_frame)) return 0;
    FILE_INFO info = {};
    if (!host->get_source_file_info(editp, &info, file_id)) return 0;
    FULL_PATH source;
    get_full_path(info.name ? info.name : no_default, &source);

    FULL_PATH last_template, last_output;
    if (!load_remembered_path(fp, input_file_key, &last_template)) return 0;
    if (!load_remembered_path(fp, output_file_key, &last_output)) return 0;

    FULL_PATH template_path;
    template_path.path[0] = '\0';
    if (!host->dlg_get_load_name(template_path.path, template_filter, last_template.path))
        return 0;
    get_full_path(template_path.path, &template_path);
    // Text mode said in the mode, so that no module setting the runtime's
    // default mode to binary can change line ends or the Ctrl-Z rule.
    FILE *template_stream = fopen(template_path.path, "rt");
    if (!template_stream) {
        show_error(nullptr, VARSK_CAPTION, VARSK_TEMPLATE_OPEN_TEXT);
        return 0;
    }

    char default_script_name[PATH_TEXT_SIZE];
    compose_default_script_name(default_script_name, &last_output, &source);
    FULL_PATH output;
    output.path[0] = '\0';
    if (!host->dlg_get_save_name(output.path, script_filter, default_script_name)) {
        fclose(template_stream);
        return 0;
    }
    get_full_path(output.path, &output);
    // The script may be neither the template, which opening it for writing
    // would empty before a byte of it was read, nor the source video it is
    // written for (picked with "all files"), under any name.
    FILE_IDENTITY script_file;
    if (get_file_identity(output.path, &script_file)) {
        LPCSTR refusal = names_file(template_path.path, &script_file) ? VARSK_SAME_FILE_TEXT
                         : names_file(source.path, &script_file)      ? VARSK_SOURCE_VIDEO_TEXT
                                                                      : nullptr;
        if (refusal) {
            fclose(template_stream);
            show_error(nullptr, VARSK_CAPTION, refusal);
            return 0;
        }
    }
    FILE *script_stream = fopen(output.path, "wt");
    if (!script_stream) {
        fclose(template_stream);
        show_error(nullptr, VARSK_CAPTION, VARSK_SCRIPT_CREATE_TEXT);
        return 0;
    }

    EDIT_SELECTION selection = {fp, editp};
    expand_template(template_stream, script_stream, &output, &source, build_trim_list, &selection);
    bool complete = close_expansion_streams(template_stream, script_stream);

    host->ini_save_str(fp, input_file_key, template_path.path);
    host->ini_save_str(fp, output_file_key, output.path);
    if (!complete) show_error(nullptr, VARSK_CAPTION, VARSK_SCRIPT_WRITE_TEXT);
    return 0;
}

BOOL export_script(HWND, UINT message, WPARAM, LPARAM, void *editp, FILTER *fp) {
    // A box or dialog of this command leaves the host's window live, and
    // the host can send the message again from inside it: that call finds
    // the command under way and does nothing, before asking the host
    // anything. The one state kept across calls.
    static bool running;
    if (running) return 0;
    running = true;
    run_export_script(message, editp, fp);
    running = false;
    return 0;
}
