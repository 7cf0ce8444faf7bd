// The quick patrol popup: the quick patrol level's reward, bought with stamina (or ruby when the stamina
// record's kind is 2) or an ad while chances are left. Removed on close.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/liveops/DBHelperPatrol.h"
#include "game/screens/widgets/GachaBoxItem.h"
#include "game/ui/SingletonPopup.h"

struct BaseRewardData;

class PopupQuickPatrol : public SingletonPopup<PopupQuickPatrol> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupQuickPatrol";
    static constexpr const char* kObjectName = "PopupQuickPatrol";
    static PopupQuickPatrol* getInstance();
    static engine::GameObject* BuildTemplate();

    // Reads the costs, shows the quick patrol level's reward and refreshes.
    void Show() override;
    void ClickClose();
    void ClickBtnStamina();
    void ClickBtnRuby();
    void ClickBtnAds();
    // Refreshes after a purchase of `kind`.
    void GetReward(QuickPatrolType kind);

    PatrolConfig m_PatrolData;
    engine::Handle<GachaBoxItem> m_GachaBoxItem;
    int32_t staminaCost = 10;
    int32_t rubyCost = 150;
    int32_t maxQuickPatrol = 3;
    engine::Handle<engine::ui::Text> txtTitle, txtDesc, txtStaminaCost, txtRubyCost,
        txtQuickPatrolTime_Stamina, txtQuickPatrolTime_Ruby, txtQuickPatrolTime_Ad;
    engine::Handle<engine::ui::Image> m_ImgReceive, m_ImgRubyReceive, m_ImgAdsReceive;
    engine::Color m_SpriteBtnActive = engine::Color::fromRgba8(74, 168, 84);
    engine::Color m_SpriteBtnInactive = engine::Color::fromRgba8(110, 110, 120);
    engine::Color m_SpriteBtnWatchActive = engine::Color::fromRgba8(230, 160, 40);
    engine::Color m_SpriteBtnAdsActive = engine::Color::fromRgba8(230, 160, 40);

private:
    void UpdateUI();
    // Shows the purchase's reward, refreshes and logs the click.
    engine::Task<void> granted(QuickPatrolType kind, std::shared_ptr<BaseRewardData> grant);
    void logClick(QuickPatrolType kind);
};
