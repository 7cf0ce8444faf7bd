// The trait catalogue: a first collapsible row with the chance of each rank in a re-roll, then one
// collapsible row per stat listing every trait of that stat. Built once, at the first show; later shows only
// lay the rows out again, so they keep their open or closed state.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/HeroMainStat.h"
#include "game/screens/loadout/TraitItem.h"
#include "game/screens/widgets/TraitSummonRateDetailItem.h"
#include "game/ui/SingletonPopup.h"

class TraitCatalogueItem : public engine::Component {
public:
    static constexpr float kHeaderHeight = 72.0f;
    static TraitCatalogueItem* Create(const std::string& name, engine::GameObject* parent, HeroMainStat stat);

    HeroMainStat heroMainStat = HeroMainStat::ATK;
    engine::Handle<engine::ui::Text> txtType;
    engine::Handle<engine::GameObject> panelDetail;
    std::vector<engine::Handle<TraitItem>> listDetailItem;
    engine::Handle<engine::ui::Image> imgArrow;
    bool is_show_detail = false;
    std::function<void()> onClickDetail;

    void InitUI();
    void InitUI(HeroMainStat mainstat);
    void ShowDetail(bool is_show);
    void OnClickTab();
};

class TraitSummonRateItem : public engine::Component {
public:
    static TraitSummonRateItem* Create(const std::string& name, engine::GameObject* parent);

    engine::Handle<engine::GameObject> panelDetail;
    std::vector<engine::Handle<TraitSummonRateDetailItem>> listDetailItem;
    engine::Handle<engine::ui::Image> imgArrow;
    bool is_show_detail = false;
    std::function<void()> onClickDetail;

    // Closes the row and lists each configured rank weight as a share of their sum, unpadded.
    void InitUI();
    void ShowDetail(bool is_show);
    void OnClickTab();
};

class PopupTraitCatalogue : public SingletonPopup<PopupTraitCatalogue> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Trait/PopupTraitCatalogue";
    static PopupTraitCatalogue* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupTraitCatalogue", &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();
    // The stats of the template's rows, in their order.
    static const std::vector<HeroMainStat>& CatalogueStats();

    bool first_load = true;
    engine::Handle<TraitSummonRateItem> summonRateItem;
    std::vector<engine::Handle<TraitCatalogueItem>> listItem;
    engine::Handle<engine::GameObject> itemHolder;

    void Show() override;
    void InitPopup();
    void UpdateUI();
    void UpdateScrollView();
};
