// The package's language file holds an English text for every text the
// AviUtl2 plug-ins show, in each plug-in's section, with the frame and the
// item in the same order. The keys are taken where the code takes them:
// the refusal text of every result and the name of every item
// (timeline_messages.h), the texts each plug-in's boxes show, and the
// descriptions of the dialogs' filter lists.
#include <gtest/gtest.h>
#include <string.h>
#include <windows.h>

#include <string>
#include <vector>

#include "common/aviutl2/texts.h"
#include "common/aviutl2/timeline_messages.h"
#include "common/aviutl2/user_texts.h"
#include "hostsim/files.h"
#include "hostsim/text_codec.h"
#include "hostsim2/language_file.h"
#include "tindrel/aviutl2/tindrel_messages.h"
#include "tindrel/tindrel_messages.h"
#include "varsk/aviutl2/file_dialogs.h"
#include "varsk/aviutl2/varsk_messages.h"
#include "varsk/varsk_messages.h"

namespace {

std::wstring wide(const char *cp932) {
    wchar_t text[USER_TEXT_CHARS];
    EXPECT_TRUE(wide_of_cp932(cp932, text, USER_TEXT_CHARS)) << cp932;
    return text;
}

// Every text either plug-in shows through the timeline's messages.
std::vector<std::wstring> timeline_keys(const TIMELINE_MESSAGES *messages) {
    std::vector<std::wstring> keys = {wide(messages->caption), wide(TEXT_READ_REFUSED),
                                      wide(TEXT_TIMELINE_UNANSWERED), wide(TEXT_OLD_HOST)};
    for (int result = TIMELINE_DONE; result <= TIMELINE_RATE_ADJUSTED; ++result)
        keys.push_back(wide(timeline_refusal_format((TIMELINE_RESULT)result, messages)));
    for (int item = TIMELINE_ITEM_POSITION; item <= TIMELINE_ITEM_RATE_ADJUSTMENT; ++item)
        keys.push_back(wide(timeline_item_name((TIMELINE_ITEM)item)));
    return keys;
}

// The descriptions of a filter list, every other of its pieces.
void add_filter_keys(const char *list, std::vector<std::wstring> *keys) {
    bool description = true;
    for (const char *piece = list; *piece; piece += strlen(piece) + 1) {
        if (description) keys->push_back(wide(piece));
        description = !description;
    }
}

// "%d" and "%s" in the order a text has them, as the language file's
// header asks of a translation.
std::wstring codes_of(const std::wstring &text) {
    std::wstring codes;
    for (size_t at = text.find(L'%'); at != std::wstring::npos; at = text.find(L'%', at + 1))
        if (at + 1 < text.size()) codes += text[at + 1];
    return codes;
}

TEST(EnglishTexts, EveryShownTextHasItsEnglishText) {
    std::string bytes, error;
    ASSERT_TRUE(read_whole_file(LANGUAGE_FILE, &bytes, &error)) << error;
    aviutl2::LanguageFile language;
    int line = 0;
    ASSERT_TRUE(aviutl2::parse_language_file(bytes, &language, &line, &error))
        << "line " << line << ": " << error;

    std::vector<std::wstring> tindrel = timeline_keys(&TINDREL_TIMELINE_MESSAGES);
    for (const char *text : {TINDREL_NO_MEMORY_TEXT, TINDREL_CLIPBOARD_FAILED_TEXT})
        tindrel.push_back(wide(text));
    std::vector<std::wstring> varsk = timeline_keys(&VARSK_TIMELINE_MESSAGES);
    for (const char *text : {VARSK_NO_MEMORY_TEXT, VARSK_SAME_FILE_TEXT, VARSK_SOURCE_VIDEO_TEXT,
                             VARSK_TEMPLATE_OPEN_TEXT, VARSK_SCRIPT_CREATE_TEXT,
                             VARSK_SCRIPT_WRITE_TEXT, TEXT_PATH_NOT_ANSI, TEXT_PATH_TOO_LONG})
        varsk.push_back(wide(text));
    add_filter_keys(TEMPLATE_FILTER, &varsk);
    add_filter_keys(SCRIPT_FILTER, &varsk);

    const struct {
        const wchar_t *section;
        const std::vector<std::wstring> &keys;
    } sections[] = {{L"tindrel.aux2", tindrel}, {L"varsk.aux2", varsk}};
    for (const auto &section : sections) {
        const auto &entries = language[section.section];
        for (const std::wstring &key : section.keys) {
            auto entry = entries.find(key);
            std::string shown =
                utf8_of_wide(section.section) + ": " + utf8_of_wide(key.c_str());
            if (entry == entries.end()) {
                ADD_FAILURE() << "no English text for " << shown;
                continue;
            }
            EXPECT_FALSE(entry->second.empty()) << shown;
            EXPECT_EQ(codes_of(key), codes_of(entry->second)) << shown;
        }
    }
}

// Every text of texts.h, read from the file the build reads, has an
// English text in one section at least: a text added there and shown by
// neither list above still fails here.
TEST(EnglishTexts, EveryAviutl2TextOfTheSourceHasAnEnglishText) {
    std::string bytes, source, error;
    ASSERT_TRUE(read_whole_file(LANGUAGE_FILE, &bytes, &error)) << error;
    aviutl2::LanguageFile language;
    int line = 0;
    ASSERT_TRUE(aviutl2::parse_language_file(bytes, &language, &line, &error))
        << "line " << line << ": " << error;
    ASSERT_TRUE(read_whole_file(TEXTS_HEADER, &source, &error)) << error;
    int defines = 0;
    for (size_t at = source.find("\n#define TEXT_"); at != std::string::npos;
         at = source.find("\n#define TEXT_", at + 1)) {
        size_t open = source.find('"', at), close = source.find('"', open + 1);
        ASSERT_LT(close, source.find('\n', at + 1)) << source.substr(at, 60);
        std::wstring key = wide_of_utf8(source.substr(open + 1, close - open - 1));
        ++defines;
        bool found = false;
        for (const auto &section : language) found = found || section.second.count(key);
        EXPECT_TRUE(found) << "no English text for " << utf8_of_wide(key.c_str());
    }
    EXPECT_GT(defines, 10);  // the texts were found at all
}

}  // namespace
