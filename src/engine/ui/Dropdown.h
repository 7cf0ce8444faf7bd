// A drop-down: shows the chosen option in its caption; a tap opens a list of the options above everything
// (with a full-screen blocker that closes it), and choosing one sets the value and closes the list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct Option {
        std::string text;
        std::string sprite;  // resource path; empty for none
    };

    // Sorting order of the open list (the blocker sits one below).
    static constexpr int32_t kListSortingOrder = 30000;

    const std::vector<Option>& options() const { return options_; }
    void addOptions(const std::vector<std::string>& texts);
    void addOptions(const std::vector<Option>& options);
    void clearOptions();

    // The chosen option's index (0 when there are none).
    int32_t value() const { return value_; }
    // Clamped to the options; listeners hear of real changes only.
    void setValue(int32_t value);
    void setValueWithoutNotify(int32_t value);
    UiEvent<int32_t>& onValueChanged() { return onValueChanged_; }

    Text* captionText() const { return caption_.get(); }
    void setCaptionText(Text* text);
    Image* captionImage() const { return captionImage_.get(); }
    void setCaptionImage(Image* image);
    // Shows the chosen option in the caption.
    void refreshShownValue();

    // Opens and closes the list. The open list's items are named "Item <index>: <text>".
    void show();
    void hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    GameObject* listObject() const { return list_.get(); }

    void onPointerClick(PointerEventData& data) override;

protected:
    void onDisable() override;
    void onDestroy() override;

private:
    friend class DropdownItem;
    void set(int32_t value, bool notify);
    void choose(int32_t index);
    void close(bool deactivateNow);

    std::vector<Option> options_;
    int32_t value_ = 0;
    Handle<Text> caption_;
    Handle<Image> captionImage_;
    Handle<GameObject> list_;
    Handle<GameObject> blocker_;
    UiEvent<int32_t> onValueChanged_;
};

// One entry of an open drop-down list. It takes the press itself, so the drop-down above it does not.
class DropdownItem : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    DropdownItem(Dropdown& owner, int32_t index) : owner_(&owner), index_(index) {}
    int32_t index() const { return index_; }
    void onPointerDown(PointerEventData& /*data*/) override {}
    void onPointerClick(PointerEventData& data) override;

private:
    Handle<Dropdown> owner_;
    int32_t index_;
};

}  // namespace engine::ui
