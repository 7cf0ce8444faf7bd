// The hero upgrade result and its template.
#include "game/screens/hero/PopupUpgradeHeroResult.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/UiBuilder.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/ResultPopupParts.h"
#include "game/ui/PopupBuilder.h"

namespace {

// Fills one popup with a hero's attack and health after an upgrade, the gains over the old values,
// and a skeleton animation that settles into an idle loop. getInstance returns the live popup or
// makes one from the template, and Show then recalculates both models, fills the texts, activates
// the object and starts the hint delay and the animations. The static handle behind instance() is
// shared by getInstance, awake and onDestroy to keep a single popup. Hide just deactivates it, so
// the same object, its gathered animations and its completion listener serve the next Show.
constexpr const char* kSkeleton = "HeroLevelUpResult";
// playLevelUp plays this once; the completion listener compares against it and appends "_idle" for
// the loop, so the skeleton needs both hero_levelup and hero_levelup_idle.
constexpr const char* kLevelUp = "hero_levelup";

// A gain of zero hides the label's whole object instead of showing "0". A later positive gain
// switches it on again, which matters because the popup is reused.
void showGain(const engine::Handle<engine::ui::Text>& label, double gain) {
    engine::ui::Text* text = label.get();
    if (text == nullptr) return;
    text->setText(PopupUpgradeHeroResult::FormatStat(gain));
    text->gameObject().setActive(gain > 0);
}

}  // namespace

engine::Handle<PopupUpgradeHeroResult>& PopupUpgradeHeroResult::instance() {
    static engine::Handle<PopupUpgradeHeroResult> live;
    return live;
}

// Unlike getInstance, this creates nothing: the result is null while no popup is live.
PopupUpgradeHeroResult* PopupUpgradeHeroResult::Instance() {
    return instance().get();
}

std::string PopupUpgradeHeroResult::FormatStat(double value) {
    std::string text = engine::formatFixed(value, 3);
    // Without this return a text that has no decimal point would lose real digits below: "100"
    // would become "1".
    if (text.find('.') == std::string::npos) return text;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    // 12.500 is trimmed to "12.5" by the loop alone, but 100.000 stops at "100." and needs its
    // point removed here.
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A tiny negative such as -0.0001 rounds to "-0.000" and trims to "-0", so the sign is dropped
    // here.
    return text == "-0" ? "0" : text;
}

// Builds the tree and points the popup's handles at the parts that Show fills later. The stat
// titles and the hint get their localised text here; fillTexts does not touch them.
engine::GameObject* PopupUpgradeHeroResult::BuildTemplate() {
    using engine::ui::ElementOptions;
    engine::GameObject* root = PopupBuilder::Root("PopupUpgradeHeroResult", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupUpgradeHeroResult>();
    engine::ui::Image* dimmer = PopupBuilder::Dimmer(root);
    engine::GameObject* effect =
        engine::ui::createElement("Anim", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 180.0f}, {1, 1}));
    effect->transform().setLocalScale({260.0f, 260.0f, 1.0f});
    auto* skeleton = effect->addComponent<engine::SkeletonGraphic>(kSkeleton);
    skeleton->setUseUnscaledTime(false);
    popup->m_Anim = skeleton;
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 520.0f})->gameObject();
    body->addComponent<AnimShowUI>();
    engine::GameObject* item = ItemHero::BuildTemplate();
    item->transform().setParent(&body->transform(), false);
    engine::ui::ensureRect(*item).setAnchoredPosition({0.0f, 150.0f});
    popup->m_ItemHero = item->getComponent<ItemHero>();
    popup->m_LbHeroName = PopupBuilder::Label("LbHeroName", body, {0.0f, 50.0f}, {480.0f, 50.0f}, 34.0f);
    PopupBuilder::Label("LbAttackTitle", body, {-150.0f, -30.0f}, {160.0f, 44.0f}, 26.0f)
        ->setText(LanguageUtils::GetLocalizeString("ATK", "ATK", LanguageCategory::Default));
    popup->m_LbAttack = PopupBuilder::Label("LbAttack", body, {20.0f, -30.0f}, {180.0f, 44.0f}, 28.0f);
    popup->m_LbAttackChange =
        PopupBuilder::Label("LbAttackChange", body, {180.0f, -30.0f}, {140.0f, 44.0f}, 26.0f);
    PopupBuilder::Label("LbHPTitle", body, {-150.0f, -90.0f}, {160.0f, 44.0f}, 26.0f)
        ->setText(LanguageUtils::GetLocalizeString("HP", "HP", LanguageCategory::Default));
    popup->m_LbHP = PopupBuilder::Label("LbHP", body, {20.0f, -90.0f}, {180.0f, 44.0f}, 28.0f);
    popup->m_LbHPChange = PopupBuilder::Label("LbHPChange", body, {180.0f, -90.0f}, {140.0f, 44.0f}, 26.0f);
    // Light letters over the dark body; the gains green.
    for (const char* name : {"LbHeroName", "LbAttackTitle", "LbAttack", "LbHPTitle", "LbHP"})
        if (engine::Transform* label = body->transform().find(name))
            if (auto* text = label->gameObject().getComponent<engine::ui::Text>())
                text->setColor(engine::Color::white());
    for (engine::ui::Text* gain : {popup->m_LbAttackChange.get(), popup->m_LbHPChange.get()})
        gain->setColor(engine::Color::fromRgba8(90, 230, 90));
    engine::ui::Text* hint =
        PopupBuilder::Label("LbTapToContinue", body, {0.0f, -210.0f}, {480.0f, 40.0f}, 24.0f);
    hint->setText(LanguageUtils::GetLocalizeShort("tap_to_continue", LanguageCategory::Default));
    hint->setColor(engine::Color::fromRgba8(220, 220, 220));
    popup->m_LbTapToContinue = &hint->gameObject();
    ResultPopupParts::CloseOnTap(*dimmer, *popup);
    // An instance stays hidden until Show activates it.
    root->setActive(false);
    return root;
}

PopupUpgradeHeroResult* PopupUpgradeHeroResult::getInstance() {
    if (PopupUpgradeHeroResult* live = instance().get()) return live;
    engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) return nullptr;
    resources->registerTemplateOnce(kTemplatePath, &BuildTemplate);
    engine::GameObject* object = resources->instantiate(kTemplatePath);
    if (object == nullptr) return nullptr;
    object->setName("PopupUpgradeHeroResult");
    auto* popup = object->getComponent<PopupUpgradeHeroResult>();
    // Stored here as well as in awake, so the next getInstance finds this popup whether or not
    // awake has run yet; awake then sees itself in the handle and does not destroy it.
    instance() = popup;
    engine::dontDestroyOnLoad(object);
    return popup;
}

// The first popup wins. A second one destroys itself and returns before it can replace the handle.
void PopupUpgradeHeroResult::awake() {
    if (instance() && instance().get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance() = this;
    engine::dontDestroyOnLoad(&gameObject());
}

void PopupUpgradeHeroResult::onDestroy() {
    // A duplicate destroyed by awake also comes through here, and must not clear the handle of the
    // popup that is still live.
    if (instance().get() == this) instance() = nullptr;
}

void PopupUpgradeHeroResult::Show(const std::shared_ptr<HeroModel>& curHero,
                                  const std::shared_ptr<HeroModel>& oldHero) {
    // With either model missing nothing changes: a hidden popup stays hidden and a visible one
    // keeps its hero.
    if (!curHero || !oldHero) return;
    // Both models are recalculated before fillTexts reads m_Dmg and m_HP, so the gains compare
    // fresh values on both sides.
    curHero->CalcStats();
    oldHero->CalcStats();
    m_CurHeroModel = curHero;
    m_OldHeroModel = oldHero;
    fillTexts();
    gameObject().setActive(true);
    ResultPopupParts::ShowHintLater(*this, m_LbTapToContinue.get(), 0.15);
    ResultPopupParts::GatherShowAnimsOnce(&gameObject(), animsGathered_, m_ListAnim);
    startAnims();
}

void PopupUpgradeHeroResult::fillTexts() {
    const HeroModel& now = *m_CurHeroModel;
    const HeroModel& before = *m_OldHeroModel;
    if (ItemHero* item = m_ItemHero.get()) item->SetHeroData(m_CurHeroModel);
    PopupBuilder::SetText(m_LbHeroName, now.m_Name);
    PopupBuilder::SetText(m_LbAttack, FormatStat(now.m_Dmg));
    // Damage going from 118.25 to 120.5 shows a gain of 2.25. A drop is clamped to zero, which
    // hides the label.
    showGain(m_LbAttackChange, std::max(0.0, now.m_Dmg - before.m_Dmg));
    // Both health values are truncated before the subtraction, so the gain matches the whole
    // number on screen: 1000.2 to 1050.9 shows 1050 and a gain of 50, not 50.7.
    const double hpNow = std::trunc(now.m_HP);
    PopupBuilder::SetText(m_LbHP, FormatStat(hpNow));
    showGain(m_LbHPChange, std::max(0.0, hpNow - std::trunc(before.m_HP)));
}

void PopupUpgradeHeroResult::startAnims() {
    ResultPopupParts::StartShowAnims(m_ListAnim);
    engine::SkeletonGraphic* skeleton = m_Anim.get();
    if (skeleton == nullptr) return;
    // Registered on the first run only, with -1 meaning not yet; otherwise every Show would add
    // another listener to the same skeleton.
    if (completeListener_ < 0) {
        const engine::Handle<PopupUpgradeHeroResult> self(this);
        completeListener_ = skeleton->state().onComplete([self](engine::TrackEntry entry) {
            PopupUpgradeHeroResult* live = self.get();
            engine::SkeletonGraphic* figure = live != nullptr ? live->m_Anim.get() : nullptr;
            // The idle loop also reports completions; the name check ignores them, so the loop is
            // not restarted on each pass.
            if (figure == nullptr || entry.animationName() != kLevelUp) return;
            figure->skeleton().setToSetupPose();
            figure->state().clearTracks();
            std::string idle = kLevelUp;
            idle += "_idle";
            figure->state().setAnimation(0, idle, true);
        });
    }
    playLevelUp();
}

void PopupUpgradeHeroResult::playLevelUp() {
    engine::SkeletonGraphic* skeleton = m_Anim.get();
    if (skeleton == nullptr) return;
    // A repeated Show may find the idle loop still on track 0, so pose and tracks are reset before
    // the one-shot animation starts.
    skeleton->skeleton().setToSetupPose();
    engine::AnimationState& state = skeleton->state();
    state.clearTracks();
    state.setEmptyAnimations(0.0f);
    state.setAnimation(0, kLevelUp, false);
}

void PopupUpgradeHeroResult::Hide() {
    gameObject().setActive(false);
}
