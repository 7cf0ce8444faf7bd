// Interface building helpers.
#include "engine/ui/UiBuilder.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/Mask.h"

namespace engine::ui {

// Builds ready-made interface objects from small option structs. Every builder except
// createCanvas() starts with createElement(), which creates the object under its parent and places
// its rectangle, and then adds components. Buttons and scroll views also create child objects the
// same way. The builders return the main component, through which the caller can adjust the
// result.
GameObject* createElement(std::string name, GameObject* parent, const ElementOptions& options) {
    GameObject* object = GameObject::create(std::move(name), parent ? &parent->transform() : nullptr);
    RectTransform& rect = ensureRect(*object);
    rect.setAnchors(options.anchorMin, options.anchorMax);
    rect.setPivot(options.pivot);
    rect.setSizeDelta(options.sizeDelta);
    rect.setAnchoredPosition(options.anchoredPosition);
    return object;
}

Canvas* createCanvas(std::string name, const CanvasOptions& options) {
    GameObject* object = GameObject::create(std::move(name));
    ensureRect(*object);
    if (options.scaleWithScreen) {
        auto* scaler = object->addComponent<CanvasScaler>();
        scaler->setScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->setReferenceResolution(options.referenceResolution);
        scaler->setMatchWidthOrHeight(options.matchWidthOrHeight);
    }
    auto* canvas = object->addComponent<Canvas>();
    canvas->setSortingOrder(options.sortingOrder);
    // Comes last, once the scaler and the sorting order are set, so the refresh sees the final
    // settings.
    canvas->refresh();
    return canvas;
}

Image* createImage(std::string name, GameObject* parent, const ElementOptions& options, std::string sprite) {
    return createElement(std::move(name), parent, options)->addComponent<Image>(std::move(sprite));
}

Text* createText(std::string name, GameObject* parent, std::string text, const ElementOptions& options) {
    auto* label = createElement(std::move(name), parent, options)->addComponent<Text>(std::move(text));
    // A label is not a pointer target, so a tap on it reaches what lies behind, such as the image
    // of the button it names.
    label->setRaycastTarget(false);
    return label;
}

Button* createButton(std::string name, GameObject* parent, const ElementOptions& options, std::string label) {
    GameObject* object = createElement(std::move(name), parent, options);
    // The image gives the button a surface for the hit test, which its label does not offer.
    object->addComponent<Image>();
    auto* button = object->addComponent<Button>();
    // An empty label creates no child at all, so code looking for "Text" under such a button finds
    // nothing.
    if (!label.empty()) {
        Text* text = createText("Text", object, std::move(label), ElementOptions::stretch());
        text->setAlignment(Alignment::MiddleCenter);
    }
    return button;
}

ScrollRect* createScrollView(std::string name, GameObject* parent, const ElementOptions& options,
                             const ScrollViewOptions& scroll) {
    GameObject* object = createElement(std::move(name), parent, options);
    // The clear image is there to receive pointers over the view's empty areas, not to be seen.
    object->addComponent<Image>()->setColor(Color::clear());
    auto* view = object->addComponent<ScrollRect>();
    GameObject* viewport = createElement("Viewport", object, ElementOptions::stretch());
    viewport->addComponent<RectMask>();
    ElementOptions content;
    // Pivot and anchors sit at the top-left, so a taller content extends downwards and keeps its
    // top edge in place.
    content.pivot = {0.0f, 1.0f};
    content.anchorMin = {0.0f, 1.0f};
    content.anchorMax = {scroll.horizontal ? 0.0f : 1.0f, 1.0f};
    // sizeDelta adds to the span between the anchors. A vertical view with contentSize {0, 900}
    // gets the viewport's width and 900 of height; a horizontal one with {1200, 300} gets exactly
    // that size. The height is contentSize.y in both cases, as both anchors have y = 1.
    content.sizeDelta = {scroll.horizontal ? scroll.contentSize.x : 0.0f, scroll.contentSize.y};
    GameObject* contentObject = createElement("Content", viewport, content);
    view->setViewport(rectOf(*viewport));
    view->setContent(rectOf(*contentObject));
    view->setHorizontal(scroll.horizontal);
    view->setVertical(scroll.vertical);
    return view;
}

}  // namespace engine::ui
