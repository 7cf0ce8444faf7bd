// The star row.
#include "game/ui/Star.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SimpleLog.h"

// Redraws the whole row from a count or from a list of flags, destroying all children of this
// object and creating new buttons. start picks the source by type. A tap goes from the button's
// listener to ClickStar, which builds a new flag list and passes it to ChangeStar, so the tapped
// button is itself replaced.
void Star::start() {
    if (type == StartType::BoolArray)
        ChangeStar(std::vector<bool>(values));
    else
        ChangeStar(num_star);
}

void Star::ChangeStar(int32_t star) {
    // With max_star 5, a request for 7 is stored as 5 and one for -2 as 0.
    num_star = std::max(0, std::min(star, max_star));
    clearStars();
    for (int32_t i = 0; i < num_star; ++i)
        addStar(i, true);
    if (HIDE_INACTIVE_STAR) return;
    for (int32_t i = num_star; i < max_star; ++i)
        addStar(i, false);
}

void Star::ChangeStar(const std::vector<bool>& stars) {
    type = StartType::BoolArray;
    values = stars;
    clearStars();
    for (size_t i = 0; i < values.size(); ++i)
        addStar(static_cast<int32_t>(i), values[i]);
}

void Star::UpdateStar() {
    ChangeStar(num_star);
}

void Star::ClickStar(int32_t index) {
    SimpleLog::Log("Click star", index);
    if (!userCanChange || type != StartType::BoolArray) return;
    std::vector<bool> picked(values.size(), false);
    // Tapping index 2 in a row of five gives on, on, on, off, off. Tapping the first star still
    // leaves that one lit, so a tap cannot empty the row.
    for (size_t i = 0; i < picked.size(); ++i)
        picked[i] = static_cast<int32_t>(i) <= index;
    ChangeStar(picked);
}

// Counts the flags in values, which count mode does not write; there the lit count is num_star.
int32_t Star::GetNumActive() const {
    return static_cast<int32_t>(std::count(values.begin(), values.end(), true));
}

void Star::clearStars() {
    // The children are collected first, so the walk over the child list is finished before a
    // destroy can alter it.
    std::vector<engine::GameObject*> children;
    for (engine::Transform* child : gameObject().transform().children())
        children.push_back(&child->gameObject());
    for (engine::GameObject* child : children)
        engine::destroy(child);
}

void Star::addStar(int32_t index, bool active) {
    std::string name = "Star_";
    // Names count from 1 while the click listener keeps the index from 0: index 0 is "Star_1".
    name += std::to_string(index + 1);
    engine::ui::Button* button = engine::ui::createButton(
        name, &gameObject(), engine::ui::ElementOptions::at({0.5f, 0.5f}, {}, {kStarSize, kStarSize}));
    engine::GameObject& object = button->gameObject();
    if (auto* image = object.getComponent<engine::ui::Image>()) {
        image->setSprite(LoadStarSprite(active));
        image->setPreserveAspect(true);
    }
    object.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    engine::Handle<Star> self(this);
    button->onClick().addListener([self, index] {
        if (Star* live = self.get()) live->ClickStar(index);
    });
    object.setActive(true);
}
