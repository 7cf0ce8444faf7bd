// The VIP popup and its template.
#include "game/screens/ads/PopupVipAds.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/UiBuilder.h"
#include "game/database/DBHelperFavour.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ProgressSlider.h"

using engine::Color;

// Shows how far the player's count of watched ads has come towards the next VIP goal, and the
// bonuses of the current level. Show starts the opening animation and has SetupPopup read the game
// data afresh, so the values are as of that showing. Hide animates first and closes a moment
// later. shows_ links the two: it numbers the showings, so that a delayed close can tell whether
// its own is still current.
engine::GameObject* PopupVipAds::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupVipAds", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupVipAds>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 460.0f})->gameObject();
    popup->animShowUI = body->addComponent<AnimShowUI>();
    engine::ui::Text* title = PopupBuilder::Label("TxtTitle", body, {0.0f, 180.0f}, {400.0f, 50.0f}, 32.0f);
    title->setText(LanguageUtils::GetLocalizeString("vip_title", "VIP", LanguageCategory::Favour));
    title->setBold(true);
    // Gives the text lines a common size and colour; the level line is recoloured afterwards, so
    // its own colour must be set after this call.
    const auto line = [&](const char* name, float y, float font) {
        engine::ui::Text* text = PopupBuilder::Label(name, body, {0.0f, y}, {440.0f, 44.0f}, font);
        text->setColor(Color::fromRgba8(236, 238, 246));
        return text;
    };
    title->setColor(Color::fromRgba8(236, 238, 246));
    popup->txtVipLevel = line("txtVipLevel", 100.0f, 34.0f);
    popup->txtVipLevel->setColor(Color::fromRgba8(255, 214, 90));
    popup->txtVipLevel->setBold(true);
    popup->txtAtkPercent = line("txtAtkPercent", 40.0f, 24.0f);
    popup->txtHpPercent = line("txtHpPercent", 0.0f, 24.0f);
    const ProgressSlider bar =
        ProgressSlider::Build("sliderProgressBar", body, {0.0f, -80.0f}, {400.0f, 30.0f},
                              Color::fromRgba8(30, 34, 50), Color::fromRgba8(168, 84, 224));
    popup->sliderProgressBar = bar.slider;
    popup->txtProgress =
        PopupBuilder::Label("txtProgress", &bar.back->gameObject(), {0.0f, 0.0f}, {400.0f, 30.0f}, 20.0f);
    popup->txtProgress->setColor(Color::fromRgba8(236, 238, 246));
    engine::ui::Text* hint = line("TxtHint", -140.0f, 18.0f);
    hint->setText(LanguageUtils::GetLocalizeString("vip_ads_hint", "Ads watched towards the next VIP level",
                                                   LanguageCategory::Favour));
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {225.0f, 195.0f}, {56.0f, 56.0f});
    PopupBuilder::OnClick(close, popup, &PopupVipAds::Hide);
    root->setActive(false);
    return root;
}

void PopupVipAds::Show() {
    ++shows_;
    SingletonPopup::Show();
    if (AnimShowUI* anim = animShowUI.get()) anim->StartAnim(true);
    SetupPopup();
}

// Missing game data counts as 0 ads, and a count with no VIP row gives level 0, goal 0 and default
// bonuses, so the texts are filled either way.
void PopupVipAds::SetupPopup() {
    const auto gameData = DBHelper::GetGameData();
    const int32_t watched = gameData && gameData->data ? gameData->data->ad_watched : 0;
    const auto row = DBHelper::GetVipFavourByAdsCount(watched);
    const FavourStatEffect effect = row && row->value ? *row->value : FavourStatEffect{};
    const int32_t goal = row ? row->goal : 0;
    PopupBuilder::SetText(txtVipLevel, fmt::format("VIP {}", row ? row->level : 0));
    PopupBuilder::SetText(txtProgress, fmt::format("{}/{}", watched, goal));
    // Bonuses are stored as fractions and shown as percentages without trailing zeros: 0.125 gives
    // "+12.5%".
    PopupBuilder::SetText(txtAtkPercent, fmt::format("+{:g}%", effect.ATK * 100.0));
    PopupBuilder::SetText(txtHpPercent, fmt::format("+{:g}%", effect.HP * 100.0));
    // The cast to float keeps the division from being cut to 0: 30 ads of 50 fill 0.6 of the bar.
    // A count past the goal, such as 60 of 50, or a goal of 0 fills it completely; the zero test
    // also prevents a division by zero.
    if (engine::ui::Slider* bar = sliderProgressBar.get())
        bar->setValue(goal >= watched && goal > 0 ? static_cast<float>(watched) / static_cast<float>(goal)
                                                  : 1.0f);
}

// The timer remembers the showing it belongs to. If showing 3 is hidden and Show runs within the
// 0.1 s, shows_ is 4 when the timer fires and the popup stays open. The base class's Hide is named
// explicitly, since a plain Hide would start the animation and another timer.
void PopupVipAds::Hide() {
    if (AnimShowUI* anim = animShowUI.get()) anim->AnimHide();
    const int32_t shown = shows_;
    callDelayed(0.1, engine::TimeKind::Real, [this, shown] {
        if (shows_ == shown) SingletonPopup::Hide();
    });
}
