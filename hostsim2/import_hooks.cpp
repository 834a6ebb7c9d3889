// Walking a loaded module's import directory.
#include "hostsim2/import_hooks.h"

#include <string.h>

// Walks each import descriptor whose DLL name matches, then steps the name table and the address
// table together; each by-name match has its address slot overwritten, so a name listed twice is
// hooked at both places. Returns true when at least one slot was written.
bool hook_import(HMODULE module, const char *dll, const char *name, void *replacement) {
    unsigned char *base = (unsigned char *)module;
    IMAGE_DOS_HEADER *dos = (IMAGE_DOS_HEADER *)base;
    if (dos->e_magic != IMAGE_DOS_SIGNATURE) return false;
    IMAGE_NT_HEADERS *nt = (IMAGE_NT_HEADERS *)(base + dos->e_lfanew);
    IMAGE_DATA_DIRECTORY directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // A module with no import directory has nothing to hook.
    if (!directory.VirtualAddress) return false;
    bool hooked = false;
    for (IMAGE_IMPORT_DESCRIPTOR *import =
             (IMAGE_IMPORT_DESCRIPTOR *)(base + directory.VirtualAddress);
         import->Name; ++import) {
        if (_stricmp((const char *)(base + import->Name), dll) != 0) continue;
        if (!import->OriginalFirstThunk) continue;  // no names to go by
        IMAGE_THUNK_DATA *names = (IMAGE_THUNK_DATA *)(base + import->OriginalFirstThunk);
        IMAGE_THUNK_DATA *addresses = (IMAGE_THUNK_DATA *)(base + import->FirstThunk);
        // Both tables run index for index and end at a zero entry; the name entry tells which
        // function the address slot of the same index holds.
        for (; names->u1.AddressOfData; ++names, ++addresses) {
            // An import by ordinal carries no name to compare, so it is skipped.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            IMAGE_IMPORT_BY_NAME *by_name =
                (IMAGE_IMPORT_BY_NAME *)(base + names->u1.AddressOfData);
            if (strcmp((const char *)by_name->Name, name) != 0) continue;
            DWORD old = 0;
            // The slot is made writable first; a slot that cannot be made writable is left as it
            // was and does not count as hooked.
            if (!VirtualProtect(&addresses->u1.Function, sizeof addresses->u1.Function,
                                PAGE_READWRITE, &old))
                continue;
            addresses->u1.Function = (ULONG_PTR)replacement;
            // Puts back the earlier protection; the result of this call is not checked.
            VirtualProtect(&addresses->u1.Function, sizeof addresses->u1.Function, old, &old);
            hooked = true;
        }
    }
    return hooked;
}
