// Runtime skins and their repack.
#include "engine/animation/Skin.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

// Only the sprite and the region change; `name` is kept. The region goes back to -1 because the
// old index points at the place of the previous picture in an atlas.
Attachment Attachment::remappedTo(std::string spritePath) const {
    Attachment copy = *this;
    copy.sprite = std::move(spritePath);
    copy.region = -1;
    return copy;
}

Skin Skin::fromData(const SkeletonData& data, const SkinData& skin, std::string name) {
    Skin result(std::move(name));
    // A slot name the skeleton lacks is skipped. The rest are keyed by the slot's setup
    // attachment, the key shownAt() tries first. If the data names one slot twice, both get the
    // same key and the later one wins.
    for (const auto& [slotName, shown] : skin.attachments) {
        const int32_t slot = data.findSlotIndex(slotName);
        if (slot < 0) continue;
        result.setAttachment(slot, data.slots[static_cast<size_t>(slot)].attachment,
                             Attachment{shown, {}, -1});
    }
    return result;
}

// Replacing happens in place, so an entry keeps the position of its first insertion. That order
// matters: shownAt() falls back to a slot's first entry, and repackSkins() places pictures in
// entry order.
void Skin::setAttachment(int32_t slot, std::string key, Attachment attachment) {
    for (Entry& entry : entries_)
        if (entry.slot == slot && entry.key == key) {
            entry.attachment = std::move(attachment);
            return;
        }
    entries_.push_back({slot, std::move(key), std::move(attachment)});
}

// The pointer refers into `entries_`, so adding an entry or clearing the skin can leave it
// dangling.
const Attachment* Skin::getAttachment(int32_t slot, std::string_view key) const {
    for (const Entry& entry : entries_)
        if (entry.slot == slot && entry.key == key) return &entry.attachment;
    return nullptr;
}

const Attachment* Skin::shownAt(int32_t slot, std::string_view setupKey) const {
    if (const Attachment* keyed = getAttachment(slot, setupKey)) return keyed;
    for (const Entry& entry : entries_)
        if (entry.slot == slot) return &entry.attachment;
    return nullptr;
}

// Goes through setAttachment(), so (slot, key) stays unique. Adding a skin to itself finds each
// entry already there and never grows the vector being iterated.
void Skin::addSkin(const Skin& other) {
    for (const Entry& entry : other.entries_)
        setAttachment(entry.slot, entry.key, entry.attachment);
}

// Works in two passes: first the skins are merged, then each surviving entry is given a region.
// Pictures of entries replaced during the merge therefore take no room.
std::optional<RepackResult> repackSkins(std::string name, const std::vector<const Skin*>& skins,
                                        const std::string& skeletonName, RepackOptions options) {
    RepackResult result;
    result.skin = Skin(std::move(name));
    for (const Skin* skin : skins)
        if (skin != nullptr) result.skin.addSkin(*skin);

    result.atlas.name = result.skin.name() + " atlas";
    result.atlas.padding = options.padding;
    result.material = {result.skin.name() + " material", result.atlas.name, options.premultipliedAlpha};
    // Maps a picture path to its region index, so attachments that show the same picture share one
    // region.
    std::map<std::string, int32_t> regionOf;
    const int32_t side = options.regionSize;
    int32_t x = options.padding, y = options.padding;
    int32_t usedWidth = 0, usedHeight = 0;
    Skin packed(result.skin.name());
    for (const Skin::Entry& entry : result.skin.entries()) {
        Attachment attachment = entry.attachment;
        const std::string picture =
            attachment.sprite.empty() ? skeletonName + "/" + attachment.name : attachment.sprite;
        auto found = regionOf.find(picture);
        if (found == regionOf.end()) {
            // With the default options x steps 2, 68, 134 and so on up to 926. The 16th picture
            // would start at 992 and need 992 + 64 + 2 = 1058 > 1024, so it wraps to x = 2, y =
            // 68.
            if (x + side + options.padding > options.maxSize) {
                x = options.padding;
                y += side + options.padding;
            }
            // The x test is repeated because a picture wider than the atlas does not fit even at
            // the start of a fresh row.
            if (y + side + options.padding > options.maxSize ||
                x + side + options.padding > options.maxSize) {
                log::error("Repack of {}: {} pictures do not fit in {} px", result.skin.name(),
                           regionOf.size() + 1, options.maxSize);
                return std::nullopt;
            }
            const int32_t index = static_cast<int32_t>(result.atlas.regions.size());
            result.atlas.regions.push_back({picture, x, y, side, side});
            // The size covers only what is used, with the closing padding: one default picture
            // gives 2 + 64 + 2 = 68 px each way, and no pictures give 0.
            usedWidth = std::max(usedWidth, x + side + options.padding);
            usedHeight = std::max(usedHeight, y + side + options.padding);
            x += side + options.padding;
            found = regionOf.emplace(picture, index).first;
        }
        attachment.region = found->second;
        // The repacked attachment shows the picture it showed before, now through the atlas region.
        if (attachment.sprite.empty()) attachment.sprite = picture;
        // Built in a separate skin because the loop is iterating the entries of `result.skin`,
        // which are readable only as const.
        packed.setAttachment(entry.slot, entry.key, std::move(attachment));
    }
    result.skin = std::move(packed);
    result.atlas.width = usedWidth;
    result.atlas.height = usedHeight;
    return result;
}

}  // namespace engine
