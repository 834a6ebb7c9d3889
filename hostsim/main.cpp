// hostsim: a command-line host that runs one export of a plug-in on a
// session file, and shows what the plug-in did: its message boxes, the
// dialogs it asked for, the ini strings it kept, the script it wrote and
// the text it put on the clipboard.
//
// Exit status: 0 when the export showed no box, 1 when it showed one or
// more, 2 for a command line, session file, ini file or plug-in that is not
// usable.
#include <stdio.h>

#include <exception>
#include <string>

#include "common/host.h"
#include "hostsim/dialogs.h"
#include "hostsim/filter_modules.h"
#include "hostsim/host_services.h"
#include "hostsim/options.h"
#include "hostsim/platform.h"
#include "hostsim/session.h"
#include "hostsim/text_codec.h"
#include "desktop_watch/box_recorder.h"
#include "desktop_watch/clipboard.h"

namespace {

const int exit_no_box = 0, exit_boxes = 1, exit_unusable = 2;

// The most track bars or check boxes a plug-in's record may ask hostsim for.
const int max_controls = 256;

// What a run holds; released by release_run on every way out.
struct HOSTSIM_RUN {
    HOSTSIM_HOST host;
    HMODULE plugin = nullptr;
    FILTER_MODULES modules;
    HWND window = nullptr;
};

void complain(const std::string &line) {
    std::string text = "hostsim: " + line + "\n";
    write_text(stderr, text);
}

// The dialog answer an option gives.
bool dialog_answer(const char *option, bool given, const std::string &value,
                   DIALOG_ANSWER *answer) {
    if (!given) return true;
    if (value == "-") {
        answer->kind = DIALOG_CANCEL;
        return true;
    }
    std::string error;
    if (!host_path_of_local(value, &answer->host_path, &error)) {
        complain(std::string(option) + " " + value + ": " + error);
        return false;
    }
    answer->kind = DIALOG_PATH;
    return true;
}

bool read_session_file(const std::string &path, SESSION *session) {
    std::string text, error;
    if (!read_whole_file(path, &text, &error)) {
        complain(path + ": cannot read the session file: " + error);
        return false;
    }
    SESSION_ERROR fault;
    if (!parse_session(text, session, &fault)) {
        complain(path + ":" + std::to_string(fault.line) + ":" + std::to_string(fault.column) +
                 ": " + fault.field + ": " + fault.message);
        return false;
    }
    return true;
}

// The ini file; none yet is an empty one.
bool read_ini_file(const std::string &path, INI_STORE *ini) {
    if (!file_stamp(path).exists) {
        std::error_code code;
        if (std::filesystem::exists(fs_path(path), code)) {
            complain(path + ": the ini file is not a file");
            return false;
        }
        return true;
    }
    std::string text, error;
    int line = 0;
    if (!read_whole_file(path, &text, &error)) {
        complain(path + ": cannot read the ini file: " + error);
        return false;
    }
    if (!parse_ini(text, ini, &line, &error)) {
        complain(path + ":" + std::to_string(line) + ": " + error);
        return false;
    }
    return true;
}

// Loads the plug-in as the host does and checks the record it gives.
const FILTER_DLL *load_plugin(const std::string &path, HMODULE *module) {
    std::string error;
    *module = load_module(path, &error);
    if (!*module) {
        complain(path + ": cannot load the plug-in: " + error);
        return nullptr;
    }
    GET_FILTER_TABLE get_table =
        (GET_FILTER_TABLE)(void *)GetProcAddress(*module, "GetFilterTable");
    if (!get_table) {
        complain(path + ": not a plug-in: it exports no GetFilterTable");
        return nullptr;
    }
    const FILTER_DLL *record = get_table();
    if (!record) {
        complain(path + ": GetFilterTable gave no record");
        return nullptr;
    }
    if (!record->func_WndProc) {
        complain(path + ": the plug-in's record has no func_WndProc");
        return nullptr;
    }
    if (!record->name) {
        complain(path + ": the plug-in's record has no name");
        return nullptr;
    }
    // The host gives a filter an array of each; an export plug-in has none.
    if (record->track_n > max_controls || record->check_n > max_controls) {
        complain(path + ": the plug-in's record has more than " + std::to_string(max_controls) +
                 " track bars or check boxes");
        return nullptr;
    }
    return record;
}

// The empty module, shipped beside hostsim.
std::string empty_module_path(void) {
    return utf8_of(fs_path(executable_path()).parent_path() / HOSTSIM_EMPTY_MODULE);
}

// Text for a person: each line of the plug-in's text, and an LF at the end.
void show_text(const std::string &cp932) {
    std::string shown = display_text(cp932);
    if (!shown.empty() && shown.back() != '\n') shown += '\n';
    write_text(stdout, shown);
}

// The script, when the plug-in wrote the file the save dialog gave it.
void report_script(const HOSTSIM_HOST &host) {
    if (!host.saved || same_stamp(file_stamp(host.saved_local), host.saved_before)) return;
    std::string bytes, error;
    if (!read_whole_file(host.saved_local, &bytes, &error)) return;
    say("script written: \"" + display_text(host.saved_path) + "\" (" +
        std::to_string(bytes.size()) + " bytes)");
    show_text(bytes);
}

// What the plug-in left on the clipboard. Only an export that emptied the
// clipboard in the host window's name counts: under Wine the clipboard's
// sequence number also moves by itself.
bool report_clipboard(const HOSTSIM_OPTIONS &options, bool taken_by_plugin) {
    std::string text;
    bool set = taken_by_plugin && read_clipboard_text(&text);
    if (set) {
        say("clipboard (" + std::to_string(text.size()) + " bytes):");
        show_text(text);
    } else if (taken_by_plugin) {
        say("clipboard: emptied, no text");
    }
    if (!options.has_clipboard) return true;
    std::string error;
    if (!set) {
        // No text from this export: no file that could pass for one.
        std::error_code ignored;
        std::filesystem::remove(fs_path(options.clipboard), ignored);
        return true;
    }
    if (!replace_file(options.clipboard, text, &error)) {
        complain(options.clipboard + ": cannot write the clipboard text: " + error);
        return false;
    }
    return true;
}

// A box, on stderr, the moment it appears.
void report_box(const RecordedBox &box) {
    write_text(stderr, "box " + display_text(box.caption) + ": " + display_text(box.text) + "\n");
}

int run_export(const HOSTSIM_OPTIONS &options, HOSTSIM_RUN *run) {
    HOSTSIM_HOST &host = run->host;
    if (!read_session_file(options.session, &host.session)) return exit_unusable;
    if (!dialog_answer("--open", options.has_open, options.open, &host.open_answer) ||
        !dialog_answer("--save", options.has_save, options.save, &host.save_answer))
        return exit_unusable;
    host.ini_path = options.ini;
    if (!read_ini_file(options.ini, &host.ini)) return exit_unusable;
    host.can_ask = standard_input_is_terminal();

    const FILTER_DLL *record = load_plugin(options.plugin, &run->plugin);
    if (!record) return exit_unusable;
    std::string error;
    if (!load_filter_modules(host.session, empty_module_path(), &run->modules, &error)) {
        complain("filter modules: " + error);
        return exit_unusable;
    }
    run->window = create_host_window();
    start_host(&host, record, run->plugin, run->window, run->modules.by_filter);
    say("plug-in: " + display_text(record->name) +
        (record->information ? " (" + display_text(record->information) + ")" : ""));

    // The plug-in's clipboard writer makes one attempt only.
    wait_for_clipboard();
    bool owned_before = GetClipboardOwner() == run->window;
    bool any_box;
    {
        BoxRecorder recorder;  // closes every box with OK
        recorder.on_box = report_box;
        record->func_WndProc(run->window, options.message, 0, 0, host_edit_handle(&host),
                             &host.plugin);
        any_box = !recorder.boxes.empty();
    }
    if (host.unused_service_called) return exit_unusable;  // told on stderr
    report_script(host);
    bool taken = !owned_before && GetClipboardOwner() == run->window;
    if (!report_clipboard(options, taken)) return exit_unusable;
    return any_box ? exit_boxes : exit_no_box;
}

void release_run(HOSTSIM_RUN *run) {
    destroy_host_window(run->window);
    run->window = nullptr;
    release_filter_modules(&run->modules);
    if (run->plugin) FreeLibrary(run->plugin);
    run->plugin = nullptr;
}

}  // namespace

int main(int argc, char **argv) {
    prepare_standard_streams();
    HOSTSIM_OPTIONS options;
    std::string error;
    if (!parse_options(command_line_arguments(argc, argv), &options, &error)) {
        complain(error + " (" + hostsim_usage + ")");
        return exit_unusable;
    }
    if (options.help) {
        write_text(stdout, std::string(hostsim_usage) + "\n");
        return 0;
    }
    HOSTSIM_RUN run;
    int status = exit_unusable;
    try {
        status = run_export(options, &run);
    } catch (const std::exception &e) {
        complain(e.what());
        status = exit_unusable;
    }
    release_run(&run);
    return status;
}
