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

// The Linux path of a module that LoadLibraryA gave, or false when the
// handle is not one of the process's loaded modules. Each loaded object is
// looked up again by its own name (without loading anything) and compared,
// so a stray handle is never dereferenced.
static bool loaded_module_path(HMODULE module, char *out, size_t size) {
    for (struct link_map *map = _r_debug.r_map; map; map = map->l_next) {
        if (!map->l_name || !map->l_name[0]) continue;  // the executable itself
        void *handle = dlopen(map->l_name, RTLD_LAZY | RTLD_NOLOAD);
        if (!handle) continue;
        dlclose(handle);  // only the reference just taken
        if (handle != (void *)module) continue;
        if (strlen(map->l_name) + 1 > size) return false;
        strcpy(out, map->l_name);
        return true;
    }
    return false;
}

// Like Windows: the DOS path of the module (the executable's for the null
// handle) and its length. A path that does not fit is cut to size bytes
// with no terminator, and size is returned, as Wine and Windows XP do: the
// caller must bound its reading. 0 for a handle that is no loaded module,
// and out is then left as it was.
DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR out, DWORD size) {
    if (!out || size == 0) return 0;
    char unix_path[4096];
    if (!module) {
        ssize_t n = readlink("/proc/self/exe", unix_path, sizeof unix_path - 1);
        if (n < 0) return 0;
        unix_path[n] = '\0';
    } else if (!loaded_module_path(module, unix_path, sizeof unix_path)) {
        return 0;
    }
    char dos[4096];
    int n = standin_unix_to_dos_path(unix_path, dos, sizeof dos);
    if (n < 0) return 0;
    if ((DWORD)n < size) {
        memcpy(out, dos, (size_t)n + 1);
        return (DWORD)n;
    }
    memcpy(out, dos, size);
    return size;
}
