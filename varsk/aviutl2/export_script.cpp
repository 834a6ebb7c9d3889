// The script exporter's command in AviUtl2: the 1.x command's steps, with
// the timeline read first (in one read section) and the paths brought into
// the system's ANSI code page, in which the template codes write them.
#include "varsk/aviutl2/export_script.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "common/aviutl2/code_page.h"
#include "common/aviutl2/error_box.h"
#include "common/aviutl2/file_identity_wide.h"
#include "common/aviutl2/host_log.h"
#include "common/aviutl2/plugin_host.h"
#include "varsk/aviutl2/file_dialogs.h"
#include "varsk/aviutl2/remembered_paths.h"
#include "varsk/aviutl2/script_path.h"
#include "varsk/aviutl2/trim_list_writer.h"
#include "varsk/aviutl2/varsk_messages.h"
#include "varsk/script_dialogs.h"
#include "varsk/template_expansion.h"
#include "varsk/varsk_messages.h"

namespace {

// What one export holds; every way out goes through finish.
struct SCRIPT_EXPORT {
    HWND owner;
    TIMELINE_READ read;
    FILE *template_stream;
    FILE *script_stream;
    SCRIPT_PATH source, last_template, last_output, template_path, output;
};

void finish(SCRIPT_EXPORT *e, LPCSTR text) {
    if (e->template_stream) fclose(e->template_stream);
    if (e->script_stream) fclose(e->script_stream);
    release_timeline_read(&e->read);
    if (text) show_error(e->owner, VARSK_CAPTION, text);
}

// Keeps the two resolved paths for the next export; a failure goes
// unsaid, as the 1.x host's ini went.
void remember(const SCRIPT_PATH *template_path, const SCRIPT_PATH *output) {
    REMEMBERED_PATHS paths;
    lstrcpynW(paths.input_file, template_path->full, REMEMBERED_PATH_CHARS);
    lstrcpynW(paths.output_file, output->full, REMEMBERED_PATH_CHARS);
    wchar_t *file = remembered_paths_file();
    if (file) save_remembered_paths(file, &paths);
    free(file);
}

// The remembered paths, resolved as the 1.x command resolves its ini
// strings; empty ones when there are none or the code page cannot hold
// them.
void recall(SCRIPT_EXPORT *e) {
    REMEMBERED_PATHS paths;
    paths.input_file[0] = paths.output_file[0] = L'\0';
    wchar_t *file = remembered_paths_file();
    if (file) load_remembered_paths(file, &paths);
    free(file);
    resolve_script_path(paths.input_file, &e->last_template);
    resolve_script_path(paths.output_file, &e->last_output);
}

// True when name names the file of identity.
bool names_same_file(LPCWSTR name, const FILE_IDENTITY *identity) {
    FILE_IDENTITY other;
    return get_file_identity_wide(name, &other) && same_file_identity(&other, identity);
}

void run(SCRIPT_EXPORT *e) {
    TIMELINE_READ_RESULT got = read_timeline(&e->read);
    // From here on the host's lock is no longer held.
    if (got != TIMELINE_READ_DONE) {
        finish(e, nullptr);
        return show_timeline_unread(e->owner, &VARSK_TIMELINE_MESSAGES, got);
    }

    // The source video is the file of the object at the range's first
    // frame. Without one there is nothing to name: the rule's reason.
    if (!e->read.source_file) {
        show_timeline_refusal(e->owner, &VARSK_TIMELINE_MESSAGES, &e->read);
        return finish(e, nullptr);
    }
    ANSI_RESULT path = resolve_script_path(e->read.source_file, &e->source);
    if (path != ANSI_OK) return finish(e, script_path_refusal(path));
    recall(e);

    wchar_t picked[PATH_TEXT_SIZE];
    lstrcpynW(picked, e->last_template.full, PATH_TEXT_SIZE);
    if (!ask_open_path(e->owner, TEMPLATE_FILTER, picked, PATH_TEXT_SIZE))
        return finish(e, nullptr);
    path = resolve_script_path(picked, &e->template_path);
    if (path != ANSI_OK) return finish(e, script_path_refusal(path));
    // By the wide name: the host's own code page may not be the system's.
    e->template_stream = _wfopen(e->template_path.full, L"rt");
    if (!e->template_stream) return finish(e, VARSK_TEMPLATE_OPEN_TEXT);

    char default_script_name[PATH_TEXT_SIZE];
    compose_default_script_name(default_script_name, &e->last_output.record, &e->source.record);
    if (!wide_of_ansi(default_script_name, picked, PATH_TEXT_SIZE)) picked[0] = L'\0';
    if (!ask_save_path(e->owner, SCRIPT_FILTER, picked, PATH_TEXT_SIZE)) return finish(e, nullptr);
    path = resolve_script_path(picked, &e->output);
    if (path != ANSI_OK) return finish(e, script_path_refusal(path));
    // The script may be neither the template nor the source video, under
    // any name: opening either for writing would empty it.
    FILE_IDENTITY script_file;
    if (get_file_identity_wide(e->output.full, &script_file)) {
        if (names_same_file(e->template_path.full, &script_file))
            return finish(e, VARSK_SAME_FILE_TEXT);
        if (names_same_file(e->source.full, &script_file))
            return finish(e, VARSK_SOURCE_VIDEO_TEXT);
    }
    // Text mode said in the mode, as the 1.x command says it.
    e->script_stream = _wfopen(e->output.full, L"wt");
    if (!e->script_stream) return finish(e, VARSK_SCRIPT_CREATE_TEXT);

    TIMELINE_TRIM trim = {&e->read, e->owner};
    expand_template(e->template_stream, e->script_stream, &e->output.record, &e->source.record,
                    write_timeline_trim_list, &trim);
    bool complete = close_expansion_streams(e->template_stream, e->script_stream);
    e->template_stream = nullptr;
    e->script_stream = nullptr;
    remember(&e->template_path, &e->output);
    if (complete) log_export(&e->read, e->output.full);
    finish(e, complete ? nullptr : VARSK_SCRIPT_WRITE_TEXT);
}

}  // namespace

void export_script(void *) {
    SCRIPT_EXPORT e = {};
    e.owner = host_window();
    run(&e);
}
