// The script exporter's command in AviUtl2: the 1.x command's steps, with
// the timeline read first (in one read section) and the paths brought into
// the ANSI code page, in which the template codes write them.
#include "varsk/aviutl2/export_script.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "common/aviutl2/code_page.h"
#include "common/aviutl2/error_box.h"
#include "common/aviutl2/host_log.h"
#include "common/aviutl2/plugin_host.h"
#include "common/aviutl2/texts.h"
#include "common/aviutl2/user_texts.h"
#include "common/file_identity.h"
#include "varsk/aviutl2/file_dialogs.h"
#include "varsk/aviutl2/remembered_paths.h"
#include "varsk/aviutl2/trim_list_writer.h"
#include "varsk/aviutl2/varsk_messages.h"
#include "varsk/full_path.h"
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
};

void finish(SCRIPT_EXPORT *e, LPCSTR text) {
    if (e->template_stream) fclose(e->template_stream);
    if (e->script_stream) fclose(e->script_stream);
    release_timeline_read(&e->read);
    if (text) show_error(e->owner, VARSK_CAPTION, text);
}

// A remembered path as the 1.x command resolves its ini strings; the empty
// record when there is none or the code page cannot hold it.
void remembered_record(LPCWSTR remembered, FULL_PATH *record) {
    if (!ansi_of_wide(remembered, record->path, PATH_TEXT_SIZE)) record->path[0] = '\0';
    get_full_path(record->path, record);
}

// A path the user picked, into record, resolved; false when the code page
// cannot hold it.
bool picked_record(LPCWSTR picked, FULL_PATH *record) {
    if (!ansi_of_wide(picked, record->path, PATH_TEXT_SIZE)) return false;
    get_full_path(record->path, record);
    return true;
}

// Keeps the two resolved paths for the next export; a failure goes
// unsaid, as the 1.x host's ini went.
void remember(const FULL_PATH *template_path, const FULL_PATH *output) {
    REMEMBERED_PATHS paths;
    if (!wide_of_ansi(template_path->path, paths.input_file, REMEMBERED_PATH_CHARS) ||
        !wide_of_ansi(output->path, paths.output_file, REMEMBERED_PATH_CHARS))
        return;
    wchar_t *file = remembered_paths_file();
    if (file) save_remembered_paths(file, &paths);
    free(file);
}

// The remembered paths; empty ones when there are none.
void recall(REMEMBERED_PATHS *paths) {
    paths->input_file[0] = paths->output_file[0] = L'\0';
    wchar_t *file = remembered_paths_file();
    if (file) load_remembered_paths(file, paths);
    free(file);
}

void run(SCRIPT_EXPORT *e) {
    TIMELINE_READ_RESULT got = read_timeline(&e->read);
    // From here on the host's lock is no longer held.
    if (got != TIMELINE_READ_DONE) log_unread(got);
    if (got == TIMELINE_READ_REFUSED) return finish(e, TEXT_READ_REFUSED);
    if (got == TIMELINE_READ_UNANSWERED) return finish(e, TEXT_TIMELINE_UNANSWERED);
    if (got == TIMELINE_READ_NO_MEMORY) return finish(e, VARSK_NO_MEMORY_TEXT);

    // The source video is the file of the object at the range's first
    // frame. Without one there is nothing to name: the rule's reason.
    if (!e->read.source_file) {
        wchar_t text[USER_TEXT_CHARS];
        timeline_refusal_text(&VARSK_TIMELINE_MESSAGES, &e->read, text, USER_TEXT_CHARS);
        log_refusal(&e->read);
        finish(e, nullptr);
        return show_user_error(e->owner, VARSK_CAPTION, text);
    }
    FULL_PATH source, last_template, last_output, template_path, output;
    if (!picked_record(e->read.source_file, &source)) return finish(e, TEXT_PATH_NOT_ANSI);

    REMEMBERED_PATHS remembered;
    recall(&remembered);
    remembered_record(remembered.input_file, &last_template);
    remembered_record(remembered.output_file, &last_output);

    wchar_t picked[PATH_TEXT_SIZE];
    if (!wide_of_ansi(last_template.path, picked, PATH_TEXT_SIZE)) picked[0] = L'\0';
    if (!ask_open_path(e->owner, TEMPLATE_FILTER, picked, PATH_TEXT_SIZE)) return finish(e, nullptr);
    if (!picked_record(picked, &template_path)) return finish(e, TEXT_PATH_NOT_ANSI);
    e->template_stream = fopen(template_path.path, "rt");
    if (!e->template_stream) return finish(e, VARSK_TEMPLATE_OPEN_TEXT);

    char default_script_name[PATH_TEXT_SIZE];
    compose_default_script_name(default_script_name, &last_output, &source);
    if (!wide_of_ansi(default_script_name, picked, PATH_TEXT_SIZE)) picked[0] = L'\0';
    if (!ask_save_path(e->owner, SCRIPT_FILTER, picked, PATH_TEXT_SIZE)) return finish(e, nullptr);
    if (!picked_record(picked, &output)) return finish(e, TEXT_PATH_NOT_ANSI);
    // The script may be neither the template nor the source video, under
    // any name: opening either for writing would empty it.
    FILE_IDENTITY script_file;
    if (get_file_identity(output.path, &script_file)) {
        if (names_file(template_path.path, &script_file)) return finish(e, VARSK_SAME_FILE_TEXT);
        if (names_file(source.path, &script_file)) return finish(e, VARSK_SOURCE_VIDEO_TEXT);
    }
    // Text mode said in the mode, as the 1.x command says it.
    e->script_stream = fopen(output.path, "wt");
    if (!e->script_stream) return finish(e, VARSK_SCRIPT_CREATE_TEXT);

    TIMELINE_TRIM trim = {&e->read, e->owner};
    expand_template(e->template_stream, e->script_stream, &output, &source,
                    write_timeline_trim_list, &trim);
    bool complete = close_expansion_streams(e->template_stream, e->script_stream);
    e->template_stream = nullptr;
    e->script_stream = nullptr;
    remember(&template_path, &output);
    if (complete) log_export(&e->read, picked);
    finish(e, complete ? nullptr : VARSK_SCRIPT_WRITE_TEXT);
}

}  // namespace

void export_script(void *) {
    SCRIPT_EXPORT e = {};
    e.owner = host_window();
    run(&e);
}
