// A generic plug-in that registers an import item through a slot hostsim2
// does not provide: hostsim2 must name the slot and end with status 2.
#include "common/aviutl2/host.h"

typedef void (*REGISTER_IMPORT_MENU)(LPCWSTR name, void (*proc)(EDIT_SECTION *edit));

static void import_nothing(EDIT_SECTION *) {}

void RegisterPlugin(HOST_APP_TABLE *host) {
    ((REGISTER_IMPORT_MENU)host->register_import_menu)(L"Nothing", import_nothing);
}
