// The record of the host both AviUtl2 plug-ins keep, and the services
// their entry points share.
#include "common/aviutl2/plugin_host.h"

#include "common/aviutl2/error_box.h"
#include "common/aviutl2/texts.h"

AVIUTL2_HOST aviutl2_host;

// A host before 2.00 beta33 does not ask RequiredVersion, so
// InitializePlugin asks this.
static bool host_version_accepted(DWORD host_version) {
    return host_version >= AVIUTL2_REQUIRED_VERSION;
}

bool accept_host(DWORD host_version, LPCSTR caption) {
    if (host_version_accepted(host_version)) return true;
    aviutl2_host.refused = true;
    // Said here: a host before 2.00 beta33 loads us without asking
    // RequiredVersion, and would otherwise leave the user with no menu item
    // and no reason.
    show_error(nullptr, caption, TEXT_OLD_HOST);
    return false;
}

HWND host_window(void) {
    return aviutl2_host.edit ? aviutl2_host.edit->get_host_app_window() : nullptr;
}
