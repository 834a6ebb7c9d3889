// The PE32 plug-ins against the host's binary interface as raw 32-bit words,
// without our own host header: the registration record each returns, read
// byte by byte at the host's offsets, and an export driven by a host whose
// FILTER and service table are arrays of 4-byte words laid out by the
// numbers of the host's interface. Windows lane only: the offsets are the
// 32-bit ones.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include <windows.h>

#include "desktop_watch/box_recorder.h"
#include "desktop_watch/clipboard.h"
#include "tests/support/test_windows.h"

// The offsets and the word-sized casts below hold only for 4-byte pointers, so a 64-bit build
// stops here at compile time instead of reading the record at the wrong places.
static_assert(sizeof(void *) == 4, "the host's interface is 32-bit");

namespace {

// The host's numbers: record sizes in bytes, offsets of FILTER_DLL and
// FILTER members, service slots of EXFUNC.
const size_t filter_bytes = 140;
// All offsets are in bytes, and the raw FILTER is an array of words indexed as fp[offset / 4].
// Every offset used that way must therefore be a multiple of 4; for example, wndproc_at 64 is word
// 16.
const size_t flag_at = 0, name_at = 12, track_n_at = 16, check_n_at = 36, wndproc_at = 64,
             track_at = 68, check_at = 72, information_at = 84, exfunc_at = 96, hwnd_at = 100,
             dll_hinst_at = 104;
// exfunc_slots is the size of the whole service table. Only the first function_slots entries get a
// callable function, and fill_unused fills the rest with filler.
const int exfunc_slots = 80, function_slots = 73;
// A slot number indexes exfunc as words, so slot 4 is the word at byte 16 of the table. The
// constructor writes these slots after fill_unused, so a call to any slot not listed here is
// recorded as unused.
const int slot_is_editing = 4, slot_get_frame_n = 7, slot_get_frame_status = 16,
          slot_is_filter_active = 25, slot_get_select_frame = 28, slot_dlg_get_load_name = 32,
          slot_dlg_get_save_name = 33, slot_ini_load_str = 36, slot_ini_save_str = 37,
          slot_get_source_file_info = 38, slot_get_source_video_number = 39,
          slot_get_sys_info = 40, slot_get_filterp = 41;
// These are the sizes, in words, of the structures the services fill. Each one is set to filler
// before the words a plug-in reads are written, so any other member reads as filler, not zero.
const size_t frame_status_words = 64 / 4, file_info_words = 64 / 4, sys_info_words = 76 / 4;
// These are word indices: the name pointer at byte 4 of FILE_INFO is word 1, and the filter count
// at byte 8 of SYS_INFO is word 2.
const size_t file_info_name_word = 4 / 4, sys_info_filter_n_word = 8 / 4;
const UINT wm_filter_export = 1132;
const uint32_t export_flags = 0x20141004;
const uint32_t filler = 0x5A5A5A5A;  // what the host leaves in members nobody reads

// editp and the FILTER go in as untyped pointers, so the call uses no type from the host header.
typedef int(__cdecl *RAW_WNDPROC)(HWND, UINT, WPARAM, LPARAM, void *, void *);
typedef const uint8_t *(WINAPI *RAW_GET_FILTER_TABLE)(void);

// memcpy reads the word without needing record + offset to be aligned; the value comes out in the
// machine's byte order.
uint32_t word_at(const uint8_t *record, size_t offset) {
    uint32_t word;
    memcpy(&word, record + offset, sizeof word);
    return word;
}

// Gives the 32-bit word stored in the raw tables; it keeps the whole address only because of the
// static_assert above.
template <typename T>
uint32_t word_of(T pointer) {
    return (uint32_t)(uintptr_t)pointer;
}

// Puts the path under drive Z: and turns every slash into a backslash. For example, PLUGIN_DIR
// "/a/b" with "x.auf" gives "Z:\a\b\x.auf".
std::string plugin_dos_path(const std::string &file) {
    std::string path = "Z:";
    for (char c : std::string(PLUGIN_DIR "/") + file) path += c == '/' ? '\\' : c;
    return path;
}

// The module a plug-in is loaded as, and its record, for the whole program.
struct LoadedPlugin {
    HMODULE module = nullptr;
    // Stays null if the library does not load or has no GetFilterTable; tests check this member
    // before using either one.
    const uint8_t *record = nullptr;
};

// FreeLibrary is never called, so the record and the code its words point at stay mapped for the
// rest of the program.
LoadedPlugin load_plugin(const std::string &file) {
    LoadedPlugin plugin;
    plugin.module = LoadLibraryA(plugin_dos_path(file).c_str());
    if (!plugin.module) return plugin;
    RAW_GET_FILTER_TABLE get_table =
        (RAW_GET_FILTER_TABLE)(void *)GetProcAddress(plugin.module, "GetFilterTable");
    if (get_table) plugin.record = get_table();
    return plugin;
}

// True only when VirtualQuery succeeds and the address's allocation base is the module handle. A
// failed query, for example on an unmapped address, gives false.
bool inside_module(uint32_t address, HMODULE module) {
    MEMORY_BASIC_INFORMATION info;
    if (!VirtualQuery((void *)(uintptr_t)address, &info, sizeof info)) return false;
    return info.AllocationBase == (void *)module;
}

// ---------------------------------------------------------------------------
// The registration record, byte by byte.

struct RecordCase {
    const char *file;
    const char *name;  // code page 932
    const char *information;
};

// The expected names are compared byte for byte; no code page conversion takes place.
const RecordCase record_cases[] = {
    {"varsk.dll", "AviSynth", "Varsk ver.1.4 by Tesvi"},
    {"tindrel.auf", "Trim", "Tindrel ver.1.3 by Tesvi"},
    {"omblet.auf", "\x83\x74\x83\x42\x83\x8B\x83\x5E\x90\xDD\x92\xE8", "Omblet ver.1.1 by Tesvi"},
};

void PrintTo(const RecordCase &c, std::ostream *os) { *os << c.file; }

class RawRecord : public testing::TestWithParam<RecordCase> {};

TEST_P(RawRecord, HasTheHostsLayout) {
    const RecordCase &c = GetParam();
    LoadedPlugin plugin = load_plugin(c.file);
    ASSERT_NE(plugin.record, nullptr) << c.file;
    const uint8_t *record = plugin.record;
    EXPECT_EQ(word_at(record, flag_at), export_flags);
    // The word at name_at is a pointer into the plug-in, and EXPECT_STREQ reads through it. A
    // wrong offset therefore shows up as a mismatch or a bad read.
    EXPECT_STREQ((const char *)(uintptr_t)word_at(record, name_at), c.name);
    EXPECT_STREQ((const char *)(uintptr_t)word_at(record, information_at), c.information);
    EXPECT_TRUE(inside_module(word_at(record, wndproc_at), plugin.module))
        << "func_WndProc at offset 64 is no code of the plug-in";
    // Every byte of the 140 outside the four checked words must be zero. offset / 4 gives the word
    // a byte belongs to, so bytes 12 to 15 are all skipped as name_at.
    for (size_t offset = 0; offset < filter_bytes; ++offset) {
        if (offset / 4 == flag_at / 4 || offset / 4 == name_at / 4 ||
            offset / 4 == wndproc_at / 4 || offset / 4 == information_at / 4)
            continue;
        EXPECT_EQ(record[offset], 0) << "byte " << offset << " of the record";
    }
}

INSTANTIATE_TEST_SUITE_P(AllPlugins, RawRecord, testing::ValuesIn(record_cases),
                         [](const testing::TestParamInfo<RecordCase> &info) {
                             // The test name is the file name up to its first dot, so
                             // "tindrel.auf" gives "tindrel".
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

// ---------------------------------------------------------------------------
// A host of raw words. The services take no context; they answer from the
// one RawHost alive.

struct RawHost;
// Set by the RawHost constructor and cleared by its destructor. At most one RawHost may be alive
// at a time, or the services answer from the wrong one.
RawHost *raw_host;

struct RawHost {
    uint32_t exfunc[exfunc_slots];
    // The plug-in's FILTER as words: its record copied whole, with the host's members set by the
    // constructor. Its address is what run passes as the FILTER.
    uint32_t fp[filter_bytes / 4];
    // Only its address is used; our_edit compares editp against it.
    int edit_session = 0;            // editp points here
    // Holds one FRAME_STATUS video word per frame, and get_frame_n returns its size. Tests build
    // each word as the file number shifted left by 24, ORed with the frame, e.g. 2u << 24 | 100.
    std::vector<uint32_t> video;     // FRAME_STATUS.video per clip frame
    int first = 0, last = 0;         // the selection
    std::vector<uint32_t *> filters;  // raw FILTERs of the other filters
    std::string source;              // FILE_INFO.name
    std::string template_path, script_path;  // what the dialogs answer
    std::vector<std::string> saved;  // "key=value" of ini_save_str
    // A call to any slot that fill_unused set and the constructor did not replace appends that
    // slot's number here. Every export test expects this to stay empty.
    std::vector<int> unused_calls;   // slots of services nobody should call

    RawHost(const LoadedPlugin &plugin);
    ~RawHost() { raw_host = nullptr; }
    int run(UINT message) {
        // The procedure is read from the copied record at wndproc_at, so the call goes to whatever
        // address the plug-in registered.
        RAW_WNDPROC wndproc = (RAW_WNDPROC)(uintptr_t)fp[wndproc_at / 4];
        return wndproc(nullptr, message, 0, 0, &edit_session, fp);
    }
};

// Each slot gets its own instance, so a call records which slot was used; it returns 0 and does
// nothing else. Calls made while no RawHost is alive are not recorded.
template <int slot>
int __cdecl unused_service(void) {
    if (raw_host) raw_host->unused_calls.push_back(slot);
    return 0;
}

template <int... slots>
void fill_unused(uint32_t *table, std::integer_sequence<int, slots...>) {
    // Holds exactly function_slots words, one instance per slot 0 to function_slots - 1. The first
    // loop therefore stays within the array.
    const uint32_t services[] = {word_of(&unused_service<slots>)...};
    for (int slot = 0; slot < function_slots; ++slot) table[slot] = services[slot];
    for (int slot = function_slots; slot < exfunc_slots; ++slot) table[slot] = filler;
}

// Services that take editp answer only for the live host's own session. Any other pointer, or no
// live host, makes them fail with 0.
bool our_edit(void *editp) { return raw_host && editp == &raw_host->edit_session; }

int __cdecl raw_is_editing(void *editp) { return our_edit(editp); }
int __cdecl raw_get_frame_n(void *editp) {
    return our_edit(editp) ? (int)raw_host->video.size() : 0;
}
// Writes first and last only for our session; otherwise it returns 0 and leaves them as they were.
int __cdecl raw_get_select_frame(void *editp, int *first, int *last) {
    if (!our_edit(editp)) return 0;
    *first = raw_host->first;
    *last = raw_host->last;
    return 1;
}
int __cdecl raw_get_frame_status(void *editp, int frame, uint32_t *status) {
    // A frame outside 0 to size - 1 fails. On success the status is all filler except word 0,
    // which holds that frame's video value.
    if (!our_edit(editp) || frame < 0 || frame >= (int)raw_host->video.size()) return 0;
    for (size_t i = 0; i < frame_status_words; ++i) status[i] = filler;
    status[0] = raw_host->video[(size_t)frame];
    return 1;
}
int __cdecl raw_get_source_video_number(void *editp, int frame, int *file_id, int *source) {
    // Only frame 0 maps to a source, and it is always file 0, source 0. Asking about any other
    // frame gives 0.
    if (!our_edit(editp) || frame != 0) return 0;
    *file_id = 0;
    *source = 0;
    return 1;
}
int __cdecl raw_get_source_file_info(void *editp, uint32_t *info, int file_id) {
    // Only file_id 0 exists. The name word points into source's buffer, which stays valid while
    // source is left unchanged.
    if (!our_edit(editp) || file_id != 0) return 0;
    for (size_t i = 0; i < file_info_words; ++i) info[i] = filler;
    info[file_info_name_word] = word_of(raw_host->source.c_str());
    return 1;
}
int __cdecl raw_ini_load_str(void *, char *, char *value, char *default_text) {
    // Always answers the default text, so the plug-in never sees a stored setting. lstrcpynA
    // copies at most 1023 bytes plus a NUL.
    lstrcpynA(value, default_text, 1024);
    return 1;
}
int __cdecl raw_ini_save_str(void *, char *key, char *value) {
    // Appends "key=value" in call order; VarskWritesTheScript checks both the keys and their
    // order.
    raw_host->saved.push_back(std::string(key) + "=" + value);
    return 1;
}
int __cdecl raw_dlg_get_load_name(char *name, char *, char *) {
    // Both dialogs always succeed and answer the preset path, cut to 1023 bytes by lstrcpynA.
    lstrcpynA(name, raw_host->template_path.c_str(), 1024);
    return 1;
}
int __cdecl raw_dlg_get_save_name(char *name, char *, char *) {
    lstrcpynA(name, raw_host->script_path.c_str(), 1024);
    return 1;
}
int __cdecl raw_get_sys_info(void *, uint32_t *info) {
    for (size_t i = 0; i < sys_info_words; ++i) info[i] = filler;
    // The filter count equals the size of filters, so it matches the ids that raw_get_filterp
    // accepts, 0 to count - 1.
    info[sys_info_filter_n_word] = (uint32_t)raw_host->filters.size();
    return 1;
}
uint32_t *__cdecl raw_get_filterp(int id) {
    // An id outside filters, or no live host, gives null.
    if (!raw_host || id < 0 || id >= (int)raw_host->filters.size()) return nullptr;
    return raw_host->filters[(size_t)id];
}
// Every filter is reported active.
int __cdecl raw_is_filter_active(uint32_t *) { return 1; }

RawHost::RawHost(const LoadedPlugin &plugin) {
    raw_host = this;
    // fill_unused runs before the named slots are written, so each named service overwrites the
    // unused entry for its slot.
    fill_unused(exfunc, std::make_integer_sequence<int, function_slots>{});
    exfunc[slot_is_editing] = word_of(&raw_is_editing);
    exfunc[slot_get_frame_n] = word_of(&raw_get_frame_n);
    exfunc[slot_get_frame_status] = word_of(&raw_get_frame_status);
    exfunc[slot_is_filter_active] = word_of(&raw_is_filter_active);
    exfunc[slot_get_select_frame] = word_of(&raw_get_select_frame);
    exfunc[slot_dlg_get_load_name] = word_of(&raw_dlg_get_load_name);
    exfunc[slot_dlg_get_save_name] = word_of(&raw_dlg_get_save_name);
    exfunc[slot_ini_load_str] = word_of(&raw_ini_load_str);
    exfunc[slot_ini_save_str] = word_of(&raw_ini_save_str);
    exfunc[slot_get_source_file_info] = word_of(&raw_get_source_file_info);
    exfunc[slot_get_source_video_number] = word_of(&raw_get_source_video_number);
    exfunc[slot_get_sys_info] = word_of(&raw_get_sys_info);
    exfunc[slot_get_filterp] = word_of(&raw_get_filterp);
    // The host copies the registration whole and fills its own members.
    memcpy(fp, plugin.record, filter_bytes);
    // The plug-in's own track and check words point at this single static word instead of being
    // left as copied from the record.
    static uint32_t no_values[1];
    fp[track_at / 4] = word_of(no_values);
    fp[check_at / 4] = word_of(no_values);
    // fp points at this host's own table, so the raw words are valid only while this RawHost lives
    // at this address.
    fp[exfunc_at / 4] = word_of(exfunc);
    fp[hwnd_at / 4] = word_of(test_window());
    fp[dll_hinst_at / 4] = word_of(plugin.module);
}

std::string clipboard_text(void) {
    std::string text = "(no CF_TEXT on the clipboard)";
    read_clipboard_text(&text);
    return text;
}

TEST(RawHostExport, TindrelPutsTheTrimListOnTheClipboard) {
    LoadedPlugin plugin = load_plugin("tindrel.auf");
    ASSERT_NE(plugin.record, nullptr);
    RawHost host(plugin);
    // Source file 2, frames 100-102, 200-201, 50, then frames of another
    // file outside the selection.
    for (uint32_t f : {100u, 101u, 102u, 200u, 201u, 50u}) host.video.push_back(2u << 24 | f);
    // This frame is of file 3 and sits at index 6, past last = 5. The expected list does not
    // include it.
    host.video.push_back(3u << 24 | 7u);
    host.first = 0;
    host.last = 5;
    ASSERT_TRUE(put_clipboard_text("before"));
    BoxRecorder recorder;
    EXPECT_EQ(host.run(wm_filter_export), 0);
    EXPECT_TRUE(recorder.boxes.empty());
    // Consecutive frames join into ranges: 100 to 102 and 200 to 201 each become one Trim. The
    // lone frame 50 gives Trim(50,50), and the text ends with a newline.
    EXPECT_EQ(clipboard_text(), "Trim(100,102)++Trim(200,201)++Trim(50,50)\n");
    EXPECT_TRUE(host.unused_calls.empty());
}

TEST(RawHostExport, OmbletPutsTheFilterSettingsOnTheClipboard) {
    LoadedPlugin plugin = load_plugin("omblet.auf");
    // Only the handle of this module is used, as the filter's dll_hinst. The expected text names
    // it after "AU_".
    LoadedPlugin module = load_plugin("tindrel.auf");  // any module: its file name counts
    ASSERT_NE(plugin.record, nullptr);
    ASSERT_NE(module.module, nullptr);
    RawHost host(plugin);
    // Track values 16, -4, 250 and checks 1, 0 appear in the expected text as
    // "16,-4,250,true,false".
    static int track[] = {16, -4, 250}, check[] = {1, 0};
    static char name[] = "Grain Mask";
    uint32_t filter[filter_bytes / 4];
    for (uint32_t &word : filter) word = 0;
    filter[flag_at / 4] = 0;
    filter[name_at / 4] = word_of(name);
    filter[track_n_at / 4] = 3;
    filter[check_n_at / 4] = 2;
    filter[track_at / 4] = word_of(track);
    filter[check_at / 4] = word_of(check);
    filter[dll_hinst_at / 4] = word_of(module.module);
    // Index 1 is the plug-in's own FILTER. The expected text has a line only for index 0.
    host.filters = {filter, host.fp};  // the plug-in's own entry yields nothing
    ASSERT_TRUE(put_clipboard_text("before"));
    BoxRecorder recorder;
    EXPECT_EQ(host.run(wm_filter_export), 0);
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(clipboard_text(), "AU_tindrel(16,-4,250,true,false) #Grain Mask\n");
    EXPECT_TRUE(host.unused_calls.empty());
}

TEST(RawHostExport, VarskWritesTheScript) {
    LoadedPlugin plugin = load_plugin("varsk.dll");
    ASSERT_NE(plugin.record, nullptr);
    RawHost host(plugin);
    // Turned into a Z: path with backslashes the same way plugin_dos_path builds one.
    std::string dir = std::string(TEST_SCRATCH_DIR) + "/raw_host_abi";
    std::string dos_dir = "Z:";
    for (char c : dir) dos_dir += c == '/' ? '\\' : c;
    // The result is not checked, so a folder left from an earlier run is fine.
    CreateDirectoryA(dos_dir.c_str(), nullptr);
    host.template_path = dos_dir + "\\template.txt";
    host.script_path = dos_dir + "\\out.avs";
    // The folder outlives the run: a script of an earlier run must not pass for this one's.
    DeleteFileA(host.script_path.c_str());
    ASSERT_EQ(GetFileAttributesA(host.script_path.c_str()), INVALID_FILE_ATTRIBUTES);
    host.source = "C:\\cap\\take2.avi";
    FILE *t = fopen(host.template_path.c_str(), "wb");
    ASSERT_NE(t, nullptr);
    fputs("V=%V u=%u\n%T", t);
    fclose(t);
    // Ten frames, all of file 1; the selection 2 to 4 is what the expected Trim(2,4) comes from.
    for (uint32_t f = 0; f < 10; ++f) host.video.push_back(1u << 24 | f);
    host.first = 2;
    host.last = 4;
    BoxRecorder recorder;
    EXPECT_EQ(host.run(wm_filter_export), 0);
    EXPECT_TRUE(recorder.boxes.empty());
    std::string script;
    FILE *s = fopen(host.script_path.c_str(), "rb");
    ASSERT_NE(s, nullptr);
    char chunk[256];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, s)) > 0) script.append(chunk, n);
    fclose(s);
    // Going by the expected text, %V becomes the source path, %u becomes its name without folder
    // or extension, and %T becomes the Trim line. The "\n" and the line after %T each end in CR LF
    // in the file.
    EXPECT_EQ(script, "V=C:\\cap\\take2.avi u=take2\r\nTrim(2,4)\r\n");
    const std::vector<std::string> saved = {"input_file=" + host.template_path,
                                            "output_file=" + host.script_path};
    EXPECT_EQ(host.saved, saved);
    EXPECT_TRUE(host.unused_calls.empty());
}

}  // namespace
