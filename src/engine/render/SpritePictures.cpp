// Sprite pictures by path: runtime sprites first, then package files, with an LRU cache of both pictures
// and absences so a frame never touches the disk for a path it has seen.
#include "engine/render/SpritePictures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/storage/Folders.h"
#include "engine/storage/PackagePath.h"

namespace engine {
namespace {

constexpr std::string_view kExtensions[] = {".png", ".jpg"};

bool isFile(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

// The rectangle inside the texture, or an empty one.
RectF clampedRect(const Sprite& sprite) {
    const auto w = static_cast<float>(sprite.texture->width);
    const auto h = static_cast<float>(sprite.texture->height);
    const RectF& r = sprite.rect;
    if (!(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h))) return {};
    return RectF::intersect(r, {0.0f, 0.0f, w, h});
}

// Borders in whole pixels that fit the rectangle: none negative, opposite ones together no wider than it.
SliceBorder fitted(SliceBorder border, RectF rect) {
    auto fit = [](float& a, float& b, float span) {
        a = std::isfinite(a) ? std::round(std::clamp(a, 0.0f, span)) : 0.0f;
        b = std::isfinite(b) ? std::round(std::clamp(b, 0.0f, span)) : 0.0f;
        if (a + b > span) b = span - a;
    };
    fit(border.left, border.right, rect.w);
    fit(border.bottom, border.top, rect.h);
    return border;
}

const ResetEntry picturesReset("sprite pictures", ResetStage::Caches, [] { spritePictures().clear(); });

}  // namespace

SliceBorder readSliceBorder(const std::filesystem::path& file) {
    if (!isFile(file)) return {};
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json data = nlohmann::json::parse(text.str(), nullptr, false);
    SliceBorder border;
    if (!data.is_object()) {
        log::warn("the slice file {} is not a JSON object; the picture is drawn without borders",
                  file.string());
        return border;
    }
    auto side = [&](const char* name, float& out) {
        const auto found = data.find(name);
        if (found == data.end()) return true;
        if (!found->is_number()) return false;
        out = found->get<float>();
        return true;
    };
    if (!(side("left", border.left) && side("bottom", border.bottom) && side("right", border.right) &&
          side("top", border.top))) {
        log::warn("the slice file {} has a border that is not a number; the picture is drawn without borders",
                  file.string());
        return {};
    }
    return border;
}

std::shared_ptr<const Sprite> SpritePictures::find(std::string_view path) {
    if (path.empty()) return nullptr;
    if (RuntimeSprites::isRuntimePath(path)) {
        // Not cached: a runtime sprite may be removed or its path may name nothing any more.
        std::optional<Sprite> sprite = runtimeSprites().find(path);
        if (!sprite || sprite->texture == nullptr || sprite->texture->width < 1 ||
            sprite->texture->height < 1)
            return nullptr;
        sprite->rect = clampedRect(*sprite);
        if (sprite->rect.empty()) return nullptr;
        sprite->border = fitted(sprite->border, sprite->rect);
        return std::make_shared<const Sprite>(std::move(*sprite));
    }
    // Another package folder has other pictures.
    if (folders().packageDir != packageDir_) {
        clear();
        packageDir_ = folders().packageDir;
    }
    if (auto found = entries_.find(path); found != entries_.end()) {
        lru_.splice(lru_.begin(), lru_, found->second);
        return found->second->sprite;
    }
    std::shared_ptr<const Sprite> sprite = load(path);
    const size_t bytes = sprite ? sprite->texture->pixels.size() * sizeof(uint32_t) : 0;
    lru_.push_front({std::string(path), sprite, bytes});
    entries_.emplace(lru_.front().key, lru_.begin());
    bytes_ += bytes;
    trim();
    return sprite;
}

std::shared_ptr<const Sprite> SpritePictures::load(std::string_view path) const {
    if (!isPackagePath(std::filesystem::path(path))) return nullptr;
    const std::filesystem::path base = folders().packageDir / std::filesystem::path(path);
    for (std::string_view extension : kExtensions) {
        std::filesystem::path file = base;
        file += std::string(extension);
        if (!isFile(file)) continue;
        std::string error;
        std::optional<Image> image = readImage(file, error);
        if (!image) {
            log::warn("the sprite {} is drawn as a placeholder: {}", std::string(path), error);
            return nullptr;
        }
        // A 1x1 file only marks the sprite as present until its art exists.
        if (image->width * image->height <= 1) return nullptr;
        auto sprite = std::make_shared<Sprite>();
        sprite->rect = {0.0f, 0.0f, static_cast<float>(image->width), static_cast<float>(image->height)};
        sprite->texture = std::make_shared<const Image>(std::move(*image));
        std::filesystem::path slice = base;
        slice += ".slice.json";
        sprite->border = fitted(readSliceBorder(slice), sprite->rect);
        return sprite;
    }
    return nullptr;
}

void SpritePictures::trim() {
    // The newest entry stays even when it alone is over the byte budget.
    while (lru_.size() > 1 && (lru_.size() > kMaxEntries || bytes_ > kMaxBytes)) {
        Entry& oldest = lru_.back();
        bytes_ -= oldest.bytes;
        entries_.erase(oldest.key);
        lru_.pop_back();
    }
}

void SpritePictures::clear() {
    entries_.clear();
    lru_.clear();
    bytes_ = 0;
}

SpritePictures& spritePictures() {
    static SpritePictures instance;
    return instance;
}

}  // namespace engine
