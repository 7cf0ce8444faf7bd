// Authored data of a skeleton: bones, slots, skins and animations with their durations and named event times.
// Read from "animation/<skeleton>.json" in the package folder; a missing or unusable file gives a default.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

// A named moment of an animation and its payload.
struct AnimationEventData {
    std::string name;
    double time = 0.0;  // seconds from the animation's start, within its duration
    int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

struct AnimationData {
    std::string name;
    double duration = 0.0;                   // seconds
    std::vector<AnimationEventData> events;  // by time; equal times keep file order
};

struct BoneData {
    std::string name;
    int32_t parent = -1;  // index of an earlier bone; -1 for a root
    Vec2 position;        // relative to the parent, in skeleton units
};

struct SlotData {
    std::string name;
    int32_t bone = 0;
    std::string attachment;  // shown in the setup pose; empty for none
};

struct SkinData {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attachments;  // slot name, attachment it shows
};

struct SkeletonDataParse;

struct SkeletonData {
    std::string name;
    std::vector<BoneData> bones;  // never empty: a file without bones gets one "root"
    std::vector<SlotData> slots;
    std::vector<SkinData> skins;
    std::vector<AnimationData> animations;
    bool isDefault = false;  // stands in for a missing or unusable file

    const AnimationData* findAnimation(std::string_view animation) const;
    int32_t findBoneIndex(std::string_view bone) const;  // -1 when absent
    int32_t findSlotIndex(std::string_view slot) const;  // -1 when absent
    const SkinData* findSkin(std::string_view skin) const;
    // True when some animation raises an event of this name.
    bool hasEvent(std::string_view event) const;

    // One root bone and a short looping-friendly "idle" without events.
    static SkeletonData makeDefault(std::string name);
    static constexpr double kDefaultIdleDuration = 0.5;

    // Reads the JSON text of a skeleton file. Refuses bad JSON, negative or non-finite durations, events
    // outside their animation, duplicate or empty names and dangling bone or slot references.
    static SkeletonDataParse parse(std::string name, std::string_view text);

    // The skeleton's data from the package, read once per package folder and name. A missing file, a refused
    // name or an unusable file gives the default, with one log line.
    static std::shared_ptr<const SkeletonData> load(std::string_view name);
    // Forgets what load() read (tests that rewrite files).
    static void clearCache();
};

struct SkeletonDataParse {
    std::optional<SkeletonData> data;
    std::string error;  // why `data` is absent
};

}  // namespace engine
