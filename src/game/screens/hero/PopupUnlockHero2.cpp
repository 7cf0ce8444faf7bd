// The hero celebration and its template.
#include "game/screens/hero/PopupUnlockHero2.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SimpleLog.h"
#include "game/core/UpCall.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroRoster.h"
#include "game/resources/LanguageUtils.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupCalls.h"
#include "game/ui/UiText.h"

namespace {

using engine::ui::ElementOptions;

// Celebrates new or evolved heroes one at a time and lets the caller wait for the end. This static
// object installs ShowAsync as the handler of PopupCalls::HeroesUnlocked, so other code can reach
// the popup through that call. Show stores the list in heroes_ and the follow-up in nextAction_,
// showFront presents the first entry, and ClickOk drops it or hides the popup after the last.
// Hiding leads through onDisable to finish, which runs the follow-up and so completes the task.
const UpCallInstall celebratesHeroes(PopupCalls::HeroesUnlocked, [](RecordList<DBPlayerHero> heroes) {
    return PopupUnlockHero2::ShowAsync(PopupUnlockHero2::PopupType::UnlockHero, std::move(heroes), 0.0f,
                                       0.0f);
});

}  // namespace

engine::GameObject* PopupUnlockHero2::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupUnlockHero2", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupUnlockHero2>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {540.0f, 760.0f})->gameObject();
    popup->txtLabel = PopupBuilder::Label("TxtLabel", body, {0.0f, 320.0f}, {500.0f, 60.0f}, 38.0f);
    popup->txtLabel->setColor(engine::Color::fromRgba8(255, 220, 90));
    engine::GameObject* preview = engine::ui::createElement(
        "PreviewHero", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 60.0f}, {300, 400}));
    popup->previewHero = preview;
    auto* figure = engine::ui::createElement("AnimHeroUI", preview, ElementOptions::stretch())
                       ->addComponent<AnimHeroUI>();
    figure->animHolder =
        engine::ui::createElement("Holder", &figure->gameObject(), ElementOptions::stretch());
    popup->animHeroUI = figure;
    // The reveal animation sits on the body and not on the preview, because showFront switches the
    // preview off until the animation's event.
    popup->anim = body->addComponent<SimpleAnim>();
    popup->txtHeroName = PopupBuilder::Label("TxtName", body, {0.0f, -190.0f}, {480.0f, 60.0f}, 40.0f);
    popup->txtHeroName->setColor(engine::Color::white());
    engine::GameObject* stars =
        engine::ui::createElement("Star", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -245.0f}, {200, 36}));
    auto* row = stars->addComponent<Star>();
    row->HIDE_INACTIVE_STAR = true;
    popup->star = row;
    engine::ui::Button* ok = PopupBuilder::CaptionButton("BtnOk", body, {0.0f, -320.0f}, {240.0f, 84.0f},
                                                         engine::Color::fromRgba8(74, 168, 84));
    ok->gameObject().addComponent<Utils::BackButton>();
    popup->lbButton = PopupBuilder::CaptionOf(ok);
    PopupBuilder::OnClick(ok, popup, &PopupUnlockHero2::ClickOk);
    root->setActive(false);
    return root;
}

engine::Task<bool> PopupUnlockHero2::ShowAsync(PopupType type, RecordList<DBPlayerHero> heros,
                                               float /*powerIncrease*/, float /*totalPower*/) {
    // Show returns on an empty list without keeping or running the action, so a task started with
    // one would never complete. The check here answers false instead.
    if (heros.empty()) {
        SimpleLog::Log("PopupUnlockHero2: no hero to show");
        co_return false;
    }
    PopupUnlockHero2* popup = getInstance();
    if (popup == nullptr) co_return false;
    engine::CompletionSource<bool> done;
    popup->Show(
        type, [done]() mutable { done.setResult(true); }, std::move(heros));
    // The result is true whenever the showing ends: by the last tap, by the popup being disabled
    // some other way, or by another Show taking over.
    engine::Task<bool> wait = done.task();
    co_return co_await wait;
}

void PopupUnlockHero2::Show(PopupType popupType, std::function<void()> nextAction,
                            std::shared_ptr<DBPlayerHero> hero) {
    // Wraps the hero in a list of one. A null hero still counts as an entry, passes the empty
    // check and is handled in showFront.
    Show(popupType, std::move(nextAction), RecordList<DBPlayerHero>{std::move(hero)});
}

void PopupUnlockHero2::Show(PopupType popupType, std::function<void()> nextAction,
                            RecordList<DBPlayerHero> heros) {
    if (heros.empty()) {
        SimpleLog::Log("PopupUnlockHero2: no hero to show");
        return;
    }
    finish();  // a list still showing ends here: its waiter is not left hanging
    SingletonPopup::Show();
    m_PopupType = popupType;
    // Any type other than EvolveHero gets the unlock wording. Both captions are set once here and
    // stay the same while the list is stepped through.
    const bool evolve = popupType == PopupType::EvolveHero;
    PopupBuilder::SetText(txtLabel, UiText::ToUpper(LanguageUtils::GetLocalizeString(
                                        evolve ? "evolve_success" : "unlock_hero",
                                        evolve ? "Evolve Hero" : "New Hero", LanguageCategory::Default)));
    PopupBuilder::SetText(lbButton,
                          UiText::ToUpper(LanguageUtils::GetLocalizeString(
                              evolve ? "OK" : "claim", evolve ? "OK" : "Claim", LanguageCategory::Default)));
    // Stored after the finish above, which would otherwise run the new action at once and lose the
    // old one.
    nextAction_ = std::move(nextAction);
    heroes_.assign(heros.begin(), heros.end());
    showFront();
}

void PopupUnlockHero2::showFront() {
    if (heroes_.empty()) return;
    const std::shared_ptr<DBPlayerHero>& hero = heroes_.front();
    const std::optional<std::string> code = hero ? hero->hero_name_code : std::nullopt;
    // The model is looked up from the player's record first and by name code second. If both fail,
    // the code itself is shown in capitals as the name, or an empty text when there is no code.
    std::shared_ptr<HeroModel> model = hero ? DBHelper::GetHeroFromPlayerHero(hero) : nullptr;
    if (!model) model = DBHelper::GetHeroByNameCode(code);
    const std::string nameCode = model ? model->m_NameCode : code.value_or(std::string());
    if (AnimHeroUI* figure = animHeroUI.get()) figure->ShowAnimHero(nameCode, true);
    PopupBuilder::SetText(txtHeroName, UiText::ToUpper(model ? model->m_Name : nameCode));
    // At least one star is shown: promotion 0 or a null hero gives 1, promotion 3 gives 3.
    if (Star* row = star.get()) row->ChangeStar(std::max(1, hero ? hero->promotion : 0));
    engine::GameObject* preview = previewHero.get();
    // The figure is loaded but kept hidden until the reveal animation raises its event. This
    // repeats for each hero in the list, and the handler is set before ShowAnim so that the event
    // finds it.
    if (preview != nullptr) preview->setActive(false);
    const engine::Handle<engine::GameObject> shown(preview);
    if (SimpleAnim* reveal = anim.get()) {
        reveal->OnAnimEvent = [shown] {
            if (engine::GameObject* live = shown.get()) live->setActive(true);
        };
        if (SoundConfig* sound = SoundConfig::getInstance()) sound->PlaySoundUnlockNewHero();
        reveal->ShowAnim();
    }
}

void PopupUnlockHero2::ClickOk() {
    // With three heroes the first two taps advance and the third hides the popup. The last entry
    // stays in heroes_ until the next Show replaces the list.
    if (heroes_.size() > 1) {
        heroes_.pop_front();
        showFront();
        return;
    }
    Hide();  // finishes through onDisable
}

void PopupUnlockHero2::finish() {
    if (!nextAction_) return;
    std::function<void()> next = std::move(nextAction_);
    // Cleared before the call because the action may show this popup again, and that Show calls
    // finish itself. The nested call then finds nothing to repeat, and a newly stored action is
    // not wiped afterwards.
    nextAction_ = nullptr;
    next();
}

void PopupUnlockHero2::onDisable() {
    SingletonPopup::onDisable();
    // Running it here covers every way of being disabled, not just the button. With no action
    // stored, finish does nothing.
    finish();
}
