// Skeleton data: lookups, the JSON reader, the default and the per-package skeletonCache.
#include "engine/animation/SkeletonData.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/animation/AnimationDataReader.h"
#include "engine/log/Log.h"
#include "engine/storage/Folders.h"

namespace engine {
namespace {

using detail::AnimationDataError;
using Json = nlohmann::ordered_json;

// Reads skeleton JSON into bones, slots, skins and animations that refer to each other by list
// index or name, and caches the result. load checks the cache, readSkeletonFile fetches the text,
// and parse runs the four list readers in turn; each adds to the same SkeletonData and throws on
// bad input, which parse turns into an error text. The order matters, because slots look up bones
// and skins look up slots already read. Missing, unreadable or refused input ends in the default,
// so load never returns null.
template <class T>
int32_t indexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

// Names must be unique within their list; `seen` collects them.
void claimName(std::set<std::string, std::less<>>& seen, const std::string& name, std::string_view list) {
    // insert reports false when the name is already there; a second item of that name could not be
    // reached, as indexByName stops at the first.
    if (!seen.insert(name).second) throw AnimationDataError(fmt::format("{}: {} appears twice", list, name));
}

float readCoordinate(const Json& entry, const char* key, std::string_view where) {
    auto it = entry.find(key);
    // A coordinate left out means 0, so a bone with neither x nor y sits on its parent.
    if (it == entry.end()) return 0.0f;
    if (!it->is_number()) throw AnimationDataError(fmt::format("{}: {} is not a number", where, key));
    const double value = it->get<double>();
    // Tested as a double, before the narrowing to float; exactly 1e9 or -1e9 still passes.
    if (!std::isfinite(value) || std::fabs(value) > 1e9)
        throw AnimationDataError(fmt::format("{}: {} is out of range", where, key));
    return static_cast<float>(value);
}

// Bones keep their file order, and their place in the list is the index that parents, slots and
// callers use.
void readBones(const Json& document, SkeletonData& data) {
    std::set<std::string, std::less<>> seen;
    if (const Json* list = detail::readOptionalArray(document, "bones", "bones")) {
        for (const Json& entry : *list) {
            BoneData bone;
            bone.name = detail::readName(entry, "bones");
            claimName(seen, bone.name, "bones");
            const std::string where = "bone " + bone.name;
            const std::string parent = detail::readOptionalString(entry, "parent", where);
            // A parent must come earlier, which also rules out cycles.
            if (!parent.empty()) {
                // The bone itself is not in the list yet, so naming itself fails too. With hip
                // then leg in the file, leg with parent hip gets parent 0; in the other order it
                // is refused.
                bone.parent = indexByName(data.bones, parent);
                if (bone.parent < 0)
                    throw AnimationDataError(
                        fmt::format("{}: parent {} is not an earlier bone", where, parent));
            }
            bone.position = {readCoordinate(entry, "x", where), readCoordinate(entry, "y", where)};
            data.bones.push_back(std::move(bone));
        }
    }
    // Leaves at least one bone, so that index 0 is valid for slots that name none.
    if (data.bones.empty()) data.bones.push_back(BoneData{"root", -1, {}});
}

void readSlots(const Json& document, SkeletonData& data) {
    std::set<std::string, std::less<>> seen;
    const Json* list = detail::readOptionalArray(document, "slots", "slots");
    if (list == nullptr) return;
    for (const Json& entry : *list) {
        SlotData slot;
        slot.name = detail::readName(entry, "slots");
        claimName(seen, slot.name, "slots");
        const std::string where = "slot " + slot.name;
        const std::string bone = detail::readOptionalString(entry, "bone", where);
        // A slot without a bone hangs on the first one; only a bone that is named but unknown
        // gives -1 and is refused below.
        slot.bone = bone.empty() ? 0 : data.findBoneIndex(bone);
        if (slot.bone < 0) throw AnimationDataError(fmt::format("{}: no bone {}", where, bone));
        slot.attachment = detail::readOptionalString(entry, "attachment", where);
        data.slots.push_back(std::move(slot));
    }
}

// A skin needs to list only the slots it changes: Skeleton::attachment falls back to the slot's
// own attachment for the others.
void readSkins(const Json& document, SkeletonData& data) {
    std::set<std::string, std::less<>> seen;
    const Json* list = detail::readOptionalArray(document, "skins", "skins");
    if (list == nullptr) return;
    for (const Json& entry : *list) {
        SkinData skin;
        skin.name = detail::readName(entry, "skins");
        claimName(seen, skin.name, "skins");
        const std::string where = "skin " + skin.name;
        if (auto it = entry.find("attachments"); it != entry.end()) {
            if (!it->is_object())
                throw AnimationDataError(fmt::format("{}: attachments is not an object", where));
            for (const auto& [slot, attachment] : it->items()) {
                // A misspelt slot would otherwise be ignored without a word, since lookups compare
                // slot names.
                if (data.findSlotIndex(slot) < 0)
                    throw AnimationDataError(fmt::format("{}: no slot {}", where, slot));
                // Only the type is tested: an empty text passes and makes the skin blank that
                // slot.
                if (!attachment.is_string())
                    throw AnimationDataError(fmt::format("{}: attachment of {} is not a text", where, slot));
                skin.attachments.emplace_back(slot, attachment.get<std::string>());
            }
        }
        data.skins.push_back(std::move(skin));
    }
}

// An empty or absent list is accepted, so parsed data may have no animation at all, unlike the
// default.
void readAnimations(const Json& document, SkeletonData& data) {
    std::set<std::string, std::less<>> seen;
    const Json* list = detail::readOptionalArray(document, "animations", "animations");
    if (list == nullptr) return;
    for (const Json& entry : *list) {
        AnimationData animation;
        animation.name = detail::readName(entry, "animations");
        claimName(seen, animation.name, "animations");
        const std::string where = "animation " + animation.name;
        animation.duration = detail::readSeconds(entry, "duration", where);
        animation.events = detail::readEvents(entry, animation.duration, where);
        data.animations.push_back(std::move(animation));
    }
}

SkeletonData readSkeletonFile(const std::string& name, const std::string& path) {
    const detail::DataText file = detail::readPackageData(path);
    if (file.status == detail::DataFile::Missing) {
        log::warn("Skeleton data not found: {} ({}); using a default with a short idle", name, path);
        return SkeletonData::makeDefault(name);
    }
    // An unreadable file has been logged by the resources reader.
    if (file.status == detail::DataFile::Unreadable) return SkeletonData::makeDefault(name);
    SkeletonDataParse parsed = SkeletonData::parse(name, file.text);
    if (!parsed.data) {
        log::error("Skeleton data unusable: {} ({}): {}; using a default with a short idle", name, path,
                   parsed.error);
        return SkeletonData::makeDefault(name);
    }
    return std::move(*parsed.data);
}

std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& skeletonCache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded;
    return loaded;
}

}  // namespace

// The pointer leads into animations and is good only while this object lives unchanged; unknown
// names give null.
const AnimationData* SkeletonData::findAnimation(std::string_view animation) const {
    const int32_t index = indexByName(animations, animation);
    return index < 0 ? nullptr : &animations[static_cast<size_t>(index)];
}

int32_t SkeletonData::findBoneIndex(std::string_view bone) const {
    return indexByName(bones, bone);
}

int32_t SkeletonData::findSlotIndex(std::string_view slot) const {
    return indexByName(slots, slot);
}

const SkinData* SkeletonData::findSkin(std::string_view skin) const {
    const int32_t index = indexByName(skins, skin);
    return index < 0 ? nullptr : &skins[static_cast<size_t>(index)];
}

bool SkeletonData::hasEvent(std::string_view event) const {
    for (const AnimationData& animation : animations)
        for (const AnimationEventData& raised : animation.events)
            if (raised.name == event) return true;
    return false;
}

SkeletonData SkeletonData::makeDefault(std::string name) {
    SkeletonData data;
    data.name = std::move(name);
    // The same single root bone that readBones falls back to, so code that takes bone 0 works here
    // too.
    data.bones.push_back(BoneData{"root", -1, {}});
    data.animations.push_back(AnimationData{"idle", kDefaultIdleDuration, {}});
    data.isDefault = true;
    return data;
}

SkeletonDataParse SkeletonData::parse(std::string name, std::string_view text) {
    try {
        const Json document = detail::parseDataJson(text);
        SkeletonData data;
        data.name = std::move(name);
        readBones(document, data);
        readSlots(document, data);
        readSkins(document, data);
        readAnimations(document, data);
        return {std::move(data), {}};
    } catch (const std::exception& e) {  // AnimationDataError, or a JSON access error on odd input
        // Whatever was read before the error is dropped, so callers never see half-filled data.
        return {std::nullopt, e.what()};
    }
}

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view name) {
    const std::string key = folders().packageDir.string() + '\n' + std::string(name);
    auto& loaded = skeletonCache();
    // Comes before the name check, so a refused name is logged on its first load and then answered
    // from the cache.
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    std::shared_ptr<const SkeletonData> data;
    // The name becomes part of a file path below, so it is checked first.
    if (!detail::validAnimationDataName(name)) {
        log::error("Skeleton name refused: \"{}\"; using a default with a short idle", name);
        data = std::make_shared<const SkeletonData>(makeDefault(std::string(name)));
    } else {
        const std::string path = "animation/" + std::string(name) + ".json";
        data = std::make_shared<const SkeletonData>(readSkeletonFile(std::string(name), path));
    }
    // Stores defaults too: a missing file is looked for once, not on each load.
    loaded.emplace(key, data);
    return data;
}

// Figures keep the data they hold through their shared pointers, and change only when they load
// again.
void SkeletonData::clearCache() {
    skeletonCache().clear();
}

}  // namespace engine
