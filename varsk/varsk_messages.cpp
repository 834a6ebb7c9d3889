// The script exporter's texts.
#include "varsk/varsk_messages.h"

#include "common/aviutl2/timeline_texts.h"
#include "common/shared_texts.h"

const char VARSK_CAPTION[] = "Varsk";
const char VARSK_SAME_FILE_TEXT[] = "テンプレートと同じファイルには書き出せません";
const char VARSK_SOURCE_VIDEO_TEXT[] = "ソース動画と同じファイルには書き出せません";
const char VARSK_TEMPLATE_OPEN_TEXT[] = "テンプレートファイルを開けませんでした";
const char VARSK_SCRIPT_CREATE_TEXT[] = "スクリプトファイルを作成できませんでした";
const char VARSK_SCRIPT_WRITE_TEXT[] = "スクリプトの書き込みに失敗しました";

// A "%T" that could not be filled, in the Trim exporter's words; only the
// mixed-source text differs, by its full stop.
const char VARSK_NO_FRAMES_TEXT[] = TEXT_NO_FRAMES;
const char VARSK_NO_SELECTION_TEXT[] = TEXT_NO_SELECTION;
const char VARSK_NO_MEMORY_TEXT[] = TEXT_NO_MEMORY;
const char VARSK_STATUS_FAILED_TEXT[] = TEXT_STATUS_FAILED;
const char VARSK_MIXED_SOURCES_TEXT[] = TEXT_MIXED_SOURCES "。";

// AviUtl2 (.aux2): what the script export refuses.
const char VARSK_PATH_NOT_ANSI_TEXT[] = "パスにシステムの文字コードで表せない文字があります";

// AviUtl2 (.aux2): why an export from the timeline cannot be made, and
// the host's own refusals; the texts both plug-ins show are written once.
const TIMELINE_MESSAGES VARSK_TIMELINE_MESSAGES = {
    VARSK_CAPTION,
    TEXT2_OLD_HOST,
    TEXT2_READ_REFUSED,
    VARSK_NO_MEMORY_TEXT,
    {nullptr, VARSK_NO_FRAMES_TEXT, VARSK_NO_MEMORY_TEXT, TEXT2_NO_OBJECT, TEXT2_OVERLAP,
     TEXT2_ITEM_UNREADABLE, TEXT2_SPEED, TEXT2_LOOP, TEXT2_POSITION_MOVES, TEXT2_PATH_VARIABLE, TEXT2_PATH_RELATIVE,
     TEXT2_NO_VIDEO_INFO, TEXT2_RATE_MISMATCH, TEXT2_BETWEEN_FRAMES, TEXT2_OUT_OF_SOURCE,
     VARSK_MIXED_SOURCES_TEXT},
    {"", TEXT2_POSITION_ITEM, TEXT2_SPEED_ITEM, TEXT2_LOOP_ITEM, TEXT2_FILE_ITEM},
};
