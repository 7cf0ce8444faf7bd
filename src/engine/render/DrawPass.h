// The frame composer: the world seen through the main camera, then the registered passes (one per UI canvas)
// in the order of their sort keys, all into one draw list that a renderer executes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenInfo.h"

namespace engine {

class Camera;
class Material;
class QuadRenderer;
class SkeletonAnimation;
class Renderer;
class World;

// Appends one layer of the frame (a canvas) to the list, given the size of the screen.
using DrawPass = std::function<void(DrawList&, ScreenInfo)>;

namespace detail {
struct PassTable;
}

// One slot of an animated figure as drawn: the slot's attachment ("<skeleton>/<attachment>") at its bone,
// mirrored by the skeleton's and the object's scale; a picture at its own size through those scales, a
// placeholder shape at a share of the figure size.
struct FigureShape {
    Vec3 centre;  // world units
    Vec2 size;    // world units
    std::string sprite;
    bool flipX = false;
    bool flipY = false;
    float rotationDegrees = 0.0f;
};
inline constexpr float kFigureSlotShare = 0.5f;
// The shapes of a figure's slots that show an attachment, in slot order (the draw order within the figure);
// a figure without authored slots is one shape of its skeleton's name and the figure size.
std::vector<FigureShape> figureShapes(const SkeletonAnimation& figure);

// Keeps a pass registered while it lives (move-only). Safe to outlive its frame renderer.
class [[nodiscard]] PassToken {
public:
    PassToken() = default;
    ~PassToken() { reset(); }
    PassToken(PassToken&& other) noexcept;
    PassToken& operator=(PassToken&& other) noexcept;
    PassToken(const PassToken&) = delete;
    PassToken& operator=(const PassToken&) = delete;

    // Unregisters the pass now.
    void reset();
    bool registered() const;
    // Moves the pass in the order (a canvas whose sorting order changed); it goes last among equal keys.
    void setSortKey(int64_t sortKey);

private:
    friend class FrameRenderer;
    PassToken(std::weak_ptr<detail::PassTable> table, int32_t id) : table_(std::move(table)), id_(id) {}

    std::weak_ptr<detail::PassTable> table_;
    int32_t id_ = 0;
};

class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // The composer of the game's frames: the window, screenshots and UI canvases use this one.
    static FrameRenderer& main();

    // Passes draw after the world, lower keys first; equal keys in registration order. A pass may register
    // or unregister passes while it draws: the change applies from the next frame.
    PassToken registerPass(int64_t sortKey, DrawPass pass);
    size_t passCount() const;

    // Fills `out` (cleared first) with the frame and returns the colour to clear the screen with: the main
    // camera's background, or black without a camera (then no world object is drawn).
    Color buildFrame(const World& world, ScreenInfo screen, DrawList& out);
    // Builds the frame at the renderer's size and executes it there.
    void render(const World& world, Renderer& renderer);

private:
    struct WorldSprite;
    void drawWorld(const World& world, const Camera& camera, ScreenInfo screen, DrawList& out);
    void drawFigure(const SkeletonAnimation& figure, const Camera& camera, ScreenInfo screen, DrawList& out);
    void drawQuad(const QuadRenderer& quad, const Camera& camera, ScreenInfo screen, DrawList& out);
    void drawPostProcess(const Material& material, ScreenInfo screen, DrawList& out);
    void drawPasses(ScreenInfo screen, DrawList& out);

    std::shared_ptr<detail::PassTable> table_;
    // Gathers the drawn components of [begin, end) of the world's list, with their tree paths.
    void collectWorld(const World& world, const Camera& camera, ScreenInfo screen, size_t begin, size_t end,
                      std::vector<WorldSprite>& sprites, std::vector<uint32_t>& paths) const;

    std::vector<WorldSprite> sprites_;
    std::vector<uint32_t> treePaths_;
    // What each chunk of the world's components gathered, joined in chunk order into the two above.
    std::vector<std::vector<WorldSprite>> chunkSprites_;
    std::vector<std::vector<uint32_t>> chunkPaths_;
    DrawList list_;
};

}  // namespace engine
