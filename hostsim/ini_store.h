// Where hostsim keeps the plug-ins' ini strings between runs: a text file
// of its own format, one [section] per plug-in name, in which any code page
// 932 value comes back byte for byte.
//
//     ; hostsim ini: the strings plug-ins keep between runs.
//     [AviSynth]
//     input_file=Z:\home\me\templates\avisynth.txt
//
// Names, keys and values are written as UTF-8 when their code page 932
// bytes convert there and back exactly; "%XX" stands for one byte
// otherwise, and for the bytes that would break a line ("%", control
// characters, a blank at either end, and in a key "=", ";" and "[").
// Lines starting with ";" are comments. Blanks and tabs around a key or
// value of a hand-written line are dropped, as Windows' profile functions
// drop them.
#ifndef HOSTSIM_INI_STORE_H
#define HOSTSIM_INI_STORE_H

#include <map>
#include <string>

// section (plug-in name) -> key -> value, all code page 932 bytes.
typedef std::map<std::string, std::map<std::string, std::string>> IniStore;

// Reads the text of an ini file. On a line it cannot read returns false
// with the line number and the reason.
bool parse_ini(const std::string &text, IniStore *store, int *error_line, std::string *error);

// The text of an ini file holding store.
std::string format_ini(const IniStore &store);

#endif
