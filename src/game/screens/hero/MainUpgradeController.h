// The home screen's gold stat upgrade panel: six stat rows in a fixed order (maxed rows last), the hero's
// power, and the tutorial hand that points at one row, with a sliding hand telling which way to scroll
// while that row is out of view. While the home screen holds the panel, the hero's stat events also set the
// battle hero's own combat numbers.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/records/HeroMainStat.h"
#include "game/screens/hero/MainUpgradeItem.h"
#include "game/tutorial/HandTutorial.h"

class MainUpgradeController : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/MainUpgradePanel";
    // The panel with its scroll view, row list, power box, tutorial hand, sliding hand and markers.
    static engine::GameObject* BuildTemplate();

    std::vector<HeroMainStat> listStatUpgrade;
    std::optional<engine::Template> mainUpgradeItem_Pref;  // MainUpgradeItem's when not set
    engine::Handle<engine::GameObject> upgradeHolder;
    engine::Handle<engine::ui::ScrollRect> scrollRect;
    std::vector<engine::Handle<MainUpgradeItem>> listUpgradeItems;

    engine::Handle<engine::ui::Text> txtPower;
    engine::Handle<engine::ui::RectTransform> powerHolder;

    engine::Handle<HandTutorial> HandTut;
    engine::Handle<engine::ui::Image> handSlide;
    engine::Handle<engine::GameObject> handSliedUpPos, handSlideDownPos;

    bool is_scrollTut = false;
    int32_t current_status = -2;
    engine::Handle<MainUpgradeItem> currentTutItem;
    engine::RoutineId IESlideTut = 0;

    void InitListUpgrade();
    void ClearListUpgrade();

    void ShowHandTut(MainUpgradeItem* item);
    void HideHandTut();
    void OnUpgradeMainStat(MainUpgradeItem* item);
    void CheckHandTutViewPos();
    void ShowSlideHandTut(bool is_up);
    void HideSlideHandTut();

    void OnHeroMainStatChanged(const IngameNotificationCenter::Values* data);
    void OnUIHeaderUpdate(const IngameNotificationCenter::Values* data);

    // Moves a row whose max marker shows to the end of the list (and of the holder).
    void MoveToEndIfMaxed(MainUpgradeItem* item);

protected:
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    engine::Task<void> DoLoopHandSlide(bool is_up);
    bool listening() const;

    engine::Handle<IngameNotificationCenter> bus_;
    IngameNotificationCenter::Observer headerObserver_, statObserver_;
};
