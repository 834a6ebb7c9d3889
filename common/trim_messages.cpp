// The two deliverables' texts for the failures the Trim list reader shows.
#include "common/trim_list.h"

// "フレームステータス取得に失敗しました"
static const char status_failed_text[] =
    "\x83\x74\x83\x8C\x81\x5B\x83\x80\x83\x58\x83\x65\x81\x5B\x83\x5E\x83\x58"
    "\x8E\xE6\x93\xBE\x82\xC9\x8E\xB8\x94\x73\x82\xB5\x82\xDC\x82\xB5\x82\xBD";

// "複数のファイルが連結されています。" (with the ideographic full stop)
static const char varsk_mixed_sources_text[] =
    "\x95\xA1\x90\x94\x82\xCC\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xAA\x98\x41"
    "\x8C\x8B\x82\xB3\x82\xEA\x82\xC4\x82\xA2\x82\xDC\x82\xB7\x81\x42";

// "複数のファイルが連結されています" (no full stop)
static const char tindrel_mixed_sources_text[] =
    "\x95\xA1\x90\x94\x82\xCC\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xAA\x98\x41"
    "\x8C\x8B\x82\xB3\x82\xEA\x82\xC4\x82\xA2\x82\xDC\x82\xB7";

const TRIM_MESSAGES VARSK_TRIM_MESSAGES = {
    nullptr, "Varsk", status_failed_text, varsk_mixed_sources_text};

TRIM_MESSAGES tindrel_trim_messages(HWND owner) {
    TRIM_MESSAGES messages = {owner, "Tindrel", status_failed_text,
                              tindrel_mixed_sources_text};
    return messages;
}
