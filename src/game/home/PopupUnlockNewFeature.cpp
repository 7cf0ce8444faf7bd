// The new-feature popup and its template.
#include "game/home/PopupUnlockNewFeature.h"

#include <optional>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/core/MyUtilsLayout.h"
#include "game/home/HomeNotices.h"
#include "game/home/SceneHome.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::ui::ElementOptions;
using F = GameFeature;

using engine::ui::setShown;

// The home button a feature's icon flies to; null for a feature without one.
engine::GameObject* homeButtonOf(SceneHome& home, GameFeature feature) {
    // Turns a button component's handle into the object it sits on, and gives null once the button
    // is gone, so callers need only one null check.
    const auto tab = [](const engine::Handle<ButtonBottomHome>& button) -> engine::GameObject* {
        ButtonBottomHome* live = button.get();
        return live != nullptr ? &live->gameObject() : nullptr;
    };
    // The notice buttons are looked up on the same object that carries the SceneHome. Without that
    // component every notice feature yields null, while the tab buttons still resolve.
    HomeNotices* notices = home.gameObject().getComponent<HomeNotices>();
    // Takes a pointer to the member rather than the handle itself, so `notices` is tested before
    // anything is read through it. Passing `notices->btnPatrol` from the switch would dereference
    // a null component.
    const auto notice =
        [notices](engine::Handle<engine::GameObject> HomeNotices::*field) -> engine::GameObject* {
        return notices != nullptr ? (notices->*field).get() : nullptr;
    };
    switch (feature) {
        // These three features share the shop tab's button, so their icons all fly to the same
        // place.
        case F::Shop:
        case F::SummonSkill:
        case F::SummonPet:
            return tab(home.m_BtnShop);
        case F::Loadout:
            return tab(home.m_BtnLoadout);
        case F::Patrol:
            return notice(&HomeNotices::btnPatrol);
        case F::BeginnerChallenge:
            return notice(&HomeNotices::btnBeginnerChallenge);
        case F::BattlePass:
            return notice(&HomeNotices::btnBattlePass);
        case F::DailyMission:
            return notice(&HomeNotices::btnQuest);
        case F::PiggyBank:
            return notice(&HomeNotices::btnPiggyBank);
        case F::GrowthFund:
            return notice(&HomeNotices::btnGrowthFund);
        case F::DailyEvent:
            return notice(&HomeNotices::btnDailyEvent);
        case F::AdRewards:
            return notice(&HomeNotices::btnAdRewads);
        case F::RemoveAds:
            return notice(&HomeNotices::btnRemoveAds);
        // Any feature not listed has no target. MoveIconFeature then leaves the icon where it is.
        default:
            return nullptr;
    }
}

}  // namespace

PopupUnlockNewFeature* PopupUnlockNewFeature::getInstance() {
    // The builder is handed over as a function and is not run here.
    return SingletonPopup::getInstance(kTemplatePath, "PopupUnlockNewFeature", &BuildTemplate);
}

engine::GameObject* PopupUnlockNewFeature::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupUnlockNewFeature", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupUnlockNewFeature>();
    engine::ui::Image* dim = PopupBuilder::Dimmer(root);
    // The whole screen takes the tap; the back key closes.
    auto* tap = dim->gameObject().addComponent<engine::ui::Button>();
    PopupBuilder::OnClick(tap, popup, &PopupUnlockNewFeature::OnClickTap);
    engine::GameObject* body = engine::ui::createElement(
        "Body", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 620.0f}));

    engine::ui::Text* title = PopupBuilder::Label("Title", body, {0.0f, 230.0f}, {520.0f, 60.0f}, 38.0f);
    title->setColor(engine::Color::fromRgba8(255, 222, 120));
    title->setOutline(engine::Color::black(), 2.0f);
    title->setText(LanguageUtils::GetLocalizeString("new_feature_unlocked", "NEW FEATURE UNLOCKED!",
                                                    LanguageCategory::Default));
    // This component and the one on the feature name are what Show collects into m_ListAnim and
    // OnUnlockFinish plays.
    title->gameObject().addComponent<AnimShowUI>();
    popup->m_Title = &title->gameObject();

    engine::GameObject* anim = engine::ui::createElement(
        "AnimUnlock", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 30.0f}, {300.0f, 300.0f}));
    auto* figure = anim->addComponent<engine::SkeletonGraphic>(kSkeleton);
    figure->setFigureSize({300.0f, 300.0f});
    popup->m_AnimUnlock = figure;

    engine::ui::Image* icon = engine::ui::createImage(
        "ImgIconFeature", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 30.0f}, {160.0f, 160.0f}));
    // The icon lies over the middle of the screen. Were it a raycast target, it would take the
    // taps meant for the dimmer.
    icon->setRaycastTarget(false);
    popup->m_ImgIconFeature = icon;

    engine::ui::Text* name =
        PopupBuilder::Label("LbFeatureName", body, {0.0f, -130.0f}, {520.0f, 56.0f}, 34.0f);
    name->setColor(engine::Color::fromRgba8(255, 255, 255));
    name->setOutline(engine::Color::black(), 2.0f);
    name->gameObject().addComponent<AnimShowUI>();
    popup->m_LbFeatureName = name;

    engine::ui::Text* hint =
        PopupBuilder::Label("LbTapToContinue", body, {0.0f, -250.0f}, {520.0f, 40.0f}, 24.0f);
    hint->setColor(engine::Color::fromRgba8(200, 200, 210));
    hint->setText(
        LanguageUtils::GetLocalizeString("tap_to_continue", "Tap to continue", LanguageCategory::Default));
    popup->m_LbTapToContinue = &hint->gameObject();

    // A tiny transparent button that carries the back-key handling. It is bound to Hide and not to
    // OnClickTap, so it closes the popup even while the unlock animation is playing.
    engine::ui::Button* close = PopupBuilder::CaptionButton("BtnClose", body, {0.0f, -300.0f}, {10.0f, 10.0f},
                                                            engine::Color::fromRgba8(0, 0, 0, 0));
    close->gameObject().addComponent<Utils::BackButton>();
    PopupBuilder::OnClick(close, popup, &PopupUnlockNewFeature::Hide);
    root->setActive(false);
    return root;
}

// Puts the popup in its locked state: captions hidden, icon grey, animation started. The feature
// is stored first because UpdateUI reads it, and both flags are cleared so that an earlier showing
// cannot let a tap through early.
void PopupUnlockNewFeature::Show(GameFeature feature) {
    m_GameFeature = feature;
    unlockFinished_ = false;
    moved_ = false;
    SingletonPopup::Show();
    UpdateUI();
    setShown(m_Title, false);
    if (engine::ui::Text* name = m_LbFeatureName.get()) name->gameObject().setActive(false);
    setShown(m_LbTapToContinue, false);
    if (engine::SkeletonGraphic* anim = m_AnimUnlock.get()) {
        anim->gameObject().setActive(true);
        // The callback holds a handle instead of `this`, because the popup can be closed before
        // the animation ends. The handle then gives null and nothing runs.
        const engine::Handle<PopupUnlockNewFeature> self(this);
        // Played once, not looped: its completion is what reveals the captions and lets taps work.
        engine::TrackEntry entry = anim->state().setAnimation(0, kUnlockAnimation, false);
        entry.onComplete([self](engine::TrackEntry done) {
            if (PopupUnlockNewFeature* popup = self.get()) popup->OnUnlockFinish(done);
        });
    }
    if (engine::ui::Image* icon = m_ImgIconFeature.get()) icon->setColor({0.5f, 0.5f, 0.5f, 1.0f});
    // Collected only while the list is empty, so showing again adds no duplicates. The `true`
    // includes inactive objects, which is needed because the title and the name were switched off
    // just above.
    if (m_ListAnim.empty())
        for (AnimShowUI* shown : gameObject().getComponentsInChildren<AnimShowUI>(true))
            m_ListAnim.emplace_back(shown);
    if (SoundConfig* sound = SoundConfig::getInstance()) sound->PlaySoundOpenShopChest();
}

void PopupUnlockNewFeature::UpdateUI() {
    PopupBuilder::SetText(m_LbFeatureName, GameFeaturesUtils::GetFeatureName(m_GameFeature));
    if (engine::ui::Image* icon = m_ImgIconFeature.get())
        icon->setSprite(GameFeaturesUtils::GetFeatureImage(m_GameFeature).value_or(std::string()));
}

// Ends the locked state: taps now count and the icon gets its full colours back. The title and
// name are activated before their show animations start.
void PopupUnlockNewFeature::OnUnlockFinish(engine::TrackEntry /*trackEntry*/) {
    unlockFinished_ = true;
    setShown(m_LbTapToContinue, true);
    if (engine::ui::Image* icon = m_ImgIconFeature.get()) icon->setColor(engine::Color::white());
    setShown(m_Title, true);
    if (engine::ui::Text* name = m_LbFeatureName.get()) name->gameObject().setActive(true);
    for (const engine::Handle<AnimShowUI>& anim : m_ListAnim)
        if (AnimShowUI* live = anim.get()) live->StartAnim(true);
}

void PopupUnlockNewFeature::MoveIconFeature() {
    setShown(m_Title, false);
    if (engine::ui::Text* name = m_LbFeatureName.get()) name->gameObject().setActive(false);
    setShown(m_LbTapToContinue, false);
    SceneHome* home = SceneHome::Instance();
    engine::ui::Image* icon = m_ImgIconFeature.get();
    // With no home scene, icon or target button the captions are already hidden and the icon stays
    // put; the next tap closes the popup.
    if (home == nullptr || icon == nullptr) return;
    engine::GameObject* button = homeButtonOf(*home, m_GameFeature);
    if (button == nullptr) return;
    engine::ui::RectTransform& from = engine::ui::ensureRect(icon->gameObject());
    const engine::ui::RectTransform& to = engine::ui::ensureRect(*button);
    const engine::Vec3 offset = MyUtils::GetTargetTransform(icon->transform(), button->transform());
    // The offset to the button is added to the icon's present position: from (0, 30), an offset of
    // (200, -500) gives a target of (200, -470).
    const engine::Vec2 target = from.anchoredPosition() + engine::Vec2{offset.x, offset.y};
    const engine::Handle<PopupUnlockNewFeature> self(this);
    engine::ui::DOAnchorPos(from, target, kMoveSeconds).setEase(engine::Ease::OutQuad).onComplete([self] {
        if (PopupUnlockNewFeature* popup = self.get()) popup->OnIconFeatureMoveFinish();
    });
    // Runs beside the move for the same time, so the icon reaches the button's size as it arrives.
    // Only the move reports completion.
    engine::ui::DOSizeDelta(from, to.size(), kMoveSeconds).setEase(engine::Ease::OutQuad);
}

void PopupUnlockNewFeature::Hide() {
    // The base is named explicitly, since a plain Hide() here would call this method again without
    // end.
    SingletonPopup::Hide();
    RemovePopup();
}

// Taps during the unlock animation do nothing, the first one after it sends the icon off, and the
// next one closes the popup, even if the icon is still flying.
void PopupUnlockNewFeature::OnClickTap() {
    if (!unlockFinished_) return;
    if (moved_) {
        Hide();
        return;
    }
    // Set before the move, so the next tap closes the popup even when MoveIconFeature returns
    // early.
    moved_ = true;
    MoveIconFeature();
}
