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
#include "hostsim/files.h"
#include "hostsim/filter_modules.h"
#include "hostsim/ini_store.h"
#include "hostsim/options.h"
#include "hostsim/output.h"
#include "hostsim/platform.h"
#include "hostsim/session.h"
#include "hostsim/session_host.h"
#include "hostsim/text_codec.h"
#include "desktop_watch/box_recorder.h"
#include "desktop_watch/clipboard.h"

namespace {

const int exit_no_box = 0, exit_boxes = 1, exit_unusable = 2;

// The most track bars or check boxes a plug-in's record may ask hostsim for.
const int max_controls = 256;

// What a run holds; released by release_run on every way out.
struct HostsimRun {
    SessionHost host;
    HMODULE plugin = nullptr;
    FilterModules modules;
    HWND window = nullptr;
};

// The dialog answer an option gives.
bool dialog_answer(const char *option, bool given, const std::string &value,
                   DialogAnswer *answer) {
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

bool read_session_file(const std::string &path, Session *session) {
    std::string text, error;
    if (!read_whole_file(path, &text, &error)) {
        complain(path + ": cannot read the session file: " + error);
        return false;
    }
    SessionError fault;
    if (!parse_session(text, session, &fault)) {
        complain(path + ":" + std::to_string(fault.line) + ":" + std::to_string(fault.column) +
                 ": " + fault.field + ": " + fault.message);
        return false;
    }
    return true;
}

// The ini file; none yet is an empty one.
bool read_ini_file(const std::string &path, IniStore *ini) {
    if (!file_stamp(path).exists) {
        if (path_exists(path)) {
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
    return path_beside(executable_path(), HOSTSIM_EMPTY_MODULE);
}

// The script, when the plug-in wrote the file the save dialog gave it.
void report_script(const SessionHost &host) {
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
bool report_clipboard(const HostsimOptions &options, bool taken_by_plugin) {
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
        remove_file(options.clipboard);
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
    tell("box " + display_text(box.caption) + ": " + display_text(box.text) + "\n");
}

int run_export(const HostsimOptions &options, HostsimRun *run) {
    SessionHost &host = run->host;
    if (!read_session_file(options.session, &host.session)) return exit_unusable;
    if (!dialog_answer("--open", options.has_open, options.open, &host.open_answer) ||
        !dialog_answer("--save", options.has_save, options.save, &host.save_answer))
        return exit_unusable;
    host.ini_path = options.ini;
    if (!read_ini_file(options.ini, &host.ini_sections)) return exit_unusable;
    host.can_ask = standard_input_is_terminal();

    const FILTER_DLL *record = load_plugin(options.plugin, &run->plugin);
    if (!record) return exit_unusable;
    std::string error;
    if (!load_filter_modules(host.session, empty_module_path(), &run->modules, &error)) {
        complain("filter modules: " + error);
        return exit_unusable;
    }
    run->window = create_host_window();
    start_session_host(&host, record, run->plugin, run->window, run->modules.by_filter);
    say("plug-in: " + display_text(record->name) +
        (record->information ? " (" + display_text(record->information) + ")" : ""));

    // The plug-in's clipboard writer makes one attempt only.
    wait_for_clipboard();
    bool owned_before = GetClipboardOwner() == run->window;
    bool any_box;
    {
        BoxRecorder recorder;  // closes every box with OK
        recorder.on_box = report_box;
        record->func_WndProc(run->window, options.message, 0, 0, host.editp(), &host.fp);
        any_box = !recorder.boxes.empty();
    }
    if (host.unused_service_called || host.ini_unwritable) return exit_unusable;  // told
    report_script(host);
    bool taken = !owned_before && GetClipboardOwner() == run->window;
    if (!report_clipboard(options, taken)) return exit_unusable;
    return any_box ? exit_boxes : exit_no_box;
}

void release_run(HostsimRun *run) {
    destroy_host_window(run->window);
    run->window = nullptr;
    release_filter_modules(&run->modules);
    if (run->plugin) FreeLibrary(run->plugin);
    run->plugin = nullptr;
}

}  // namespace

int main(int argc, char **argv) {
    prepare_standard_streams();
    HostsimOptions options;
    std::string error;
    if (!parse_options(command_line_arguments(argc, argv), &options, &error)) {
        complain(error + " (" + hostsim_usage + ")");
        return exit_unusable;
    }
    if (options.help) {
        say(hostsim_usage);
        return 0;
    }
    HostsimRun run;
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
