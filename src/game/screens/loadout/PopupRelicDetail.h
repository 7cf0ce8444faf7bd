// The relic detail popup: every relic of one class with its lock, equipped and selected markers, and the
// selected relic's name, class, level, description and owned effect, with enhance, equip and, at the level
// cap, the promotion price (shown only: no promotion exists). Enhance and equip go through the rules layer,
// then refresh the relic tab, the hero's stats and the home battle's relic skills.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/loadout/RelicUtils.h"
#include "game/screens/loadout/RelicItem.h"
#include "game/screens/loadout/UILoadoutRelic.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/SingletonPopup.h"

class PopupRelicDetail : public SingletonPopup<PopupRelicDetail> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Relic/PopupRelicDetail";
    // Items built with the popup; a class with more relics adds its own.
    static constexpr int32_t kListSize = 8;
    // Previous and next step over at most this many of the class's relics.
    static constexpr int32_t kCycleSize = 4;
    static PopupRelicDetail* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupRelicDetail", &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();

    engine::Handle<AnimShowUI> animShowUI;
    engine::Handle<UILoadoutRelic> uiLoadoutRelic;
    bool first_load = true;
    engine::Handle<engine::ui::Text> txtName, txtClass, txtLevel, txtDesc, txtOwnedEffect;
    engine::Handle<engine::ui::Text> txtEnhancePrice, txtPromotionPrice, txtPromotionMaterial,
        txtRelicMaterial;
    engine::Handle<engine::ui::Image> imgRelic, imgBtnEnhance, imgBtnPromotion, imgBtnEquip;
    RelicClass currentRelicClass = RelicClass::Mask;
    engine::Handle<RelicItem> currentRelicItem, currentEquippedRelicItem;
    std::vector<engine::Handle<RelicItem>> listRelicItem;
    RelicUpgradeStatus upgradeStatus;

    using SingletonPopup::Show;
    void Show(const RelicModel& relicModel);
    void InitPopup(RelicClass r_class, const std::string& namecode);
    void InitListRelicItem(RelicClass r_class);
    void SetListRelicItem(RelicClass r_class);
    void UpdateListRelic();
    void UpdateRelicItem(RelicItem* item);
    void SetSelectRelic(const std::string& namecode);
    void SetSelectRelic(RelicItem* item);
    void SetRelicDetail(const RelicModel& model);
    void UpdateUI();
    void CheckNoti();
    void UpdateUILoadout();
    void SetEquipRelic(RelicItem* item);

    void OnClickPrev();
    void OnClickNext();
    void OnClickItem(RelicItem* item);
    void OnClickEnhance();
    void OnClickEquip();
    // The hide animation, then the tab's slot dots and the hide 0.1 s of real time later.
    void Hide() override;
    void OnFinishHide();

    // The items that show a relic of the current class, in list order.
    int32_t ShownCount() const { return shownCount_; }

protected:
    void awake() override;

private:
    RelicItem* addItem();
    int32_t indexOf(const RelicItem* item) const;

    engine::Handle<engine::GameObject> itemHolder_, btnEnhance_, btnPromotion_, btnEquip_;
    int32_t shownCount_ = 0;
};
