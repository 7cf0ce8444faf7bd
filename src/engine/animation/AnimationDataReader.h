// Shared pieces of the animation data readers: safe file names, package text lookup and event lists.
// Internal to the animation folder.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"

namespace engine::detail {

// Thrown by the readers below; the parsers turn it into their error text.
class AnimationDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A data name is one file name: not empty, no folder separators, no "." or "..", no control characters.
bool validAnimationDataName(std::string_view name);

enum class DataFile { Found, Missing, Unreadable };
struct DataText {
    DataFile status = DataFile::Missing;
    std::string text;
};
// The package file at `path` ("animation/Knight.json"), read through the resources text reader. Missing
// files are told apart from unreadable ones so that a missing one costs the caller's single log line.
DataText readPackageData(const std::string& path);

nlohmann::ordered_json parseDataJson(std::string_view text);  // an object, or AnimationDataError
std::string readName(const nlohmann::ordered_json& object, std::string_view where);
double readSeconds(const nlohmann::ordered_json& object, const char* key, std::string_view where,
                   std::optional<double> fallback = std::nullopt);
std::string readOptionalString(const nlohmann::ordered_json& object, const char* key, std::string_view where);
bool readOptionalBool(const nlohmann::ordered_json& object, const char* key, std::string_view where,
                      bool fallback);
const nlohmann::ordered_json* readOptionalArray(const nlohmann::ordered_json& object, const char* key,
                                                std::string_view where);
// The "events" array of an animation or state, each within [0, duration], sorted by time (stable).
std::vector<AnimationEventData> readEvents(const nlohmann::ordered_json& owner, double duration,
                                           std::string_view where);

}  // namespace engine::detail
