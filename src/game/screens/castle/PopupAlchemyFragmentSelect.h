// The exchange tab's class picker: the four hero classes with the fragments held of each, one of them left
// out when asked; the select button stays grey until a class is chosen.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/HeroTables.h"
#include "game/ui/SingletonPopup.h"

class AlchemyFragmentSelectItem : public engine::Component {
public:
    static constexpr float kSize = 130.0f;

    // A new entry under `parent`.
    static AlchemyFragmentSelectItem* Create(engine::GameObject* parent);

    HeroClass hero_class = HeroClass::None;
    engine::Handle<engine::ui::Image> imgFragment;
    engine::Handle<engine::ui::Text> txtCount;
    engine::Handle<engine::GameObject> bgSelect, objTick;
    std::function<void(AlchemyFragmentSelectItem*)> onClickItem;

    // Keeps the class, shows its picture and count, unmarked.
    void SetFragment(HeroClass heroClass, int32_t count);
    void SetSelect(bool b);
    // Marks itself, then tells the picker.
    void OnClickItem();
};

class PopupAlchemyFragmentSelect : public SingletonPopup<PopupAlchemyFragmentSelect> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Castle/Alchemy/PopupAlchemyFragmentSelect";
    static PopupAlchemyFragmentSelect* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupAlchemyFragmentSelect", &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();

    bool first_load = true;
    std::vector<HeroClass> listFragmentType;
    engine::Handle<engine::GameObject> itemHolder;
    std::vector<engine::Handle<AlchemyFragmentSelectItem>> listItem;
    engine::Handle<AlchemyFragmentSelectItem> selectItem;
    HeroClass selected_class = HeroClass::None;
    engine::Handle<engine::ui::Image> imgBtnSelect;
    std::function<void(HeroClass)> onSelectFragment;

    // `unexcept_class` is left out (None leaves out nothing).
    void Show(std::function<void(HeroClass)> action, HeroClass unexcept_class);
    void InitPopup();
    void LoadFragment(HeroClass unexcept_class);
    void OnClickItem(AlchemyFragmentSelectItem* item);
    void OnClickSelect();

private:
    // Shown only with what it lists.
    using SingletonPopup::Show;
};
