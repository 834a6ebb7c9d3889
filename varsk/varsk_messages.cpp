// The script exporter's texts.
#include "varsk/varsk_messages.h"

#include "common/aviutl2/timeline_texts.h"
#include "common/shared_texts.h"

const char VARSK_CAPTION[] = "Varsk";

// "テンプレートと同じファイルには書き出せません"
const char VARSK_SAME_FILE_TEXT[] =
    "\x83\x65\x83\x93\x83\x76\x83\x8C\x81\x5B\x83\x67\x82\xC6\x93\xAF\x82\xB6\x83\x74\x83\x40"
    "\x83\x43\x83\x8B\x82\xC9\x82\xCD\x8F\x91\x82\xAB\x8F\x6F\x82\xB9\x82\xDC\x82\xB9\x82\xF1";

// "ソース動画と同じファイルには書き出せません"
const char VARSK_SOURCE_VIDEO_TEXT[] =
    "\x83\x5C\x81\x5B\x83\x58\x93\xAE\x89\xE6\x82\xC6\x93\xAF\x82\xB6\x83\x74\x83\x40\x83"
    "\x43\x83\x8B\x82\xC9\x82\xCD\x8F\x91\x82\xAB\x8F\x6F\x82\xB9\x82\xDC\x82\xB9\x82\xF1";

// "テンプレートファイルを開けませんでした"
const char VARSK_TEMPLATE_OPEN_TEXT[] =
    "\x83\x65\x83\x93\x83\x76\x83\x8C\x81\x5B\x83\x67\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xF0"
    "\x8A\x4A\x82\xAF\x82\xDC\x82\xB9\x82\xF1\x82\xC5\x82\xB5\x82\xBD";

// "スクリプトファイルを作成できませんでした"
const char VARSK_SCRIPT_CREATE_TEXT[] =
    "\x83\x58\x83\x4E\x83\x8A\x83\x76\x83\x67\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xF0\x8D\xEC"
    "\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1\x82\xC5\x82\xB5\x82\xBD";

// "スクリプトの書き込みに失敗しました"
const char VARSK_SCRIPT_WRITE_TEXT[] =
    "\x83\x58\x83\x4E\x83\x8A\x83\x76\x83\x67\x82\xCC\x8F\x91\x82\xAB\x8D\x9E\x82\xDD\x82\xC9"
    "\x8E\xB8\x94\x73\x82\xB5\x82\xDC\x82\xB5\x82\xBD";

// A "%T" that could not be filled, in the Trim exporter's words; only the
// mixed-source text differs, by its full stop "。".
const char VARSK_NO_FRAMES_TEXT[] = TEXT_NO_FRAMES;
const char VARSK_NO_SELECTION_TEXT[] = TEXT_NO_SELECTION;
const char VARSK_NO_MEMORY_TEXT[] = TEXT_NO_MEMORY;
const char VARSK_STATUS_FAILED_TEXT[] = TEXT_STATUS_FAILED;
const char VARSK_MIXED_SOURCES_TEXT[] = TEXT_MIXED_SOURCES "\x81\x42";

// AviUtl2 (.aux2): what the script export refuses.
// "パスにシステムの文字コードで表せない文字があります"
const char VARSK_PATH_NOT_ANSI_TEXT[] =
    "\x83\x70\x83\x58\x82\xC9\x83\x56\x83\x58\x83\x65\x83\x80\x82\xCC\x95\xB6\x8E\x9A\x83\x52"
    "\x81\x5B\x83\x68\x82\xC5\x95\x5C\x82\xB9\x82\xC8\x82\xA2\x95\xB6\x8E\x9A\x82\xAA\x82\xA0"
    "\x82\xE8\x82\xDC\x82\xB7";

// AviUtl2 (.aux2): why an export from the timeline cannot be made, and
// the host's own refusals; the texts both plug-ins show are written once.
const TIMELINE_MESSAGES VARSK_TIMELINE_MESSAGES = {
    VARSK_CAPTION,
    TEXT2_OLD_HOST,
    TEXT2_READ_REFUSED,
    VARSK_NO_MEMORY_TEXT,
    {nullptr, VARSK_NO_FRAMES_TEXT, VARSK_NO_MEMORY_TEXT, TEXT2_NO_OBJECT, TEXT2_OVERLAP, TEXT2_ITEM_UNREADABLE, TEXT2_SPEED,
     TEXT2_LOOP, TEXT2_POSITION_MOVES, TEXT2_PATH_VARIABLE, TEXT2_PATH_RELATIVE,
     TEXT2_NO_VIDEO_INFO, TEXT2_RATE_MISMATCH, TEXT2_BETWEEN_FRAMES, TEXT2_OUT_OF_SOURCE,
     VARSK_MIXED_SOURCES_TEXT},
    {"", TEXT2_POSITION_ITEM, TEXT2_SPEED_ITEM, TEXT2_LOOP_ITEM, TEXT2_FILE_ITEM},
};
