// The quest-line widget: its refresh, claim, pointing hands and analytics.
#include "game/screens/quests/UIQuestQueue.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/FightCalls.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/GameEvent.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/quests/QuestQueueHelper.h"
#include "game/quests/QuestQueueUtils.h"
#include "game/rules/QuestQueueReward.h"
#include "game/rules/RuleReplies.h"
#include "game/scene/ScreenOpens.h"
#include "game/services/TkGameLog.h"
#include "game/services/UserProperty.h"
#include "game/tutorial/PopupHandTutorial.h"
#include "game/tutorial/PopupTutorialMask.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::Color;

// Passed both when fetching the game data and when saving the grant, so the two steps of a claim
// carry the same rule name.
constexpr const char* kClaimRule = "ClaimQuestQueue";

// The home gold-upgrade list's row of an enhance kind, by position; -1 for other kinds.
int32_t upgradeRowOf(QuestQueueType type) {
    // These numbers are positions, so they must follow the order of the upgrade list's rows;
    // reordering that list means changing them here.
    switch (type) {
        case QuestQueueType::EnhanceATK:
            return 0;
        case QuestQueueType::EnhanceHP:
            return 1;
        case QuestQueueType::EnhanceHPReco:
            return 2;
        case QuestQueueType::EnhanceASPD:
            return 3;
        case QuestQueueType::EnhanceCriticalHitChance:
            return 4;
        case QuestQueueType::EnhanceCriticalHitDamage:
            return 5;
        case QuestQueueType::EnhanceDoubleShot:
            return 6;
        default:
            return -1;
    }
}

// The feature an incomplete quest's button leads to; None when it leads nowhere.
GameFeature featureOf(QuestQueueType type) {
    // Kinds not listed, the enhance ones among them, give None, and a tap on such an unfinished
    // quest does nothing.
    switch (type) {
        case QuestQueueType::SummonGear:
        case QuestQueueType::SummonSkill:
        case QuestQueueType::SummonPet:
            return GameFeature::Summon;
        case QuestQueueType::ClearBossRaid:
            return GameFeature::BossRaid;
        case QuestQueueType::ClearGoldRush:
            return GameFeature::GoldRush;
        case QuestQueueType::ClearFallenWarrior:
            return GameFeature::FallenWarrior;
        case QuestQueueType::MineTotalGraves:
            return GameFeature::Graveyard;
        case QuestQueueType::ResearchUpgrade:
            return GameFeature::Research;
        case QuestQueueType::TryTyrantDragon:
            return GameFeature::TyrantDragon;
        default:
            return GameFeature::None;
    }
}

// A chapter's name ("Normal 1 - 2") wraps before its number, never at its dash.
std::string keepChapterNameTogether(std::string text) {
    static constexpr std::string_view kDash = " - ";
    // A UTF-8 non-breaking space on each side of the dash, five bytes in place of three.
    static constexpr std::string_view kUnbroken = "\xC2\xA0-\xC2\xA0";
    // The search resumes behind the inserted bytes: in "Normal 1 - 2" the dash is found at 8 and
    // the next search starts at 13. Stepping by the old length would land inside the replacement.
    for (size_t at = text.find(kDash); at != std::string::npos; at = text.find(kDash, at + kUnbroken.size()))
        text.replace(at, kDash.size(), kUnbroken);
    return text;
}

// Any missing link in the stored data reads as 0, so a quest with a positive goal then counts as
// unfinished.
int32_t storedProgress() {
    const auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data && gameData->data->quest_queue
               ? gameData->data->quest_queue->current_progress
               : 0;
}

}  // namespace

void UIQuestQueue::build() {
    // The description label doubles as the sign that the parts exist, so a repeated call adds no
    // second set.
    if (txtDesc.get() != nullptr) return;
    engine::GameObject* root =
        engine::ui::createElement("Content", &gameObject(), engine::ui::ElementOptions::stretch());
    content = root;
    PopupBuilder::Box("BG", root, {kWidth, kHeight}, Color{0.08f, 0.1f, 0.18f, 0.8f})
        ->setRaycastTarget(false);
    // Eight points larger than the background each way, so a rim of four points shows around it.
    engine::ui::Image* glow =
        PopupBuilder::Box("Complete", root, {kWidth + 8.0f, kHeight + 8.0f}, Color{1.0f, 0.85f, 0.3f, 0.35f});
    glow->setRaycastTarget(false);
    objComplete = &glow->gameObject();
    // Fully transparent and as large as the widget, so the strip itself acts as the button.
    // OnClickClaim decides whether a tap claims or leads to a feature.
    engine::ui::Button* button =
        PopupBuilder::CaptionButton("BtnClaim", root, {}, {kWidth, kHeight}, Color{0.0f, 0.0f, 0.0f, 0.0f});
    PopupBuilder::CaptionOf(button)->setText("");
    PopupBuilder::OnClick(button, this, &UIQuestQueue::OnClickClaim);
    btnClaim = button;
    txtName = PopupBuilder::Label("TxtName", root, {-kWidth / 2.0f + 28.0f, 0.0f}, {44.0f, 44.0f}, 26.0f);
    txtName->setBold(true);
    txtName->setColor(Color::fromRgba8(255, 214, 90));
    // Between the index and the reward view (90 points wide at the right edge); a long text shrinks to fit.
    txtDesc = PopupBuilder::Label("TxtDesc", root, {-20.0f, 0.0f}, {156.0f, kHeight - 10.0f}, 20.0f);
    txtDesc->setColor(Color::white());
    txtDesc->setBestFit(14.0f);
    if (ItemReward* view = ItemReward::Create(root)) {
        engine::ui::ensureRect(view->gameObject()).setAnchoredPosition({kWidth / 2.0f - 42.0f, 0.0f});
        view->gameObject().transform().setLocalScale({0.6f, 0.6f, 1.0f});
        itemReward = view;
    }
    // A red dark enough for the white mark to read.
    engine::ui::Image* noti = PopupBuilder::Box("Noti", root, {26.0f, 26.0f}, Color::fromRgba8(196, 40, 34));
    engine::ui::ensureRect(noti->gameObject())
        .setAnchoredPosition({kWidth / 2.0f - 10.0f, kHeight / 2.0f - 10.0f});
    noti->setRaycastTarget(false);
    engine::ui::Text* mark = PopupBuilder::Label("Mark", &noti->gameObject(), {}, {26.0f, 26.0f}, 18.0f);
    mark->setText("!");
    mark->setBold(true);
    mark->setColor(Color::white());
    // The notice and the glow start hidden; UpdateUI turns both on once the goal is reached.
    objNoti = &noti->gameObject();
    objNoti->setActive(false);
    objComplete->setActive(false);
    // Shown once a row is.
    root->setActive(false);
}

void UIQuestQueue::awake() {
    build();
    // Guards against a second registration, which would overwrite the stored observer and leave
    // the first one impossible to remove.
    if (!observing) {
        const engine::Handle<UIQuestQueue> self(this);
        updateObserver = IngameNotificationCenter::DefaultCenter().AddObserver(
            GameConstants::GameEvent::EVENT_UPDATE_QUEST_QUEUE, [self](const auto*) {
                // The handle covers a widget destroyed before the event arrives, and the row check
                // skips events while no quest is shown.
                if (UIQuestQueue* live = self.get(); live != nullptr && live->m_DBQuestQueue)
                    live->UpdateUI();
            });
        observing = true;
    }
}

void UIQuestQueue::onDestroy() {
    // Removal needs the observer kept by awake, so it runs only if one was registered.
    if (observing)
        IngameNotificationCenter::DefaultCenter().RemoveObserver(
            GameConstants::GameEvent::EVENT_UPDATE_QUEST_QUEUE, updateObserver);
    observing = false;
}

// Loads the player's current row. Without one only the content child is hidden; the widget itself
// stays active and keeps its observer.
void UIQuestQueue::start() {
    quest_complete = false;
    auto row = DBHelper::GetCurrentDBQuestQueue();
    if (!row) {
        m_DBQuestQueue.reset();
        if (engine::GameObject* shown = content.get()) shown->setActive(false);
        return;
    }
    SetQuest(std::move(row));
}

// Redraws on each enable, as progress may have changed while the widget was off, and starts a
// fresh chain of periodic reports.
void UIQuestQueue::onEnable() {
    UpdateUI();
    armUserProperty();
}

void UIQuestQueue::onDisable() {
    // Ends the running report chain: its callback remembers the old count and stops when it no
    // longer matches.
    ++enableCount;
}

// Each callback reports once and arms the next. A chain armed at count 0 finds 1 after a disable
// and ends, while the next enable arms its own with 1, so switching the widget off and on never
// leaves two chains running.
void UIQuestQueue::armUserProperty() {
    const uint32_t armed = enableCount;
    const engine::Handle<UIQuestQueue> self(this);
    CallFuncDelay::CallFunc(
        kPropertyPeriod, true,
        [self, armed] {
            UIQuestQueue* live = self.get();
            if (live == nullptr || live->enableCount != armed) return;
            live->refreshUserProperty();
            live->armUserProperty();
        },
        aliveCheck());
}

void UIQuestQueue::refreshUserProperty() const {
    if (!m_DBQuestQueue) return;
    // The value reads index, type and progress joined by bars, as in "12 | type | 3". The progress
    // is the last one read by this widget, not a fresh read.
    TkGameLog::SetFirebaseUserProperty(UserProperty::CURRENT_QUEST_QUEUE,
                                       std::to_string(m_DBQuestQueue->index) + " | " +
                                           m_DBQuestQueue->quest_type.value_or("") + " | " +
                                           std::to_string(current_progress));
}

// Takes the row and progress from the members, so it must be called while they still describe the
// quest being logged.
void UIQuestQueue::logQuest(const char* eventName) const {
    if (!m_DBQuestQueue) return;
    AnalyticsValues values;
    values.set("quest_number", AnalyticsValue(int64_t{m_DBQuestQueue->index}));
    values.set("quest_type", AnalyticsValue(m_DBQuestQueue->quest_type.value_or("")));
    values.set("current_score", AnalyticsValue(int64_t{current_progress}));
    TkGameLog::LogEvent(eventName, values);
}

// Replaces the shown quest. A null row is allowed: it hides the content and the reward, and
// UpdateUI then stops early.
void UIQuestQueue::SetQuest(std::shared_ptr<DBQuestQueue> dbQuest) {
    m_DBQuestQueue = std::move(dbQuest);
    if (engine::GameObject* shown = content.get()) shown->setActive(m_DBQuestQueue != nullptr);
    // Cleared first, so a row without a reward doesn't keep the previous quest's icon or claim
    // effect.
    reward.reset();
    if (m_DBQuestQueue) {
        PopupBuilder::SetText(txtName, std::to_string(m_DBQuestQueue->index));
        if (m_DBQuestQueue->reward && !m_DBQuestQueue->reward->empty()) {
            // Only the first reward entry is shown. This copy serves the display and the claim
            // effect; the grant itself is worked out from the row in OnClickClaim.
            reward = m_DBQuestQueue->reward->front().Clone();
            if (ItemReward* view = itemReward.get()) {
                view->SetData(*reward);
                view->UpdateUI(false);
            }
        }
    }
    if (ItemReward* view = itemReward.get()) view->gameObject().setActive(reward.has_value());
    current_progress = storedProgress();
    // Must be cleared before UpdateUI, or a new quest following a finished one would never log its
    // completion.
    quest_complete = false;
    UpdateUI();
    refreshUserProperty();
}

// Safe to repeat: both completion marks are switched off first, so each early return below leaves
// the unfinished look, and they come back on only when the goal is met.
void UIQuestQueue::UpdateUI() {
    if (engine::GameObject* noti = objNoti.get()) noti->setActive(false);
    if (engine::GameObject* glow = objComplete.get()) glow->setActive(false);
    current_progress = storedProgress();
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !m_DBQuestQueue) return;
    // A quest done shows its goal reached ("20/20"), not the count run past it.
    PopupBuilder::SetText(txtDesc, keepChapterNameTogether(QuestQueueUtils::GetQuestQueueDesc(
                                       m_DBQuestQueue, std::min(current_progress, m_DBQuestQueue->goal))));
    // An unfinished quest gets its hand check after a delay. checkHands reads the row current at
    // that moment, which may differ from the one shown here.
    if (current_progress < m_DBQuestQueue->goal) {
        const engine::Handle<UIQuestQueue> self(this);
        CallFuncDelay::CallFunc(
            kHandDelay, false,
            [self] {
                if (UIQuestQueue* live = self.get()) live->checkHands();
            },
            aliveCheck());
        return;
    }
    // UpdateUI runs on every quest event and every enable, so this flag limits the log to one
    // entry for each SetQuest or start.
    if (!quest_complete) {
        logQuest("quest_done");
        quest_complete = true;
    }
    if (engine::GameObject* noti = objNoti.get()) noti->setActive(true);
    if (engine::GameObject* glow = objComplete.get()) glow->setActive(true);
    refreshUserProperty();
    // The claim hand appears only for quests up to the tutorial limit, with the widget really
    // visible and the home screen present. If nothing answers HomeExists, the home screen counts
    // as absent.
    if (m_DBQuestQueue->index <= ACTIVE_TUT_LEVEL && gameObject().activeInHierarchy() &&
        ScreenOpens::HomeExists.callOr(false)) {
        if (PopupHandTutorial* hand = PopupHandTutorial::getInstance()) hand->Show(&gameObject(), "bottom");
    }
    // Outside the index check, so the scroll hand is hidden for any finished quest, late ones
    // included.
    ScreenOpens::UpgradePanelHidesScrollHand.callIfAny();
}

// Points the player at what advances an early quest. Summon kinds are handed to the new-features
// check; other kinds ask the upgrade panel for a hand on their row, with -1 for those that have
// none.
void UIQuestQueue::checkHands() {
    if (!m_DBQuestQueue || m_DBQuestQueue->index > ACTIVE_TUT_LEVEL) return;
    const QuestQueueType type = DBHelper::QuestQueueTypeOf(*m_DBQuestQueue);
    switch (type) {
        case QuestQueueType::SummonGear:
        case QuestQueueType::SummonSkill:
        case QuestQueueType::SummonPet:
            FightCalls::NewFeaturesCheck.callIfAny();
            return;
        default:
            break;
    }
    // One hint at a time: a mask or hand already on screen keeps its place.
    if (PopupTutorialMask::m_IsShowing || PopupHandTutorial::m_IsShowing) return;
    ScreenOpens::UpgradePanelShowsHand.callIfAny(upgradeRowOf(type));
}

// Null when no upgrade panel answers, so callers must check the result.
engine::GameObject* UIQuestQueue::GetBtnUpgrade(QuestQueueType type) const {
    return ScreenOpens::UpgradeRowButton.callOr(nullptr, upgradeRowOf(type));
}

// An unfinished quest navigates; a finished one is granted, advanced and saved together, and only
// after the save do effects, logs and the next row follow.
void UIQuestQueue::OnClickClaim() {
    if (!m_DBQuestQueue) return;
    // Holds the row through the whole claim, since SetQuest or reset drops the member's reference
    // on the way.
    const std::shared_ptr<DBQuestQueue> claimed = m_DBQuestQueue;
    // Read afresh, so the tap is judged by the stored count rather than the one last drawn.
    current_progress = storedProgress();
    if (current_progress < claimed->goal) {
        if (const GameFeature feature = featureOf(DBHelper::QuestQueueTypeOf(*claimed));
            feature != GameFeature::None)
            GameFeaturesUtils::GoToFeature(feature);
        return;
    }
    const std::shared_ptr<DBGameData> gameData = rulereplies::currentGameData(kClaimRule);
    if (!gameData || !gameData->data) return;
    // Obtained before the line is advanced, so a quest with no grant leaves the player's place in
    // the line unchanged.
    const std::shared_ptr<BaseRewardData> grant = QuestQueueReward::GetQuestReward(claimed);
    if (!grant) {
        engine::log::error("Quest {}: its reward granted nothing; nothing changed", claimed->index);
        return;
    }
    // The line moves on in the grant's commit; past the last row the record names no row, so a claimed
    // quest is never found complete again.
    const auto next = DBHelper::GetDBQuestQueueByIndex(claimed->index + 1);
    // After quest 7 the row with index 8 is looked up. If there is none, the record gets type
    // None, index 8, and zero progress and goal.
    if (next) {
        gameData->data->SetNewQuestQueue(next->index);
    } else {
        // The record can be absent, as storedProgress also allows, so it is created before its
        // fields are written.
        if (!gameData->data->quest_queue) gameData->data->quest_queue = std::make_shared<QuestQueueData>();
        gameData->data->quest_queue->type = QuestQueueType::None;
        gameData->data->quest_queue->current_quest_index = claimed->index + 1;
        gameData->data->quest_queue->current_progress = 0;
        gameData->data->quest_queue->quest_goal = 0;
    }
    // A failed save ends the claim here: no effect, no log, and the widget still shows the same
    // quest.
    if (!rulereplies::saveGrant(kClaimRule, gameData, *grant)) return;

    // Must play before SetQuest, which gives this view the next quest's reward or hides it.
    if (ItemReward* view = itemReward.get(); view != nullptr && reward)
        CountFXManager::ShowFXCountRewards(std::vector<ItemReward*>{view});
    // Also ahead of SetQuest and the reset, so the entry carries the claimed quest's number and
    // score.
    logQuest("quest_claim");
    // Keys are shown on the dungeon screens' side, so only a key reward sends this update.
    if (reward && reward->type == RewardType::key)
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::EVENT_UPDATE_UI_DUNGEON);
    ScreenCalls::HeaderUpdates.callIfAny();
    // The line is finished: with the row dropped, later events, enables and taps find no quest and
    // do nothing more than clear the marks.
    if (!next) {
        m_DBQuestQueue.reset();
        if (engine::GameObject* shown = content.get()) shown->setActive(false);
        return;
    }
    // The next quest is in place before the features check runs, so anything that check reads from
    // this widget is already current.
    SetQuest(next);
    FightCalls::NewFeaturesCheck.callIfAny();
}
