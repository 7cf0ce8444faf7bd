// The piggy bank popup: the level's bank with its ruby range and how full it is, the rubies it holds now
// (counted up from what was last shown), the price, and while full the time left before it moves on unbought.
// A full bank is bought through the shop's purchase flow.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/database/records/ShopTables.h"
#include "game/liveops/DBHelperPiggyBank.h"
#include "game/services/TkGameLog.h"
#include "game/ui/CountingLabel.h"
#include "game/ui/SingletonPopup.h"

class PopupPiggyBank : public SingletonPopup<PopupPiggyBank> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupPiggyBank";
    static constexpr const char* kObjectName = "PopupPiggyBank";
    static constexpr const char* PIGGYBANK_POINT = "piggybank_point";
    static constexpr const char* PIGGYBANK_OLD_VALUE = "piggybank_old_value";
    static constexpr const char* kKeepTimeCall = "piggy_keep_time";
    static PopupPiggyBank* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::SkeletonGraphic> m_AnimPiggy;
    PiggyBankConfig m_PiggyBankConfig;
    int32_t m_PiggybankPoint = 0;
    int32_t m_OldPiggybankPoint = 0;
    int32_t m_Startpoint = 0;
    int32_t m_GoalPoint = 0;
    int32_t m_CurrentPoint = 0;
    int32_t m_OldPoint = 0;
    engine::Handle<engine::GameObject> m_GoalRuby;
    engine::Handle<engine::ui::Slider> progressBar;
    engine::Handle<engine::ui::Text> m_LbTitle, m_TxtStartPoint, m_TxtGoalPoint, m_TxtPrice, m_LbMsg,
        m_LbTimer;
    engine::Handle<CountingLabel> m_TxtCurrentPoint;
    engine::Handle<engine::GameObject> m_BubbleCurrentPoint;
    engine::Handle<engine::ui::Text> m_LbComplete;
    engine::Handle<engine::ui::Button> m_BtnBuy;
    engine::Handle<engine::ui::Image> m_ImgBtnBuy;
    const char* m_SpriteBtnActive = "Images/UI/btn_green";
    const char* m_SpriteBtnInactive = "Images/UI/btn_gray";
    // The shop's purchase helper (ShopHelper).
    engine::Handle<engine::Component> shopHelper;
    std::shared_ptr<DBShopItem> _shopItem;
    engine::TweenHandle progressBarTween;
    bool IS_FULL = false;
    // Whether the last showing came from the home screen's button.
    bool homeClick = false;
    engine::Handle<engine::GameObject> testerTools;

    using SingletonPopup::Show;
    void Show(bool home_click, bool reload);
    void ClickBuy();
    // Removes the popup, then the home screen checks the bank's button again.
    void ClickClose();
    void Hide() override { SingletonPopup::Hide(); }
    void Test_AddPiggyBankPoint();
    void Test_ResetPiggyBankPoint();
    void TweenProgressbar(int32_t max_point, bool reload);
    void ShowCurrentPoint(bool is_show);

private:
    // Each second while the popup is shown and the bank full: the time left, or the next level once over.
    void CheckKeepTime();
    AnalyticsParams bankParams() const;
};
