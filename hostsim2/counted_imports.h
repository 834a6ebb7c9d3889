// The system functions hostsim2 stands in for to count a plug-in's file
// looks and to give it no memory: its imports of CreateFileW and
// CreateFileA (counted, then passed on) and of its C runtime's malloc,
// calloc and realloc (counted; past the session's allocations in the
// export, failed).
#ifndef HOSTSIM2_COUNTED_IMPORTS_H
#define HOSTSIM2_COUNTED_IMPORTS_H

#include <windows.h>

#include "hostsim2/host_tables.h"

// Points module's imports at the stand-ins, which count into host.
void hook_counted_imports(HMODULE module, aviutl2::Host *host);

// From now on the plug-in's allocations count against the session's.
void start_allocation_budget(void);

#endif
