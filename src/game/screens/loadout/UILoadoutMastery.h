// The mastery tab of the loadout screen: the common and the promotion tree drawn as nodes by tier with lines
// to the nodes they require, the selected node's value now and after the next level, its level-up, the reset
// of the shown tree with a refund of its points, and the guide. Level-ups and resets change the player's data
// here and save it (no rule, no upload); the hero's stats follow.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/database/TableMapper.h"
#include "game/database/records/SkillTables.h"
#include "game/loadout/MasteryUtils.h"
#include "game/screens/loadout/MasteryItem.h"

// The frame of both trees: the two tree tabs and one scroll view per tree.
class MasteryMainPanel : public engine::Component {
public:
    engine::Handle<engine::Component> uiMastery;  // the owning tab
    engine::Handle<engine::ui::Text> txtCommon, txtPromotion;
    engine::Color colorTabDeactive, colorTabDeactiveBorder, colorCommon, colorCommonBorder, colorPromotion,
        colorPromotionBorder, colorPanelCommon, colorPanelPromotion;
    engine::Handle<engine::ui::Image> imgPanelBg, imgPanelBorder, imgCommonBg, imgCommonBorder,
        imgPromotionBg, imgPromotionBorder;
    engine::Handle<engine::GameObject> commonContent, promotionContent, commonHolder, promotionHolder,
        commonLineHolder, promotionLineHolder;
    engine::Handle<engine::ui::ScrollRect> scrollViewCommon, scrollViewPromotion;
    std::function<void()> onClickTabCommon, onClickTabPromotion;

    void OnClickCommon();
    void OnClickPromotion();
    void ShowTabCommon();
    void ShowTabPromotion();

protected:
    void awake() override;
};

class UILoadoutMastery : public engine::Component {
public:
    enum class MasteryTab : int32_t { common = 0, promotion = 1 };

    static constexpr float kNodeSpacing = 150.0f;
    static constexpr float kTierSpacing = 200.0f;
    static constexpr float kLineStepSeconds = 0.05f;
    static constexpr int32_t kDefaultResetPrice = 100;

    // The tab's panel, filling `parent` below `topInset` points of its top edge; hidden.
    static UILoadoutMastery* Create(engine::GameObject* parent, float topInset);
    // The tree text of a tab ("common", "promotion").
    static std::string TreeText(MasteryTab tab);

    RecordList<DBMastery> listDBMasteryCommon, listDBMasteryPromotion;
    MasteryTab currentTab = MasteryTab::common;
    engine::Handle<engine::GameObject> tabCommon, tabPromotion;  // each carries a notice icon
    engine::Handle<engine::ui::Text> txtTitle, txtReset, txtEnhance;
    engine::Handle<MasteryMainPanel> mainPanel;
    engine::Handle<engine::ui::Image> imgPoint, imgPointPrice;
    std::string imgCommonPoint, imgPromotionPoint;  // the point pictures of the two trees
    engine::Handle<engine::ui::Text> txtPoint;
    engine::Handle<engine::GameObject> commonContent, promotionContent;
    engine::Handle<engine::GameObject> masteryCommonHolder, masteryPromotionHolder;
    engine::Handle<engine::GameObject> masteryCommonLineHolder, masteryPromotionLineHolder;
    std::vector<engine::Handle<MasteryItem>> listMasteryCommonItem, listMasteryPromotionItem;
    std::string masteryItem_Pref = MasteryItem::kTemplatePath;
    std::string lineConsition_Pref = MasteryLineCondition::kTemplatePath;
    int32_t selected_index = -1;
    engine::Handle<MasteryItem> selectedMastery;
    engine::Handle<engine::ui::Text> txtDetailOld, txtDetailNew;
    engine::Handle<engine::GameObject> detailNew;
    engine::Handle<engine::ui::Button> btnEnhance;
    engine::Handle<engine::ui::Image> imgBtnEnhance;
    engine::Handle<engine::ui::Text> txtEnhancePrice;
    engine::Handle<engine::ui::Image> imgBtnReset;
    engine::Handle<engine::ui::Text> txtResetPrice;
    MasteryLevelUpStatus levelup_status;
    int32_t mastery_reset_price = kDefaultResetPrice;
    bool first_load = true;

    void InitPopup();
    void InitMasteryGraph();
    void InitMasteryCommon();
    void InitMasteryPromotion();
    void ShowTabCommon();
    void ShowTabPromotion();
    void ShowMastery(int32_t index);
    void UpdateUI();
    void CheckNoti();
    // Null when `index` is out of range.
    MasteryItem* GetMasteryItem(int32_t index, MasteryTab tab) const;
    // The tab's widgets of tier `group`; empty when there are none.
    std::vector<MasteryItem*> GetListMasteryItemByGroup(int32_t group, MasteryTab tab) const;
    void OnClickTabCommon();
    void OnClickTabPromotion();
    void OnClickItem(int32_t index);
    void OnClickEnhance();
    void OnClickReset();
    void OnClickOpenMasteryGuide();
    void UpdateItem(int32_t index);
    void ResetMasteryPoint();
    void UpdateAllItem();

    const RecordList<DBMastery>& ShownRows() const;
    const std::vector<engine::Handle<MasteryItem>>& ShownItems() const;

protected:
    void onEnable() override;

private:
    void initTree(MasteryTab tab);
    // The delayed step of widget `index`: its lines (and, for the promotion tree, its position).
    void placeLines(MasteryTab tab, int32_t index, engine::Vec2 position);
    void showPointIcons(const std::string& sprite);
    void afterChange();
};
