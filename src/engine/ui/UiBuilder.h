// Building interface trees in code (templates and tests): elements with a rectangle, canvases with a scaler,
// images, texts, buttons and scroll views, each from a small options struct with sensible defaults.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine::ui {

struct ElementOptions {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};

    // Fills the parent.
    static ElementOptions stretch() { return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}}; }
    // A fixed size at a point of the parent (anchors and pivot together).
    static ElementOptions at(Vec2 anchor, Vec2 position, Vec2 size) {
        return {anchor, anchor, anchor, position, size};
    }
};

struct CanvasOptions {
    int32_t sortingOrder = 0;
    bool scaleWithScreen = true;
    Vec2 referenceResolution{640.0f, 1280.0f};
    float matchWidthOrHeight = 0.0f;
};

// A new object with a rectangle, under `parent` (a root when null).
GameObject* createElement(std::string name, GameObject* parent, const ElementOptions& options = {});
// A root screen canvas.
Canvas* createCanvas(std::string name, const CanvasOptions& options = {});
Image* createImage(std::string name, GameObject* parent, const ElementOptions& options = {},
                   std::string sprite = {});
Text* createText(std::string name, GameObject* parent, std::string text, const ElementOptions& options = {});
// An image with a button; with a label, a child text "Text" filling it.
Button* createButton(std::string name, GameObject* parent, const ElementOptions& options = {},
                     std::string label = {});

struct ScrollViewOptions {
    bool horizontal = false;
    bool vertical = true;
    Vec2 contentSize{0.0f, 0.0f};  // the content starts at the top-left, stretched across the cross axis
};

// A scroll view: its image takes pointers, a child "Viewport" (stretched, masked) holds the "Content".
ScrollRect* createScrollView(std::string name, GameObject* parent, const ElementOptions& options = {},
                             const ScrollViewOptions& scroll = {});

}  // namespace engine::ui
