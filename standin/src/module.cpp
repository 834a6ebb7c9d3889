// Modules: LoadLibraryA and friends over dlopen. A module handle is the
// dlopen handle; the null handle stands for the host executable.
#include <dlfcn.h>
#include <link.h>
#include <string.h>
#include <unistd.h>

#include <standin.h>

HMODULE WINAPI LoadLibraryA(LPCSTR path) {
    char unix_path[4096];
    if (!path || standin_dos_to_unix_path(path, unix_path, sizeof unix_path) < 0)
        return nullptr;
    return (HMODULE)dlopen(unix_path, RTLD_NOW | RTLD_LOCAL);
}

FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name) {
    if (!module || !name) return nullptr;
    return (FARPROC)dlsym((void *)module, name);
}

BOOL WINAPI FreeLibrary(HMODULE module) {
    return module && dlclose((void *)module) == 0;
}

// Like Windows: the DOS path of the module, cut to size - 1 bytes and
// terminated; returns the bytes copied, 0 on failure.
DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR out, DWORD size) {
    if (!out || size == 0) return 0;
    char unix_path[4096];
    if (!module) {
        ssize_t n = readlink("/proc/self/exe", unix_path, sizeof unix_path - 1);
        if (n < 0) return 0;
        unix_path[n] = '\0';
    } else {
        struct link_map *map = nullptr;
        if (dlinfo((void *)module, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name)
            return 0;
        if (strlen(map->l_name) + 1 > sizeof unix_path) return 0;
        strcpy(unix_path, map->l_name);
    }
    char dos[4096];
    int n = standin_unix_to_dos_path(unix_path, dos, sizeof dos);
    if (n < 0) return 0;
    DWORD copied = (DWORD)n < size ? (DWORD)n : size - 1;
    memcpy(out, dos, copied);
    out[copied] = '\0';
    return copied;
}
