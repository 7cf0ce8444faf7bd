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

// Nine-slice borders in picture pixels: the parts of a sliced sprite's edges that are not stretched.
struct SliceBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool empty() const { return !(left > 0.0f || bottom > 0.0f || right > 0.0f || top > 0.0f); }
};

struct Sprite {
    std::shared_ptr<const Image> texture;
    RectF rect;              // the part of the texture shown, in its pixels from its top-left corner
    Vec2 pivot{0.5f, 0.5f};  // in the rectangle, 0..1
    float pixelsPerUnit = 100.0f;
    SliceBorder border;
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
