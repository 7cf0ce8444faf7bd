// Reading the segment filter from its JSON text.
#include "game/services/UserSegmentFilter.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;

// Parses the segment filter's JSON strictly: missing or null fields keep their defaults, but a
// value of the wrong type throws. Parse drives the work, using readInt and readText for single
// fields and readConfig for each segment, and turns their exceptions into an empty result.
// SegmentConfig::GetValue later looks up a moment's pacing by the name that momentName gives it.
void readInt(const Json& object, const char* name, int32_t& field) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    if (!it->is_number_integer()) throw std::invalid_argument(name);
    const int64_t value = it->get<int64_t>();
    // Checked in 64 bits before narrowing: 3000000000 is above 2147483647, so it throws and does
    // not wrap to a negative number.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw std::out_of_range(name);
    field = static_cast<int32_t>(value);
}

void readText(const Json& object, const char* name, std::optional<std::string>& field) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    if (!it->is_string()) throw std::invalid_argument(name);
    field = it->get<std::string>();
}

SegmentConfig readConfig(const Json& json) {
    if (!json.is_object()) throw std::invalid_argument("configs");
    SegmentConfig config;
    if (const auto it = json.find("inters"); it != json.end() && !it->is_null()) {
        if (!it->is_object()) throw std::invalid_argument("inters");
        OrderedMap<std::string, int32_t> inters;
        for (const auto& [moment, value] : it->items()) {
            int32_t pacing = 0;
            // The bare value is wrapped in a small object so that readInt can apply its type and
            // range checks. With {"end_game": 30, "end_room": null} the pacings become 30 and 0.
            const Json holder = {{"v", value}};
            readInt(holder, "v", pacing);
            inters.set(moment, pacing);
        }
        config.inters = std::move(inters);
    }
    readInt(json, "revive_type", config.revive_type);
    readInt(json, "show_banner", config.show_banner);
    readInt(json, "time_inter_pause", config.time_inter_pause);
    readInt(json, "time_inter_close", config.time_inter_close);
    return config;
}

// These names must match the moment keys under "inters" in the JSON, or GetValue finds nothing and
// answers 0.
const char* momentName(UserSegmentInterType type) {
    switch (type) {
        case UserSegmentInterType::end_game:
            return "end_game";
        case UserSegmentInterType::end_room:
            return "end_room";
        case UserSegmentInterType::open_game:
            return "open_game";
        case UserSegmentInterType::pause_game:
            return "pause_game";
    }
    return "";
}

}  // namespace

int32_t SegmentConfig::GetValue(UserSegmentInterType type) const {
    // No "inters" in the JSON and a moment missing from it both give 0.
    if (!inters) return 0;
    const int32_t* value = inters->get(momentName(type));
    return value != nullptr ? *value : 0;
}

std::optional<UserSegmentFilter> UserSegmentFilter::Parse(const std::string& text) {
    const Json json = Json::parse(text, nullptr, false);
    // Text that does not parse yields a discarded value, so this one test covers both broken JSON
    // and a wrong top-level type.
    if (!json.is_object()) return std::nullopt;
    try {
        // Filled locally and returned only when complete, so callers never see a half-read filter.
        UserSegmentFilter filter;
        readInt(json, "purchase_count", filter.purchase_count);
        readInt(json, "ad_watched", filter.ad_watched);
        readInt(json, "level", filter.level);
        readText(json, "ad_watch_func", filter.ad_watch_func);
        readText(json, "event_segment_check_func", filter.event_segment_check_func);
        readInt(json, "offline_start", filter.offline_start);
        readInt(json, "offline_end", filter.offline_end);
        if (const auto it = json.find("configs"); it != json.end() && !it->is_null()) {
            if (!it->is_object()) return std::nullopt;
            // One bad segment rejects the whole filter. That includes a null segment, which
            // readConfig refuses, although a null "configs" is simply skipped.
            for (const auto& [segment, config] : it->items())
                filter.configs.set(segment, readConfig(config));
        }
        return filter;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
