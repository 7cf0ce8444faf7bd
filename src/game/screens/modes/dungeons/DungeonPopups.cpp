// The dungeon popups of the end of a run.
#include "game/screens/modes/dungeons/DungeonPopups.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/EnumNames.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/modes/dungeons/DungeonEntryLayout.h"
#include "game/screens/modes/dungeons/PopupFallenWarrior.h"
#include "game/screens/modes/dungeons/PopupTyrantDragon.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"

namespace {

// The template of an information popup: dimmer, panel, title, text and the close button "BtnClose".
template <class T>
engine::GameObject* buildInfoPopup(const char* name, const char* button) {
    engine::GameObject* root = PopupBuilder::Root(name, PopupOrder::FullScreen);
    auto* popup = root->addComponent<T>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 420.0f})->gameObject();
    popup->txtTitle = PopupBuilder::Label("Title", body, {0.0f, 160.0f}, {460.0f, 56.0f}, 34.0f);
    popup->txtInfo = PopupBuilder::Label("Info", body, {0.0f, 20.0f}, {460.0f, 180.0f}, 26.0f);
    engine::ui::Button* close = PopupBuilder::CaptionButton(
        "BtnClose", body, {0.0f, -150.0f}, {220.0f, 76.0f}, engine::Color::fromRgba8(70, 160, 90));
    close->gameObject().addComponent<Utils::BackButton>();
    if (auto* caption = close->gameObject().getComponentInChildren<engine::ui::Text>(true))
        caption->setText(button);
    engine::Handle<T> self(popup);
    close->onClick().addListener([self] {
        if (T* live = self.get()) live->OnClickClose();
    });
    root->setActive(false);
    return root;
}

// A tap that reaches `action` with the popup while the popup lives.
template <class P, class F>
void onTap(engine::ui::Button* button, P* popup, F action) {
    // The listener captures a handle and passes the live popup to `action`, so an action needs no
    // capture of the popup and can't be left with a dangling pointer.
    const engine::Handle<P> self(popup);
    button->onClick().addListener([self, action] {
        if (P* live = self.get()) action(*live);
    });
}

// The body of the boss-raid and gold-rush popups: title band, close button, and the shared entry below.
template <class T>
engine::GameObject* buildModePopup(const char* name, GameMode mode) {
    // `mode` has to be the mode T was instantiated with. It picks the title and the reward icon
    // here, while the levels, rewards and runs follow T's own template argument; a mismatch would
    // show one mode and start another.
    engine::GameObject* root = PopupBuilder::Root(name, PopupOrder::FullScreen);
    auto* popup = root->addComponent<T>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {580.0f, 700.0f})->gameObject();
    // The animation belongs to the panel and not to the root with its dimmer.
    // DelayedHidePopup::Hide plays it through this handle; without it the popup would still close
    // after the delay, only with no animation.
    popup->animShowUI = body->addComponent<AnimShowUI>();
    DungeonEntryLayout::WhiteLabel("TxtTitle", body, {0.0f, 305.0f}, {420.0f, 56.0f}, 36.0f)
        ->setText(LanguageUtils::GetLocalizeShort(EnumToString(mode), LanguageCategory::Dungeon));
    engine::ui::Button* close = DungeonEntryLayout::SpriteButton(
        "BtnClose", body, {242.0f, 305.0f}, {64.0f, 64.0f}, "Images/UI/btn_red", "X", 30.0f);
    close->gameObject().addComponent<Utils::BackButton>();
    onTap(close, popup, [](T& live) { live.OnClickClose(); });
    // The area is the 560 x 560 that Build lays its widgets out for. Shifted down by 40 it covers
    // -320 to 240 of a panel reaching from -350 to 350, which leaves the band above it for the
    // title, whose box starts at 277.
    engine::GameObject* area = engine::ui::createElement(
        "Entry", body, engine::ui::ElementOptions::at({0.5f, 0.5f}, {0.0f, -40.0f}, {560.0f, 560.0f}));
    DungeonEntryLayout::Clicks clicks;
    const engine::Handle<T> self(popup);
    // Turns a member function into a click action. The handle and the method pointer are copied
    // into each action, because the actions are used long after this function and its locals are
    // gone.
    const auto click = [self](void (T::*method)()) {
        return [self, method] {
            if (T* live = self.get()) (live->*method)();
        };
    };
    clicks.prev = click(&T::OnClickPrevLevel);
    clicks.next = click(&T::OnClickNextLevel);
    clicks.enter = click(&T::OnClickEnter);
    clicks.ads = click(&T::OnClickAds);
    clicks.guide = click(&T::OnClickShowGuide);
    DungeonEntryLayout::Build(*popup, area, mode, clicks);
    // Built inactive, so that nothing is seen until a Show.
    root->setActive(false);
    return root;
}

// Title and description stay without text here, since one popup serves all modes and Show(mode)
// fills both.
engine::GameObject* buildInformationPopup() {
    engine::GameObject* root = PopupBuilder::Root("PopupDungeonInformation", PopupOrder::FullScreen);
    auto* popup = root->addComponent<PopupDungeonInformation>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {540.0f, 460.0f})->gameObject();
    popup->animShowUI = body->addComponent<AnimShowUI>();
    popup->txtTitle =
        DungeonEntryLayout::WhiteLabel("txtTitle", body, {0.0f, 185.0f}, {460.0f, 56.0f}, 34.0f);
    engine::ui::Text* desc =
        DungeonEntryLayout::WhiteLabel("txtDesc", body, {0.0f, 20.0f}, {460.0f, 220.0f}, 28.0f);
    // The description differs from mode to mode in length, so it has to break into lines within
    // its 460 width.
    desc->setWrap(true);
    popup->txtDesc = desc;
    engine::ui::Button* close = DungeonEntryLayout::SpriteButton(
        "BtnClose", body, {0.0f, -170.0f}, {220.0f, 76.0f}, "Images/UI/btn_green",
        LanguageUtils::GetLocalizeString("ok", "OK", LanguageCategory::Default));
    close->gameObject().addComponent<Utils::BackButton>();
    // Plain Hide is enough, as this popup has no action to run after closing.
    onTap(close, popup, [](PopupDungeonInformation& live) { live.Hide(); });
    root->setActive(false);
    return root;
}

engine::GameObject* buildRewardPopup() {
    engine::GameObject* root = PopupBuilder::Root("PopupDungeonReward", PopupOrder::FullScreen);
    auto* popup = root->addComponent<PopupDungeonReward>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {500.0f, 460.0f})->gameObject();
    popup->animShowUI = body->addComponent<AnimShowUI>();
    DungeonEntryLayout::WhiteLabel("TxtTitle", body, {0.0f, 185.0f}, {440.0f, 56.0f}, 36.0f)
        ->setText(LanguageUtils::GetLocalizeString("reward", "Reward", LanguageCategory::Default));
    // Created without a sprite, which PopupDungeonReward::Show sets for the mode. The aspect is
    // preserved so that an icon that isn't square isn't stretched to 130 x 130.
    engine::ui::Image* icon = engine::ui::createImage(
        "imgRewardType", body, engine::ui::ElementOptions::at({0.5f, 0.5f}, {0.0f, 40.0f}, {130.0f, 130.0f}));
    icon->setPreserveAspect(true);
    icon->setRaycastTarget(false);
    popup->imgRewardType = icon;
    popup->txtRewardCount =
        DungeonEntryLayout::WhiteLabel("txtRewardCount", body, {0.0f, -65.0f}, {400.0f, 64.0f}, 44.0f);
    engine::ui::Button* close = DungeonEntryLayout::SpriteButton(
        "BtnClose", body, {0.0f, -165.0f}, {220.0f, 76.0f}, "Images/UI/btn_green",
        LanguageUtils::GetLocalizeString("ok", "OK", LanguageCategory::Default));
    close->gameObject().addComponent<Utils::BackButton>();
    // The button has to go through OnClickClose: a bare Hide would close the popup without running
    // the action given with the show.
    onTap(close, popup, [](PopupDungeonReward& live) { live.OnClickClose(); });
    root->setActive(false);
    return root;
}

std::string abbreviated(double value) {
    return AbbrevationUtils::AbbreviateNumber(value, 0, 4, 3);
}

// What the fight asks of the dungeon screens at the end of a run.
const UpCallInstall rewardShows(FightCalls::DungeonRewardShows,
                                [](GameMode mode, int32_t level, double reward,
                                   std::function<void()> onClose) {
                                    if (PopupDungeonReward* popup = PopupDungeonReward::getInstance())
                                        popup->Show(mode, level, reward, std::move(onClose));
                                });
// Constructed during static initialisation, so the handler looks each popup up when it is called
// and not when it is installed. Boss raid and gold rush open at the player's best level; the other
// two popups take no level, and a mode without a case opens nothing.
const UpCallInstall entryOpens(FightCalls::DungeonEntryOpens, [](GameMode mode) {
    switch (mode) {
        case GameMode::BossRaid:
            if (PopupBossRaid* entry = PopupBossRaid::getInstance())
                entry->Show(DBHelper::GetBossRaidBestLevel());
            break;
        case GameMode::GoldRush:
            if (PopupGoldRush* entry = PopupGoldRush::getInstance())
                entry->Show(DBHelper::GetGoldRushBestLevel());
            break;
        case GameMode::FallenWarrior:
            if (PopupFallenWarrior* entry = PopupFallenWarrior::getInstance()) entry->Show();
            break;
        case GameMode::TyrantDragon:
            if (PopupTyrantDragon* entry = PopupTyrantDragon::getInstance()) entry->Show();
            break;
        default:
            break;
    }
});

}  // namespace

// Only hands the factories over; a popup is built when its template is asked for. The paths are
// the same constants the getInstance methods use, so a template and its lookup can't drift apart.
// A new popup of this file needs an entry in this table.
void DungeonPopups::RegisterTemplates(engine::Resources& resources) {
    struct Entry {
        const char* path;
        engine::TemplateFactory factory;
    };
    const Entry entries[] = {
        {PopupDungeonReward::kTemplatePath, [] { return buildRewardPopup(); }},
        {PopupDungeonInformation::kTemplatePath, [] { return buildInformationPopup(); }},
        {PopupBossRaid::kTemplatePath,
         [] { return buildModePopup<PopupBossRaid>("PopupBossRaid", GameMode::BossRaid); }},
        {PopupGoldRush::kTemplatePath,
         [] { return buildModePopup<PopupGoldRush>("PopupGoldRush", GameMode::GoldRush); }},
    };
    for (const Entry& entry : entries)
        resources.registerTemplateOnce(entry.path, entry.factory);
}

// ---- reward ----

PopupDungeonReward* PopupDungeonReward::getInstance() {
    // The name equals the one the builder gives the root object; keep the two the same. The other
    // getInstance methods here follow the same pattern.
    return SingletonPopup::getInstance(kTemplatePath, "PopupDungeonReward");
}

std::string PopupDungeonReward::RewardIcon(GameMode mode) {
    return DungeonEntryLayout::RewardIcon(mode);
}

// The base Show comes first and raises the show count, which cancels a hide still waiting out its
// 0.1 s. That hide then never reaches OnHidden, so closing_ is cleared here; otherwise a later
// hide from elsewhere would count as the player's close.
void PopupDungeonReward::Show(GameMode mode, int32_t level, double count, std::function<void()> callback) {
    DelayedHidePopup::Show();
    closing_ = false;
    m_Gamemode = mode;
    m_Level = level;
    m_RewardCount = count;
    const std::string icon = RewardIcon(mode);
    if (engine::ui::Image* image = imgRewardType.get(); image != nullptr && !icon.empty())
        image->setSprite(icon);
    PopupBuilder::SetText(txtRewardCount, AbbrevationUtils::AbbreviateNumber(count, 1, 4, 3));
    if (callback) onClickClose = std::move(callback);
}

// The flag tells a close by the button from any other hide. After a tap the popup plays its hide
// animation, is deactivated 0.1 s later, and only then does OnHidden run the close action, so the
// action finds the popup already gone from the screen.
void PopupDungeonReward::OnClickClose() {
    closing_ = true;
    Hide();
}

void PopupDungeonReward::OnHidden() {
    if (!closing_) return;
    // Cleared before the action runs, so that one tap on the button leads to one run of the
    // action.
    closing_ = false;
    // A copy: the action may show this popup again with a new one.
    const std::function<void()> action = onClickClose;
    if (action) action();
}

// ---- guide ----

PopupDungeonInformation* PopupDungeonInformation::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupDungeonInformation");
}

// The enum name gives both text keys: for a mode named "BossRaid" the title is looked up as
// "BossRaid" and the description as "info_dungeon_BossRaid".
void PopupDungeonInformation::Show(GameMode mode) {
    DelayedHidePopup::Show();
    const std::string name = EnumToString(mode);
    PopupBuilder::SetText(txtTitle, LanguageUtils::GetLocalizeShort(name, LanguageCategory::Dungeon));
    PopupBuilder::SetText(txtDesc, LanguageUtils::GetLocalizeShort(fmt::format("info_dungeon_{}", name),
                                                                   LanguageCategory::Dungeon));
}

// ---- boss raid and gold rush ----

template <class T, GameMode Mode>
void DungeonModePopup<T, Mode>::Show(int32_t at) {
    // The order matters at the end: `level` has to be set before UpdateUI, which works out the
    // reward from it. The level is taken as given, so the caller has to pass one the player may
    // pick, such as the best level passed by the entry handler above.
    ReadRowOnce(Mode);
    DelayedHidePopup<T>::Show();
    level = at;
    UpdateUI();
}

template <class T, GameMode Mode>
int32_t DungeonModePopup<T, Mode>::GetBestLevel() const {
    // Any mode other than boss raid falls to the gold-rush side, here and in GetRewardCount. A
    // third mode on this template would need both extended.
    return Mode == GameMode::BossRaid ? DBHelper::GetBossRaidBestLevel() : DBHelper::GetGoldRushBestLevel();
}

template <class T, GameMode Mode>
double DungeonModePopup<T, Mode>::GetRewardCount() const {
    return Mode == GameMode::BossRaid ? DBHelper::GetBossRaidReward(level)
                                      : DBHelper::GetGoldRushReward(level);
}

template <class T, GameMode Mode>
void DungeonModePopup<T, Mode>::UpdateUI() {
    // Worked out again on each refresh, because the reward depends on the picked level and the
    // arrows change it.
    reward = GetRewardCount();
    ShowEntry(Mode, GetBestLevel(), abbreviated(reward), *this);
}

template <class T, GameMode Mode>
void DungeonModePopup<T, Mode>::OnClickNextLevel() {
    // The best level is read at the tap, so the picker follows a record set since the popup was
    // shown. The widgets are redrawn only when StepLevel returns true.
    if (StepLevel(1, GetBestLevel())) UpdateUI();
}

template <class T, GameMode Mode>
void DungeonModePopup<T, Mode>::OnClickPrevLevel() {
    if (StepLevel(-1, GetBestLevel())) UpdateUI();
}

template <class T, GameMode Mode>
void DungeonModePopup<T, Mode>::startRun() {
    // Doesn't ask for a key, since it is also reached after a watched ad; a new caller has to make
    // its own check first. The popup hides even when there is no battle root to start the run.
    if (InGameBase* root = InGameBase::instance.get()) root->StartBattleDungeon(Mode, level, {});
    this->Hide();
}

template <class T, GameMode Mode>
void DungeonModePopup<T, Mode>::OnClickEnter() {
    // The key is checked at the tap itself and doesn't rely on which button the last refresh left
    // visible.
    if (!HasKey(Mode)) return;
    startRun();
}

template <class T, GameMode Mode>
void DungeonModePopup<T, Mode>::OnClickAds() {
    // The cast is valid because T derives from this template. The ad goes on after this method
    // returns, so the continuation holds a handle and starts the run only if the popup still
    // exists by then.
    const engine::Handle<T> self(static_cast<T*>(this));
    engine::spawn(WatchAdThenStart(Mode, this->aliveCheck(),
                                   [self] {
                                       if (T* live = self.get()) live->startRun();
                                   }),
                  this->aliveCheck());
}

template <class T, GameMode Mode>
void DungeonModePopup<T, Mode>::OnClickShowGuide() {
    // The entry isn't hidden, so the player is back at the same level pick once the guide closes.
    if (PopupDungeonInformation* guide = PopupDungeonInformation::getInstance()) guide->Show(Mode);
}

// The member functions are defined in this file and only declared in the header, so these two
// lines make the code that other files link against. Another popup on this template needs its own
// line here.
template class DungeonModePopup<PopupBossRaid, GameMode::BossRaid>;
template class DungeonModePopup<PopupGoldRush, GameMode::GoldRush>;

PopupBossRaid* PopupBossRaid::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupBossRaid");
}

PopupGoldRush* PopupGoldRush::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupGoldRush");
}
