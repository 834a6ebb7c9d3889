// The stand-ins: each counts its call and then asks the system's own
// function, so that the plug-in sees what it would see without hostsim2.
#include "hostsim2/counted_imports.h"

#include <stddef.h>

#include <string>

#include "hostsim2/import_hooks.h"

namespace {

aviutl2::Host *counted;

// The plug-in frees with its runtime's free, which is not hooked: its
// blocks must come from that runtime.
typedef void *(__cdecl *MALLOC_PROC)(size_t);
typedef void *(__cdecl *CALLOC_PROC)(size_t, size_t);
typedef void *(__cdecl *REALLOC_PROC)(void *, size_t);
MALLOC_PROC runtime_malloc;
CALLOC_PROC runtime_calloc;
REALLOC_PROC runtime_realloc;

// Allocations count against the budget from the export on: loading
// always has memory.
bool exporting;
unsigned long long export_allocations;

// One more allocation by the plug-in; false once the session's budget is
// spent.
bool allocation_allowed(const char *name) {
    ++counted->calls[name];
    long long budget = counted->session.allocations;
    if (!exporting || budget < 0 || export_allocations++ < (unsigned long long)budget) return true;
    ++counted->calls["allocations refused"];
    return false;
}

void count_file_look(const char *name) {
    std::string key = name;
    if (counted->in_section) key += " inside a read section";
    ++counted->calls[key];
}

HANDLE WINAPI create_file_w(LPCWSTR name, DWORD access, DWORD sharing,
                            LPSECURITY_ATTRIBUTES security, DWORD disposition, DWORD flags,
                            HANDLE template_file) {
    count_file_look("CreateFileW");
    return CreateFileW(name, access, sharing, security, disposition, flags, template_file);
}

HANDLE WINAPI create_file_a(LPCSTR name, DWORD access, DWORD sharing,
                            LPSECURITY_ATTRIBUTES security, DWORD disposition, DWORD flags,
                            HANDLE template_file) {
    count_file_look("CreateFileA");
    return CreateFileA(name, access, sharing, security, disposition, flags, template_file);
}

void *__cdecl counted_malloc(size_t size) {
    return allocation_allowed("malloc") ? runtime_malloc(size) : nullptr;
}

void *__cdecl counted_calloc(size_t count, size_t size) {
    return allocation_allowed("calloc") ? runtime_calloc(count, size) : nullptr;
}

// A failed realloc leaves the block as it was, as the runtime's does.
void *__cdecl counted_realloc(void *block, size_t size) {
    return allocation_allowed("realloc") ? runtime_realloc(block, size) : nullptr;
}

}  // namespace

void start_allocation_budget(void) { exporting = true; }

void hook_counted_imports(HMODULE module, aviutl2::Host *host) {
    counted = host;
    hook_import(module, "kernel32.dll", "CreateFileW", (void *)create_file_w);
    hook_import(module, "kernel32.dll", "CreateFileA", (void *)create_file_a);
    HMODULE runtime = GetModuleHandleA("msvcrt.dll");
    if (!runtime) return;
    runtime_malloc = (MALLOC_PROC)(void *)GetProcAddress(runtime, "malloc");
    runtime_calloc = (CALLOC_PROC)(void *)GetProcAddress(runtime, "calloc");
    runtime_realloc = (REALLOC_PROC)(void *)GetProcAddress(runtime, "realloc");
    if (!runtime_malloc || !runtime_calloc || !runtime_realloc) return;
    hook_import(module, "msvcrt.dll", "malloc", (void *)counted_malloc);
    hook_import(module, "msvcrt.dll", "calloc", (void *)counted_calloc);
    hook_import(module, "msvcrt.dll", "realloc", (void *)counted_realloc);
}
