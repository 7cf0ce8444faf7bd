// The registry of sprites made at run time.
#include "engine/render/RuntimeSprites.h"

namespace engine {

std::string RuntimeSprites::add(Sprite sprite) {
    std::lock_guard lock(mutex_);
    // The number is taken and the entry stored under one lock, so threads adding at once get
    // different paths; the first is "runtime/1".
    std::string path = std::string(Prefix) + std::to_string(next_++);
    sprites_.emplace(path, std::move(sprite));
    return path;
}

std::optional<Sprite> RuntimeSprites::find(std::string_view path) const {
    std::lock_guard lock(mutex_);
    auto found = sprites_.find(path);
    if (found == sprites_.end()) return std::nullopt;
    // Returned as a copy, so the caller's sprite stays usable after remove() and shares its
    // texture.
    return found->second;
}

void RuntimeSprites::remove(std::string_view path) {
    std::lock_guard lock(mutex_);
    auto found = sprites_.find(path);
    // An unknown path is ignored.
    if (found != sprites_.end()) sprites_.erase(found);
}

size_t RuntimeSprites::size() const {
    std::lock_guard lock(mutex_);
    return sprites_.size();
}

RuntimeSprites& runtimeSprites() {
    static RuntimeSprites instance;
    return instance;
}

}  // namespace engine
