// A row of hero list items built from a given hero list; the items appear one after another, 0.1 s apart,
// and a tap on an item's avatar reaches the owner's onClickHero with that item's hero.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "game/screens/hero/ItemHero.h"

class HeroModel;

class PanelListHero : public engine::Component {
public:
    static constexpr float kItemDelay = 0.1f;

    bool SHOW_SELECTED = true;                      // not read
    std::optional<engine::Template> itemHero_Pref;  // ItemHero's template when not set
    std::vector<engine::Handle<ItemHero>> listHeroItem;
    std::vector<std::shared_ptr<HeroModel>> listHeroModel;
    std::vector<engine::Handle<ItemHero>> listSelectedHeroIndex;  // not used
    std::shared_ptr<HeroModel> leaderHero;                        // not set
    engine::Handle<engine::GameObject> heroHolder;
    std::function<void(std::shared_ptr<HeroModel>)> onClickHero;

    // The items are rebuilt for `list_hero_model`, in order; the k-th one appears k x 0.1 s later.
    void LoadAllHeroFromHeroModels(const std::vector<std::shared_ptr<HeroModel>>& list_hero_model);
    // Destroys every object under the holder and forgets the items.
    void ClearHeroItems();
    void OnSelectHero(const std::shared_ptr<HeroModel>&) {}
    void OnClickHero(const std::shared_ptr<HeroModel>& heroModel);
};
