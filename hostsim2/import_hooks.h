// Standing in for a system function a plug-in imports: its entry in the
// plug-in's import table is pointed at a function of hostsim2's, so that
// the plug-in's own calls (and only those) come to hostsim2.
#ifndef HOSTSIM2_IMPORT_HOOKS_H
#define HOSTSIM2_IMPORT_HOOKS_H

#include <windows.h>

// Points module's import of dll!name (by name, letter case of dll aside)
// at replacement. False when the module does not import it by name.
bool hook_import(HMODULE module, const char *dll, const char *name, void *replacement);

#endif
