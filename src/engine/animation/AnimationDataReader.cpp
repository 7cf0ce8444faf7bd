// Shared pieces of the animation data readers.
#include "engine/animation/AnimationDataReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "engine/resources/Resources.h"
#include "engine/storage/Folders.h"

namespace engine::detail {

using Json = nlohmann::ordered_json;

// The cast to unsigned char matters where char is signed: a UTF-8 byte such as 0xC3 would be -61
// there, fall below 0x20 and be refused as a control character.
bool validAnimationDataName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

// The file check runs first, so an absent path returns before the resource reader is asked.
// Through the error code overload, a path that cannot be examined also counts as Missing instead
// of throwing.
DataText readPackageData(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(folders().packageDir / path, ec)) return {DataFile::Missing, {}};
    // Outside a running engine there is no registry yet; a private one reads the same package folder.
    std::optional<Resources> local;
    // The optional is declared outside the branch so that a registry created here lives until
    // loadText has returned.
    const Resources* resources = Resources::current();
    if (resources == nullptr) resources = &local.emplace();
    std::optional<std::string> text = resources->loadText(path);
    if (!text) return {DataFile::Unreadable, {}};
    return {DataFile::Found, std::move(*text)};
}

Json parseDataJson(std::string_view text) {
    // With exceptions off, a syntax error gives a discarded value, which becomes
    // AnimationDataError like the other data faults, so callers have one type to catch.
    Json document = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) throw AnimationDataError("not valid JSON");
    if (!document.is_object()) throw AnimationDataError("the top level is not an object");
    return document;
}

// readEvent calls this before its other lookups, so those can count on the entry being an object.
std::string readName(const Json& object, std::string_view where) {
    if (!object.is_object()) throw AnimationDataError(fmt::format("{}: an entry is not an object", where));
    auto it = object.find("name");
    if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
        throw AnimationDataError(fmt::format("{}: an entry has no name", where));
    return it->get<std::string>();
}

// The fallback stands in for an absent key alone; a key that is present with a wrong type, null
// included, still throws. The fallback itself is returned unchecked.
double readSeconds(const Json& object, const char* key, std::string_view where,
                   std::optional<double> fallback) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (fallback) return *fallback;
        throw AnimationDataError(fmt::format("{}: no {}", where, key));
    }
    if (!it->is_number()) throw AnimationDataError(fmt::format("{}: {} is not a number", where, key));
    const double value = it->get<double>();
    if (!std::isfinite(value) || value < 0.0)
        throw AnimationDataError(fmt::format("{}: {} {} is negative or not finite", where, key, value));
    return value;
}

// An absent key and an empty text both give an empty string, so the caller cannot tell them apart.
std::string readOptionalString(const Json& object, const char* key, std::string_view where) {
    auto it = object.find(key);
    if (it == object.end()) return {};
    if (!it->is_string()) throw AnimationDataError(fmt::format("{}: {} is not a text", where, key));
    return it->get<std::string>();
}

bool readOptionalBool(const Json& object, const char* key, std::string_view where, bool fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) throw AnimationDataError(fmt::format("{}: {} is not true or false", where, key));
    return it->get<bool>();
}

// The result points into the given object and holds while that object lives unchanged. Null means
// the key is absent; an empty list gives a valid pointer.
const Json* readOptionalArray(const Json& object, const char* key, std::string_view where) {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (!it->is_array()) throw AnimationDataError(fmt::format("{}: {} is not a list", where, key));
    return &*it;
}

namespace {

AnimationEventData readEvent(const Json& entry, double duration, std::string_view where) {
    AnimationEventData event;
    event.name = readName(entry, where);
    const std::string place = fmt::format("{} event {}", where, event.name);
    event.time = readSeconds(entry, "time", place);
    // An event exactly at the end is accepted: with a duration of 2, time 2 passes and 2.1 throws.
    if (event.time > duration)
        throw AnimationDataError(
            fmt::format("{}: time {} is after the end ({})", place, event.time, duration));
    if (auto it = entry.find("int"); it != entry.end()) {
        // A number written with a fraction, such as 1.0, is refused here even though its value is
        // whole.
        if (!it->is_number_integer())
            throw AnimationDataError(fmt::format("{}: int is not a whole number", place));
        // Unsigned values are compared unsigned, because 18446744073709551615 read as int64_t
        // would wrap to -1 and pass the range test.
        const bool inRange = it->is_number_unsigned()
                                 ? it->get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                                 : it->get<int64_t>() >= INT32_MIN && it->get<int64_t>() <= INT32_MAX;
        if (!inRange) throw AnimationDataError(fmt::format("{}: int is out of range", place));
        event.intValue = static_cast<int32_t>(it->get<int64_t>());
    }
    if (auto it = entry.find("float"); it != entry.end()) {
        if (!it->is_number()) throw AnimationDataError(fmt::format("{}: float is not a number", place));
        const double value = it->get<double>();
        // The range is tested in double before narrowing, since converting a finite value outside
        // float's range is undefined.
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
            throw AnimationDataError(fmt::format("{}: float is out of range", place));
        event.floatValue = static_cast<float>(value);
    }
    event.stringValue = readOptionalString(entry, "string", place);
    return event;
}

}  // namespace

std::vector<AnimationEventData> readEvents(const Json& owner, double duration, std::string_view where) {
    std::vector<AnimationEventData> events;
    if (const Json* list = readOptionalArray(owner, "events", where))
        for (const Json& entry : *list)
            events.push_back(readEvent(entry, duration, where));
    // Events that share a time keep their order from the file, which a plain sort would not
    // promise.
    std::stable_sort(
        events.begin(), events.end(),
        [](const AnimationEventData& a, const AnimationEventData& b) { return a.time < b.time; });
    return events;
}

}  // namespace engine::detail
