// Box texts that more than one plug-in shows, written once. Literals, so
// that a plug-in can add to one (varsk's mixed-source text ends in "。").
// Written as the user reads them; the build makes them code page 932
// (use_cp932_texts).
#ifndef COMMON_SHARED_TEXTS_H
#define COMMON_SHARED_TEXTS_H

#define TEXT_NO_FRAMES "フレームがありません"
#define TEXT_NO_SELECTION "選択範囲取得に失敗しました"
#define TEXT_NO_MEMORY "メモリ確保に失敗しました"
#define TEXT_STATUS_FAILED "フレームステータス取得に失敗しました"
#define TEXT_MIXED_SOURCES "複数のファイルが連結されています"
#define TEXT_CLIPBOARD_FAILED "クリップボードへのコピーに失敗しました"

#endif
