// Authored states of an animator: names, durations, loop flags, the state that follows a one-shot and the
// named events of each state's clip. Read from "animation/animator/<controller>.json" in the package folder.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"

namespace engine {

struct AnimatorStateData {
    std::string name;
    int32_t nameHash = 0;
    double duration = 0.0;  // seconds of the state's clip
    bool loop = false;
    std::string next;  // entered when a non-looping state ends; empty to hold the last pose
    std::vector<AnimationEventData> events;
};

struct AnimatorControllerDataParse;

struct AnimatorControllerData {
    std::string name;
    std::string defaultState;  // the state entered first
    std::vector<AnimatorStateData> states;
    bool isDefault = false;  // stands in for a missing or unusable file

    const AnimatorStateData* findState(std::string_view state) const;
    const AnimatorStateData* findState(int32_t nameHash) const;

    // The 32-bit FNV-1a hash of a state name: stable across runs and machines.
    static int32_t stringToHash(std::string_view text);

    // One looping "Idle" state.
    static AnimatorControllerData makeDefault(std::string name);
    static constexpr double kDefaultIdleDuration = 0.5;

    // Refuses bad JSON, no states, negative or non-finite durations, events outside their state, duplicate
    // names or name hashes, and a default or next state that does not exist.
    static AnimatorControllerDataParse parse(std::string name, std::string_view text);

    // Read once per package folder and name; a missing, refused or unusable file gives the default with
    // one log line.
    static std::shared_ptr<const AnimatorControllerData> load(std::string_view name);
    static void clearCache();
};

struct AnimatorControllerDataParse {
    std::optional<AnimatorControllerData> data;
    std::string error;  // why `data` is absent
};

}  // namespace engine
