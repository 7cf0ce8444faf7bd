// Status of the fight from the controller.
#include "game/battle/combatants/UIBattleStatus.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/skills/BloodBar.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/MyUtilsText.h"
#include "game/database/DBHelperCurrency.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

using engine::ui::ElementOptions;

// The progress bar and the boss timer share this height and position. They can overlap because
// UpdateUI shows at most one of them at a time.
constexpr float kBarRowY = 20.0f;
// The victory banner under the title, where the attack-boss button shows while the normal waves loop.
constexpr float kVictoryY = -45.0f;
const engine::Color kVictoryGold = engine::Color::fromRgba8(255, 214, 90);

// The handle holds a plain component. The cast yields null both for an empty handle and for a
// component of another type, so callers need a single test.
const BattleController* controllerOf(const engine::Handle<engine::Component>& handle) {
    return dynamic_cast<const BattleController*>(handle.get());
}

// A handle whose object is gone is skipped, which lets callers switch widgets without checking
// each one first.
void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.get()) live->setActive(active);
}

// The component form switches the whole game object the component sits on, children included, not
// just the component.
template <class C>
void setActive(const engine::Handle<C>& component, bool active) {
    if (C* live = component.get()) live->gameObject().setActive(active);
}

using engine::ui::setText;

// Tests the whole chain of parents: an active button inside a hidden panel does not count as
// shown.
bool isShown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* live = object.get();
    return live != nullptr && live->activeInHierarchy();
}

// Panels start hidden; InitUI turns on the one that belongs to the mode.
engine::GameObject* panel(const char* name, engine::GameObject* parent) {
    engine::GameObject* object = engine::ui::createElement(name, parent, ElementOptions::stretch());
    object->setActive(false);
    return object;
}

engine::ui::Text* label(const char* name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                        float fontSize) {
    engine::ui::Text* text =
        engine::ui::createText(name, parent, "", ElementOptions::at({0.5f, 0.5f}, at, size));
    text->setFontSize(fontSize);
    text->setAlignment(engine::ui::Alignment::MiddleCenter);
    text->setOutline(engine::Color::black(), 2.0f);
    return text;
}

// A bar: a dark back and a fill image of the given colour.
engine::ui::Image* bar(const char* name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                       engine::Color fill, engine::GameObject** back) {
    // The fill is a child of the back, so switching the back hides the complete bar. The function
    // returns the fill for setFillAmount and hands out the back for visibility.
    engine::ui::Image* bg = engine::ui::createImage(name, parent, ElementOptions::at({0.5f, 0.5f}, at, size));
    bg->setColor({0.1f, 0.1f, 0.12f, 0.85f});
    engine::ui::Image* filler =
        engine::ui::createImage("Filler", &bg->gameObject(), ElementOptions::stretch());
    filler->setColor(fill);
    filler->setType(engine::ui::Image::Type::Filled);
    *back = &bg->gameObject();
    return filler;
}

engine::SkeletonGraphic* figure(const char* name, engine::GameObject* parent, const char* skeleton,
                                engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject* object =
        engine::ui::createElement(name, parent, ElementOptions::at({0.5f, 0.5f}, at, size));
    auto* graphic = object->addComponent<engine::SkeletonGraphic>(skeleton);
    graphic->setFigureSize(size);
    return graphic;
}

}  // namespace

// Creates the widget tree and fills the handles that the other methods read. Visibility is left to
// InitUI for the mode and to UpdateUI for the wave.
void UIBattleStatus::BuildWidgets(engine::GameObject* parent) {
    engine::GameObject* root = engine::ui::createElement(
        "UIBattleStatus", parent, ElementOptions::at({0.5f, 1.0f}, {0.0f, -330.0f}, {600.0f, 150.0f}));
    txt_RoomName = label("txt_RoomName", root, {0.0f, 50.0f}, {580.0f, 40.0f}, 28.0f);
    txt_RoomName->setRichText(true);
    uiTopLeftPanel = engine::ui::createElement(
        "UITopLeftPanel", root, ElementOptions::at({0.0f, 1.0f}, {40.0f, -20.0f}, {60.0f, 40.0f}));
    uiTopRightPanel = engine::ui::createElement(
        "UITopRightPanel", root, ElementOptions::at({1.0f, 1.0f}, {-40.0f, -20.0f}, {60.0f, 40.0f}));

    engine::GameObject* story = panel("PanelStoryMode", root);
    m_PanelStoryMode = story;
    // One row under the title: the clock, the bar and the countdown side by side, high enough that a boss's
    // health bar and figure below it stay clear of them.
    engine::GameObject* back = nullptr;
    progressFiller =
        bar("ProgressBar", story, {0.0f, kBarRowY}, {400.0f, 22.0f}, {0.3f, 0.8f, 1.0f, 1.0f}, &back);
    // Copied before the next call to bar, which writes the boss timer's back into the same
    // variable.
    progressBar = back;
    bossTimerFiller =
        bar("BossTimer", story, {0.0f, kBarRowY}, {400.0f, 22.0f}, {1.0f, 0.35f, 0.1f, 1.0f}, &back);
    bossTimer = back;
    // Clock and countdown are children of the timer's back, so they appear and vanish with it. The
    // bar is 400 wide and ends at -200 and 200; the clock covers -250 to -210 and the countdown
    // 205 to 305, so neither touches it.
    animClockWarning = figure("AnimClockWarning", back, "BattleStatusClock", {-230.0f, 0.0f}, {40.0f, 40.0f});
    txt_StoryModeBossTimer = label("txt_StoryModeBossTimer", back, {255.0f, 0.0f}, {100.0f, 34.0f}, 28.0f);
    engine::ui::Button* button = engine::ui::createButton(
        "BtnAttackBoss", story, ElementOptions::at({0.5f, 0.5f}, {0.0f, -20.0f}, {220.0f, 70.0f}));
    if (auto* image = button->gameObject().getComponent<engine::ui::Image>())
        image->setColor({0.85f, 0.2f, 0.15f, 1.0f});
    btnAttackBoss = &button->gameObject();
    // Figure, text and warning group are children of the button. They travel with it, and
    // DoAnimTutBtnBoss can hide them while the button itself moves in.
    animBtnBoss = figure("AnimBtnBoss", &button->gameObject(), "BattleStatusBtnBoss", {}, {220.0f, 70.0f});
    txtBtnBoss = label("txtBtnBoss", &button->gameObject(), {0.0f, 0.0f}, {210.0f, 60.0f}, 18.0f);
    txtBtnBoss->setWrap(true);
    txtBtnBoss->setColor(engine::Color::white());
    groupWarningText =
        engine::ui::createElement("GroupWarningText", &button->gameObject(),
                                  ElementOptions::at({0.5f, 0.0f}, {0.0f, -20.0f}, {220.0f, 30.0f}));
    engine::ui::Text* warning =
        label("TxtWarning", groupWarningText.get(), {0.0f, 0.0f}, {220.0f, 30.0f}, 16.0f);
    warning->setText("BOSS");
    warning->setColor(engine::Color::white());
    const engine::Handle<UIBattleStatus> self(this);
    // The listener holds a handle instead of a raw pointer, so a click that arrives after this
    // component is gone does nothing.
    button->onClick().addListener([self] {
        if (UIBattleStatus* live = self.get()) live->OnClickBtnBoss();
    });

    engine::GameObject* raid = panel("PanelBossRaid", root);
    m_PanelBossRaid = raid;
    txt_BossRaidWave = label("txt_BossRaidWave", raid, {0.0f, 5.0f}, {200.0f, 34.0f}, 28.0f);
    engine::GameObject* rush = panel("PanelGoldRush", root);
    m_PanelGoldRush = rush;
    txtGoldrushGold = label("txtGoldrushGold", rush, {0.0f, 5.0f}, {300.0f, 34.0f}, 28.0f);
    txtGoldrushGold->setRichText(true);
    engine::GameObject* fallen = panel("PanelFallenWarrior", root);
    m_PanelFallenWarrior = fallen;
    txtFallenWarriorWave = label("txtFallenWarriorWave", fallen, {0.0f, 5.0f}, {200.0f, 34.0f}, 28.0f);
    clockFallenWarrior = engine::ui::createElement(
        "ClockFallenWarrior", fallen, ElementOptions::at({0.5f, 0.5f}, {0.0f, -30.0f}, {200.0f, 34.0f}));
    txtFallenWarriorTimer =
        label("txtFallenWarriorTimer", clockFallenWarrior.get(), {}, {200.0f, 34.0f}, 26.0f);
    engine::GameObject* dragon = panel("PanelTyrantDragon", root);
    m_PanelTyrantDragon = dragon;
    // Shows the dragon's level as a number. InitUI starts it at 1, and TyrantDragonController
    // writes it each time the bar empties.
    txtTyrantDragonChest = label("txtTyrantDragonChest", dragon, {200.0f, 5.0f}, {80.0f, 34.0f}, 26.0f);
    // The dragon's bar beside its level: the health fill over the trailing fill.
    engine::GameObject* dragonBack = nullptr;
    engine::ui::Image* dragonSub = bar("TyrantDragonBloodBar", dragon, {-40.0f, 5.0f}, {300.0f, 24.0f},
                                       {1.0f, 1.0f, 1.0f, 1.0f}, &dragonBack);
    // Must be created after the trailing fill: both stretch over the same back, and the later one
    // is drawn on top.
    engine::ui::Image* dragonMain =
        engine::ui::createImage("MainProgress", dragonBack, ElementOptions::stretch());
    dragonMain->setColor({1.0f, 37.0f / 255.0f, 0.0f, 1.0f});
    dragonMain->setType(engine::ui::Image::Type::Filled);
    // The component sits on the back itself, so switching tyrantDragonBloodBar switches the
    // complete bar. The dragon controller takes this handle from here and sends its health ratio
    // to it.
    auto* dragonBar = dragonBack->addComponent<BloodBar>();
    dragonBar->m_ImgMainProgress = dragonMain;
    dragonBar->m_ImgSubProgress = dragonSub;
    tyrantDragonBloodBar = dragonBar;
    engine::GameObject* balrog = panel("PanelChallengeBalrog", root);
    m_PanelChallengeBalrog = balrog;
    txtChallengeBalrog = label("txtChallengeBalrog", balrog, {0.0f, 5.0f}, {200.0f, 34.0f}, 28.0f);
    // Hangs on the root and not on a mode's panel because Boss Raid, Gold Rush and Tyrant Dragon
    // share this one timer.
    groupTimer = engine::ui::createElement("GroupTimer", root,
                                           ElementOptions::at({0.5f, 0.5f}, {0.0f, -30.0f}, {200.0f, 34.0f}));
    txtDungeonTimer = label("txtDungeonTimer", groupTimer.get(), {}, {200.0f, 34.0f}, 26.0f);
    groupTimer->setActive(false);
    animVictory = figure("AnimVictory", root, "BattleVictory", {0.0f, kVictoryY}, {400.0f, 160.0f});
    engine::ui::Text* victory = label("TxtVictory", &animVictory->gameObject(), {}, {400.0f, 80.0f}, 56.0f);
    victory->setText("VICTORY");
    victory->setBold(true);
    victory->setColor(kVictoryGold);
    victory->setOutline(engine::Color::black(), 3.0f);
    animVictory->gameObject().setActive(false);

    // The button's home, taken as the display is created.
    btnBossPos = button->gameObject().transform().localPosition();
    // Position and scale have to be read before the first entrance, which moves and rescales the
    // button. Taken in the middle of one, they would fix the wrong home for all later entrances.
    btnBossScale = button->gameObject().transform().localScale();
    setText(txtBtnBoss,
            LanguageUtils::GetLocalizeString("btn_boss_desc", "Defeat the boss and clear the stage!",
                                             LanguageCategory::Default));
    btnAttackBoss->setActive(false);
}

void UIBattleStatus::onEnable() {
    // OnClickBtnBoss writes 1 to this property, so a value below 1, or none at all, means that no
    // click on the boss button has been recorded.
    canShowBossTut = DBHelper::GetUserPropertyInt(kBossTutorialProperty, 0) < 1;
}

void UIBattleStatus::InitUI(GameMode mode, int32_t world, int32_t level, int32_t chapter) {
    // Everything belonging to a mode is hidden first and the chosen mode then turns on its own
    // parts, so nothing from the preceding mode stays on screen. A new panel has to join this list
    // as well as get its case below.
    m_Mode = mode;
    for (const auto* each :
         {&m_PanelStoryMode, &m_PanelBossRaid, &m_PanelGoldRush, &m_PanelFallenWarrior, &m_PanelTyrantDragon,
          &m_PanelChallengeBalrog, &uiTopLeftPanel, &uiTopRightPanel, &groupTimer})
        setActive(*each, false);
    FightCalls::QuestLineShows.callIfAny(false);
    setActive(tyrantDragonBloodBar, false);
    const std::string number = std::to_string(level);
    switch (mode) {
        case GameMode::StoryMode:
            FightCalls::QuestLineShows.callIfAny(true);
            setActive(uiTopLeftPanel, true);
            setActive(uiTopRightPanel, true);
            setActive(m_PanelStoryMode, true);
            m_Title = GameUtils::GetStoryModeChapterName(world, level, chapter);
            break;
        case GameMode::BossRaid:
            setActive(m_PanelBossRaid, true);
            setActive(groupTimer, true);
            m_Title = "Boss Raid " + number;
            break;
        case GameMode::GoldRush:
            // Looked up once per fight; UpdateRealtimeUI multiplies it by the share of health the
            // enemy has lost.
            goldrushGoldReward = DBHelper::GetGoldRushReward(level);
            setActive(m_PanelGoldRush, true);
            setActive(groupTimer, true);
            m_Title = "Gold Rush " + number;
            break;
        case GameMode::FallenWarrior:
            // The shared timer stays hidden in this mode. It has a clock of its own, which
            // UpdateRealtimeUI shows during boss waves.
            setActive(m_PanelFallenWarrior, true);
            m_Title = "Fallen Warrior " + number;
            break;
        case GameMode::TyrantDragon:
            setActive(m_PanelTyrantDragon, true);
            setActive(tyrantDragonBloodBar, true);
            setActive(groupTimer, true);
            m_Title = "Tyrant Dragon " + number;
            // A full bar and the number 1 match the dragon's state after its own reset, which puts
            // its level back to 1.
            if (BloodBar* health = tyrantDragonBloodBar.get()) health->SetValue(1, true);
            setText(txtTyrantDragonChest, "1");
            break;
        case GameMode::DungeonChallengeBalrog:
            setActive(m_PanelChallengeBalrog, true);
            m_Title = "Challenge Balrog " + number;
            break;
        default:
            break;
    }
    setText(txt_RoomName, m_Title);
    m_VictoryPlays = 0;
}

void UIBattleStatus::UpdateUI() {
    // All parts that depend on the wave are hidden and their flags cleared before anything is
    // decided, so each early return below leaves a blank state instead of an old one. This also
    // takes down a victory banner that is still playing.
    setActive(progressBar, false);
    setActive(btnAttackBoss, false);
    setActive(bossTimer, false);
    setActive(animVictory, false);
    m_ShowProgress = m_ShowBossTimer = m_ShowAttackBoss = m_ShowVictory = false;
    const BattleController* controller = controllerOf(m_BattleController);
    if (controller == nullptr || !controller->roomModel) return;
    const auto& waves = controller->roomModel->m_ListWaveData;
    const int32_t count = waves ? static_cast<int32_t>(waves->size()) : 0;
    const int32_t index = controller->current_wave_index;
    // The index is checked against both ends before the cast to an unsigned type, where a negative
    // value would turn into a huge one. A missing list or an empty entry counts as no boss wave.
    const bool bossWave = index >= 0 && index < count && (*waves)[static_cast<size_t>(index)] &&
                          (*waves)[static_cast<size_t>(index)]->m_WaveType == WaveType::Boss;
    if (m_Mode == GameMode::StoryMode) {
        // While normal waves repeat there is no progress to show, so the button to call the boss
        // takes the place of both bars.
        if (controller->m_LoopNormalWave && !bossWave) {
            if (controller->END_GAME) return;  // no boss attack over an ended fight
            // The first showing plays the entrance and stores 1; later ones find the value and
            // show the button at once.
            if (GamePlayerPrefs::GetInt(kBossAnimPreference, 0) > 0) {
                setActive(btnAttackBoss, true);
                m_ShowAttackBoss = true;
            } else {
                DoAnimTutBtnBoss();
                GamePlayerPrefs::SetInt(kBossAnimPreference, 1);
            }
            return;
        }
        if (bossWave) {
            setActive(bossTimer, true);
            m_ShowBossTimer = true;
            // An earlier boss may have left the clock in its warning state. If it is already idle
            // the call changes nothing.
            SetClockWarning(false);
        } else {
            // A room of fewer than two waves has no progress to show.
            m_WaveProgress =
                count > 1 ? std::clamp(static_cast<float>(index) / static_cast<float>(count - 1), 0.0f, 1.0f)
                          : 0.0f;
            setActive(progressBar, true);
            m_ShowProgress = true;
            // With five waves, index 2 fills 2 / 4 = 0.5; the first wave shows an empty bar and
            // the last a full one.
            if (engine::ui::Image* fill = progressFiller.get()) fill->setFillAmount(m_WaveProgress);
        }
    }
    if (m_Mode == GameMode::BossRaid || m_Mode == GameMode::FallenWarrior ||
        m_Mode == GameMode::DungeonChallengeBalrog) {
        // The index counts from 0 and the display from 1: index 0 of 10 waves reads 1/10.
        m_WaveCounter = fmt::format("{}/{}", index + 1, count);
        setText(m_Mode == GameMode::BossRaid        ? txt_BossRaidWave
                : m_Mode == GameMode::FallenWarrior ? txtFallenWarriorWave
                                                    : txtChallengeBalrog,
                m_WaveCounter);
    }
}

std::string UIBattleStatus::CountdownText(float seconds) {
    // Time that has run below zero shows as 00:00. For 75.2 seconds there is 1 whole minute with
    // 15.2 left over, written as 01:15.
    const float left = std::max(seconds, 0.0f);
    const int32_t minutes = static_cast<int32_t>(left) / 60;
    return fmt::format("{:02d}:{:02.0f}", minutes, std::fmod(left, 60.0f));
}

void UIBattleStatus::UpdateRealtimeUI() {
    const BattleController* controller = controllerOf(m_BattleController);
    if (controller == nullptr) return;
    const float left = controller->m_CurrentBossTime;
    const auto& alive = controller->listAliveEnemy;
    // An empty list gives null, and so does a front handle whose enemy is gone, so one test covers
    // both.
    const EnemyController* first = alive.empty() ? nullptr : alive.front().get();
    switch (m_Mode) {
        case GameMode::StoryMode: {
            // UpdateUI raises this flag on boss waves, so the timer stays untouched during normal
            // ones.
            if (!controller->roomModel || !m_ShowBossTimer) return;
            m_BossTimeRatio =
                controller->m_BossTime > 0 ? std::clamp(left / controller->m_BossTime, 0.0f, 1.0f) : 0.0f;
            // With 15 of 60 seconds left the bar is a quarter full. A total of 0 gives an empty
            // bar and avoids the division.
            if (engine::ui::Image* fill = bossTimerFiller.get()) fill->setFillAmount(m_BossTimeRatio);
            m_BossTimerText = CountdownText(left);
            setText(txt_StoryModeBossTimer, m_BossTimerText);
            // The warning tests the time modulo 60, so 65 s left warns as 5 s does.
            if (std::fmod(std::max(left, 0.0f), 60.0f) <= 5.0f) SetClockWarning(true);
            break;
        }
        case GameMode::BossRaid:
        case GameMode::TyrantDragon:
            // Once no enemy is alive the text is no longer written, so the last time shown stays
            // on screen.
            if (alive.empty() || (m_Mode == GameMode::TyrantDragon && first == nullptr)) return;
            m_DungeonTimerText = CountdownText(left);
            setText(txtDungeonTimer, m_DungeonTimerText);
            break;
        case GameMode::GoldRush:
            if (first == nullptr) return;
            // With a reward of 1000 and the first enemy at 0.75 of its health, 1000 * 0.25 = 250
            // is shown; the amount grows as its health falls.
            m_GoldrushGoldText =
                AbbrevationUtils::AbbreviateNumber(goldrushGoldReward * (1.0 - first->GetHPRatio()), 2, 4, 3);
            setText(txtGoldrushGold, m_GoldrushGoldText);
            m_DungeonTimerText = CountdownText(left);
            setText(txtDungeonTimer, m_DungeonTimerText);
            break;
        case GameMode::FallenWarrior: {
            if (alive.empty() || !controller->roomModel) return;
            const auto& waves = controller->roomModel->m_ListWaveData;
            const int32_t index = controller->current_wave_index;
            const bool bossWave = waves && index >= 0 && index < static_cast<int32_t>(waves->size()) &&
                                  (*waves)[static_cast<size_t>(index)] &&
                                  (*waves)[static_cast<size_t>(index)]->m_WaveType == WaveType::Boss;
            // UpdateUI does not handle this clock, so its visibility is decided here on each call
            // with the same boss test that UpdateUI uses.
            m_ShowFallenWarriorClock = bossWave;
            setActive(clockFallenWarrior, bossWave);
            if (bossWave) {
                m_DungeonTimerText = CountdownText(left);
                setText(txtFallenWarriorTimer, m_DungeonTimerText);
            }
            break;
        }
        default:
            break;
    }
}

void UIBattleStatus::SetClockWarning(bool is_active) {
    // UpdateRealtimeUI asks for the warning on every frame it lasts. Without this return the
    // looping animation would restart each time and never get past its beginning.
    if (bossClockWarning == is_active) return;
    m_ClockAnimation = is_active ? "noti" : "idle";
    if (engine::SkeletonGraphic* clock = animClockWarning.get()) {
        clock->state().clearTrack(0);
        clock->state().setAnimation(0, m_ClockAnimation, true);
    }
    setBossTimerColor(MyUtils::ParseColor(is_active ? "#FF2A00" : "#FFFFFF"));
    bossClockWarning = is_active;
}

void UIBattleStatus::setBossTimerColor(engine::Color color) {
    // The colour is recorded even when the label is gone.
    m_BossTimerColor = color;
    if (engine::ui::Text* text = txt_StoryModeBossTimer.get()) text->setColor(color);
}

void UIBattleStatus::DoAnimTutBtnBoss() {
    m_ShowAttackBoss = true;
    engine::GameObject* button = btnAttackBoss.get();
    if (button == nullptr) return;
    button->setActive(true);
    setActive(animBtnBoss, false);
    setActive(txtBtnBoss, false);
    setActive(groupWarningText, false);
    // Tweens left from an earlier entrance are ended before the button is placed; otherwise they
    // would go on pulling it away from the new starting point.
    engine::DOKill(*button);
    button->transform().setLocalPosition(btnBossPos + engine::Vec3{0.0f, -kBossEntranceDrop, 0.0f});
    button->transform().setLocalScale(btnBossScale * kBossEntranceScale);
    // The move ignores the time scale and the delayed call below counts real time, so the two stay
    // in step when the game is paused or sped up. The 1.0 in that call equals the tween's length;
    // change them together.
    engine::DOLocalMove(*button, btnBossPos, 1.0f).setEase(engine::Ease::InCubic).setIgnoreTimeScale(true);
    engine::DOScale(*button, 1.0f, 1.0f).setIgnoreTimeScale(true);
    callDelayed(1.0, engine::TimeKind::Real, [this] {
        setActive(animBtnBoss, true);
        setActive(txtBtnBoss, true);
        setActive(groupWarningText, true);
        if (engine::GameObject* group = groupWarningText.get())
            if (auto* rect = group->getComponent<engine::ui::RectTransform>())
                engine::ui::rebuildLayoutNow(*rect);
    });
}

void UIBattleStatus::CheckNotiAttackBoss() {
    if (DBHelper::GetUserPropertyInt(kBossTutorialProperty, 0) >= 1) return;
    const bool masked = FightCalls::HomeTutorialMaskShowing.callOr(false);
    // The hand is asked for only when the button is visible and no tutorial mask covers the
    // screen. If nothing answers the call, it counts as refused.
    if (isShown(btnAttackBoss) && !masked && FightCalls::HandPointsAt.callOr(false, btnAttackBoss.get()))
        return;
    // Retries every five seconds of game time until the hand accepts the button or a click has set
    // the property tested at the top.
    callDelayed(5.0, engine::TimeKind::Game, [this] { CheckNotiAttackBoss(); });
}

void UIBattleStatus::OnClickBtnBoss() {
    // The button is hidden before the boss wave is requested, so a display refresh caused by that
    // request has the last word on its visibility.
    setActive(btnAttackBoss, false);
    m_ShowAttackBoss = false;
    if (const BattleController* controller = controllerOf(m_BattleController))
        if (InGameBase* root = controller->inGameBase.get()) root->OnClickBossWave();
    // Recorded even if no controller was found. It ends the retries of CheckNotiAttackBoss and
    // lowers canShowBossTut at the next onEnable.
    DBHelper::SetUserProperty(kBossTutorialProperty, "1");
}

void UIBattleStatus::PlayVictoryAnimation() {
    ++m_VictoryPlays;
    m_ShowVictory = true;
    // A won fight has no boss left to call; the banner takes the button's place.
    setActive(btnAttackBoss, false);
    m_ShowAttackBoss = false;
    engine::SkeletonGraphic* banner = animVictory.get();
    if (banner == nullptr) return;
    // The animation plays once and leaves the skeleton in its final pose. Clearing the tracks and
    // returning to the setup pose makes a replay start like the first one.
    banner->state().clearTracks();
    banner->skeleton().setToSetupPose();
    banner->gameObject().setActive(true);
    engine::TrackEntry entry = banner->state().setAnimation(0, "Victory", false);
    const engine::Handle<UIBattleStatus> self(this);
    // The banner hides itself when its single run ends. The handle covers the case that this
    // component is gone by then.
    entry.onComplete([self](engine::TrackEntry) {
        if (UIBattleStatus* live = self.get()) {
            live->m_ShowVictory = false;
            setActive(live->animVictory, false);
        }
    });
}

void UIBattleStatus::update() {
    // Only countdowns and running values are refreshed per frame. Panels, bars and the boss button
    // change through UpdateUI, which has to be called separately when the wave or the loop state
    // changes.
    UpdateRealtimeUI();
}
