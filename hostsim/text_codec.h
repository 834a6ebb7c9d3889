// Texts between hostsim's own side (UTF-8: the session file, the command
// line, the terminal) and the plug-in's side (code page 932).
#ifndef HOSTSIM_TEXT_CODEC_H
#define HOSTSIM_TEXT_CODEC_H

#include <string>

// Exact conversions: false when some character has no counterpart, or when
// the way back would not give the same bytes (code page 932 has a few
// characters with two codes). NUL bytes pass through unchanged.
bool cp932_to_utf8(const std::string &cp932, std::string *utf8);
bool utf8_to_cp932(const std::string &utf8, std::string *cp932);

// A plug-in's text for a person to read: like cp932_to_utf8, but a byte
// that is no character of code page 932 is shown as U+FFFD.
std::string display_text(const std::string &cp932);

// One conversion of a NUL-free text, by each lane's own means
// (text_codec_native.cpp, text_codec_windows.cpp). Not checked for a
// round trip.
bool lane_cp932_to_utf8(const std::string &cp932, std::string *utf8);
bool lane_utf8_to_cp932(const std::string &utf8, std::string *cp932);

// Windows lanes only (text_codec_windows.cpp): the system's UTF-16 texts,
// the command line's and the AviUtl2 plug-ins'. Never refused: an unpaired
// surrogate, or bytes that are no UTF-8, become U+FFFD.
std::string utf8_of_wide(const wchar_t *wide);  // NUL-ended; null is ""
std::wstring wide_of_utf8(const std::string &utf8);

#endif
