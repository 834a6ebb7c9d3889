// The texts only the AviUtl2 plug-ins show (the host, the timeline's
// refusals, varsk.aux2's paths), written once, as the user reads them; the
// build makes them code page 932 (use_cp932_texts). A refusal text that
// concerns a frame holds one %d (the frame, 1-based); the unreadable item's
// also a %s (the item's name). tests/check_no_aviutl2_texts.sh reads the
// texts of this file's #define lines and fails when a 32-bit plug-in
// carries one.
#ifndef COMMON_AVIUTL2_TEXTS_H
#define COMMON_AVIUTL2_TEXTS_H

#define TEXT_OLD_HOST "このプラグインには AviUtl2 2.00 beta48 以降が必要です"
#define TEXT_READ_REFUSED "ファイル出力中のためタイムラインを読み取れません。出力が終わってからやり直してください"
#define TEXT_TIMELINE_UNANSWERED "AviUtl2 からタイムラインを読み取れませんでした"
#define TEXT_NO_OBJECT "フレーム %d に動画ファイルのオブジェクトがありません"
#define TEXT_OVERLAP "フレーム %d に動画ファイルのオブジェクトが重なっています"
#define TEXT_UNREADABLE_ITEM "フレーム %d の動画ファイルの「%s」を読み取れません"
#define TEXT_SPEED "フレーム %d の動画ファイルの再生速度が 100 ではありません"
#define TEXT_LOOP "フレーム %d の動画ファイルがループ再生になっています"
#define TEXT_POSITION_MOVES "フレーム %d の動画ファイルの再生位置が移動しています"
#define TEXT_PATH_VARIABLE "フレーム %d の動画ファイルのパスにパス変数が使われています"
#define TEXT_PATH_RELATIVE "フレーム %d の動画ファイルのパスが絶対パスではありません"
#define TEXT_NO_VIDEO_INFO "フレーム %d の動画ファイルのフレームレートを取得できません"
#define TEXT_RATE_MISMATCH "フレーム %d の動画ファイルのフレームレートがシーンと異なります"
#define TEXT_BETWEEN_FRAMES "フレーム %d の再生位置が元の動画のフレームの境目にありません"
#define TEXT_OUT_OF_SOURCE "フレーム %d が元の動画のフレームの範囲外です"
#define TEXT_RANGE_SPEED "フレーム %d の動画ファイルの再生範囲が等速で再生されません"
#define TEXT_TIME_CONTROL "フレーム %d に時間制御オブジェクトがかかっています"
#define TEXT_TRACK "フレーム %d の動画ファイルのトラックが 0 ではありません"
#define TEXT_RATE_ADJUSTED "フレーム %d の動画ファイルのフレームレートが調整されています"
#define TEXT_PATH_NOT_ANSI "パスにシステムの文字コードで表せない文字があります"

#endif
