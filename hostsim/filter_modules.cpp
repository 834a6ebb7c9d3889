// Copies of the empty module under the filters' module names.
#include "hostsim/filter_modules.h"

#include <chrono>
#include <system_error>

#include "hostsim/files.h"
#include "hostsim/platform.h"

namespace fs = std::filesystem;

namespace {

// Only ASCII letters are folded; bytes above 0x7F stay as they are, so names that differ only in
// the case of non-ASCII letters stay different.
std::string folded(std::string name) {
    for (char &c : name)
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    return name;
}

// A new folder under the system's temporary folder.
bool make_folder(std::string *folder, std::string *error) {
    std::error_code code;
    fs::path base = fs::temp_directory_path(code);
    if (code) {
        *error = "no temporary folder: " + code.message();
        return false;
    }
    // create_directory returns false without an error when the folder already exists, so the loop
    // moves on to the next attempt number; the tick keeps names apart from other runs.
    auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate =
            base / ("hostsim-" + std::to_string(tick) + "-" + std::to_string(attempt));
        if (fs::create_directory(candidate, code)) {
            *folder = utf8_of(candidate);
            return true;
        }
        // A real error ends the tries; after 100 names that were all taken, the message carries no
        // reason.
        if (code) break;
    }
    *error = "cannot make a folder in " + utf8_of(base) + (code ? ": " + code.message() : "");
    return false;
}

}  // namespace

bool load_filter_modules(const Session &session, const std::string &empty_module,
                         FilterModules *modules, std::string *error) {
    // One slot per filter id; slots stay null for filters that are absent, that are the plug-in
    // itself, or that have no module.
    modules->by_filter.assign(session.filters.size(), nullptr);
    for (size_t i = 0; i < session.filters.size(); ++i) {
        const SessionFilter &filter = session.filters[i];
        if (!filter.present || filter.self || !filter.has_module) continue;
        HMODULE module = nullptr;
        // Names are compared with case folded, so "A.auf" and "a.AUF" share one loaded copy.
        for (const auto &loaded : modules->loaded)
            if (folded(loaded.first) == folded(filter.module)) module = loaded.second;
        if (!module) {
            // The folder is made only when the first copy is needed; a session with no module
            // filters makes none.
            if (modules->folder.empty() && !make_folder(&modules->folder, error)) return false;
            fs::path copy = fs_path(modules->folder) / fs_path(filter.module);
            std::error_code code;
            fs::copy_file(fs_path(empty_module), copy, code);
            if (code) {
                *error =
                    "cannot copy " + empty_module + " to " + utf8_of(copy) + ": " + code.message();
                return false;
            }
            // The early returns leave folder and loaded as they stand, so release_filter_modules
            // can undo a partial load.
            std::string reason;
            module = load_module(utf8_of(copy), &reason);
            if (!module) {
                *error = "cannot load " + utf8_of(copy) + ": " + reason;
                return false;
            }
            // Kept under the name as the first filter gave it.
            modules->loaded.push_back({filter.module, module});
        }
        modules->by_filter[i] = module;
    }
    return true;
}

void release_filter_modules(FilterModules *modules) {
    // The modules are freed before the folder is removed, because Windows will not delete the file
    // of a loaded module.
    for (const auto &loaded : modules->loaded) FreeLibrary(loaded.second);
    modules->loaded.clear();
    if (!modules->folder.empty()) {
        std::error_code ignored;
        fs::remove_all(fs_path(modules->folder), ignored);
        modules->folder.clear();
    }
}
