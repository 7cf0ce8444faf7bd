// The challenge dungeon's bonus wheel.
#include "game/screens/modes/dungeons/PopupChallengeBalrogSpin.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/tasks/Task.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/TkAdUtils.h"
#include "game/battle/modes/PanelCoverChallengeBalrog.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/InGameBase.h"
#include "game/gear/GlovesUtils.h"
#include "game/screens/modes/dungeons/ChallengeBalrogTexts.h"
#include "game/screens/modes/dungeons/DungeonEntryLayout.h"
#include "game/screens/modes/dungeons/PopupChallengeBalrogGloveBonus.h"
#include "game/ui/PopupBuilder.h"

using engine::Color;
using engine::ui::ElementOptions;

namespace {

// Installed as the battle's call for the wheel. False means the wheel couldn't be obtained; true
// means Show ran, even if it found nothing to offer and closed again at once.
const UpCallInstall spinShows(FightCalls::ChallengeSpinShows, [](int32_t gloveLevel, int32_t wave) {
    PopupChallengeBalrogSpin* wheel = PopupChallengeBalrogSpin::getInstance();
    if (wheel == nullptr) return false;
    wheel->Show(gloveLevel, wave);
    return true;
});

// Lifts the pause that holds the fight under the wheel; without a battle root it does nothing.
void resumeFight() {
    if (InGameBase* root = InGameBase::instance.get()) root->DoPause(false);
}

using engine::ui::setShown;

// A marker while an ad is shown, cleared however the wait ends.
struct SpinAdMark {
    explicit SpinAdMark(std::shared_ptr<bool> flag) : flag_(std::move(flag)) { *flag_ = true; }
    ~SpinAdMark() { *flag_ = false; }
    SpinAdMark(const SpinAdMark&) = delete;
    SpinAdMark& operator=(const SpinAdMark&) = delete;

private:
    // Shared with the popup, so clearing the flag stays valid even if the popup is destroyed while
    // the ad is still pending.
    std::shared_ptr<bool> flag_;
};

}  // namespace

void ChallengeBalrogSpinRewardItem::SetBonus(const GloveBonusModel& bonus) {
    PopupBuilder::SetText(txtReward, GlovesUtils::GetGloveBonusDesc(bonus));
}

void ChallengeBalrogSpinRewardItem::Clear() {
    PopupBuilder::SetText(txtReward, std::string());
}

PopupChallengeBalrogSpin* PopupChallengeBalrogSpin::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupChallengeBalrogSpin", &BuildTemplate);
}

// Builds the wheel, its slots and its buttons once, keeping handles to what later changes. The
// number of slots comes from the layout data, and the root is returned inactive.
engine::GameObject* PopupChallengeBalrogSpin::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupChallengeBalrogSpin", PopupOrder::FullScreen);
    auto* popup = root->addComponent<PopupChallengeBalrogSpin>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 900.0f})->gameObject();
    DungeonEntryLayout::WhiteLabel("TxtTitle", body, {0.0f, 405.0f}, {440.0f, 56.0f}, 36.0f)
        ->setText(ChallengeBalrogTexts::Get("challenge_balrog_wheel", "Glove Bonus"));
    popup->progress =
        ChallengeBalrogProgress::Build(body, {0.0f, 330.0f}, 520.0f, ChallengeBalrogLayout::WaveMarkers());

    engine::GameObject* wheel = engine::ui::createElement(
        "Wheel", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 20.0f}, {520.0f, 520.0f}));
    auto* skeleton = wheel->addComponent<engine::SkeletonGraphic>(kSkeleton);
    // The wheel is up while the fight is held, so its animation must not depend on the scaled game
    // clock.
    skeleton->setUseUnscaledTime(true);
    popup->animSpin = skeleton;
    const int32_t slots = ChallengeBalrogLayout::WheelSlots();
    // The slots share 480 units of the wheel's 520 height. With 6 slots each row is 80 high, the
    // first centre lies at 240 - 40 = 200 and the last at 240 - 440 = -200.
    const float rowHeight = 480.0f / static_cast<float>(slots);
    for (int32_t i = 0; i < slots; ++i) {
        const float y = 240.0f - rowHeight * (static_cast<float>(i) + 0.5f);
        engine::ui::Image* slot =
            engine::ui::createImage("Slot" + std::to_string(i + 1), wheel,
                                    ElementOptions::at({0.5f, 0.5f}, {0.0f, y}, {500.0f, rowHeight - 8.0f}),
                                    PopupBuilder::kBoxSprite);
        slot->setColor(i % 2 == 0 ? Color::fromRgba8(96, 60, 52) : Color::fromRgba8(120, 76, 60));
        auto* item = slot->gameObject().addComponent<ChallengeBalrogSpinRewardItem>();
        engine::ui::Text* text = DungeonEntryLayout::WhiteLabel("txtReward", &slot->gameObject(), {},
                                                                {480.0f, rowHeight - 12.0f}, 30.0f);
        text->setRichText(true);
        item->txtReward = text;
        // The order matters: entry i shows bonus i of the drawn list, and DoAnimSpin plays the
        // animation numbered i + 1 for it.
        popup->listSpinReward.emplace_back(item);
    }

    engine::GameObject* buttons = engine::ui::createElement(
        "BtnHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -340.0f}, {560.0f, 90.0f}));
    popup->btnHolder = buttons;
    // Returns the button's image rather than the button, because the show and hide calls work on
    // the image handles.
    const auto button = [&](const char* name, float x, const char* sprite, const std::string& caption,
                            void (PopupChallengeBalrogSpin::*method)()) {
        engine::ui::Button* made =
            DungeonEntryLayout::SpriteButton(name, buttons, {x, 0.0f}, {230.0f, 80.0f}, sprite, caption);
        PopupBuilder::OnClick(made, popup, method);
        return made->gameObject().getComponent<engine::ui::Image>();
    };
    popup->imgBtnSpin = button("BtnSpin", -130.0f, "Images/UI/btn_green",
                               ChallengeBalrogTexts::Get("challenge_balrog_spin", "Spin"),
                               &PopupChallengeBalrogSpin::OnClickSpin);
    popup->imgBtnAds = button("BtnAds", -130.0f, "Images/UI/btn_yellow",
                              ChallengeBalrogTexts::Get("challenge_balrog_spin_ads", "Spin again"),
                              &PopupChallengeBalrogSpin::OnClickWatchAd);
    // The ad spin takes the free spin's place once that is used (UpdateButton shows one of them).
    setShown(popup->imgBtnAds, false);
    popup->imgBtnOK = button("BtnOK", 130.0f, "Images/UI/btn_green",
                             LanguageUtils::GetLocalizeString("ok", "OK", LanguageCategory::Default),
                             &PopupChallengeBalrogSpin::OnClickOK);
    root->setActive(false);
    return root;
}

// Starts a fresh round: clears the last choice, refills both spin counts, draws new bonuses and
// shows the buttons. The state must be reset before UpdateButton, which reads it.
void PopupChallengeBalrogSpin::Show(int32_t gloveLevel, int32_t wave) {
    SingletonPopup::Show();
    if (PopupChallengeBalrogGloveBonus* list = PopupChallengeBalrogGloveBonus::Instance();
        list != nullptr && list->gameObject().activeSelf())
        list->Hide();
    // Hide leaves the last choice in place, so without this reset OK would be offered before the
    // first spin. A spinning flag left on would block every button.
    selectedGloveBonus.reset();
    IS_SPINNING = false;
    if (engine::GameObject* holder = btnHolder.get()) holder->setActive(true);
    if (engine::SkeletonGraphic* skeleton = animSpin.get()) {
        // Also drops the previous spin from track 1, so only the appearance and the looping light
        // on track 0 play.
        skeleton->state().clearTracks();
        skeleton->state().setAnimation(0, "appear", false);
        skeleton->state().addAnimation(0, "light_start", true, 0.0f);
    }
    cur_free_spin = max_free_spin;
    cur_ads_spin = max_ads_spin;
    setShown(imgBtnOK, false);
    InGameBase* root = InGameBase::instance.get();
    m_BattleController = root != nullptr ? root->GetBattleController() : nullptr;
    // The pool is built on the first showing and kept for later ones, so gloveLevel is read only
    // then. A level of 0 takes the layout's own level, while 40 is used as given.
    if (first_load) {
        first_load = false;
        level = gloveLevel > 0 ? gloveLevel : ChallengeBalrogLayout::WheelGloveLevel();
        listGloveBonus = GlovesUtils::GetAllGloveBonusModelByLevel(level);
    }
    if (ChallengeBalrogProgress* bar = progress.get()) bar->SetUI(wave, true);
    ReloadReward();
    if (listSelectedGloveBonus.empty()) {
        // Nothing to offer: the fight goes on without a bonus.
        engine::log::warn("PopupChallengeBalrogSpin: no glove bonus to offer before wave {}", wave);
        resumeFight();
        // The base Hide is called directly because this class's own Hide refuses to close while no
        // bonus is chosen. The fight has already been resumed above.
        SingletonPopup::Hide();
        return;
    }
    UpdateButton();
}

// Draws without replacement from a copy of the pool, so no pool entry fills two slots and
// listGloveBonus stays whole for the next showing. With 8 slots and a pool of 5, five are filled
// and three cleared.
void PopupChallengeBalrogSpin::ReloadReward() {
    std::vector<GloveBonusModel> remaining = listGloveBonus;
    listSelectedGloveBonus.clear();
    // The same random source also picks the landing slot in DoSpin, so adding or reordering draws
    // here changes the later results.
    engine::Random& draws = BattleController::FightDraws();
    while (listSelectedGloveBonus.size() < listSpinReward.size() && !remaining.empty()) {
        const auto index = static_cast<size_t>(draws.Range(0, static_cast<int32_t>(remaining.size())));
        listSelectedGloveBonus.push_back(remaining[index]);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
    }
    for (size_t i = 0; i < listSpinReward.size(); ++i)
        if (ChallengeBalrogSpinRewardItem* item = listSpinReward[i].get()) {
            if (i < listSelectedGloveBonus.size())
                item->SetBonus(listSelectedGloveBonus[i]);
            else
                item->Clear();
        }
}

void PopupChallengeBalrogSpin::OnClickSpin() {
    // The count is spent before the spin starts, and the spinning flag stops a second tap from
    // spending another.
    if (IS_SPINNING || cur_free_spin <= 0 || listSelectedGloveBonus.empty()) return;
    --cur_free_spin;
    DoSpin();
}

void PopupChallengeBalrogSpin::OnClickWatchAd() {
    // The ad spin is open only after the free spin is used. The pending flag covers the wait for
    // the ad, when IS_SPINNING is still false.
    if (IS_SPINNING || *adPending_ || cur_ads_spin <= 0 || cur_free_spin > 0) return;
    engine::spawn(ClickAds(), aliveCheck());
}

// Waits for the ad and then spins. The ad spin is spent only after a completed watch, so a
// cancelled ad leaves it available for another try.
engine::Task<void> PopupChallengeBalrogSpin::ClickAds() {
    // Raised before the ad is requested and lowered on each way out, including the early return
    // below.
    const SpinAdMark pending(adPending_);
    // The popup may be destroyed during the wait, so after it the code goes through this handle
    // instead of the members directly.
    const engine::Handle<PopupChallengeBalrogSpin> self(this);
    engine::Task<bool> ad = TkAdUtils::ShowAdsAsync(kAdPlacement);
    const bool watched = co_await std::move(ad);
    PopupChallengeBalrogSpin* live = self.get();
    // The count is checked again because the wheel's state can change while the ad is up.
    if (!watched || live == nullptr || live->cur_ads_spin <= 0) co_return;
    --live->cur_ads_spin;
    live->DoSpin();
}

// Picks the result first and then plays the animation that matches it. Callers have already spent
// the spin; a repeated spin replaces the earlier bonus rather than adding to it.
void PopupChallengeBalrogSpin::DoSpin() {
    if (listSelectedGloveBonus.empty()) return;
    // Must be set before DoAnimSpin, which may call OnEndSpin straight away when there is nothing
    // to play. Set afterwards, the flag would stay on and lock the wheel.
    IS_SPINNING = true;
    // Hides all the buttons for the length of the spin; UpdateButton brings the holder back.
    if (engine::GameObject* holder = btnHolder.get()) holder->setActive(false);
    // A spin lands only on a filled slot.
    const int32_t index =
        BattleController::FightDraws().Range(0, static_cast<int32_t>(listSelectedGloveBonus.size()));
    selectedGloveBonus = listSelectedGloveBonus[static_cast<size_t>(index)];
    DoAnimSpin(index);
}

// Plays the landing for the zero-based slot index. A missing skeleton or animation ends the spin
// at once, so the player still gets the chosen bonus and the buttons.
void PopupChallengeBalrogSpin::DoAnimSpin(int32_t index) {
    engine::SkeletonGraphic* skeleton = animSpin.get();
    if (skeleton == nullptr) {
        OnEndSpin();
        return;
    }
    skeleton->state().clearTracks();
    // Animation names count from one, so index 0 plays "spin_1" and index 4 plays "spin_5".
    engine::TrackEntry spin = skeleton->state().setAnimation(1, "spin_" + std::to_string(index + 1), false);
    if (!spin.valid()) {
        OnEndSpin();
        return;
    }
    const engine::Handle<PopupChallengeBalrogSpin> self(this);
    // The handle covers a destroyed popup, and the flag covers one closed by Discard, where a late
    // completion must not bring the buttons back.
    spin.onComplete([self](engine::TrackEntry) {
        if (PopupChallengeBalrogSpin* live = self.get(); live != nullptr && live->IS_SPINNING)
            live->OnEndSpin();
    });
    skeleton->state().addAnimation(0, "light_end", true, 0.0f);
}

void PopupChallengeBalrogSpin::OnEndSpin() {
    IS_SPINNING = false;
    UpdateButton();
}

// Shows at most one spin button, with the free spin first, and OK only once a bonus is chosen.
// With the default counts, opening shows the free spin alone, the first spin leads to the ad
// button with OK, and the ad spin leaves OK alone.
void PopupChallengeBalrogSpin::UpdateButton() {
    if (engine::GameObject* holder = btnHolder.get()) holder->setActive(true);
    setShown(imgBtnOK, true);
    setShown(imgBtnSpin, false);
    setShown(imgBtnAds, false);
    if (cur_free_spin > 0)
        setShown(imgBtnSpin, true);
    else if (cur_ads_spin > 0)
        setShown(imgBtnAds, true);
    setShown(imgBtnOK, selectedGloveBonus.has_value());
}

// Hands the bonus to the running battle, where it collects for the prize glove, then closes.
// Without a battle nothing is stored, but the wheel still closes and resumes the fight.
void PopupChallengeBalrogSpin::OnClickOK() {
    if (IS_SPINNING || !selectedGloveBonus) return;
    const GloveBonusModel chosen = *selectedGloveBonus;
    BattleController* battle = m_BattleController.get();
    PanelCoverChallengeBalrog* panel = PanelCoverChallengeBalrog::instance.get();
    if (battle != nullptr) {
        // A grade increase is counted in its own model, created on first use, and raises the
        // rarity shown on the panel. Other bonuses join the list of glove stats.
        if (chosen.namecode == kGradeIncrease) {
            if (!battle->challengeBalerogBonusModel)
                battle->challengeBalerogBonusModel = std::make_shared<ChallengeBalrogBonusModel>();
            const int32_t grade = ++battle->challengeBalerogBonusModel->bonus_grade;
            if (panel != nullptr) panel->SetGloveRarity(static_cast<ItemRarity>(grade));
        } else {
            battle->challengeBalerogGloveBonusModel.push_back(chosen);
        }
    }
    if (panel != nullptr) panel->ShowTooltipReward(GlovesUtils::GetGloveBonusDesc(chosen));
    Hide();
}

void PopupChallengeBalrogSpin::Hide() {
    // Closing in any other state would let the fight go on without the bonus the player is owed.
    if (IS_SPINNING || !selectedGloveBonus) return;
    resumeFight();
    SingletonPopup::Hide();
}

// Clears the state and calls the base Hide, which bypasses the guard above and leaves the pause to
// the caller.
void PopupChallengeBalrogSpin::Discard() {
    IS_SPINNING = false;
    selectedGloveBonus.reset();
    SingletonPopup::Hide();
}
