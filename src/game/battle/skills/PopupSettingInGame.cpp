// The in-battle settings popup: its template, its showing with the run's coins, perks and audio switches,
// the reward grid with its tooltip, and its closing that resumes the battle.
#include "game/battle/skills/PopupSettingInGame.h"

#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameManager.h"
#include "game/core/NumberHelper.h"
#include "game/shop/OfferMgr.h"
#include "game/sound/SoundManager.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupTooltip.h"
#include "platform/auth/Auth.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Reward items are shrunk to three quarters of their size for the grid that Show fills.
constexpr float kRewardItemScale = 0.75f;

// A switch with its caption; its cross shows while it is set (the sound or music is off).
engine::ui::Toggle* audioToggle(const char* name, const char* caption, engine::GameObject* parent, float x) {
    engine::ui::Image* box =
        engine::ui::createImage(name, parent, ElementOptions::at({0.5f, 0.5f}, {x, 0.0f}, {200.0f, 70.0f}));
    box->setColor(Color::fromRgba8(74, 168, 84));
    auto* toggle = box->gameObject().addComponent<engine::ui::Toggle>();
    engine::ui::Image* off = engine::ui::createImage("Off", &box->gameObject(), ElementOptions::stretch());
    off->setColor(Color::fromRgba8(150, 60, 60));
    // The cross and the caption both cover the whole box. They ignore raycasts so that a tap
    // reaches the box, which carries the toggle.
    off->setRaycastTarget(false);
    // As the toggle's graphic, the cross follows the toggle's value, so a toggle that is on means
    // the audio is muted. SetupAudio inverts the sound settings for this reason.
    toggle->setGraphic(off);
    engine::ui::Text* label =
        engine::ui::createText("Label", &box->gameObject(), caption, ElementOptions::stretch());
    label->setFontSize(24.0f);
    label->setAlignment(engine::ui::Alignment::MiddleCenter);
    label->setRaycastTarget(false);
    return toggle;
}

// A caption and one row of perk slots.
engine::GameObject* perkPanel(const char* name, const char* caption, engine::GameObject* parent, float y,
                              std::vector<engine::Handle<PerkLevelInfo>>& rows) {
    engine::GameObject* panel = engine::ui::createElement(
        name, parent, ElementOptions::at({0.5f, 0.5f}, {0.0f, y}, {520.0f, 130.0f}));
    engine::ui::Text* label = engine::ui::createText(
        "Caption", panel, caption, ElementOptions::at({0.5f, 1.0f}, {0.0f, -10.0f}, {520.0f, 24.0f}));
    label->setFontSize(20.0f);
    label->setAlignment(engine::ui::Alignment::MiddleCenter);
    label->setColor(Color::fromRgba8(220, 225, 240));
    for (int32_t i = 0; i < PopupSettingInGame::kPerkRows; ++i) {
        engine::GameObject* row = PerkLevelInfo::BuildTemplate();
        row->transform().setParent(&panel->transform(), false);
        // Slots are 86 apart, starting at -215: slot 0 sits at -215, slot 1 at -129 and a sixth at
        // 215, which centres six slots in the 520 wide panel. A seventh would land at 301, past
        // the panel's edge at 260. The position is relative to the panel, so it is set after the
        // row has its parent.
        if (auto* rect = row->getComponent<engine::ui::RectTransform>())
            rect->setAnchoredPosition({-215.0f + 86.0f * static_cast<float>(i), -12.0f});
        // Rows are stored in their order from left to right, which fillRows relies on to put perk
        // i in slot i.
        rows.emplace_back(row->getComponent<PerkLevelInfo>());
    }
    return panel;
}

// Makes a button that passes its action key to OnClickActionButton. The key also names the object,
// so "support" gives "Btn_support".
engine::ui::Button* actionButton(PopupSettingInGame* popup, engine::GameObject* parent, const char* action,
                                 const char* caption, engine::Vec2 position) {
    std::string name = "Btn_";
    name += action;
    engine::ui::Button* button =
        PopupBuilder::CaptionButton(name, parent, position, {160.0f, 64.0f}, Color::fromRgba8(70, 120, 180));
    PopupBuilder::CaptionOf(button)->setText(caption);
    // The listener holds a handle instead of the raw pointer, so a tap after the popup is gone
    // finds null and does nothing. The key is copied into a string that the listener owns.
    const engine::Handle<PopupSettingInGame> self(popup);
    const std::string key = action;
    button->onClick().addListener([self, key] {
        if (PopupSettingInGame* live = self.get()) live->OnClickActionButton(key);
    });
    return button;
}

// Matches perks to slots by index and hides the slots left over. With six rows and two perks, rows
// 0 and 1 are shown and rows 2 to 5 are hidden. Perks beyond the last row are not displayed, and a
// null perk leaves its slot hidden without moving the later ones up.
void fillRows(const std::vector<engine::Handle<PerkLevelInfo>>& rows,
              const std::vector<std::shared_ptr<PerkModel>>& perks) {
    for (size_t i = 0; i < rows.size(); ++i) {
        PerkLevelInfo* row = rows[i].get();
        // A row that no longer exists is skipped, and the remaining rows keep their indexes.
        if (row == nullptr) continue;
        const bool held = i < perks.size() && perks[i] != nullptr;
        row->gameObject().setActive(held);
        if (held) row->SetPerkInfo(*perks[i]);
    }
}

}  // namespace

PopupSettingInGame* PopupSettingInGame::getInstance() {
    if (engine::Resources* resources = engine::Resources::current()) {
        // The template has to be registered before the base call below, which is given the same
        // path to create the popup from.
        resources->registerTemplateOnce(kTemplatePath, &BuildTemplate);
    }
    // This is read before the base call, since afterwards a new popup can't be told from a kept
    // one. OnCreated thus runs once for each instance created here, including one made after an
    // earlier popup was removed.
    const bool existed = Instance() != nullptr;
    PopupSettingInGame* popup = SingletonPopup::getInstance(kTemplatePath, "PopupSettingInGame");
    if (popup != nullptr && !existed) popup->OnCreated();
    return popup;
}

// Builds the whole popup in code and stores handles to the parts that later calls fill in. The
// root ends inactive, and ShowSettings turns it on.
engine::GameObject* PopupSettingInGame::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupSettingInGame", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupSettingInGame>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 960.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("Title", body, {0.0f, 430.0f}, {440.0f, 50.0f}, 32.0f);
    title->setColor(Color::fromRgba8(255, 255, 255));
    title->setText("SETTINGS");

    engine::GameObject* coins = engine::ui::createElement(
        "coinHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 360.0f}, {300.0f, 50.0f}));
    engine::ui::createImage(
        "IconCoin", coins, ElementOptions::at({0.0f, 0.5f}, {30.0f, 0.0f}, {44.0f, 44.0f}), "Images/UI/gold");
    engine::ui::Text* coinText = engine::ui::createText(
        "lbCoin", coins, "0", ElementOptions::at({0.5f, 0.5f}, {30.0f, 0.0f}, {220.0f, 50.0f}));
    coinText->setFontSize(30.0f);
    coinText->setColor(Color::fromRgba8(255, 220, 90));
    coinText->setAlignment(engine::ui::Alignment::MiddleLeft);
    popup->coinHolder = coins;
    popup->lbCoin = coinText;

    // The two panels are 130 tall and 140 apart, which leaves a gap of 10. Each call also fills
    // the row list that LoadListActivatedPerks uses later.
    popup->m_PanelActivePerks =
        perkPanel("m_PanelActivePerks", "SKILLS", body, 250.0f, popup->m_ListActivePerkInfo);
    popup->m_PanelPassivePerks =
        perkPanel("m_PanelPassivePerks", "PASSIVES", body, 110.0f, popup->m_ListPassivePerkInfo);

    engine::GameObject* audio = engine::ui::createElement(
        "Audio", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -20.0f}, {520.0f, 70.0f}));
    popup->m_ToggleSound = audioToggle("m_ToggleSound", "SOUND", audio, -120.0f);
    popup->m_ToggleMusic = audioToggle("m_ToggleMusic", "MUSIC", audio, 120.0f);

    // The third argument is the key that OnClickActionButton receives, so a key changed here must
    // be changed there too. Neighbours in this row are 170 apart and 160 wide.
    actionButton(popup, body, "support", "Support", {-170.0f, -120.0f});
    actionButton(popup, body, "discord", "Discord", {0.0f, -120.0f});
    actionButton(popup, body, "facebook", "Facebook", {170.0f, -120.0f});
    actionButton(popup, body, "language", "Language", {-90.0f, -200.0f});
    actionButton(popup, body, "feedback", "Feedback", {90.0f, -200.0f});

    engine::ui::Button* exit = PopupBuilder::CaptionButton("m_BtnExitBattle", body, {0.0f, -300.0f},
                                                           {300.0f, 80.0f}, Color::fromRgba8(200, 70, 60));
    PopupBuilder::CaptionOf(exit)->setText("EXIT LEVEL");
    PopupBuilder::OnClick(exit, popup, &PopupSettingInGame::OnClickExit);
    popup->m_BtnExitBattle = exit;

    engine::ui::Button* link = PopupBuilder::CaptionButton("btnLinkAccount", body, {0.0f, -400.0f},
                                                           {360.0f, 84.0f}, Color::fromRgba8(59, 89, 152));
    PopupBuilder::CaptionOf(link)->setText("LINK ACCOUNT");
    // The login call needs no popup instance, so this listener captures nothing, unlike the action
    // buttons.
    link->onClick().addListener([] { ClickLoginCall(); });
    popup->btnLinkAccount = link;
    // Closing resumes the fight (Hide).
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {245.0f, 445.0f}, {56.0f, 56.0f});
    PopupBuilder::OnClick(close, popup, &PopupSettingInGame::Hide);
    root->setActive(false);
    return root;
}

// Runs once after creation. It ends in Hide, so creating the popup also calls ResumeGame(0); the
// pause for a showing comes later, from ShowSettings.
void PopupSettingInGame::OnCreated() {
    m_Auth = &platform::auth();
    LoadListActivatedPerks();
    Hide();
}

// Refreshes the coins, switches and perks on every showing, because the same popup is reused and
// would otherwise show old values. The battle is paused only when the caller says the popup was
// opened in one.
void PopupSettingInGame::ShowSettings(bool isInGame) {
    engine::log::info("PopupsettingInGame show popup Setting");
    gameObject().setActive(true);
    if (engine::GameObject* holder = coinHolder.get()) holder->setActive(true);
    // Without a running battle there is no run data, and the coin label then shows the text for
    // zero.
    const GameDataManager* run = GameDataManager::GetRunning();
    const double coins = run != nullptr ? static_cast<double>(run->m_CoinCollected) : 0.0;
    PopupBuilder::SetText(lbCoin, NumberHelper::ToStringScientific(coins, 0, false));
    SetupAudio();
    LoadListActivatedPerks();
    if (isInGame) InGameManager::PauseGame();
}

void PopupSettingInGame::LoadListActivatedPerks() {
    const GameDataManager* run = GameDataManager::GetRunning();
    // The empty list stands in when no run is active, so fillRows hides every slot instead of
    // leaving perks from an earlier run on display.
    static const std::vector<std::shared_ptr<PerkModel>> kNone;
    fillRows(m_ListActivePerkInfo, run != nullptr ? run->m_ListPerks : kNone);
    fillRows(m_ListPassivePerkInfo, run != nullptr ? run->m_ListPassivePerks : kNone);
}

void PopupSettingInGame::SetupAudio() {
    engine::ui::Toggle* music = m_ToggleMusic.get();
    engine::ui::Toggle* sound = m_ToggleSound.get();
    // The value is inverted because the switch shows the muted state: with music on, the toggle is
    // set to off and its cross is hidden.
    if (music != nullptr) music->setIsOn(!SoundManager::GetMusicOn());
    if (sound != nullptr) sound->setIsOn(!SoundManager::GetSoundOn());
    SoundManager::UpdateSoundMusicSetup();
    if (music != nullptr) {
        music->onValueChanged().addListener([](bool off) {
            // The argument is the toggle's new value, where true means muted, so it is negated
            // before it is stored. The setting is stored first so that the update after it works
            // with the new value.
            SoundManager::SetMusicOn(!off);
            SoundManager::UpdateSoundMusicSetup();
        });
    }
    if (sound != nullptr) {
        sound->onValueChanged().addListener([](bool off) {
            SoundManager::SetSoundOn(!off);
            SoundManager::UpdateSoundMusicSetup();
        });
    }
}

// Fills a grid with the rewards of an offer and shrinks each item. This overload does not open the
// popup or touch the pause; ShowSettings does that.
void PopupSettingInGame::Show(const std::shared_ptr<OfferData>& data, engine::GameObject* grid,
                              bool hide_text, std::function<void(ItemReward*)> clickAction) {
    for (ItemReward* item : OfferMgr::ShowReturnList(data, grid, hide_text, std::move(clickAction)))
        item->gameObject().transform().setLocalScale({kRewardItemScale, kRewardItemScale, 1.0f});
}

// Shows the tooltip next to the tapped reward. A null item or one with no info text shows nothing,
// so an empty tooltip does not appear.
void PopupSettingInGame::ClickItemAction(ItemReward* item) {
    if (item == nullptr) return;
    const std::string info = item->GetInfo();
    if (info.empty()) return;
    if (UI::Common::PopupTooltip* tooltip = UI::Common::PopupTooltip::getInstance())
        tooltip->ShowInfo(info, &item->gameObject());
}

// The close button and OnCreated both end up here, so hiding the popup and resuming the battle
// stay together.
void PopupSettingInGame::Hide() {
    SingletonPopup::Hide();
    InGameManager::ResumeGame(0);
}

void PopupSettingInGame::RemovePopup() {
    // The battle is resumed before the popup is removed, so this method does nothing more once the
    // base has taken the popup away.
    InGameManager::ResumeGame(0);
    SingletonPopup::RemovePopup();
}
