// tindrel.aux2: every entry point AviUtl2 calls in the Trim exporter.
#include "common/aviutl2/plugin_host.h"
#include "tindrel/aviutl2/export_trim.h"
#include "tindrel/tindrel_messages.h"

// The menu item's name: static, as the host may keep the pointer.
static const wchar_t menu_name[] = L"Trim";

static COMMON_PLUGIN_TABLE plugin_table = {menu_name, L"Tindrel ver.1.3 by Tesvi"};

COMMON_PLUGIN_TABLE *GetCommonPluginTable(void) { return &plugin_table; }

DWORD RequiredVersion(void) { return AVIUTL2_REQUIRED_VERSION; }

void InitializeCache(CACHE_HANDLE *cache) { aviutl2_host.cache = cache; }

// The host's language for every text shown.
void InitializeConfig(CONFIG_HANDLE *config) { aviutl2_host.config = config; }

void InitializeLogger(LOG_HANDLE *logger) { aviutl2_host.logger = logger; }

bool InitializePlugin(DWORD host_version) { return accept_host(host_version, TINDREL_CAPTION); }

void RegisterPlugin(HOST_APP_TABLE *host) {
    if (aviutl2_host.refused) return;
    aviutl2_host.edit = host->create_edit_handle();
    host->register_export_menu_param(menu_name, nullptr, export_trim);
}
