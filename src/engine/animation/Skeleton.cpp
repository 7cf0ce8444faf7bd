// Posed skeleton: skins, attachments and bone positions.
#include "engine/animation/Skeleton.h"

#include <utility>

#include "engine/log/Log.h"

namespace engine {

// Works out what each slot shows and where each bone sits, over skeleton data shared with others.
// Null data is replaced by a default on construction, so the methods can read data_ without a
// test, and attachments_ gets one entry per slot, so a slot index from the data fits both lists.
// Slot answers are worked out on each call, from the override, the skins and the setup attachment.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : std::make_shared<const SkeletonData>(SkeletonData::makeDefault({}))),
      attachments_(data_->slots.size()) {}

bool Skeleton::setSkin(std::string_view skin) {
    if (!skin.empty() && data_->findSkin(skin) == nullptr) {
        log::warn("Skin not found: {} (skeleton {})", skin, data_->name);
        return false;
    }
    skin_ = std::string(skin);
    return true;
}

std::string Skeleton::attachment(std::string_view slot) const {
    const int32_t index = data_->findSlotIndex(slot);
    if (index < 0) return {};
    // An empty text set in code still counts as set: it blanks the slot rather than falling
    // through to the skins.
    if (const auto& set = attachments_[static_cast<size_t>(index)]) return *set;
    if (runtimeSkin_)
        if (const Attachment* shown =
                runtimeSkin_->shownAt(index, data_->slots[static_cast<size_t>(index)].attachment))
            return shown->name;
    if (const SkinData* worn = data_->findSkin(skin_))
        for (const auto& [skinSlot, shown] : worn->attachments)
            if (skinSlot == slot) return shown;
    return data_->slots[static_cast<size_t>(index)].attachment;
}

std::string Skeleton::attachmentSprite(std::string_view slot) const {
    const int32_t index = data_->findSlotIndex(slot);
    // An attachment set in code hides the runtime skin's, so its sprite must not be given either.
    if (index < 0 || attachments_[static_cast<size_t>(index)] || !runtimeSkin_) return {};
    const Attachment* shown =
        runtimeSkin_->shownAt(index, data_->slots[static_cast<size_t>(index)].attachment);
    return shown != nullptr ? shown->sprite : std::string{};
}

bool Skeleton::setAttachment(std::string_view slot, std::string attachment) {
    const int32_t index = data_->findSlotIndex(slot);
    if (index < 0) {
        log::error("Slot not found: {} (skeleton {})", slot, data_->name);
        return false;
    }
    attachments_[static_cast<size_t>(index)] = std::move(attachment);
    return true;
}

// Drops only what code has set; both skins stay on.
void Skeleton::setSlotsToSetupPose() {
    for (auto& set : attachments_)
        set.reset();
}

Vec2 Skeleton::bonePosition(int32_t bone) const {
    Vec2 position;
    if (bone < 0 || bone >= static_cast<int32_t>(data_->bones.size())) return position;
    // Parents come earlier in the list, so the walk always ends.
    for (int32_t at = bone; at >= 0;) {
        const BoneData& data = data_->bones[static_cast<size_t>(at)];
        position = position + data.position;
        at = data.parent < at ? data.parent : -1;
    }
    // The scale is applied once, to the sum: a root at (1, 0) with a child at (0, 2) and scaleX -1
    // puts the child at (-1, 2).
    return {position.x * scaleX_, position.y * scaleY_};
}

}  // namespace engine
