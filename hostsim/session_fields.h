// Walking a session file's document field by field, for both tools'
// session files: the first thing wrong ends the walk with its path, which
// json_places turns back into a line and column, so that every complaint
// has one form: LINE:COLUMN: FIELD: what is wrong.
#ifndef HOSTSIM_SESSION_FIELDS_H
#define HOSTSIM_SESSION_FIELDS_H

#include <stdint.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "hostsim/json_places.h"

// Where and why a session text was refused.
struct SessionError {
    int line, column;   // 1-based, column in characters
    std::string field;  // e.g. clip[1].frames[2]
    std::string message;
};

// Why the walk stopped: what is wrong, and where (at the key of a field
// rather than its value, for a field that should not be there).
struct SessionFault {
    JsonPath path;
    bool at_key;
    std::string message;
};

// Reads text and walks its document with walk, which throws SessionFault
// at the first thing wrong. False with its place.
bool walk_session_text(const std::string &text,
                       const std::function<void(const nlohmann::json &root)> &walk,
                       SessionError *error);

// Each of these throws SessionFault at the value's place when it is not
// what is asked for.
[[noreturn]] void refuse(const JsonPath &path, const std::string &message, bool at_key = false);

// Refuses any field of object not among allowed, at its key, listing the
// known ones.
void check_fields(const nlohmann::json &object, const JsonPath &path,
                  std::initializer_list<const char *> allowed);

const nlohmann::json &require_object(const nlohmann::json &value, const JsonPath &path);
const nlohmann::json &require_array(const nlohmann::json &value, const JsonPath &path);
bool require_bool(const nlohmann::json &value, const JsonPath &path);

// From min to max; what names the kind of number in the refusal ("an
// integer"). The message is made only for a refusal: a clip listed frame
// by frame passes here once per frame.
int64_t require_integer(const nlohmann::json &value, const JsonPath &path, int64_t min, int64_t max,
                        const char *what);

// A string without NUL, in UTF-8 as written.
const std::string &require_text(const nlohmann::json &value, const JsonPath &path);

#endif
