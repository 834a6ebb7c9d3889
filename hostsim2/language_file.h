// A language file of AviUtl2 (.aul2), as hostsim2 answers translate and
// get_language_text from it: UTF-8, CR LF or LF line ends, ";" comments,
// "[section]" lines (a plug-in's section is its file name, "tindrel.aux2"),
// then "Japanese text=translated text" lines, split at the first "=".
#ifndef HOSTSIM2_LANGUAGE_FILE_H
#define HOSTSIM2_LANGUAGE_FILE_H

#include <map>
#include <string>

namespace aviutl2 {

// section -> text -> translation, in UTF-16 as the host hands them out.
typedef std::map<std::wstring, std::map<std::wstring, std::wstring>> LanguageFile;

// Reads the text of a language file. On a line it cannot read returns
// false with the line number and the reason.
bool parse_language_file(const std::string &text, LanguageFile *language, int *error_line,
                         std::string *error);

}  // namespace aviutl2

#endif
