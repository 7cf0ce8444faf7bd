// A home page's canvas and panel.
#include "game/ui/HomePageBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/PopupBuilder.h"

// Creates the canvas, stretches a panel over it less the two insets, and lays a sliced background
// across that panel. Both objects are returned so the caller can fill the panel and switch the
// root on.
HomePageBuilder::Page HomePageBuilder::Build(const std::string& name, int32_t sortingOrder, float bottomInset,
                                             float topInset, engine::Color background) {
    engine::ui::Canvas* canvas = engine::ui::createCanvas(name, {.sortingOrder = sortingOrder});
    engine::GameObject* root = &canvas->gameObject();
    root->setActive(false);
    engine::GameObject* panel = engine::ui::createElement("Panel", root);
    engine::ui::RectTransform& rect = engine::ui::ensureRect(*panel);
    rect.setAnchorMin({0.0f, 0.0f});
    rect.setAnchorMax({1.0f, 1.0f});
    rect.setOffsetMin({0.0f, bottomInset});
    // Offsets are measured from the top anchor with up as positive, so the inset is negated: a
    // topInset of 120 puts the edge 120 units below the top.
    rect.setOffsetMax({0.0f, -topInset});
    engine::ui::Image* bg =
        engine::ui::createImage("BG", panel, engine::ui::ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    bg->setType(engine::ui::Image::Type::Sliced);
    bg->setColor(background);
    return {root, panel};
}
