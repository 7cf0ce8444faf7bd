// The research popup: the 24 nodes of the research tree with their levels and locks, and the selected node's
// detail panel with its bonus now and at the next level, the next level's time and price, and the research
// running on it. Researches are started, skipped for rubies and, once their time is up, completed here.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/castle/research/CastleResearchUtils.h"
#include "game/database/RecordList.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/ProgressRecords.h"
#include "game/screens/castle/ResearchItem.h"
#include "game/ui/SingletonPopup.h"

class PopupCastleResearch : public SingletonPopup<PopupCastleResearch> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Castle/Research/PopupCastleResearch";
    static constexpr int32_t kNodeCount = 24;
    static constexpr const char* kFirstNode = "ImprovedCooking";
    static constexpr float kToastSeconds = 2.0f;
    static constexpr float kRelayoutDelay = 0.05f;
    static constexpr double kTimerSeconds = 1.0;
    static PopupCastleResearch* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupCastleResearch", &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();

    bool first_load = true;
    int32_t selected_index = -1;
    int32_t enhance_price = 0;
    RecordList<DBResearch> dbResearch;
    std::shared_ptr<ResearchingPerk> currentResearching;
    ResearchMap research_map;
    ResearchRows list_research_row;

    std::vector<engine::Handle<ResearchItem>> listResearchItem;
    engine::Handle<ResearchItem> selectedResearchItem;
    engine::Handle<engine::ui::Text> txtResearchMaterial, txtResearchName, txtDetailOld, txtDetailNew,
        txtResearchTime, txtPrice, txtResearching, txtCurrentResearchTime, txtSkipPrice;
    engine::Handle<engine::ui::Image> imgBtnEnhance, imgBtnSkipResearch, imgBtnLocked;
    engine::Handle<engine::GameObject> btnMax, panelDetailNew, researchTime, researchingPanel, detailPanel,
        researchNameGroup;

    void Show() override;
    // Refreshes the castle hub, then hides.
    void Hide() override;
    void InitPopup();
    void InitResearchItems();
    void InitResearchMap();
    void UpdateAllResearchUnlock();
    void UpdateUI();
    // Clamped to the widgets; selecting the selected node again does nothing.
    void OnSelectResearch(int32_t index);
    void OnClickItem(ResearchItem* item);
    void UpdateUIResearchDetail();
    void OnClickEnhance();
    void OnClickSkipResearch();
    void DoCompleteCurrentResearch();
    void UpdateResearchingTime();
    // Redraws the widget and, once it is at its last level, re-reads the unlocks of the next tier.
    void UpdateResearchItem(ResearchItem* item);
    void UpdateResearchItem(int32_t index);
    void OnResearchComplete();

    ResearchItem* SelectedItem() const;
    // The widget bound to the node, or null.
    ResearchItem* ItemOf(const std::string& type) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    int32_t indexOf(const ResearchItem* item) const;
};
