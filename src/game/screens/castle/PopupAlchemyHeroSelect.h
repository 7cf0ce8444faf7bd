// The alchemy's hero picker: one entry per craftable hero with its frame, portrait, rarity, class fragment
// and the fragments it needs; entries pile up over the process's life and hide once their hero is owned.
// The select button stays grey until an entry is chosen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hero/HeroModel.h"
#include "game/ui/SingletonPopup.h"

class ItemHeroAlchemy : public engine::Component {
public:
    static constexpr float kWidth = 170.0f;
    static constexpr float kHeight = 230.0f;
    // A new entry under `parent`.
    static ItemHeroAlchemy* Create(engine::GameObject* parent);

    std::shared_ptr<HeroModel> heroModel;
    int32_t fragment_require = 0;
    engine::Handle<engine::ui::Image> imgHero, imgRarity, imgBg, iconFragment;
    engine::Handle<engine::ui::Text> txtHeroName, txtFragmentCount;
    engine::Handle<engine::GameObject> bgSelect, tickSelect;
    std::function<void(ItemHeroAlchemy*)> onClickItem;

    void SetHero(const std::shared_ptr<HeroModel>& hero);
    void SetSelect(bool b);
    void OnClickItem();
};

class PopupAlchemyHeroSelect : public SingletonPopup<PopupAlchemyHeroSelect> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Castle/Alchemy/PopupAlchemyHeroSelect";
    static PopupAlchemyHeroSelect* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupAlchemyHeroSelect", &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();

    bool first_load = true;
    engine::Handle<engine::GameObject> heroHolder;
    std::vector<engine::Handle<ItemHeroAlchemy>> listHeroItem;
    std::vector<std::shared_ptr<HeroModel>> listHeroModel;
    engine::Handle<ItemHeroAlchemy> selectedItem;
    engine::Handle<engine::ui::Image> imgBtnSelect;
    std::function<void(const std::shared_ptr<HeroModel>&)> onClickSelect;

    void Show(const std::vector<std::shared_ptr<HeroModel>>& heroes,
              std::function<void(const std::shared_ptr<HeroModel>&)> onSelectHero);
    void ClearListHero();
    // Entries for the heroes not listed yet (by name code), appended in order.
    void LoadListHero(const std::vector<std::shared_ptr<HeroModel>>& heroes);
    // Every entry unselected; an entry of an owned hero hidden for good.
    void UpdateListHero();
    void OnClickItem(ItemHeroAlchemy* item);
    void OnClickSelect();

private:
    // Shown only with what it lists.
    using SingletonPopup::Show;
};
