// The script exporter's texts.
#include "varsk/varsk_messages.h"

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
