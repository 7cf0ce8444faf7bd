// The hero celebration and its template.
#include "game/hero/PopupUnlockHero2.h"

#include <utility>

#include "engine/tasks/CompletionSource.h"
#include "game/hero/HeroModel.h"
#include "game/ui/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"

// Celebrates a list of heroes one by one, and lets a coroutine wait until the player is through.
// ShowAsync wraps Show with a completion source; Show keeps the list and the callback and displays
// the front hero, and each OK click moves on until the last one hides the popup. The callback runs
// from finish, which onDisable calls, so closing the popup in another way also releases the
// waiter.
engine::GameObject* PopupUnlockHero2::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupUnlockHero2", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupUnlockHero2>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 420.0f})->gameObject();
    popup->txtName = PopupBuilder::Label("TxtName", body, {0.0f, 20.0f}, {480.0f, 80.0f}, 40.0f);
    engine::ui::Button* ok = PopupBuilder::CaptionButton("BtnOk", body, {0.0f, -140.0f}, {240.0f, 84.0f},
                                                         engine::Color::fromRgba8(74, 168, 84));
    if (auto* caption = ok->gameObject().getComponentInChildren<engine::ui::Text>(true))
        caption->setText(LanguageUtils::GetLocalizeShort("ok", LanguageCategory::Default));
    // The click listener holds a handle, not the raw pointer, so a click after the component is
    // gone does nothing.
    engine::Handle<PopupUnlockHero2> self(popup);
    ok->onClick().addListener([self] {
        if (PopupUnlockHero2* live = self.get()) live->ClickOk();
    });
    root->setActive(false);
    return root;
}

engine::Task<bool> PopupUnlockHero2::ShowAsync(PopupType type, RecordList<DBPlayerHero> heros,
                                               float /*powerIncrease*/, float /*totalPower*/) {
    // False means nothing was shown: no heroes, or no popup instance. True comes only once the
    // callback has run.
    if (heros.empty()) co_return false;
    PopupUnlockHero2* popup = getInstance();
    if (popup == nullptr) co_return false;
    engine::CompletionSource<bool> done;
    popup->Show(
        type, [done]() mutable { done.setResult(true); }, std::move(heros));
    engine::Task<bool> wait = done.task();
    co_return co_await wait;
}

void PopupUnlockHero2::Show(PopupType popupType, std::function<void()> nextAction,
                            RecordList<DBPlayerHero> heros) {
    finish();  // a list still showing ends here: its waiter is not left hanging
    type = popupType;
    nextAction_ = std::move(nextAction);
    heroes_.assign(heros.begin(), heros.end());
    SingletonPopup::Show();
    showFront();
}

void PopupUnlockHero2::showFront() {
    engine::ui::Text* name = txtName.get();
    if (name == nullptr || heroes_.empty()) return;
    // The text falls back in steps: the model's name, else the raw name code, else empty text, as
    // for a null entry without a model.
    const std::shared_ptr<DBPlayerHero>& hero = heroes_.front();
    const std::optional<std::string> code = hero ? hero->hero_name_code : std::nullopt;
    std::shared_ptr<HeroModel> model = DBHelper::GetHeroByNameCode(code);
    name->setText(model ? model->m_Name : code.value_or(std::string()));
}

void PopupUnlockHero2::ClickOk() {
    // With three heroes, the first two clicks each drop the front one and the third hides the
    // popup.
    if (heroes_.size() > 1) {
        heroes_.pop_front();
        showFront();
        return;
    }
    Hide();  // finishes through onDisable
}

void PopupUnlockHero2::finish() {
    if (!nextAction_) return;
    // The callback is taken out and the member cleared before the call, so a callback that shows
    // or hides this popup again can't make it run twice.
    std::function<void()> next = std::move(nextAction_);
    nextAction_ = nullptr;
    next();
}

void PopupUnlockHero2::onDisable() {
    SingletonPopup::onDisable();
    finish();
}
