// Drop-down options, value and the open list.
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

// Keeps the options and a chosen index, mirrors the chosen option into a caption text and image,
// and builds the open list afresh each time it opens. Changes to the options, the index or the
// caption targets end in refreshShownValue, so the display follows the state. A click runs show,
// which makes a blocker and one row per option; a row's click comes back through choose, while the
// blocker's click only hides. The list_ handle doubles as the open flag, so close has to reset it
// before show will build again.
void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts)
        options_.push_back({t, {}});
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<Option>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    refreshShownValue();
}

void Dropdown::clearOptions() {
    options_.clear();
    // Reset directly rather than through set, so listeners are not told.
    value_ = 0;
    refreshShownValue();
}

void Dropdown::setValue(int32_t value) {
    set(value, true);
}

void Dropdown::setValueWithoutNotify(int32_t value) {
    set(value, false);
}

void Dropdown::set(int32_t value, bool notify) {
    // With three options, 7 clamps to 2 and -1 to 0. With none, the max keeps last at 0 instead of
    // -1, since clamp needs its bounds in order.
    const int32_t last = std::max<int32_t>(static_cast<int32_t>(options_.size()) - 1, 0);
    const int32_t v = std::clamp(value, 0, last);
    if (v == value_) {
        refreshShownValue();
        return;
    }
    value_ = v;
    // The index is stored and shown before listeners run, so they read the new value.
    refreshShownValue();
    if (notify) onValueChanged_.invoke(value_);
}

void Dropdown::setCaptionText(Text* text) {
    caption_ = text;
    refreshShownValue();
}

void Dropdown::setCaptionImage(Image* image) {
    captionImage_ = image;
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    // With no options the index 0 is out of range too: the caption goes blank and the image is
    // disabled.
    const Option* option = value_ >= 0 && value_ < static_cast<int32_t>(options_.size())
                               ? &options_[static_cast<size_t>(value_)]
                               : nullptr;
    if (Text* caption = caption_.get()) caption->setText(option ? option->text : std::string{});
    if (Image* image = captionImage_.get()) {
        image->setSprite(option ? option->sprite : std::string{});
        image->setEnabled(option != nullptr && !option->sprite.empty());
    }
}

void Dropdown::onPointerClick(PointerEventData& /*data*/) {
    if (isInteractable()) show();
}

void Dropdown::show() {
    if (isExpanded() || !isInteractable()) return;
    Canvas* root = ensureRect(gameObject()).canvas();
    if (root != nullptr) root = root->rootCanvas();

    // The blocker covers the screen under the list, so a tap elsewhere closes it.
    if (root != nullptr) {
        GameObject* blocker = GameObject::create("Blocker", &root->transform());
        ensureRect(*blocker).stretchToParent();
        auto* canvas = blocker->addComponent<Canvas>();
        canvas->setOverrideSorting(true);
        canvas->setSortingOrder(kListSortingOrder - 1);
        // Hit testing reports only nodes with a graphic, so the blocker needs an image even with a
        // clear colour.
        blocker->addComponent<Image>()->setColor(Color::clear());
        blocker->addComponent<Button>()->onClick().addListener([self = Handle<Dropdown>(this)] {
            if (Dropdown* d = self.get()) d->hide();
        });
        blocker_ = blocker;
    }

    RectTransform& own = ensureRect(gameObject());
    const float rowHeight = own.rect().height > 0.0f ? own.rect().height : 40.0f;
    GameObject* list = GameObject::create("Dropdown List", &transform());
    RectTransform& listRect = ensureRect(*list);
    // Anchored along the drop-down's bottom edge with the pivot at its own top, the list hangs
    // below it: five rows of 40 make it 200 high.
    listRect.setAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    listRect.setPivot({0.5f, 1.0f});
    listRect.setSizeDelta({0.0f, rowHeight * static_cast<float>(options_.size())});
    listRect.setAnchoredPosition({0.0f, 0.0f});
    auto* listCanvas = list->addComponent<Canvas>();
    listCanvas->setOverrideSorting(true);
    listCanvas->setSortingOrder(kListSortingOrder);
    list->addComponent<Image>();
    const Text* caption = caption_.get();
    const float fontSize = caption != nullptr ? caption->fontSize() : 14.0f;
    for (size_t i = 0; i < options_.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        GameObject* item =
            GameObject::create("Item " + std::to_string(index) + ": " + options_[i].text, &list->transform());
        RectTransform& r = ensureRect(*item);
        r.setInsetAndSizeFromParentEdge(Edge::Top, rowHeight * static_cast<float>(index), rowHeight);
        // Only the horizontal anchors are spread; the vertical ones are read back and kept. A
        // width delta of 0 then means the list's full width.
        r.setAnchors({0.0f, r.anchorMin().y}, {1.0f, r.anchorMax().y});
        r.setSizeDelta({0.0f, rowHeight});
        item->addComponent<Image>()->setColor(index == value_ ? Color::fromRgba8(220, 220, 220)
                                                              : Color::white());
        item->addComponent<DropdownItem>(*this, index);
        GameObject* label = GameObject::create("Item Label", &item->transform());
        ensureRect(*label).stretchToParent();
        auto* text = label->addComponent<Text>(options_[i].text);
        text->setFontSize(fontSize);
        text->setAlignment(Alignment::MiddleLeft);
        // A tap on the text falls through to the row's image.
        text->setRaycastTarget(false);
    }
    list_ = list;
}

void Dropdown::hide() {
    close(true);
}

void Dropdown::close(bool deactivateNow) {
    // Destroyed at the end of the frame; deactivated now so later events of this frame miss them.
    for (Handle<GameObject>* part : {&list_, &blocker_}) {
        if (GameObject* object = part->get()) {
            if (deactivateNow) object->setActive(false);
            destroy(object);
        }
        // Resetting makes isExpanded false at once, though the object lives until the end of the
        // frame.
        part->reset();
    }
}

void Dropdown::choose(int32_t index) {
    // Closing first means value listeners find the list already closed.
    hide();
    setValue(index);
}

void Dropdown::onDisable() {
    Selectable::onDisable();
    close(false);
}

void Dropdown::onDestroy() {
    close(false);
}

void DropdownItem::onPointerClick(PointerEventData& /*data*/) {
    if (Dropdown* owner = owner_.get()) owner->choose(index_);
}

}  // namespace engine::ui
