// The dungeon popups of the end of a run.
#include "game/modes/dungeons/screens/DungeonPopups.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/InGameManager.h"
#include "game/core/AbbrevationUtils.h"
#include "game/database/EnumNames.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"

namespace {

// The template of an information popup: dimmer, panel, title, text and the close button "BtnClose".
template <class T>
engine::GameObject* buildInfoPopup(const char* name, const char* button) {
    // T has to offer txtTitle, txtInfo and OnClickClose, which the popups here inherit from
    // DungeonInfoPopup.
    engine::GameObject* root = PopupBuilder::Root(name, PopupOrder::FullScreen);
    auto* popup = root->addComponent<T>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 420.0f})->gameObject();
    // The two labels are stored on the popup because showInfo writes the title and the text
    // through these handles on every show.
    popup->txtTitle = PopupBuilder::Label("Title", body, {0.0f, 160.0f}, {460.0f, 56.0f}, 34.0f);
    popup->txtInfo = PopupBuilder::Label("Info", body, {0.0f, 20.0f}, {460.0f, 180.0f}, 26.0f);
    engine::ui::Button* close = PopupBuilder::CaptionButton(
        "BtnClose", body, {0.0f, -150.0f}, {220.0f, 76.0f}, engine::Color::fromRgba8(70, 160, 90));
    close->gameObject().addComponent<Utils::BackButton>();
    if (auto* caption = close->gameObject().getComponentInChildren<engine::ui::Text>(true))
        caption->setText(button);
    // A handle is captured, so a click that comes after the popup is destroyed is ignored.
    engine::Handle<T> self(popup);
    close->onClick().addListener([self] {
        // The button always goes through OnClickClose, which hides the popup and then runs the
        // stored action. A popup that needs more on closing passes it to showInfo as that action,
        // as the challenge result does.
        if (T* live = self.get()) live->OnClickClose();
    });
    // Left inactive, so the pattern itself is not on screen.
    root->setActive(false);
    return root;
}

// Used for the reward and the damage alike, so large numbers read the same in both popups.
std::string abbreviated(double value) {
    return AbbrevationUtils::AbbreviateNumber(value, 0, 4, 3);
}

// What the fight asks of the dungeon screens at the end of a run.
const UpCallInstall rewardShows(FightCalls::DungeonRewardShows,
                                [](GameMode mode, int32_t level, double reward,
                                   std::function<void()> onClose) {
                                    // onClose travels with the popup and runs when its button is
                                    // pressed; when there is no popup this call does nothing.
                                    if (PopupDungeonReward* popup = PopupDungeonReward::getInstance())
                                        popup->Show(mode, level, reward, std::move(onClose));
                                });
// Boss raid and gold rush are handed their best level here, while the other two look theirs up in
// their own Show. Modes without an entry popup are ignored.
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
const UpCallInstall revealShows(FightCalls::TyrantDragonRevealShows,
                                [](std::shared_ptr<BaseRewardData> granted, double damage, int32_t sortOrder,
                                   std::function<void()> onClose) {
                                    PopupRewardTyrantDragon* popup = PopupRewardTyrantDragon::getInstance();
                                    // False tells the fight that nothing was shown and that
                                    // onClose will not be run from here; true means that the popup
                                    // now holds it.
                                    if (popup == nullptr) return false;
                                    popup->ShowAnimRevealAsync(std::move(granted), damage, sortOrder,
                                                               std::move(onClose));
                                    return true;
                                });
const UpCallInstall challengeResultShows(FightCalls::ChallengeResultShows,
                                         [](int32_t wave, int32_t level, int32_t rarity,
                                            std::vector<std::shared_ptr<DBChallengeBalrogBonus>> bonuses) {
                                             PopupChallengeBalrogResult* popup =
                                                 PopupChallengeBalrogResult::getInstance();
                                             // Answers like the reveal above: false when there is
                                             // no popup to show the result, true once it has been
                                             // shown.
                                             if (popup == nullptr) return false;
                                             popup->Show(wave, level, rarity, std::move(bonuses));
                                             return true;
                                         });

}  // namespace

// Pairs each popup's path with a factory that builds it. The factories differ only in the popup
// type, the object name and the caption of the close button, so a new information popup needs one
// more row here.
void DungeonPopups::RegisterTemplates(engine::Resources& resources) {
    struct Entry {
        const char* path;
        engine::TemplateFactory factory;
    };
    const Entry entries[] = {
        {PopupDungeonReward::kTemplatePath,
         [] { return buildInfoPopup<PopupDungeonReward>("PopupDungeonReward", "OK"); }},
        {PopupBossRaid::kTemplatePath,
         [] { return buildInfoPopup<PopupBossRaid>("PopupBossRaid", "CLOSE"); }},
        {PopupGoldRush::kTemplatePath,
         [] { return buildInfoPopup<PopupGoldRush>("PopupGoldRush", "CLOSE"); }},
        {PopupFallenWarrior::kTemplatePath,
         [] { return buildInfoPopup<PopupFallenWarrior>("PopupFallenWarrior", "CLOSE"); }},
        {PopupTyrantDragon::kTemplatePath,
         [] { return buildInfoPopup<PopupTyrantDragon>("PopupTyrantDragon", "CLOSE"); }},
        {PopupRewardTyrantDragon::kTemplatePath,
         [] { return buildInfoPopup<PopupRewardTyrantDragon>("PopupRewardTyrantDragon", "OK"); }},
        {PopupChallengeBalrogResult::kTemplatePath,
         [] { return buildInfoPopup<PopupChallengeBalrogResult>("PopupChallengeBalrogResult", "CONFIRM"); }},
    };
    // A path that already has a template is skipped, so a second call on the same resources
    // changes nothing and an earlier registration stays in force.
    for (const Entry& entry : entries)
        if (!resources.hasTemplate(entry.path)) resources.registerTemplate(entry.path, entry.factory);
}

// ---- reward ----

PopupDungeonReward* PopupDungeonReward::getInstance() {
    // Uses the same path constant as RegisterTemplates, so the two cannot drift apart. The result
    // can be null, and the calls above test it before use.
    return SingletonPopup::getInstance(kTemplatePath, "PopupDungeonReward");
}

// The text of the popup does not depend on this path; a mode without a case only yields an empty
// one.
std::string PopupDungeonReward::RewardIcon(GameMode mode) {
    switch (mode) {
        case GameMode::BossRaid:
            return "Images/UI/Icon/icon_ruby";
        case GameMode::GoldRush:
            return "Images/UI/Icon/icon_gold";
        case GameMode::FallenWarrior:
            return "Images/UI/Icon/icon_relic_material";
        case GameMode::TyrantDragon:
            return "Images/UI/Icon/icon_trait_material";
        default:
            return {};
    }
}

// The members keep the exact values, while the text shows the reward in abbreviated form. The mode
// and level stand on the first line and the reward, after a plus sign, on the second.
void PopupDungeonReward::Show(GameMode mode, int32_t level, double rewardCount,
                              std::function<void()> onClickClose) {
    m_Gamemode = mode;
    m_Level = level;
    m_RewardCount = rewardCount;
    if (engine::ui::Image* icon = imgRewardType.get()) icon->setSprite(RewardIcon(mode));
    showInfo("REWARD", fmt::format("{} Lv. {}\n+{}", EnumToString(mode), level, abbreviated(rewardCount)),
             std::move(onClickClose));
}

// ---- entry popups ----

PopupBossRaid* PopupBossRaid::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupBossRaid");
}

// The parameter has another name than in the header because the member is called level too. The
// empty action replaces any earlier one, so closing just hides the popup.
void PopupBossRaid::Show(int32_t at) {
    level = at;
    showInfo("BOSS RAID", fmt::format("Lv. {}", at), {});
}

PopupGoldRush* PopupGoldRush::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupGoldRush");
}

// Works like the boss raid entry: the level comes from the caller and is kept on the popup.
void PopupGoldRush::Show(int32_t at) {
    level = at;
    showInfo("GOLD RUSH", fmt::format("Lv. {}", at), {});
}

PopupFallenWarrior* PopupFallenWarrior::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupFallenWarrior");
}

// Overrides the plain Show of the base. showInfo calls that base version by its qualified name,
// which skips virtual dispatch; an unqualified call there would come back here without end.
void PopupFallenWarrior::Show() {
    showInfo("FALLEN WARRIOR", fmt::format("Lv. {}", DBHelper::GetFallenWarriorBestLevel()), {});
}

PopupTyrantDragon* PopupTyrantDragon::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupTyrantDragon");
}

// The best level is read at each show, so the popup is up to date whenever it opens. As in
// PopupFallenWarrior, this override relies on the qualified base call in showInfo.
void PopupTyrantDragon::Show() {
    showInfo("TYRANT DRAGON", fmt::format("Lv. {}", DBHelper::GetDungeonBestLevel(GameMode::TyrantDragon)),
             {});
}

// ---- tyrant-dragon reveal ----

PopupRewardTyrantDragon* PopupRewardTyrantDragon::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupRewardTyrantDragon");
}

// There is no waiting step here despite the name: the title and text are set before the call
// returns. The grant is kept in m_Data, while the text carries the damage alone.
void PopupRewardTyrantDragon::ShowAnimRevealAsync(std::shared_ptr<BaseRewardData> data, double dmg_boss,
                                                  int32_t sort_order, std::function<void()> actionOnClose) {
    m_Data = std::move(data);
    m_DmgBoss = dmg_boss;
    // The order comes from the caller, so the fight decides what the reveal is drawn above. It
    // stays on the canvas until the next call sets another.
    if (auto* canvas = gameObject().getComponent<engine::ui::Canvas>()) canvas->setSortingOrder(sort_order);
    showInfo("TYRANT DRAGON", fmt::format("Damage {}", abbreviated(dmg_boss)), std::move(actionOnClose));
}

// ---- challenge result ----

PopupChallengeBalrogResult* PopupChallengeBalrogResult::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupChallengeBalrogResult");
}

void PopupChallengeBalrogResult::Show(int32_t current_wave, int32_t level, int32_t rarity,
                                      std::vector<std::shared_ptr<DBChallengeBalrogBonus>> listBonus) {
    m_CurrentWave = current_wave;
    m_Level = level;
    m_Rarity = rarity;
    // The list is moved into the member first, so the count in the text has to come from
    // m_ListBonus; the parameter is no longer usable for it.
    m_ListBonus = std::move(listBonus);
    // The confirmation is passed as the close action. A click therefore hides the popup first and
    // then runs OnClickConfirm, once per show.
    engine::Handle<PopupChallengeBalrogResult> self(this);
    showInfo(
        "CHALLENGE",
        fmt::format("Wave {}\nLv. {}  Grade {}\nBonuses {}", current_wave, level, rarity, m_ListBonus.size()),
        [self] {
            if (PopupChallengeBalrogResult* live = self.get()) live->OnClickConfirm();
        });
}

void PopupChallengeBalrogResult::OnClickConfirm() {
    // The challenge popup and the dungeon panel are not part of this build; the story fight comes back.
    engine::log::info("PopupChallengeBalrogResult: back to the story fight");
    // The story fight is set up before the game resumes, so play continues in the new fight.
    // Without a live battle root the setup is skipped, but the game still resumes.
    if (InGameBase* root = InGameBase::instance.get()) root->SetupBattle();
    InGameManager::ResumeGame(0);
}
