// The pictures that sprite paths name, for the renderers: a runtime sprite, or the package file "<path>.png"
// (or ".jpg") decoded once and kept in a bounded cache. A path without pixels (no file, an unreadable one,
// or a 1x1 stand-in that only marks a sprite as present) has no picture and draws its placeholder shape.
// Main thread only.
#pragma once

#include <cstddef>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/RuntimeSprites.h"

namespace engine {

class SpritePictures {
public:
    static constexpr size_t kMaxEntries = 1024;             // pictures and known absences
    static constexpr size_t kMaxBytes = size_t{128} << 20;  // decoded pixels

    // The sprite drawn for `path`, or null when it has no picture. Its texture is never empty and its rect
    // lies inside the texture.
    std::shared_ptr<const Sprite> find(std::string_view path);
    void clear();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string key;
        std::shared_ptr<const Sprite> sprite;  // null: the path has no picture
        size_t bytes = 0;
    };

    std::shared_ptr<const Sprite> load(std::string_view path) const;
    void trim();

    std::list<Entry> lru_;  // most recent first
    std::map<std::string, std::list<Entry>::iterator, std::less<>> entries_;
    size_t bytes_ = 0;
    std::filesystem::path packageDir_;  // the folder the entries come from
};

SpritePictures& spritePictures();

// The borders of the slice file beside a picture ("<path>.slice.json": {"left", "bottom", "right", "top"}
// in pixels); none when there is no file, and none with a warning when it is malformed.
SliceBorder readSliceBorder(const std::filesystem::path& file);

}  // namespace engine
