// Animator controller data: the JSON reader, the default and the per-package cache.
#include "engine/animation/AnimatorControllerData.h"

#include <fmt/format.h>

#include <cstring>
#include <map>
#include <set>

#include "engine/animation/AnimationDataReader.h"
#include "engine/log/Log.h"
#include "engine/storage/Folders.h"

namespace engine {
namespace {

using detail::AnimationDataError;
using Json = nlohmann::ordered_json;

// Turns the JSON text of an animator controller into checked state data and shares the result
// through a cache. load asks the cache first, then readFile fetches the text and parse builds the
// states one at a time through readState. Names that point at other states are tested by
// checkReferences once the whole list is there. Problems are thrown while reading, caught in parse
// and handed back as text, and readFile then answers with the built-in default.
AnimatorStateData readState(const Json& entry) {
    AnimatorStateData state;
    state.name = detail::readName(entry, "states");
    state.nameHash = AnimatorControllerData::stringToHash(state.name);
    const std::string where = "state " + state.name;
    state.duration = detail::readSeconds(entry, "duration", where);
    state.loop = detail::readOptionalBool(entry, "loop", where, false);
    state.next = detail::readOptionalString(entry, "next", where);
    // The duration has to be read before this, since the events are checked against it.
    state.events = detail::readEvents(entry, state.duration, where);
    return state;
}

// Runs after the last state is read, because a state may name a later one, or itself, as its next.
void checkReferences(const AnimatorControllerData& data) {
    if (data.findState(data.defaultState) == nullptr)
        throw AnimationDataError(fmt::format("default state {} does not exist", data.defaultState));
    for (const AnimatorStateData& state : data.states)
        if (!state.next.empty() && data.findState(state.next) == nullptr)
            throw AnimationDataError(
                fmt::format("state {}: next state {} does not exist", state.name, state.next));
}

AnimatorControllerData readFile(const std::string& name, const std::string& path) {
    const detail::DataText file = detail::readPackageData(path);
    if (file.status == detail::DataFile::Missing) {
        log::warn("Animator data not found: {} ({}); using a default with a short idle", name, path);
        return AnimatorControllerData::makeDefault(name);
    }
    if (file.status == detail::DataFile::Unreadable) return AnimatorControllerData::makeDefault(name);
    AnimatorControllerDataParse parsed = AnimatorControllerData::parse(name, file.text);
    if (!parsed.data) {
        log::error("Animator data unusable: {} ({}): {}; using a default with a short idle", name, path,
                   parsed.error);
        return AnimatorControllerData::makeDefault(name);
    }
    return std::move(*parsed.data);
}

std::map<std::string, std::shared_ptr<const AnimatorControllerData>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorControllerData>, std::less<>> loaded;
    return loaded;
}

}  // namespace

// The pointer leads into the states vector, so it holds only while this object lives and that
// vector is unchanged.
const AnimatorStateData* AnimatorControllerData::findState(std::string_view state) const {
    for (const AnimatorStateData& candidate : states)
        if (candidate.name == state) return &candidate;
    return nullptr;
}

const AnimatorStateData* AnimatorControllerData::findState(int32_t nameHash) const {
    for (const AnimatorStateData& candidate : states)
        if (candidate.nameHash == nameHash) return &candidate;
    return nullptr;
}

int32_t AnimatorControllerData::stringToHash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (char c : text) {
        // The cast matters for bytes above 127: where char is signed they would sign-extend, flip
        // the upper 24 bits and give another hash.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    int32_t result;
    // Keeps the bit pattern, so large hashes turn negative: "a" gives 3826002220, returned as
    // -468965076.
    std::memcpy(&result, &hash, sizeof result);
    return result;
}

AnimatorControllerData AnimatorControllerData::makeDefault(std::string name) {
    AnimatorControllerData data;
    data.name = std::move(name);
    data.defaultState = "Idle";
    data.states.push_back(
        AnimatorStateData{"Idle", stringToHash("Idle"), kDefaultIdleDuration, true, {}, {}});
    data.isDefault = true;
    return data;
}

AnimatorControllerDataParse AnimatorControllerData::parse(std::string name, std::string_view text) {
    try {
        const Json document = detail::parseDataJson(text);
        AnimatorControllerData data;
        data.name = std::move(name);
        const Json* list = detail::readOptionalArray(document, "states", "states");
        if (list == nullptr || list->empty()) throw AnimationDataError("no states");
        std::set<std::string, std::less<>> names;
        std::set<int32_t> hashes;
        for (const Json& entry : *list) {
            AnimatorStateData state = readState(entry);
            // Equal names have equal hashes, so names go first; the hash test below then catches
            // only two different names that collide, which would leave findState by hash unable to
            // reach the second.
            if (!names.insert(state.name).second)
                throw AnimationDataError(fmt::format("states: {} appears twice", state.name));
            if (!hashes.insert(state.nameHash).second)
                throw AnimationDataError(fmt::format("states: the name hash of {} is taken", state.name));
            data.states.push_back(std::move(state));
        }
        data.defaultState = detail::readOptionalString(document, "defaultState", "controller");
        // front() exists because an empty list was refused above. The fill-in comes before
        // checkReferences, which looks the default state up by this name.
        if (data.defaultState.empty()) data.defaultState = data.states.front().name;
        checkReferences(data);
        return {std::move(data), {}};
    } catch (const std::exception& e) {
        return {std::nullopt, e.what()};
    }
}

std::shared_ptr<const AnimatorControllerData> AnimatorControllerData::load(std::string_view name) {
    // The line break keeps pairs apart: without it folder "ab" with name "c" and folder "a" with
    // name "bc" would share one key.
    const std::string key = folders().packageDir.string() + '\n' + std::string(name);
    auto& loaded = cache();
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    std::shared_ptr<const AnimatorControllerData> data;
    if (!detail::validAnimationDataName(name)) {
        log::error("Animator name refused: \"{}\"; using a default with a short idle", name);
        data = std::make_shared<const AnimatorControllerData>(makeDefault(std::string(name)));
    } else {
        const std::string path = "animation/animator/" + std::string(name) + ".json";
        data = std::make_shared<const AnimatorControllerData>(readFile(std::string(name), path));
    }
    // Defaults are stored as well, so a file added later is not picked up until clearCache or a
    // change of package folder.
    loaded.emplace(key, data);
    return data;
}

// Data already handed out lives on with its holders; the next load reads the file again.
void AnimatorControllerData::clearCache() {
    cache().clear();
}

}  // namespace engine
