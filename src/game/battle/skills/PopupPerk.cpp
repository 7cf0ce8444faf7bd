// The perk selection popup base: pause, offer, rerolls, pick and the shared template body.
#include "game/battle/skills/PopupPerk.h"

#include <string>
#include <utility>

#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/ObjectPools.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/TkAdUtils.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/skills/PerkUtilsShow.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/MyUtilsFormula.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroModel.h"
#include "game/hero/UpgradeUtils.h"
#include "game/resources/GamePrefabManager.h"
#include "game/resources/ResourceStore.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/ErrorMgr.h"
#include "game/services/GameTracking.h"
#include "game/services/MyFirebase.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::ui::ElementOptions;

// Runs a perk selection from opening to pick. Show freezes the hero, pauses the fight, resets the
// reroll counters and loads an offer, which UpdateUI puts on cards taken from a pool. A picked
// card passes through OnApplyItemPerk, OnSelectPerk and DoApplyPerk to Hide, which returns the
// cards and resumes the fight. The reroll buttons first raise their own counters and then call
// ReRoll, because UpdatePrice works out buttons and price from those counters. Work that finishes
// later, such as ads and delayed buttons, holds a handle and looks the popup up again.
std::string cardKey(size_t index, const char* suffix = "") {
    std::string key = "perk_";
    // Keys count from 1: index 0 with the suffix "_type" gives "perk_1_type".
    key += std::to_string(index + 1);
    key += suffix;
    return key;
}

// The level of the held perk of the type in the list; 0 when none.
int32_t heldLevel(const std::vector<std::shared_ptr<PerkModel>>& held, PerkType type) {
    for (const auto& perk : held)
        if (perk && perk->m_PerkName == type) return perk->currentStacking;
    return 0;
}

void showButton(const engine::Handle<engine::ui::Button>& button, bool shown) {
    PopupBuilder::SetShown(button, shown);
}

}  // namespace

// Refuses without a hero, without a current game or once that game has ended. The on-game flag
// matters just to callers that ask for it; Show does not.
bool PopupPerk::CanShowInBattle(bool requireOnGame) {
    if (InGameManager::GetRandomHeroes() == nullptr) return false;
    if (requireOnGame && !InGameManager::IS_ON_GAME) return false;
    const InGameBase* root = InGameManager::getInstance()->GetCurrentGameBase();
    return root != nullptr && !root->IS_ENDED_GAME;
}

// Show and Hide call this as a pair. A static body is not moved by physics while the popup is
// open; unfreezing sets it to dynamic whatever type it had before. Without a hero nothing happens.
void PopupPerk::SetHeroFrozen(bool frozen) {
    HeroController* hero = InGameManager::GetRandomHeroes();
    if (hero == nullptr) return;
    if (frozen)
        hero->StopControl();
    else
        hero->StartControl();
    if (engine::Rigidbody2D* body = hero->m_RigidBody.get())
        body->setBodyType(frozen ? engine::BodyType::Static : engine::BodyType::Dynamic);
}

void PopupPerk::Show(std::function<void()> onShow, std::function<void()> onHide, SelectAction onSelectPerk) {
    // The guard stands before any change, so a refused showing leaves the popup's callbacks and
    // counters as they were.
    if (!CanShowInBattle(false)) return;
    gameObject().setActive(true);
    m_OnShow = std::move(onShow);
    m_OnHide = std::move(onHide);
    m_OnSelectPerk = std::move(onSelectPerk);
    SetHeroFrozen(true);
    InGameManager::PauseGame();
    isShowInfo = false;
    // Hidden here as well as in UpdatePrice, which returns early for new players and would leave
    // the buttons of an earlier showing visible.
    showButton(btnClaimAdRight, false);
    showButton(btnClaimRubyRight, false);
    showButton(btnFreeReroll, false);
    // The counters belong to one showing and must be zero before UpdatePrice reads them.
    m_CountReRoll = 0;
    m_CountReRollNotFree = 0;
    m_CountReRollAd = 0;
    // Numbers this showing, so that ClickRerollAd can tell an ad result meant for an earlier one.
    ++showing_;
    UpdatePrice();
    LoadPerks();
    GameDataManager* run = GameDataManager::getInstance();
    run->m_PerkSelectTimes += 1;
    // Logged after LoadPerks, since the event lists the perks now in m_ListPerks.
    LogOffer("show_perk");
    InGameManager::IS_SHOWING_POPUP_PERK = true;
    // An animation that sits on a perk card is left alone here; the popup's other active ones are
    // started.
    for (AnimShowUI* anim : gameObject().getComponentsInChildren<AnimShowUI>(false))
        if (anim->gameObject().getComponent<ItemPerk>() == nullptr) anim->StartAnim(true);
    if (engine::ParticleSystem* particle = m_EXPParticle.get()) particle->play();
    if (engine::ui::Text* level = m_TextLevel.get()) level->setText(std::to_string(run->m_Level));
    if (EXPBar* bar = m_ExpBar.get()) bar->SetValue(1.0f);
}

// The cards are released and the popup is inactive before m_OnHide runs, while the hero is still
// frozen and the fight still paused. Both are released after the callback returns.
void PopupPerk::Hide() {
    ReleaseCards();
    gameObject().setActive(false);
    InGameManager::IS_SHOWING_POPUP_PERK = false;
    if (m_OnHide) {
        // Running a copy keeps the function alive even if the callback assigns m_OnHide anew.
        std::function<void()> hidden = m_OnHide;
        hidden();
    }
    SetHeroFrozen(false);
    InGameManager::ResumeGame(0);
}

// Adds nothing when no run is going. A run without an id or a hero gives empty strings and the
// hero level "0".
void PopupPerk::AddTrailingFields(AnalyticsValues& data) {
    const GameDataManager* run = GameDataManager::GetRunning();
    if (run == nullptr) return;
    data.set("level", run->m_Level);
    data.set("game_mode", run->m_GameMode);
    data.set("chapter_id", std::to_string(run->m_CurWorld));
    data.set("run_id", run->m_RunID.value_or(""));
    data.set("hero", run->m_CurHero ? run->m_CurHero->m_NameCode : std::string());
    data.set("hero_level", std::to_string(run->m_CurHero ? run->m_CurHero->m_Level : 0));
}

AnalyticsValues PopupPerk::OfferEventData() const {
    AnalyticsValues data;
    for (size_t i = 0; i < m_ListPerks.size(); ++i)
        data.set(cardKey(i), m_ListPerks[i] ? m_ListPerks[i]->m_NameCode : std::string());
    data.set("reroll_count", m_CountReRoll);
    AddTrailingFields(data);
    return data;
}

void PopupPerk::LogOffer(const char* eventName) const {
    TkGameLog::LogEvent(eventName, OfferEventData());
}

// Logs the choice with the whole offer, then applies it. The event is built before DoApplyPerk
// adds the perk, so the levels in it are those held before the pick. A null perk is ignored, and
// the popup stays open.
void PopupPerk::OnSelectPerk(const std::shared_ptr<PerkModel>& perkData, float delay, float timeShow,
                             bool hideOnSelect) {
    if (!perkData) return;
    const GameDataManager* run = GameDataManager::getInstance();
    AnalyticsValues data;
    data.set("perk_selected", perkData->m_NameCode);
    for (size_t i = 0; i < m_ListPerks.size(); ++i) {
        const std::shared_ptr<PerkModel>& offered = m_ListPerks[i];
        if (!offered) continue;
        // Active perks are looked up among the run's active perks and passive skills among its
        // passive ones; an offer of another kind, or one not yet held, reports level 0.
        int32_t level = 0;
        if (offered->IsActive())
            level = heldLevel(run->m_ListPerks, offered->m_PerkName);
        else if (offered->m_Category == PerkCategory::PassiveSkill)
            level = heldLevel(run->m_ListPassivePerks, offered->m_PerkName);
        data.set(cardKey(i), offered->m_NameCode);
        data.set(cardKey(i, "_type"), offered->m_Category);
        data.set(cardKey(i, "_level"), level);
    }
    data.set("reroll_count", m_CountReRoll);
    AddTrailingFields(data);
    TkGameLog::LogEvent("select_perk", data);
    DoApplyPerk(perkData, delay, timeShow, hideOnSelect);
}

// The perk joins the run before the callback is told, so the callback already finds it there.
// Passing false for hideOnSelect lets a caller apply several perks, or go on selling, in one
// showing.
void PopupPerk::DoApplyPerk(const std::shared_ptr<PerkModel>& perkData, float /*delay*/, float /*timeShow*/,
                            bool hideOnSelect) {
    GameDataManager::getInstance()->AddPerk(perkData);
    if (m_OnSelectPerk) {
        // A copy, for the same reason as in Hide: the callback may replace m_OnSelectPerk.
        SelectAction selected = m_OnSelectPerk;
        selected(perkData);
    }
    if (hideOnSelect) Hide();
}

void PopupPerk::LoadPerks() {
    m_ListPerks = GameDataManager::GetRandomPerkList(m_NumberPerk);
    UpdateUI(true);
}

// Whoever calls this has already paid and raised the counter for its kind of reroll. The general
// count goes up before UpdatePrice reads it, and the event is logged after LoadPerks so that it
// names the new perks.
void PopupPerk::ReRoll() {
    m_CountReRoll += 1;
    UpdatePrice();
    LoadPerks();
    LogOffer("reroll_perk");
}

// Every perk is applied before the popup hides, so the fight resumes and `onHide` runs once.
void PopupPerk::ClaimAllPerks() {
    // Works on a copy, so a callback that changes m_ListPerks cannot disturb the loop.
    const PerkList offered = m_ListPerks;
    // Calls DoApplyPerk directly, so no select event is logged for these perks. The delays passed
    // on are 0, 3, 6 seconds and so forth; empty slots are skipped.
    for (size_t i = 0; i < offered.size(); ++i)
        if (offered[i]) DoApplyPerk(offered[i], static_cast<float>(i) * 3.0f, 2.5f, false);
    Hide();
    if (SoundConfig* sounds = SoundConfig::getInstance()) sounds->PlaySoundBuy();
}

void PopupPerk::UpdateUI(bool canClickItemPerk) {
    // Remembered so that OnSpinEnd can give the cards back this same permission.
    canClickPerk = canClickItemPerk;
    // Cards must exist before ShowPerks fills them; after a reroll the ones already on show are
    // used again.
    takeCards();
    const engine::Handle<PopupPerk> self(this);
    PerkUtils::ShowPerks(
        m_ListItemPerks, m_ListPerks, canClickItemPerk,
        [self](ItemPerk* item) {
            if (PopupPerk* live = self.get()) live->OnClickItemPerk(item);
        },
        [self](ItemPerk* item) {
            if (PopupPerk* live = self.get()) live->OnApplyItemPerk(item);
        },
        true, animSpin);
    PopulateActivePerkImages();
    PopulatePassivePerkImages();
}

namespace {

void populate(const engine::Handle<engine::GameObject>& panel,
              const std::vector<engine::Handle<PerkImage>>& slots,
              const std::vector<std::shared_ptr<PerkModel>>& held) {
    if (!panel) return;
    // Slots beyond the held perks are set to None, which clears pictures from an earlier state:
    // with two perks held, the third slot and those after it become empty. Perks beyond the slots
    // are not shown.
    for (size_t j = 0; j < slots.size(); ++j)
        if (PerkImage* slot = slots[j].get())
            slot->SetImage(j < held.size() && held[j] ? held[j]->m_PerkName : PerkType::None);
}

}  // namespace

void PopupPerk::PopulateActivePerkImages() {
    populate(m_ActivePerkPanel, m_ListActivePerkImages, GameDataManager::getInstance()->m_ListPerks);
}

void PopupPerk::PopulatePassivePerkImages() {
    populate(m_PassivePerkPanel, m_ListPassivePerkImages, GameDataManager::getInstance()->m_ListPassivePerks);
}

void PopupPerk::UpdatePrice() {
    const auto gameData = DBHelper::GetGameData();
    // Without game data, or with a story play count of 0 or 1, rerolls are not offered; the
    // buttons stay as Show left them, hidden.
    if (!gameData || !gameData->data || gameData->data->play_story_mode_count <= 1) return;
    const int32_t limit = MyFirebase::GetRemoteConfigInt(MyFirebase::MAX_RE_ROLL, 3);
    // The buttons go away at each repricing, and the delayed calls below bring back the ones that
    // apply after a second.
    showButton(btnClaimAdRight, false);
    showButton(btnClaimRubyRight, false);
    showButton(btnFreeReroll, false);
    const engine::Handle<PopupPerk> self(this);
    const GameDataManager* run = GameDataManager::getInstance();
    // The free reroll needs the upgrade, must be the first reroll of this showing and is available
    // once per run. While it is on offer the function returns, so the ad and ruby buttons stay
    // hidden.
    if (UpgradeUtils::HasRerollPerk() && m_CountReRoll == 0 && run->m_CountFreeReroll < 1) {
        CallFuncDelay::CallFunc(
            1.0f, true,
            [self] {
                if (PopupPerk* live = self.get()) showButton(live->btnFreeReroll, true);
            },
            aliveCheck());
        return;
    }
    CallFuncDelay::CallFunc(
        1.0f, true,
        [self, limit] {
            PopupPerk* live = self.get();
            if (live == nullptr) return;
            // The counters are read when the delay ends. An ad is offered until the first paid
            // reroll of either kind; rubies are offered below the limit, so a limit of 3 allows
            // them at counts 0, 1 and 2.
            showButton(live->btnClaimAdRight, live->m_CountReRollAd <= 0 && live->m_CountReRollNotFree < 1);
            showButton(live->btnClaimRubyRight, live->m_CountReRollNotFree < limit);
        },
        aliveCheck());
    const auto formula = MyUtils::ParseConfigFunc("ruby_reroll", "(count + 1) * 50", {"count"});
    // With the formula given here the price is 50 at count 0, 100 at 1 and 150 at 2. It is kept in
    // ruby_require because ClickRerollRuby sends that value, so the amount charged matches the one
    // on the button.
    ruby_require = static_cast<int32_t>((*formula)({static_cast<double>(m_CountReRollNotFree)}));
    if (engine::ui::Text* price = txtRuby.get()) price->setText(std::to_string(ruby_require));
}

void PopupPerk::ClickFreeReroll() {
    // Counted on the run, so closing and reopening the popup does not bring the free reroll back.
    // It leaves m_CountReRollNotFree alone, so the ruby price does not rise.
    GameDataManager::getInstance()->m_CountFreeReroll += 1;
    ReRoll();
}

// The event is logged before the rules engine answers, so it records refused attempts too. After a
// refusal the counters and the offer stay unchanged; after a success the paid count goes up before
// ReRoll computes the next price.
void PopupPerk::ClickRerollRuby() {
    AnalyticsValues data;
    data.set("count_reroll", m_CountReRoll);
    TkGameLog::LogEvent("reroll_ruby", data);
    const auto reply = OfflineLogic::DoRerollRuby(m_CountReRoll, ruby_require);
    if (!reply || reply->success != 1) {
        ErrorMgr::ShowError(reply, nullptr, nullptr, true);
        return;
    }
    m_CountReRollNotFree += 1;
    ReRoll();
}

void PopupPerk::ClickRerollAd() {
    AnalyticsValues data;
    data.set("count_reroll", m_CountReRoll);
    TkGameLog::LogEvent("reroll_ad", data);
    const std::string placement = AdPlacement();
    const engine::Handle<PopupPerk> self(this);
    // The result may arrive much later, when the popup has been closed or opened again, so the
    // callback carries the number of the showing that asked for it.
    const int32_t showing = showing_;
    TkAdUtils::ShowAds(placement, [self, showing, placement](bool earned) {
        PopupPerk* live = self.get();
        // The reward counts once: it must be earned, and the popup must exist, be open and be in
        // the same showing, with no ad answered in it yet. If the ad began in showing 4 and the
        // popup is now in showing 5, the result is dropped.
        if (!earned || live == nullptr || live->showing_ != showing || live->adAnsweredShowing_ == showing ||
            !live->gameObject().activeSelf())
            return;
        live->adAnsweredShowing_ = showing;
        // An ad reroll raises the paid count too, so it uses up one ruby reroll and moves the next
        // ruby price from 50 to 100 under the formula in UpdatePrice.
        live->m_CountReRollNotFree += 1;
        live->m_CountReRollAd += 1;
        live->ReRoll();
        GameTracking::TrackRewardAds(DBHelper::GetGameData().get(), placement);
    });
}

// Locks every card, the clicked one included, so a second click cannot pick another perk before
// the choice is applied; the cards not chosen are dimmed.
void PopupPerk::OnClickItemPerk(ItemPerk* item) {
    if (m_ListItemPerks.empty()) return;
    for (const auto& handle : m_ListItemPerks) {
        ItemPerk* card = handle.get();
        if (card == nullptr) continue;
        if (card != item)
            if (engine::GameObject* dim = card->m_DisablePanel.get()) dim->setActive(true);
        card->m_CanClick = false;
    }
}

void PopupPerk::OnApplyItemPerk(ItemPerk* itemPerk) {
    if (itemPerk == nullptr) return;
    // Hiding gives the card back to its pool: hold the perk apart from it.
    const std::shared_ptr<PerkModel> perk = itemPerk->m_PerkData;
    OnSelectPerk(perk, 0, 4, true);
}

// The row holds the reroll and info buttons, so neither can be pressed while the cards spin.
void PopupPerk::OnSpinStart(ItemPerk* /*itemPerk*/) {
    if (engine::GameObject* row = layoutBtn.get()) row->setActive(false);
    if (engine::GameObject* detail = btnPerkDetail.get()) detail->setActive(false);
}

void PopupPerk::OnSpinEnd(ItemPerk* /*itemPerk*/) {
    if (engine::GameObject* row = layoutBtn.get()) row->setActive(true);
    if (engine::GameObject* detail = btnPerkDetail.get()) detail->setActive(true);
    // Gives back the permission from the last UpdateUI, so an offer shown as not clickable stays
    // so after its spin.
    for (const auto& handle : m_ListItemPerks)
        if (ItemPerk* card = handle.get()) card->m_CanClick = canClickPerk;
}

void PopupPerk::ShowPerkInfo(bool isShow) {
    for (const auto& handle : m_ListItemPerks)
        if (ItemPerk* card = handle.get()) card->ShowInfo(isShow);
}

void PopupPerk::ClickShowInfos() {
    // The state is kept on the popup and passed to all cards, so they show or hide their details
    // together.
    isShowInfo = !isShowInfo;
    ShowPerkInfo(isShowInfo);
}

// Sets the state outright, where ClickShowInfos toggles it, so repeated calls change nothing.
void PopupPerk::HideInfos() {
    isShowInfo = false;
    ShowPerkInfo(false);
}

void PopupPerk::LoadPrefabs() {
    if (!m_PrefabItemPerk) m_PrefabItemPerk = ResourceStore::LoadTemplate(ItemPerk::kTemplatePath);
    // The popups outlive scene loads, so their cards' pool does too.
    if (engine::ObjectPools::current() != nullptr)
        GamePrefabManager::CreateRecyleBinPersist(m_PrefabItemPerk, kCardPoolSize);
}

// One live card is enough to keep the present set, which is how rerolls reuse cards. The list is
// refilled when it is empty, as after Hide, or when all its handles are dead.
void PopupPerk::takeCards() {
    for (const auto& card : m_ListItemPerks)
        if (card) return;
    m_ListItemPerks.clear();
    engine::GameObject* panel = m_PanelPerks.get();
    // A popup built without perk rows has no card panel, so its card list stays empty and
    // ShowPerks gets no cards to fill.
    if (panel == nullptr || !m_PrefabItemPerk) return;
    engine::ObjectPools* pools = engine::ObjectPools::current();
    for (int32_t i = 0; i < kCardCount; ++i) {
        engine::GameObject* made =
            pools != nullptr ? pools->spawn(*m_PrefabItemPerk, engine::Vec3{}, 0.0f, &panel->transform())
                             : m_PrefabItemPerk->instantiate(&panel->transform());
        if (made == nullptr) continue;
        if (auto* rect = made->getComponent<engine::ui::RectTransform>())
            rect->setAnchoredPosition({(ItemPerk::kWidth + 14.0f) * static_cast<float>(i - 1), 0.0f});
        // A card stays hidden until ShowPerks has given it a perk, so no content from its previous
        // use appears.
        made->setActive(false);
        m_ListItemPerks.emplace_back(made->getComponent<ItemPerk>());
    }
}

void PopupPerk::ReleaseCards() {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    for (const auto& handle : m_ListItemPerks) {
        ItemPerk* card = handle.get();
        if (card == nullptr) continue;
        // A pooled card keeps no tie to this popup.
        card->m_OnClickPerk = nullptr;
        card->m_OnApplyPerk = nullptr;
        engine::GameObject* object = &card->gameObject();
        // A card that the pool does not take back is destroyed, so each live card leaves the panel
        // one way or the other.
        if (pools == nullptr || !pools->despawn(object)) engine::destroy(object);
    }
    m_ListItemPerks.clear();
}

// Builds the part that the perk popups share. With perkRows false the card panel and the held rows
// stay unset; takeCards and populate check for that and do nothing.
engine::GameObject* PopupPerk::BuildBody(PopupPerk* popup, engine::GameObject* root, const char* title,
                                         bool perkRows) {
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {620.0f, 900.0f})->gameObject();
    body->addComponent<AnimShowUI>();
    popup->m_LbTitle = PopupBuilder::Title("LbTitle", body, {0.0f, 390.0f}, {580.0f, 60.0f}, 34.0f);
    popup->m_LbTitle->setText(title);

    popup->m_TextLevel = PopupBuilder::Label("TextLevel", body, {-250.0f, 320.0f}, {80.0f, 50.0f}, 28.0f);
    popup->m_TextLevel->setColor(engine::Color::white());
    engine::ui::Image* barBack = engine::ui::createImage(
        "EXPBar", body, ElementOptions::at({0.5f, 0.5f}, {40.0f, 320.0f}, {460.0f, 24.0f}));
    barBack->setColor(engine::Color::fromRgba8(20, 24, 36));
    auto* bar = barBack->gameObject().addComponent<EXPBar>();
    engine::ui::Image* fill =
        engine::ui::createImage("Fill", &barBack->gameObject(), ElementOptions::stretch());
    fill->setColor(engine::Color::fromRgba8(90, 200, 255));
    // A filled image is drawn in part according to its fill amount, which lets the bar show
    // progress without resizing.
    fill->setType(engine::ui::Image::Type::Filled);
    bar->m_ImgMainProgress = fill;
    popup->m_ExpBar = bar;

    if (perkRows) buildPerkRows(popup, body);
    buildButtons(popup, body);
    return body;
}

void PopupPerk::buildPerkRows(PopupPerk* popup, engine::GameObject* body) {
    engine::GameObject* cards = engine::ui::createElement(
        "PanelPerks", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 90.0f}, {600.0f, ItemPerk::kHeight}));
    popup->m_PanelPerks = cards;
    // The cards come from their pool with each showing.

    const auto heldRow = [&](const char* name, float y, std::vector<engine::Handle<PerkImage>>& slots) {
        engine::GameObject* row = engine::ui::createElement(
            name, body, ElementOptions::at({0.5f, 0.5f}, {0.0f, y}, {420.0f, 60.0f}));
        for (int32_t j = 0; j < kHeldSlots; ++j) {
            engine::GameObject* slot = PerkImage::BuildTemplate();
            slot->transform().setParent(&row->transform(), false);
            if (auto* rect = slot->getComponent<engine::ui::RectTransform>())
                rect->setAnchoredPosition({-175.0f + 70.0f * static_cast<float>(j), 0.0f});
            slots.emplace_back(slot->getComponent<PerkImage>());
        }
        return row;
    };
    popup->m_ActivePerkPanel = heldRow("ActivePerkPanel", -140.0f, popup->m_ListActivePerkImages);
    popup->m_PassivePerkPanel = heldRow("PassivePerkPanel", -210.0f, popup->m_ListPassivePerkImages);
}

void PopupPerk::buildButtons(PopupPerk* popup, engine::GameObject* body) {
    engine::GameObject* buttons = engine::ui::createElement(
        "LayoutBtn", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -330.0f}, {600.0f, 90.0f}));
    popup->layoutBtn = buttons;
    engine::GameObject* left = engine::ui::createElement(
        "RectBtnHolderLeft", buttons, ElementOptions::at({0.5f, 0.5f}, {-150.0f, 0.0f}, {280.0f, 90.0f}));
    engine::GameObject* right = engine::ui::createElement(
        "RectBtnHolderRight", buttons, ElementOptions::at({0.5f, 0.5f}, {150.0f, 0.0f}, {280.0f, 90.0f}));
    popup->rectBtnHolderLeft = left;
    popup->rectBtnHolderRight = right;
    const auto button = [](const char* name, engine::GameObject* parent, engine::Vec2 at, engine::Color color,
                           const char* caption) {
        engine::ui::Button* made = PopupBuilder::CaptionButton(name, parent, at, {130.0f, 76.0f}, color);
        if (engine::ui::Text* text = PopupBuilder::CaptionOf(made)) text->setText(caption);
        // Reroll buttons start hidden; UpdatePrice decides when each one appears.
        made->gameObject().setActive(false);
        return made;
    };
    // The free button sits in the middle, where it would overlap the two others. That works
    // because UpdatePrice offers either the free reroll or the paid pair.
    popup->btnFreeReroll =
        button("BtnFreeReroll", right, {0.0f, 0.0f}, engine::Color::fromRgba8(74, 168, 84), "REROLL");
    // At a width of 130, the ad button covers -135 to -5 and the ruby button 5 to 135, leaving a
    // gap of 10.
    popup->btnClaimAdRight =
        button("BtnClaimAdRight", right, {-70.0f, 0.0f}, engine::Color::fromRgba8(214, 128, 48), "AD");
    // The caption is a starting text that UpdatePrice replaces through txtRuby with the computed
    // price.
    engine::ui::Button* ruby =
        button("BtnClaimRubyRight", right, {70.0f, 0.0f}, engine::Color::fromRgba8(200, 60, 90), "50");
    popup->btnClaimRubyRight = ruby;
    popup->txtRuby = PopupBuilder::CaptionOf(ruby);
    // Made without the helper above, which hides what it builds, so the info button is visible
    // from the start.
    engine::ui::Button* detail = PopupBuilder::CaptionButton(
        "BtnPerkDetail", left, {0.0f, 0.0f}, {130.0f, 76.0f}, engine::Color::fromRgba8(60, 110, 180));
    if (engine::ui::Text* text = PopupBuilder::CaptionOf(detail)) text->setText("INFO");
    popup->btnPerkDetail = &detail->gameObject();
    PopupBuilder::OnClick(popup->btnFreeReroll.get(), popup, &PopupPerk::ClickFreeReroll);
    PopupBuilder::OnClick(ruby, popup, &PopupPerk::ClickRerollRuby);
    PopupBuilder::OnClick(popup->btnClaimAdRight.get(), popup, &PopupPerk::ClickRerollAd);
    PopupBuilder::OnClick(detail, popup, &PopupPerk::ClickShowInfos);
}
