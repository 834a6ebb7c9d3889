// The entry points both AviUtl2 plug-ins share, and the record they fill.
#include "common/aviutl2/plugin_host.h"

#include <string.h>

#include "common/aviutl2/error_box.h"

AVIUTL2_HOST aviutl2_host;

bool host_version_accepted(DWORD host_version) {
    return host_version >= AVIUTL2_REQUIRED_VERSION;
}

bool accept_host(DWORD host_version, LPCSTR caption, LPCSTR old_host_text) {
    if (host_version_accepted(host_version)) return true;
    aviutl2_host.refused = true;
    // Said here: a host before 2.00 beta33 loads us without asking
    // RequiredVersion, and would otherwise leave the user with no menu item
    // and no reason.
    show_error2(nullptr, caption, old_host_text);
    return false;
}

HWND host_window(void) {
    return aviutl2_host.edit ? aviutl2_host.edit->get_host_app_window() : nullptr;
}

DWORD RequiredVersion(void) { return AVIUTL2_REQUIRED_VERSION; }

void InitializeCache(CACHE_HANDLE *cache) { aviutl2_host.cache = cache; }

void InitializeConfig(CONFIG_HANDLE *config) {
    aviutl2_host.app_data_path[0] = L'\0';
    if (!config || !config->app_data_path) return;
    size_t length = wcsnlen(config->app_data_path, APP_DATA_PATH_CHARS);
    if (length >= APP_DATA_PATH_CHARS) return;  // too long to keep: unknown
    memcpy(aviutl2_host.app_data_path, config->app_data_path, (length + 1) * sizeof(wchar_t));
}
