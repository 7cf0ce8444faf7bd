// The favour popup and its template.
#include "game/screens/ads/PopupFavour.h"

#include "engine/core/World.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameEvent.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"

using engine::Color;

// Wires the rows and the VIP strip to the popup's handles and returns the root inactive. The fixed
// texts are localized here, once, while the values in the rows and strip come from UpdateUI on
// each show.
engine::GameObject* PopupFavour::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupFavour", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupFavour>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 900.0f})->gameObject();
    popup->animShowUI = body->addComponent<AnimShowUI>();
    engine::ui::Text* title = PopupBuilder::Label("txtTitle", body, {0.0f, 410.0f}, {440.0f, 50.0f}, 32.0f);
    title->setText(LanguageUtils::GetLocalizeString("favour_title", "FAVOURS", LanguageCategory::Favour));
    title->setBold(true);
    title->setColor(Color::fromRgba8(236, 238, 246));
    popup->txtTitle = title;
    // The two arrays are read by the same index, so the order of one fixes the order of the other:
    // midas at 260, kratos at 70, hestia at -120, each 190 lower. A fourth row needs an entry in
    // both and a higher loop bound.
    const float rows[] = {260.0f, 70.0f, -120.0f};
    const FavourType types[] = {FavourType::midas, FavourType::kratos, FavourType::hestia};
    for (int i = 0; i < 3; ++i)
        popup->favourList.emplace_back(FavourItem::Build(types[i], body, rows[i]));

    engine::ui::Button* vip = PopupBuilder::CaptionButton("favourVip", body, {0.0f, -300.0f},
                                                          {560.0f, 110.0f}, Color::fromRgba8(120, 82, 180));
    // The button's own caption is blanked because the strip's labels are laid over it.
    PopupBuilder::CaptionOf(vip)->setText("");
    auto* strip = vip->gameObject().addComponent<FavourVipItem>();
    const auto stripLabel = [&](const char* name, float x, float width, float font) {
        engine::ui::Text* text =
            PopupBuilder::Label(name, &vip->gameObject(), {x, 0.0f}, {width, 50.0f}, font);
        text->setColor(Color::fromRgba8(255, 236, 160));
        return text;
    };
    strip->txtVipLevel = stripLabel("txtVipLevel", -190.0f, 160.0f, 30.0f);
    strip->txtVipLevel->setBold(true);
    stripLabel("TxtAtk", -55.0f, 70.0f, 20.0f)->setText("ATK");
    strip->txtAtkPercent = stripLabel("txtAtkPercent", 20.0f, 90.0f, 24.0f);
    stripLabel("TxtHp", 115.0f, 60.0f, 20.0f)->setText("HP");
    strip->txtHpPercent = stripLabel("txtHpPercent", 190.0f, 90.0f, 24.0f);
    PopupBuilder::OnClick(vip, strip, &FavourVipItem::OnClickOpenPopupVipAds);
    popup->favourVip = strip;
    // These are the same text objects the strip holds, not copies, so whatever the strip writes is
    // also seen through the popup's handles.
    popup->txtVipLevel = strip->txtVipLevel;
    popup->txtAtkPercent = strip->txtAtkPercent;
    popup->txtHpPercent = strip->txtHpPercent;
    engine::ui::Text* hint = PopupBuilder::Label("TxtVipHint", body, {0.0f, -385.0f}, {520.0f, 40.0f}, 18.0f);
    hint->setText(LanguageUtils::GetLocalizeString("vip_hint", "Every ad you watch raises your VIP level.",
                                                   LanguageCategory::Favour));
    hint->setColor(Color::fromRgba8(200, 204, 220));

    engine::ui::Button* close = PopupBuilder::CloseButton(body, {265.0f, 420.0f}, {56.0f, 56.0f});
    PopupBuilder::OnClick(close, popup, &PopupFavour::Hide);
    root->setActive(false);
    return root;
}

// The handlers hold a handle, since the bus is shared and does not belong to the popup. A watched
// ad touches just the VIP strip, while a finished buff refreshes the rows as well.
void PopupFavour::start() {
    const engine::Handle<PopupFavour> self(this);
    IngameNotificationCenter& bus = IngameNotificationCenter::DefaultCenter();
    adsWatched_ = bus.AddObserver(GameConstants::GameEvent::EVENT_UPDATE_ADS_WATCHED, [self](const auto*) {
        if (PopupFavour* live = self.get())
            if (FavourVipItem* strip = live->favourVip.get()) strip->UpdateUI();
    });
    buffEnded_ =
        bus.AddObserver(GameConstants::GameEvent::EVENT_ON_FINISH_DEBUFF_FAVOUR, [self](const auto*) {
            if (PopupFavour* live = self.get()) live->UpdateUI();
        });
}

// Each observer must be removed under the event name it was added with. When there is no current
// world, the bus is left alone.
void PopupFavour::onDestroy() {
    if (engine::World::current() == nullptr) return;
    IngameNotificationCenter& bus = IngameNotificationCenter::DefaultCenter();
    bus.RemoveObserver(GameConstants::GameEvent::EVENT_UPDATE_ADS_WATCHED, adsWatched_);
    bus.RemoveObserver(GameConstants::GameEvent::EVENT_ON_FINISH_DEBUFF_FAVOUR, buffEnded_);
}

// The counter goes up first, so a delayed hide from an earlier showing no longer matches. Rows are
// set up once, before their first refresh.
void PopupFavour::Show() {
    ++shows_;
    SingletonPopup::Show();
    if (AnimShowUI* anim = animShowUI.get()) anim->StartAnim(true);
    if (is_first) {
        SetupFavour();
        is_first = false;
    }
    UpdateUI();
}

void PopupFavour::SetupFavour() {
    for (const auto& row : favourList)
        if (FavourItem* live = row.get()) live->SetupUI();
}

void PopupFavour::UpdateUI() {
    for (const auto& row : favourList)
        if (FavourItem* live = row.get()) live->UpdateUI();
    if (FavourVipItem* strip = favourVip.get()) strip->UpdateUI();
}

// The popup stays open for the animation and closes only if no Show came in between. Hiding at
// count 1 and showing again within 0.1 s makes the count 2, so the delayed end sees 2 against 1
// and does nothing. Real time lets it finish even when game time is stopped.
void PopupFavour::Hide() {
    if (AnimShowUI* anim = animShowUI.get()) anim->AnimHide();
    const int32_t shown = shows_;
    callDelayed(0.1, engine::TimeKind::Real, [this, shown] {
        if (shows_ == shown) SingletonPopup::Hide();
    });
}
