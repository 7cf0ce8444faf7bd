// Skins built at run time: attachments per slot under a key name, filled from a data skin or set in code,
// worn by a Skeleton; attachment copies that show another sprite; and the repack that merges skins into
// one new skin recorded on one runtime material and atlas. Pictures are drawn as placeholders, so the
// atlas records where each picture would go and no pixels are packed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/SkeletonData.h"

namespace engine {

struct Attachment {
    // What the slot shows when no sprite is set: "<skeleton>/<name>".
    std::string name;
    // A sprite path of its own; empty for the skeleton's picture of `name`.
    std::string sprite;
    // The atlas region of a repacked attachment; -1 before a repack.
    int32_t region = -1;

    // A copy that shows `spritePath` instead.
    Attachment remappedTo(std::string spritePath) const;
};

class Skin {
public:
    struct Entry {
        int32_t slot = -1;
        std::string key;
        Attachment attachment;
    };

    explicit Skin(std::string name) : name_(std::move(name)) {}
    // A skin holding what the data skin shows, each under its slot's setup attachment name (so worn it
    // replaces what the slot shows by default).
    static Skin fromData(const SkeletonData& data, const SkinData& skin, std::string name);

    const std::string& name() const { return name_; }
    // Sets or replaces the attachment of (slot, key).
    void setAttachment(int32_t slot, std::string key, Attachment attachment);
    const Attachment* getAttachment(int32_t slot, std::string_view key) const;
    // The attachment a slot whose setup attachment is `setupKey` shows: the one under that key, else the
    // slot's first; null when the skin has none for the slot.
    const Attachment* shownAt(int32_t slot, std::string_view setupKey) const;
    // Copies every entry of `other` into this skin (replacing equal keys).
    void addSkin(const Skin& other);
    void clear() { entries_.clear(); }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::string name_;
    std::vector<Entry> entries_;
};

struct AtlasRegion {
    std::string sprite;
    int32_t x = 0, y = 0, width = 0, height = 0;
};

struct RuntimeAtlas {
    std::string name;
    int32_t width = 0, height = 0, padding = 0;
    std::vector<AtlasRegion> regions;
};

struct RuntimeMaterial {
    std::string name;
    std::string atlas;
    bool premultipliedAlpha = false;
};

struct RepackOptions {
    int32_t maxSize = 1024;
    int32_t padding = 2;
    // The placeholder size of each picture.
    int32_t regionSize = 64;
    bool premultipliedAlpha = false;
};

struct RepackResult {
    Skin skin{""};
    RuntimeMaterial material;
    RuntimeAtlas atlas;
};

// Merges `skins` (later ones win on equal keys) into one skin named `name`; each distinct picture gets one
// region of the atlas, rows from the top left, `padding` pixels apart. None (with an error line) when the
// pictures do not fit in maxSize x maxSize.
std::optional<RepackResult> repackSkins(std::string name, const std::vector<const Skin*>& skins,
                                        const std::string& skeletonName, RepackOptions options = {});

}  // namespace engine
