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
#include <vector>

#include "common/host.h"
#include "hostsim/dialogs.h"
#include "hostsim/files.h"
#include "hostsim/filter_modules.h"
#include "hostsim/ini_store.h"
#include "hostsim/options.h"
#include "hostsim/output.h"
#include "hostsim/platform.h"
#include "hostsim/reports.h"
#include "hostsim/session.h"
#include "hostsim/session_host.h"
#include "hostsim/text_codec.h"
#include "desktop_watch/box_recorder.h"
#include "desktop_watch/clipboard.h"

const char program_name[] = "hostsim";

namespace {

const int exit_no_box = 0, exit_boxes = 1, exit_unusable = 2;

const char usage[] =
    "usage: hostsim [--open PATH|-] [--save PATH|-] [--ini FILE] [--clipboard FILE] "
    "[--message N] PLUGIN SESSION.json";

struct HostsimOptions {
    CommandLine line;  // the plug-in and the session file
    bool has_open = false, has_save = false;
    std::string open, save;  // local paths; "-" cancels the dialog
    std::string ini = "hostsim.ini";
    bool has_clipboard = false;
    std::string clipboard;    // where the clipboard text goes
    unsigned message = 1132;  // WM_FILTER_EXPORT
};

bool parse_options(const std::vector<std::string> &arguments, HostsimOptions *options,
                   std::string *error) {
    bool has_ini = false, has_message = false;
    unsigned long long message = options->message;  // also 0x46C or 01132, never octal
    bool read = parse_command_line(
        arguments,
        {{"--open", &options->has_open, &options->open},
         {"--save", &options->has_save, &options->save},
         {"--ini", &has_ini, &options->ini},
         {"--clipboard", &options->has_clipboard, &options->clipboard},
         {"--message", &has_message, nullptr, &message, 0xFFFFFFFF,
          "a message number from 0 to 4294967295"}},
        &options->line, error);
    options->message = (unsigned)message;
    return read;
}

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

int run_export(const HostsimOptions &options, HostsimRun *run) {
    SessionHost &host = run->host;
    if (!read_session_file(options.line.session, &host.session)) return exit_unusable;
    if (!dialog_answer("--open", options.has_open, options.open, &host.open_answer) ||
        !dialog_answer("--save", options.has_save, options.save, &host.save_answer))
        return exit_unusable;
    host.ini_path = options.ini;
    if (!read_ini_file(options.ini, &host.ini_sections)) return exit_unusable;
    host.can_ask = standard_input_is_terminal();

    const FILTER_DLL *record = load_plugin(options.line.plugin, &run->plugin);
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
    if (host.saved)
        report_script(host.saved_local, display_text(host.saved_path), host.saved_before);
    bool taken = !owned_before && GetClipboardOwner() == run->window;
    if (!report_clipboard(taken, options.has_clipboard, options.clipboard)) return exit_unusable;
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
        complain(error + " (" + usage + ")");
        return exit_unusable;
    }
    if (options.line.help) {
        say(usage);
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
