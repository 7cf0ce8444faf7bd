// Canvases: the roots that interface trees are drawn and hit-tested from, ordered by sorting order; and the
// scaler that sizes a screen canvas against a reference resolution.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/ScreenInfo.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

enum class RenderMode {
    ScreenSpaceOverlay,  // covers the screen; world units are screen pixels
    ScreenSpaceCamera,   // the same in this 2D engine
    WorldSpace,          // placed in the world, seen through the main camera
};

class Graphic;

// What a pointer hit: the topmost graphic under it.
struct RaycastHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

class Canvas : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode);
    // Higher draws on top and is hit first. A nested canvas uses its own only with override sorting.
    int32_t sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int32_t order);
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool value);

    // No canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    Canvas* parentCanvas() const;
    // Drawn and hit-tested on its own: a root canvas, or a nested one with override sorting.
    bool ownsPass() const { return isRootCanvas() || overrideSorting_; }
    // The order its pass is drawn in.
    int32_t effectiveSortingOrder() const;
    // A world-space canvas with a margin of 0 or more draws nothing while its rectangle, grown by the
    // margin (world units) on each side, lies wholly outside the main camera's view; a negative margin
    // (the default) draws it wherever it is. For canvases whose tree stays within that reach of their
    // rectangle.
    float viewMargin() const { return viewMargin_; }
    void setViewMargin(float margin) { viewMargin_ = std::isfinite(margin) ? margin : -1.0f; }
    // Screen pixels per canvas unit (the scaler's factor on a screen canvas, else 1).
    float scaleFactor() const { return scaleFactor_; }

    RectTransform& rectTransform() const;

    // Between this canvas' world space and screen pixels (origin bottom-left): the identity for a screen
    // canvas, the main camera's view for a world-space one.
    Affine2 screenFromWorld() const;
    Vec2 worldToScreen(Vec3 world) const { return screenFromWorld().apply(world.xy()); }
    Vec3 screenToWorld(Vec2 screen) const;

    // Fits a root screen canvas to the screen and its scaler, and keeps its draw pass registered; cheap
    // when nothing changed.
    void refresh();

    // Appends the canvas' tree (its own pass; nested canvases with their own pass are left out).
    void draw(DrawList& list, ScreenInfo screen) const;
    // The topmost graphic of this pass under a screen point (origin bottom-left) that takes pointers.
    bool raycast(Vec2 screenPoint, RaycastHit& hit) const;

    // Live canvases (active and enabled), in no particular order.
    static const std::vector<Canvas*>& all();
    // The live canvases whose refresh may change something; the frame refreshes these.
    static const std::vector<Canvas*>& toRefresh();
    // Canvases that own a pass, topmost first: by sorting order, then the later registered pass (as drawn).
    static std::vector<Canvas*> passesTopFirst();
    // The topmost graphic under a screen point over all canvases.
    static bool raycastAll(Vec2 screenPoint, RaycastHit& hit);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Registry;
    struct WorldPasses;

    void ensurePass();
    // Drops this canvas' pass: its own, or its place in the shared pass of world canvases.
    void dropPass();
    bool hasPass() const;
    // The tree drawn through `view` (the screen from this canvas' world space), for a root world canvas
    // drawn with others that share the view; the same as draw().
    void drawThrough(DrawList& list, ScreenInfo screen, const Affine2& view) const;
    // What a root canvas' draw takes from above it: the parent's map to the screen through `view`, its
    // rectangle and the alpha of the groups above. The same for every canvas under one parent.
    struct Above {
        const RectTransform* parentRect = nullptr;
        Affine2 toScreen;
        Rect rect;
        float alpha = 1.0f;
    };
    Above above(const Affine2& view) const;
    // Whether a world canvas with a view margin lies wholly off the screen. Reads only this canvas' own
    // rectangle and transform, so canvases may be tested on several threads at once.
    bool culled(const RectTransform& rect, const Above& from, const Affine2& view, ScreenInfo screen) const;
    void drawFrom(DrawList& list, ScreenInfo screen, const Above& from) const;
    // Back among the canvases the frame refreshes.
    void unsettle();
    // Places in the registry lists (every live canvas, the ones to refresh); kUnlisted when absent.
    static constexpr size_t kUnlisted = static_cast<size_t>(-1);
    size_t listedAt_[2] = {kUnlisted, kUnlisted};
    PassToken pass_;
    uint64_t passSequence_ = 0;
    // Root world canvases of one sorting order draw in one shared pass, in the order they joined it: the
    // order they joined and where in its list (kUnlisted when in none).
    int32_t worldPassOrder_ = 0;
    size_t worldPassSlot_ = kUnlisted;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int32_t sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    float viewMargin_ = -1.0f;
    uint64_t fittedScreen_ = 0;
    float fittedScale_ = 0.0f;
};

// On a root screen canvas: its scale with the screen.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 resolution);
    // 0 scales by width, 1 by height, between them a blend (of the logarithms).
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match);
    float constantScaleFactor() const { return constantScale_; }
    void setConstantScaleFactor(float factor);

    // The scale for a screen of this size.
    float scaleFor(float screenWidth, float screenHeight) const;

private:
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    Vec2 referenceResolution_{800.0f, 600.0f};
    float match_ = 0.0f;
    float constantScale_ = 1.0f;
};

}  // namespace engine::ui
