// Sprites made while the game runs (pictures downloaded or read from a cache) under generated resource
// paths, so widgets and renderers that name sprites by path can show them like shipped art.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vector.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RectF.h"

namespace engine {

struct Sprite {
    std::shared_ptr<const Image> texture;
    RectF rect;              // the part of the texture shown, in its pixels
    Vec2 pivot{0.5f, 0.5f};  // in the rectangle, 0..1
    float pixelsPerUnit = 100.0f;
};

class RuntimeSprites {
public:
    // A new path ("runtime/<n>", never reused) that names `sprite` until it is removed.
    std::string add(Sprite sprite);
    std::optional<Sprite> find(std::string_view path) const;
    void remove(std::string_view path);
    size_t size() const;

    static bool isRuntimePath(std::string_view path) { return path.starts_with(Prefix); }

private:
    static constexpr std::string_view Prefix = "runtime/";
    mutable std::mutex mutex_;
    std::map<std::string, Sprite, std::less<>> sprites_;
    uint64_t next_ = 1;
};

RuntimeSprites& runtimeSprites();

}  // namespace engine
