// The texts both AviUtl2 plug-ins show for the timeline and the host,
// written once, as the user reads them; the build makes them code page 932
// (use_cp932_texts). A refusal text that concerns a frame holds one %d (the
// frame, 1-based); the unreadable item's also a %s (the item's name).
#ifndef COMMON_AVIUTL2_TIMELINE_TEXTS_H
#define COMMON_AVIUTL2_TIMELINE_TEXTS_H

#define TEXT2_OLD_HOST "このプラグインには AviUtl2 2.00 beta48 以降が必要です"
#define TEXT2_READ_REFUSED "ファイル出力中のためタイムラインを読み取れません。出力が終わってからやり直してください"
#define TEXT2_NO_OBJECT "フレーム %d に動画ファイルのオブジェクトがありません"
#define TEXT2_OVERLAP "フレーム %d に動画ファイルのオブジェクトが重なっています"
#define TEXT2_ITEM_UNREADABLE "フレーム %d の動画ファイルの「%s」を読み取れません"
#define TEXT2_SPEED "フレーム %d の動画ファイルの再生速度が 100 ではありません"
#define TEXT2_LOOP "フレーム %d の動画ファイルがループ再生になっています"
#define TEXT2_POSITION_MOVES "フレーム %d の動画ファイルの再生位置が移動しています"
#define TEXT2_PATH_VARIABLE "フレーム %d の動画ファイルのパスにパス変数が使われています"
#define TEXT2_PATH_RELATIVE "フレーム %d の動画ファイルのパスが絶対パスではありません"
#define TEXT2_NO_VIDEO_INFO "フレーム %d の動画ファイルのフレームレートを取得できません"
#define TEXT2_RATE_MISMATCH "フレーム %d の動画ファイルのフレームレートがシーンと異なります"
#define TEXT2_BETWEEN_FRAMES "フレーム %d の再生位置が元の動画のフレームの境目にありません"
#define TEXT2_OUT_OF_SOURCE "フレーム %d が元の動画のフレームの範囲外です"
#define TEXT2_POSITION_ITEM "再生位置"
#define TEXT2_SPEED_ITEM "再生速度"
#define TEXT2_LOOP_ITEM "ループ再生"
#define TEXT2_FILE_ITEM "ファイル"

#endif
