// Reading an AviUtl2 session file: the document walked field by field
// (hostsim/session_fields).
#include "hostsim2/session.h"

#include <algorithm>
#include <limits>

#include "hostsim/text_codec.h"

namespace aviutl2 {

namespace {

using nlohmann::json;

const int int_max = std::numeric_limits<int>::max();

// Narrows require_integer's result to int; the min and max given at each call in this file lie
// within int's range.
int number(const json &value, const JsonPath &path, int min, int max) {
    return (int)require_integer(value, path, min, max, "an integer");
}

// Each named field must be there.
void require_fields(const json &object, const JsonPath &path,
                    std::initializer_list<const char *> names) {
    // Checks presence only; each field's type and range are checked where that field is read.
    for (const char *name : names)
        if (!object.contains(name)) refuse(path, std::string("needs ") + name);
}

SessionEffect read_effect(const json &value, const JsonPath &path) {
    require_object(value, path);
    check_fields(value, path, {"name", "items"});
    if (!value.contains("name")) refuse(path, "needs a name");
    SessionEffect effect;
    effect.name = require_text(value["name"], json_field(path, "name"));
    // "items" may be left out, giving an effect with no items. The pairs follow nlohmann::json's
    // object iteration, which is by sorted key rather than the order written.
    if (value.contains("items")) {
        JsonPath items_path = json_field(path, "items");
        const json &items = require_object(value["items"], items_path);
        for (auto item = items.begin(); item != items.end(); ++item)
            effect.items.emplace_back(
                item.key(), require_text(item.value(), json_field(items_path, item.key())));
    }
    return effect;
}

SessionObject read_object(const json &value, const JsonPath &path) {
    require_object(value, path);
    check_fields(value, path, {"layer", "start", "end", "effects"});
    require_fields(value, path, {"layer", "start", "end"});
    SessionObject object;
    // Layers run from 0 to 999, the same range hidden_layers accepts.
    object.layer = number(value["layer"], json_field(path, "layer"), 0, 999);
    object.start = number(value["start"], json_field(path, "start"), 0, int_max - 1);
    // start is the minimum for end, so an object spans at least one frame: start 5, end 5 is one
    // frame, end 4 is refused. The cap of int_max - 1 leaves end + 1 representable as an int.
    object.end = number(value["end"], json_field(path, "end"), object.start, int_max - 1);
    if (value.contains("effects")) {
        JsonPath effects_path = json_field(path, "effects");
        const json &effects = require_array(value["effects"], effects_path);
        for (size_t i = 0; i < effects.size(); ++i)
            object.effects.push_back(read_effect(effects[i], json_element(effects_path, i)));
    }
    return object;
}

SessionVideo read_video(const json &value, const JsonPath &path) {
    require_object(value, path);
    check_fields(value, path, {"file", "rate", "scale", "frames"});
    require_fields(value, path, {"file", "rate", "scale", "frames"});
    // All four fields are required; rate and scale are at least 1, while frames may be 0. The file
    // name is converted from UTF-8 to a wide string.
    return {wide_of_utf8(require_text(value["file"], json_field(path, "file"))),
            number(value["rate"], json_field(path, "rate"), 1, int_max),
            number(value["scale"], json_field(path, "scale"), 1, int_max),
            number(value["frames"], json_field(path, "frames"), 0, int_max)};
}

// Fields are read in a fixed order, not the file's order; the object sort and the maxima are
// computed only once every field has been read.
void read_session(const json &root, Session *s) {
    JsonPath top;
    require_object(root, top);
    check_fields(root, top,
                 {"scene", "range", "hidden_layers", "objects", "videos", "writing",
                  "find_object_covering", "find_object_stuck", "edit_handle", "cache",
                  "allocations"});
    // Each scene field is optional; a missing one keeps Session's default of 30/1 and 1920x1080.
    if (root.contains("scene")) {
        JsonPath path = json_field(top, "scene");
        const json &scene = require_object(root["scene"], path);
        check_fields(scene, path, {"rate", "scale", "width", "height"});
        if (scene.contains("rate"))
            s->rate = number(scene["rate"], json_field(path, "rate"), 1, int_max);
        if (scene.contains("scale"))
            s->scale = number(scene["scale"], json_field(path, "scale"), 1, int_max);
        if (scene.contains("width"))
            s->width = number(scene["width"], json_field(path, "width"), 1, 65535);
        if (scene.contains("height"))
            s->height = number(scene["height"], json_field(path, "height"), 1, 65535);
    }
    // A null range counts as no range, just like a missing one. A range that is given needs both
    // ends, each at least -1, and nothing checks that start is at most end.
    if (root.contains("range") && !root["range"].is_null()) {
        JsonPath path = json_field(top, "range");
        const json &range = require_object(root["range"], path);
        check_fields(range, path, {"start", "end"});
        if (!range.contains("start") || !range.contains("end")) refuse(path, "needs start and end");
        s->has_range = true;
        s->range_start = number(range["start"], json_field(path, "start"), -1, int_max);
        s->range_end = number(range["end"], json_field(path, "end"), -1, int_max);
    }
    // Layer numbers here are not deduplicated and are not checked against the objects' layers.
    if (root.contains("hidden_layers")) {
        JsonPath path = json_field(top, "hidden_layers");
        const json &hidden = require_array(root["hidden_layers"], path);
        for (size_t i = 0; i < hidden.size(); ++i)
            s->hidden_layers.push_back(number(hidden[i], json_element(path, i), 0, 999));
    }
    if (root.contains("objects")) {
        JsonPath path = json_field(top, "objects");
        const json &objects = require_array(root["objects"], path);
        for (size_t i = 0; i < objects.size(); ++i) {
            // Each object is compared with every object read before it, with inclusive ends: on
            // one layer [0,9] and [9,20] overlap, while [0,9] and [10,20] do not.
            SessionObject object = read_object(objects[i], json_element(path, i));
            // Objects of a layer never overlap on the host's timeline.
            for (const SessionObject &other : s->objects)
                if (other.layer == object.layer && other.start <= object.end &&
                    object.start <= other.end)
                    refuse(json_element(path, i), "overlaps another object of its layer");
            s->objects.push_back(object);
        }
    }
    if (root.contains("videos")) {
        JsonPath path = json_field(top, "videos");
        const json &videos = require_array(root["videos"], path);
        for (size_t i = 0; i < videos.size(); ++i)
            s->videos.push_back(read_video(videos[i], json_element(path, i)));
    }
    if (root.contains("writing"))
        s->writing = require_bool(root["writing"], json_field(top, "writing"));
    if (root.contains("find_object_covering"))
        s->find_object_covering =
            require_bool(root["find_object_covering"], json_field(top, "find_object_covering"));
    if (root.contains("find_object_stuck"))
        s->find_object_stuck =
            require_bool(root["find_object_stuck"], json_field(top, "find_object_stuck"));
    if (root.contains("edit_handle"))
        s->edit_handle = require_bool(root["edit_handle"], json_field(top, "edit_handle"));
    if (root.contains("cache")) s->cache = require_bool(root["cache"], json_field(top, "cache"));
    // An absent field keeps -1, meaning every allocation succeeds; 0 means every allocation fails;
    // a negative value cannot be given.
    if (root.contains("allocations"))
        s->allocations = require_integer(root["allocations"], json_field(top, "allocations"), 0,
                                         std::numeric_limits<int64_t>::max(), "an integer");

    // Orders by layer, then by start: (layer 1, start 0), (0, 50), (0, 0) become (0, 0), (0, 50),
    // (1, 0). Since overlaps were refused, no two objects of one layer share a start.
    std::stable_sort(s->objects.begin(), s->objects.end(),
                     [](const SessionObject &a, const SessionObject &b) {
                         return a.layer != b.layer ? a.layer < b.layer : a.start < b.start;
                     });
    // Both maxima start at 0, so a session with no objects reports 0 for each, the same as a
    // single object on layer 0 ending at frame 0.
    for (const SessionObject &object : s->objects) {
        s->frame_max = std::max(s->frame_max, object.end);
        s->layer_max = std::max(s->layer_max, object.layer);
    }
}

}  // namespace

// Reads into a fresh Session through read_session, passed as walk_session_text's callback, and
// assigns *session only when the walk returns true, so a failed read leaves *session unchanged.
bool parse_session(const std::string &text_of_file, Session *session, SessionError *error) {
    Session read;
    if (!walk_session_text(
            text_of_file, [&read](const json &root) { read_session(root, &read); }, error))
        return false;
    *session = std::move(read);
    return true;
}

}  // namespace aviutl2
