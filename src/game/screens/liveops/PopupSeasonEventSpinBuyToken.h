// The token purchase dialog of the season event: a count of tokens for rubies, chosen with a slider and
// plus and minus buttons, up to what the rubies pay for and the configured limit.
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/SingletonPopup.h"

struct BaseRewardData;

class PopupSeasonEventSpinBuyToken : public SingletonPopup<PopupSeasonEventSpinBuyToken> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/SeasonEvent/PopupSeasonEventSpinBuyToken";
    static constexpr const char* kObjectName = "PopupSeasonEventSpinBuyToken";

    static PopupSeasonEventSpinBuyToken* getInstance();
    static engine::GameObject* BuildTemplate();

    void Show() override;
    void InitPopup();
    void UpdateUI();
    void OnClickAddToken();
    void OnClickSubToken();
    void OnSliderChange();
    void OnClickBuy();

    bool first_load = true;
    engine::Handle<engine::ui::Text> txtTitle, txtDesc, txtBuyCount, txtPrice;
    engine::Handle<engine::ui::Image> imgToken;
    engine::Handle<engine::ui::Slider> slider;
    engine::Handle<engine::ui::Image> imgBtnBuy;
    int32_t tokenPrice = 100;
    int32_t maxBuy = 1;
    int32_t currentBuyCount = 1;
    int32_t buy_limit = 100;

private:
    static engine::Task<void> ShowGrantTask(engine::Handle<PopupSeasonEventSpinBuyToken> self,
                                            std::shared_ptr<const BaseRewardData> data);
    bool buying_ = false;
};
