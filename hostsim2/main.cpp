// hostsim2: a command-line AviUtl2 for one generic plug-in (.aux2). It loads
// the plug-in as the host does, plays it a scene from a session file, picks
// its item under File > Export and shows what the plug-in did: the read
// section, the dialogs it asked for (answered from the command line), its
// message boxes, the script it wrote, the text it put on the clipboard and
// the lines it wrote to the host's log ("log warn: ..."). With --language
// it answers translate from a language file, as AviUtl2 set to English
// answers from English.aul2.
//
//     hostsim2 [options] PLUGIN SESSION.json
//
// Exit status: 0 when the export showed no box, 1 when it showed one or
// more, 2 for a command line, session file or plug-in that is not usable
// (the plug-in called what hostsim2 does not provide, or what AviUtl2 does
// not allow), 3 when the plug-in was not loaded: its RequiredVersion is
// above the host's version, or its InitializePlugin refused.
#include <windows.h>

#include <commdlg.h>
#include <string.h>

#include <exception>
#include <string>
#include <vector>

#include "desktop_watch/box_recorder.h"
#include "desktop_watch/clipboard.h"
#include "hostsim/dialogs.h"
#include "hostsim/files.h"
#include "hostsim/options.h"
#include "hostsim/output.h"
#include "hostsim/platform.h"
#include "hostsim/reports.h"
#include "hostsim/text_codec.h"
#include "hostsim2/counted_imports.h"
#include "hostsim2/host_tables.h"
#include "hostsim2/import_hooks.h"

const char program_name[] = "hostsim2";

namespace {

const int exit_no_box = 0, exit_boxes = 1, exit_unusable = 2, exit_not_loaded = 3;

// The version of AviUtl2 whose interface hostsim2 plays: v2.1.4.
const DWORD default_version = 2010400;

const char usage[] =
    "usage: hostsim2 [--open PATH|-] [--save PATH|-] [--clipboard FILE] [--version N] "
    "[--app-data DIR|-] [--menu NAME] [--counts FILE] [--language FILE] PLUGIN SESSION.json";

struct Options {
    CommandLine line;  // the plug-in and the session file
    bool has_open = false, has_save = false;
    std::string open, save;  // local paths; "-" cancels
    bool has_clipboard = false;
    std::string clipboard;
    DWORD version = default_version;
    std::string app_data = "hostsim2-data";  // "-": the host gives no data folder
    bool has_menu = false;
    std::string menu;
    // Where to write how often the plug-in called each service.
    bool has_counts = false;
    std::string counts;
    bool has_language = false;
    std::string language;  // a language file (.aul2)
};

bool parse_options(const std::vector<std::string> &arguments, Options *options,
                   std::string *error) {
    bool has_version = false, has_app_data = false;
    unsigned long long version = options->version;
    bool read = parse_command_line(
        arguments,
        {{"--open", &options->has_open, &options->open},
         {"--save", &options->has_save, &options->save},
         {"--clipboard", &options->has_clipboard, &options->clipboard},
         {"--version", &has_version, nullptr, &version, 99999999,
          "a host version number such as 2010400"},
         {"--app-data", &has_app_data, &options->app_data},
         {"--menu", &options->has_menu, &options->menu},
         {"--counts", &options->has_counts, &options->counts},
         {"--language", &options->has_language, &options->language}},
        &options->line, error);
    options->version = (DWORD)version;
    return read;
}

// One run: the host the plug-in is played, and what the hooks below see of
// the export.
struct Run {
    Options options;
    aviutl2::Host host;
    // The save dialog's last answer and the file's state then, to tell
    // afterwards whether the plug-in wrote it.
    bool saved = false;
    std::string saved_path;  // UTF-8
    FileStamp saved_before = {};
    bool clipboard_opened = false;  // by the plug-in, during the export
    DWORD dialog_error = 0;         // what CommDlgExtendedError answers
};

// The run the hooks answer for: the system functions they stand in for
// carry no context of their own.
Run *current;

// A dialog as the plug-in asked for it, answered from the command line.
BOOL answer_dialog(const char *title, OPENFILENAMEW *dialog, bool given,
                   const std::string &answer) {
    aviutl2::Host &host = current->host;
    if (host.in_section)
        host.misuse(std::string("opened the ") + title + " dialog inside a read section");
    say(std::string(title) + " dialog: " +
        filter_list_text(dialog ? dialog->lpstrFilter : nullptr,
                         [](const std::wstring &text) { return utf8_of_wide(text.c_str()); }));
    if (!dialog || dialog->lStructSize != sizeof *dialog || !dialog->lpstrFile) {
        host.misuse(std::string("asked for the ") + title +
                    " dialog without a proper OPENFILENAMEW");
        return FALSE;
    }
    say("  default: \"" + utf8_of_wide(dialog->lpstrFile) + "\"");
    say(std::string("  owner: ") + (dialog->hwndOwner == host.window ? "the host window"
                                    : dialog->hwndOwner              ? "another window"
                                                                     : "none"));
    // As Windows does, a proposed name in a folder that does not exist
    // fails the dialog with an extended error, before it is shown.
    current->dialog_error = 0;
    std::error_code missing;
    std::filesystem::path proposed = fs_path(utf8_of_wide(dialog->lpstrFile));
    if (!proposed.parent_path().empty() &&
        !std::filesystem::is_directory(proposed.parent_path(), missing)) {
        say("  refused: FNERR_INVALIDFILENAME, its folder does not exist");
        current->dialog_error = FNERR_INVALIDFILENAME;
        return FALSE;
    }
    if (!given || answer == "-") {
        if (!given) complain(std::string(title) + " dialog cancelled: no --" + title + " answer");
        say("  cancelled");
        return FALSE;
    }
    std::error_code code;
    std::wstring path =
        std::filesystem::absolute(fs_path(answer), code).lexically_normal().wstring();
    if (code || path.size() + 1 > dialog->nMaxFile) {
        complain(std::string("--") + title + " " + answer + ": not a path the dialog can return");
        say("  cancelled");
        return FALSE;
    }
    for (wchar_t &c : path)
        if (c == L'/') c = L'\\';
    memcpy(dialog->lpstrFile, path.c_str(), (path.size() + 1) * sizeof(wchar_t));
    say("  chosen: \"" + utf8_of_wide(path.c_str()) + "\"");
    return TRUE;
}

BOOL WINAPI open_dialog(OPENFILENAMEW *dialog) {
    return answer_dialog("open", dialog, current->options.has_open, current->options.open);
}

BOOL WINAPI save_dialog(OPENFILENAMEW *dialog) {
    BOOL chosen = answer_dialog("save", dialog, current->options.has_save, current->options.save);
    if (chosen) {
        current->saved = true;
        current->saved_path = utf8_of_wide(dialog->lpstrFile);
        current->saved_before = file_stamp(current->saved_path);
    }
    return chosen;
}

DWORD WINAPI dialog_error(void) { return current->dialog_error; }

// The clipboard is the plug-in's to open only outside a section.
BOOL WINAPI open_clipboard(HWND owner) {
    aviutl2::Host &host = current->host;
    if (host.in_section) host.misuse("opened the clipboard inside a read section");
    if (owner != host.window) say("clipboard opened in the name of another window than the host's");
    current->clipboard_opened = true;
    return OpenClipboard(owner);
}

// A box, which the host does not allow inside a section.
void box_shown(const RecordedBox &box) {
    if (current->host.in_section)
        current->host.misuse("showed a message box inside a read section");
    report_box(box);
}

template <typename PROC>
PROC entry(HMODULE module, const char *name) {
    return (PROC)(void *)GetProcAddress(module, name);
}

// Loads the plug-in and calls its entry points in the host's order, each
// only on a host version that knows it. The export's status, or -1 to go on.
int load_plugin(Run *run, HMODULE module) {
    aviutl2::Host &host = run->host;
    DWORD version = run->options.version;
    auto required = entry<REQUIRED_VERSION_PROC>(module, "RequiredVersion");
    auto register_plugin = entry<REGISTER_PLUGIN_PROC>(module, "RegisterPlugin");
    if (!register_plugin) {
        complain(run->options.line.plugin +
                 ": not a generic plug-in: it exports no RegisterPlugin");
        return exit_unusable;
    }
    say("host version: " + std::to_string(version));
    if (required && version >= 2003300) {  // RequiredVersion is asked from 2.00 beta33 on
        DWORD needed = required();
        say("RequiredVersion: " + std::to_string(needed));
        if (needed > version) {
            say("not loaded: the plug-in needs a newer host");
            return exit_not_loaded;
        }
    }
    auto logger = entry<INITIALIZE_LOGGER_PROC>(module, "InitializeLogger");
    if (logger && version >= 2001900) logger(&host.logger);
    auto config = entry<INITIALIZE_CONFIG_PROC>(module, "InitializeConfig");
    if (config && version >= 2003000) config(&host.config);
    auto cache = entry<INITIALIZE_CACHE_PROC>(module, "InitializeCache");
    if (cache && version >= 2004600 && host.session.cache) cache(&host.cache);
    auto initialize = entry<INITIALIZE_PLUGIN_PROC>(module, "InitializePlugin");
    if (initialize && !initialize(version)) {
        say("not loaded: InitializePlugin refused");
        return exit_not_loaded;
    }
    auto table = entry<GET_COMMON_PLUGIN_TABLE_PROC>(module, "GetCommonPluginTable");
    if (table && version >= 2003500) {
        COMMON_PLUGIN_TABLE *common = table();
        if (common)
            say("plug-in: " + utf8_of_wide(common->name) + " (" +
                utf8_of_wide(common->information) + ")");
    }
    host.registering = true;
    register_plugin(&host.app);
    host.registering = false;
    for (const aviutl2::ExportItem &item : host.exports)
        say("File > Export: " + utf8_of_wide(item.name.c_str()));
    return -1;
}

const aviutl2::ExportItem *picked_item(const Run &run) {
    const Options &options = run.options;
    for (const aviutl2::ExportItem &item : run.host.exports)
        if (!options.has_menu || utf8_of_wide(item.name.c_str()) == options.menu) return &item;
    complain(options.has_menu ? "the plug-in registered no export item " + options.menu
                              : "the plug-in registered no export item");
    return nullptr;
}

bool read_session_file(const std::string &path, aviutl2::Session *session) {
    std::string text, error;
    if (!read_whole_file(path, &text, &error)) {
        complain(path + ": cannot read the session file: " + error);
        return false;
    }
    SessionError fault;
    if (!aviutl2::parse_session(text, session, &fault)) {
        complain(path + ":" + std::to_string(fault.line) + ":" + std::to_string(fault.column) +
                 ": " + fault.field + ": " + fault.message);
        return false;
    }
    return true;
}

bool read_language_file(const std::string &path, aviutl2::LanguageFile *language) {
    std::string text, error;
    if (!read_whole_file(path, &text, &error)) {
        complain(path + ": cannot read the language file: " + error);
        return false;
    }
    int line = 0;
    if (!aviutl2::parse_language_file(text, language, &line, &error)) {
        complain(path + ":" + std::to_string(line) + ": " + error);
        return false;
    }
    return true;
}

// One line per service the plug-in called: its name, a blank, the count.
bool write_counts(const aviutl2::Host &host, const std::string &path) {
    std::string text, error;
    for (const auto &call : host.calls)
        text += call.first + " " + std::to_string(call.second) + "\n";
    if (replace_file(path, text, &error)) return true;
    complain(path + ": cannot write the counts: " + error);
    return false;
}

int run_export(Run *run, HMODULE *module) {
    const Options &options = run->options;
    aviutl2::Host &host = run->host;
    if (!read_session_file(options.line.session, &host.session)) return exit_unusable;
    if (options.has_language && !read_language_file(options.language, &host.language))
        return exit_unusable;
    // translate looks in the section named after the plug-in's file name.
    host.plugin_file_name = fs_path(options.line.plugin).filename().wstring();
    if (options.app_data != "-") {
        std::error_code code;
        std::filesystem::create_directories(fs_path(options.app_data), code);
        host.app_data_path = std::filesystem::absolute(fs_path(options.app_data), code).wstring();
        for (wchar_t &c : host.app_data_path)
            if (c == L'/') c = L'\\';
    }
    host.window = create_host_window();
    aviutl2::start_host(&host);

    std::string error;
    *module = load_module(options.line.plugin, &error);
    if (!*module) {
        complain(options.line.plugin + ": cannot load the plug-in: " + error);
        return exit_unusable;
    }
    hook_import(*module, "comdlg32.dll", "GetOpenFileNameW", (void *)open_dialog);
    hook_import(*module, "comdlg32.dll", "GetSaveFileNameW", (void *)save_dialog);
    hook_import(*module, "comdlg32.dll", "CommDlgExtendedError", (void *)dialog_error);
    hook_import(*module, "user32.dll", "OpenClipboard", (void *)open_clipboard);
    hook_counted_imports(*module, &host);

    BoxRecorder recorder;  // closes every box with OK, from loading on
    recorder.on_box = box_shown;
    int status = load_plugin(run, *module);
    if (status < 0) {
        const aviutl2::ExportItem *item = picked_item(*run);
        if (!item) return exit_unusable;
        say("picked: File > Export > " + utf8_of_wide(item->name.c_str()));
        wait_for_clipboard();  // the plug-in's writer makes one attempt only
        start_allocation_budget();
        item->proc(item->param);
        if (run->saved) report_script(run->saved_path, run->saved_path, run->saved_before);
        bool taken = run->clipboard_opened && GetClipboardOwner() == host.window;
        if (!report_clipboard(taken, options.has_clipboard, options.clipboard))
            return exit_unusable;
        status = exit_no_box;
    }
    if (options.has_counts && !write_counts(host, options.counts)) return exit_unusable;
    if (host.misused) return exit_unusable;
    if (status == exit_no_box && !recorder.boxes.empty()) return exit_boxes;
    return status;
}

}  // namespace

int main(int argc, char **argv) {
    prepare_standard_streams();
    Run run;
    std::string error;
    if (!parse_options(command_line_arguments(argc, argv), &run.options, &error)) {
        complain(error + " (" + usage + ")");
        return exit_unusable;
    }
    if (run.options.line.help) {
        say(usage);
        return 0;
    }
    current = &run;
    HMODULE module = nullptr;
    int status = exit_unusable;
    try {
        status = run_export(&run, &module);
    } catch (const std::exception &e) {
        complain(e.what());
    }
    destroy_host_window(run.host.window);
    // The plug-in stays loaded: the host unloads plug-ins only when it ends.
    (void)module;
    return status;
}
