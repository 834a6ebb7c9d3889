// hostsim2: a command-line AviUtl2 for one generic plug-in (.aux2). It loads
// the plug-in as the host does, plays it a scene from a session file, picks
// its item under File > Export and shows what the plug-in did: the read
// section, the dialogs it asked for (answered from the command line), its
// message boxes, the script it wrote and the text it put on the clipboard.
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

#include <exception>
#include <string>
#include <vector>

#include "desktop_watch/box_recorder.h"
#include "desktop_watch/clipboard.h"
#include "hostsim/files.h"
#include "hostsim/platform.h"
#include "hostsim/text_codec.h"
#include "hostsim2/host_tables.h"
#include "hostsim2/import_hooks.h"

namespace {

const int exit_no_box = 0, exit_boxes = 1, exit_unusable = 2, exit_not_loaded = 3;

// The version of AviUtl2 whose interface hostsim2 plays: v2.1.4.
const DWORD default_version = 2010400;

const char usage[] =
    "usage: hostsim2 [--open PATH|-] [--save PATH|-] [--clipboard FILE] [--version N] "
    "[--app-data DIR] [--menu NAME] PLUGIN SESSION.json";

struct Hostsim2Options {
    std::string plugin, session;
    bool has_open = false, has_save = false;
    std::string open, save;  // local paths; "-" cancels
    bool has_clipboard = false;
    std::string clipboard;
    DWORD version = default_version;
    std::string app_data = "hostsim2-data";
    bool has_menu = false;
    std::string menu;
};

void complain(const std::string &line) { write_text(stderr, "hostsim2: " + line + "\n"); }

bool parse_options(const std::vector<std::string> &arguments, Hostsim2Options *o, std::string *error) {
    std::vector<std::string> files;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string &a = arguments[i];
        bool takes_value = a == "--open" || a == "--save" || a == "--clipboard" ||
                           a == "--version" || a == "--app-data" || a == "--menu";
        if (!takes_value) {
            if (a.size() > 1 && a[0] == '-') {
                *error = "unknown option " + a;
                return false;
            }
            files.push_back(a);
            continue;
        }
        if (i + 1 >= arguments.size()) {
            *error = a + " needs a value";
            return false;
        }
        const std::string &v = arguments[++i];
        if (a == "--open") o->has_open = true, o->open = v;
        if (a == "--save") o->has_save = true, o->save = v;
        if (a == "--clipboard") o->has_clipboard = true, o->clipboard = v;
        if (a == "--app-data") o->app_data = v;
        if (a == "--menu") o->has_menu = true, o->menu = v;
        if (a == "--version") {
            char *end = nullptr;
            unsigned long n = strtoul(v.c_str(), &end, 10);
            if (v.empty() || *end || n > 99999999ul) {
                *error = "--version needs a host version number such as 2010400";
                return false;
            }
            o->version = (DWORD)n;
        }
    }
    if (files.size() != 2) {
        *error = "needs a plug-in and a session file";
        return false;
    }
    o->plugin = files[0];
    o->session = files[1];
    return true;
}

// The run's host; the dialogs and the clipboard check answer for it.
Host2 host;
Hostsim2Options options;

// The save dialog's last answer and the file's state then, to tell
// afterwards whether the plug-in wrote it.
bool saved = false;
std::string saved_path;  // UTF-8
FileStamp saved_before = {};

// "Script Template (*.txt) = *.txt | AllFile (*.*) = *.*"
std::string filter_text(LPCWSTR filter) {
    if (!filter) return "(none)";
    std::string shown;
    for (int part = 0; *filter && part < 64; ++part) {
        shown += (part % 2 == 0 ? (part == 0 ? "" : " | ") : " = ") + utf8_of(filter);
        filter += wcslen(filter) + 1;
    }
    return shown;
}

// A dialog as the plug-in asked for it, answered from the command line.
BOOL run_dialog(const char *title, OPENFILENAMEW *dialog, bool given, const std::string &answer) {
    if (host.in_section) misuse(std::string("opened the ") + title + " dialog inside a read section");
    say(std::string(title) + " dialog: " + filter_text(dialog ? dialog->lpstrFilter : nullptr));
    if (!dialog || dialog->lStructSize != sizeof *dialog || !dialog->lpstrFile) {
        misuse(std::string("asked for the ") + title + " dialog without a proper OPENFILENAMEW");
        return FALSE;
    }
    say("  default: \"" + utf8_of(dialog->lpstrFile) + "\"");
    say(std::string("  owner: ") +
        (dialog->hwndOwner == host.window ? "the host window"
                                          : dialog->hwndOwner ? "another window" : "none"));
    if (!given || answer == "-") {
        if (!given) complain(std::string(title) + " dialog cancelled: no --" + title + " answer");
        say("  cancelled");
        return FALSE;
    }
    std::error_code code;
    std::wstring path = std::filesystem::absolute(fs_path(answer), code).lexically_normal().wstring();
    if (code || path.size() + 1 > dialog->nMaxFile) {
        complain(std::string("--") + title + " " + answer + ": not a path the dialog can return");
        say("  cancelled");
        return FALSE;
    }
    for (wchar_t &c : path)
        if (c == L'/') c = L'\\';
    memcpy(dialog->lpstrFile, path.c_str(), (path.size() + 1) * sizeof(wchar_t));
    say("  chosen: \"" + utf8_of(path.c_str()) + "\"");
    return TRUE;
}

BOOL WINAPI open_dialog(OPENFILENAMEW *dialog) {
    return run_dialog("open", dialog, options.has_open, options.open);
}

BOOL WINAPI save_dialog(OPENFILENAMEW *dialog) {
    BOOL chosen = run_dialog("save", dialog, options.has_save, options.save);
    if (chosen) {
        saved = true;
        saved_path = utf8_of(dialog->lpstrFile);
        saved_before = file_stamp(saved_path);
    }
    return chosen;
}

// Whether the plug-in opened the clipboard during the export.
bool clipboard_opened = false;

// The clipboard is the plug-in's to open only outside a section.
BOOL WINAPI open_clipboard(HWND owner) {
    if (host.in_section) misuse("opened the clipboard inside a read section");
    if (owner != host.window) say("clipboard opened in the name of another window than the host's");
    clipboard_opened = true;
    return OpenClipboard(owner);
}

void report_box(const RecordedBox &box) {
    if (host.in_section) misuse("showed a message box inside a read section");
    write_text(stderr, "box " + display_text(box.caption) + ": " + display_text(box.text) + "\n");
}

void show_text(const std::string &cp932) {
    std::string shown = display_text(cp932);
    if (!shown.empty() && shown.back() != '\n') shown += '\n';
    write_text(stdout, shown);
}

void report_script(void) {
    if (!saved || same_stamp(file_stamp(saved_path), saved_before)) return;
    std::string bytes, error;
    if (!read_whole_file(saved_path, &bytes, &error)) return;
    say("script written: \"" + saved_path + "\" (" + std::to_string(bytes.size()) + " bytes)");
    show_text(bytes);
}

// What the plug-in left on the clipboard: only a text it put there in the
// host window's name counts (under Wine the clipboard also changes by
// itself).
bool report_clipboard(void) {
    std::string text;
    bool set = clipboard_opened && GetClipboardOwner() == host.window &&
               read_clipboard_text(&text);
    if (set) {
        say("clipboard (" + std::to_string(text.size()) + " bytes):");
        show_text(text);
    }
    if (!options.has_clipboard) return true;
    if (!set) {
        std::error_code ignored;
        std::filesystem::remove(fs_path(options.clipboard), ignored);
        return true;
    }
    std::string error;
    if (!replace_file(options.clipboard, text, &error)) {
        complain(options.clipboard + ": cannot write the clipboard text: " + error);
        return false;
    }
    return true;
}

template <typename PROC>
PROC entry(HMODULE module, const char *name) {
    return (PROC)(void *)GetProcAddress(module, name);
}

// Loads the plug-in and calls its entry points in the host's order, each
// only on a host version that knows it. The export's status, or -1 to go on.
int load_plugin(HMODULE module) {
    DWORD version = options.version;
    auto required = entry<REQUIRED_VERSION_PROC>(module, "RequiredVersion");
    auto register_plugin = entry<REGISTER_PLUGIN_PROC>(module, "RegisterPlugin");
    if (!register_plugin) {
        complain(options.plugin + ": not a generic plug-in: it exports no RegisterPlugin");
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
    auto config = entry<INITIALIZE_CONFIG_PROC>(module, "InitializeConfig");
    if (config && version >= 2003000) config(&host.config);
    auto cache = entry<INITIALIZE_CACHE_PROC>(module, "InitializeCache");
    if (cache && version >= 2004600) cache(&host.cache);
    auto initialize = entry<INITIALIZE_PLUGIN_PROC>(module, "InitializePlugin");
    if (initialize && !initialize(version)) {
        say("not loaded: InitializePlugin refused");
        return exit_not_loaded;
    }
    auto table = entry<GET_COMMON_PLUGIN_TABLE_PROC>(module, "GetCommonPluginTable");
    if (table && version >= 2003500) {
        COMMON_PLUGIN_TABLE *common = table();
        if (common)
            say("plug-in: " + utf8_of(common->name) + " (" + utf8_of(common->information) + ")");
    }
    host.registering = true;
    register_plugin(&host.app);
    host.registering = false;
    for (const ExportItem &item : host.exports)
        say("File > Export: " + utf8_of(item.name.c_str()));
    return -1;
}

const ExportItem *picked_item(void) {
    for (const ExportItem &item : host.exports)
        if (!options.has_menu || utf8_of(item.name.c_str()) == options.menu) return &item;
    complain(options.has_menu ? "the plug-in registered no export item " + options.menu
                              : "the plug-in registered no export item");
    return nullptr;
}

int run(HMODULE *module) {
    std::string text, error;
    if (!read_whole_file(options.session, &text, &error)) {
        complain(options.session + ": cannot read the session file: " + error);
        return exit_unusable;
    }
    if (!parse_session2(text, &host.session, &error)) {
        complain(options.session + ":" + error);
        return exit_unusable;
    }
    std::error_code code;
    std::filesystem::create_directories(fs_path(options.app_data), code);
    host.app_data_path = std::filesystem::absolute(fs_path(options.app_data), code).wstring();
    for (wchar_t &c : host.app_data_path)
        if (c == L'/') c = L'\\';
    host.window = create_host_window();
    start_host2(&host);

    *module = load_module(options.plugin, &error);
    if (!*module) {
        complain(options.plugin + ": cannot load the plug-in: " + error);
        return exit_unusable;
    }
    hook_import(*module, "comdlg32.dll", "GetOpenFileNameW", (void *)open_dialog);
    hook_import(*module, "comdlg32.dll", "GetSaveFileNameW", (void *)save_dialog);
    hook_import(*module, "user32.dll", "OpenClipboard", (void *)open_clipboard);

    BoxRecorder recorder;  // closes every box with OK, from loading on
    recorder.on_box = report_box;
    int status = load_plugin(*module);
    if (status < 0) {
        const ExportItem *item = picked_item();
        if (!item) return exit_unusable;
        say("picked: File > Export > " + utf8_of(item->name.c_str()));
        wait_for_clipboard();  // the plug-in's writer makes one attempt only
        item->proc(item->param);
        report_script();
        if (!report_clipboard()) return exit_unusable;
        status = exit_no_box;
    }
    if (host.misuse) return exit_unusable;
    if (status == exit_no_box && !recorder.boxes.empty()) return exit_boxes;
    return status;
}

}  // namespace

int main(int argc, char **argv) {
    prepare_standard_streams();
    std::string error;
    if (!parse_options(command_line_arguments(argc, argv), &options, &error)) {
        complain(error + " (" + usage + ")");
        return exit_unusable;
    }
    HMODULE module = nullptr;
    int status = exit_unusable;
    try {
        status = run(&module);
    } catch (const std::exception &e) {
        complain(e.what());
    }
    destroy_host_window(host.window);
    // The plug-in stays loaded: the host unloads plug-ins only when it ends.
    (void)module;
    return status;
}
