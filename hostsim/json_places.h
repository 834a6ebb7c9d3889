// Reading JSON with nlohmann-json while knowing where things are: the line,
// column and field of a syntax error, and the place of any value or key, so
// that every complaint about a session file can point at its text.
#ifndef HOSTSIM_JSON_PLACES_H
#define HOSTSIM_JSON_PLACES_H

#include <stddef.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// One step from a value into a member of it: a field of an object (key)
// or an element of an array (index).
struct JsonStep {
    bool is_index;
    std::string key;
    size_t index;
};

typedef std::vector<JsonStep> JsonPath;

// path one step further: into the field key, or the element index.
JsonPath json_field(JsonPath path, const std::string &key);
JsonPath json_element(JsonPath path, size_t index);

// The path as a person writes it: clip[1].frames[2]; "the session" for the
// top.
std::string json_field_name(const JsonPath &path);

// A place in a text: 1-based line and column (in characters).
struct JsonPlace {
    int line;
    int column;
};

JsonPlace json_place_of_offset(const std::string &text, size_t offset);

// Reads text into *root. On a syntax error returns false with the place,
// the field being read and the parser's own words in *error_*.
bool json_read(const std::string &text, nlohmann::json *root, JsonPlace *error_place,
               JsonPath *error_path, std::string *error_message);

// The place of the value at path (of its key, when at_key) in a text that
// json_read accepted.
JsonPlace json_place_of(const std::string &text, const JsonPath &path, bool at_key);

#endif
