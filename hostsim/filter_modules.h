// The modules of the session's filters. Each is a real loaded module of the
// file name the session gives, so that a plug-in that asks Windows for a
// filter's module file gets that name: a copy of the empty module shipped
// with hostsim, in a folder of this run's own.
#ifndef HOSTSIM_FILTER_MODULES_H
#define HOSTSIM_FILTER_MODULES_H

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "hostsim/session.h"

struct FilterModules {
    std::string folder;  // UTF-8; empty until made; removed on release
    // The loaded copies by file name, freed on release.
    std::vector<std::pair<std::string, HMODULE>> loaded;
    std::vector<HMODULE> by_filter;  // per filter id; null for no module
};

// Loads a module for every filter with one; filters naming the same file
// (letter case aside, as on Windows) share it. False with the reason; what
// was made is released by release_filter_modules in every case.
bool load_filter_modules(const Session &session, const std::string &empty_module,
                         FilterModules *modules, std::string *error);

void release_filter_modules(FilterModules *modules);

#endif
