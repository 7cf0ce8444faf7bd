// The weekly panel of the quest popup, its rows and its chests.
#include "game/screens/quests/WeeklyQuestPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/DBHelperLookups.h"
#include "game/database/DBHelperQuests.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/rules/QuestClaims.h"
#include "game/screens/quests/PopupDailyQuest.h"
#include "game/screens/quests/QuestRowList.h"
#include "game/screens/quests/QuestRowProgress.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Draws the weekly quests as rows and chests, and turns their clicks into claims or a jump to a
// game feature. WeeklyQuestPanel reads both tables on awake; UpdateUI then refreshes the token bar
// and chests, and builds the rows on its first call or redraws them later. Rows and chests hold no
// claim logic: they pass a quest id to a callback, and the panel finds the table row, asks
// QuestClaims for the grant and redraws everything. The countdown runs apart from this, as a chain
// of one-second calls tied to the current enabling.
std::shared_ptr<DBWeeklyQuest> weeklyRowOf(const RecordList<DBWeeklyQuest>& rows,
                                           const std::string& questId) {
    for (const auto& row : rows)
        if (row && row->getId() == questId) return row;
    return nullptr;
}

}  // namespace

// ---- the row ----

WeeklyQuestItem* WeeklyQuestItem::Create(engine::GameObject* parent) {
    engine::ui::Image* background = QuestRowParts::Row("WeeklyQuestItem", parent);
    auto* item = background->gameObject().addComponent<WeeklyQuestItem>();
    engine::ui::Image* medal = engine::ui::createImage(
        "ImgMedal", &background->gameObject(),
        ElementOptions::at({0.5f, 0.5f}, {-240.0f, 0.0f}, {56.0f, 56.0f}), "Images/UI/weekly_quest_token");
    item->txtMedalReward =
        PopupBuilder::Label("TxtMedalReward", &medal->gameObject(), {0.0f, -30.0f}, {80.0f, 28.0f}, 20.0f);
    item->txtMedalReward->setColor(Color::white());
    item->txtMedalReward->setOutline(Color::fromRgba8(20, 20, 20), 1.5f);
    item->BuildParts(background);
    return item;
}

void WeeklyQuestItem::UpdateUI(const std::shared_ptr<DBWeeklyQuest>& row) {
    // Stored even when null, so a row given no quest ignores claim clicks, though its earlier
    // texts stay as they were.
    quest = row;
    if (!row) return;
    const std::optional<QuestRowProgress> progress = QuestRowProgress::Record(*row);
    if (!progress) return;
    const std::string& id = progress->id;
    // A name that matches no enum value is treated as Login, which also decides the last argument
    // of ShowProgress below.
    questVariable = EnumFromName<WeeklyQuestVariable>(progress->name).value_or(WeeklyQuestVariable::Login);
    // Just the first reward's amount is shown on the medal; further rewards of the row don't
    // appear here.
    if (row->rewards && !row->rewards->empty()) {
        PopupBuilder::SetText(txtMedalReward, std::to_string(row->rewards->front().amount));
    } else {
        engine::log::error("Weekly quest {} has no reward; every row needs one", id);
        PopupBuilder::SetText(txtMedalReward, "");
    }
    ShowProgress("weekly_quest_desc_" + progress->name, progress->c, progress->v,
                 DBHelper::IsWeeklyQuestClaim(id), questVariable == WeeklyQuestVariable::Login);
}

void WeeklyQuestItem::ClickClaim() {
    if (quest && onClickClaim) onClickClaim(quest->getId());
}

void WeeklyQuestItem::OnClickGoTo() {
    if (onClickGoto) onClickGoto(questVariable);
}

// ---- the chest ----

QuestChest* QuestChest::Create(const std::string& name, engine::GameObject* parent, engine::Vec2 position) {
    // Anchored to the middle of the parent's left edge, so position.x is measured from that edge.
    engine::ui::Button* button =
        engine::ui::createButton(name, parent, ElementOptions::at({0.0f, 0.5f}, position, {76.0f, 76.0f}));
    engine::GameObject* object = &button->gameObject();
    auto* chest = object->addComponent<QuestChest>();
    chest->chestClose = "Images/UI/chest_common";
    chest->chestOpen = "Images/UI/chest_rare";
    engine::ui::Image* glow = engine::ui::createImage(
        "Hightlight", object, ElementOptions::at({0.5f, 0.5f}, {}, {96.0f, 96.0f}), PopupBuilder::kBoxSprite);
    glow->setType(engine::ui::Image::Type::Sliced);
    glow->setColor(Color::fromRgba8(255, 226, 90, 150));
    // The glow is 96 units wide over a 76-unit button; as it takes no raycasts, its rim doesn't
    // widen the clickable area.
    glow->setRaycastTarget(false);
    chest->hightlight = &glow->gameObject();
    glow->gameObject().setActive(false);
    // Makes the button's own image transparent so that the chest picture is what shows.
    if (auto* face = object->getComponent<engine::ui::Image>()) face->setColor(Color::fromRgba8(0, 0, 0, 0));
    engine::ui::Image* image =
        engine::ui::createImage("ImgChest", object, ElementOptions::stretch(), chest->chestClose);
    image->setRaycastTarget(false);
    chest->imgChest = image;
    chest->point = PopupBuilder::Label("TxtPoint", object, {0.0f, -50.0f}, {90.0f, 28.0f}, 20.0f);
    chest->point->setColor(Color::white());
    chest->point->setOutline(Color::fromRgba8(20, 20, 20), 1.5f);
    QuestRowParts::NoticeBadge(object, 30.0f, 30.0f);
    // The listener holds a handle, not the raw pointer, and does nothing once the chest is gone.
    const engine::Handle<QuestChest> self(chest);
    button->onClick().addListener([self] {
        if (QuestChest* live = self.get()) live->OnClickClaim();
    });
    return chest;
}

void QuestChest::SetChest(bool isCompleted, int32_t goalPoint, bool isClaimed) {
    // All three values are stored before the redraw, because UpdateUI reads them together and may
    // reset the claimed flag.
    is_completed = isCompleted;
    goal_point = goalPoint;
    is_claimed = isClaimed;
    UpdateUI();
}

void QuestChest::UpdateUI() {
    PopupBuilder::SetText(point, std::to_string(goal_point));
    engine::GameObject* glow = hightlight.get();
    // A complete chest glows and carries the notice until it is claimed, then changes to the open
    // picture. An incomplete one is drawn closed and plain, whatever claim state was passed in.
    if (is_completed) {
        if (glow != nullptr) glow->setActive(!is_claimed);
        MyUtils::ShowNoticeOnObject(&gameObject(), !is_claimed, NoticeType::Notice);
        if (engine::ui::Image* image = imgChest.get()) image->setSprite(is_claimed ? chestOpen : chestClose);
    } else {
        if (glow != nullptr) glow->setActive(false);
        MyUtils::ShowNoticeOnObject(&gameObject(), false, NoticeType::Notice);
        if (engine::ui::Image* image = imgChest.get()) image->setSprite(chestClose);
        // Keeps the rule that a claimed chest is also a complete one: SetChest(false, 40, true)
        // ends with is_claimed false.
        is_claimed = false;
    }
}

void QuestChest::OnClickClaim() {
    // The callback is tested too, since calling an empty std::function throws.
    if (is_completed && !is_claimed && onClick) onClick(questId);
}

// ---- the panel ----

void WeeklyQuestPanel::awake() {
    // UpdateUI relies on these lists. Run before they are filled, it would hide the chests for
    // want of rows and spend first_load on an empty quest list.
    listDBWeeklyQuest = DBHelper::GetListWeeklyQuest();
    listDBWeeklyQuestChest = DBHelper::GetListWeeklyQuestChest();
}

void WeeklyQuestPanel::onEnable() {
    // Outdates the callback still pending from an earlier enabling. Without it, hiding and showing
    // the panel within a second would leave two countdown chains running.
    ++timerRun_;
    CheckTimeWeeklyQuest();
}

void WeeklyQuestPanel::CheckTimeWeeklyQuest() {
    // Ends the chain when the panel is off: no further call is scheduled, and onEnable starts a
    // new one.
    if (!isActiveAndEnabled()) return;
    // Time already past shows as 0. The upper bound in the next statement keeps the cast to int
    // defined, as converting a double beyond the int range is undefined behaviour.
    const double remain = std::max(0.0, DBHelper::GetWeeklyQuestTimeRemainInSeconds());
    PopupBuilder::SetText(timer, "Time remain: " + MyUtils::FormatTimeSecondsSimple(
                                                       static_cast<int>(std::min(remain, 2147483647.0))));
    const engine::Handle<WeeklyQuestPanel> self(this);
    const int32_t run = timerRun_;
    CallFuncDelay::CallFunc(
        1.0f, true,
        [self, run] {
            if (WeeklyQuestPanel* panel = self.get(); panel != nullptr && panel->timerRun_ == run)
                panel->CheckTimeWeeklyQuest();
        },
        aliveCheck());
}

void WeeklyQuestPanel::UpdateUI() {
    // Runs on every refresh, before the rows, so the token bar and chests are current on the first
    // call as well.
    LoadProgress();
    if (first_load) {
        first_load = false;
        LoadQuestFirstTime();
        return;
    }
    UpdateListQuest();
}

void WeeklyQuestPanel::LoadProgress() {
    const auto gameData = DBHelper::GetGameData();
    // A save without a weekly record yet counts as 0 tokens.
    const int32_t t = gameData && gameData->data && gameData->data->weekly_quest_record
                          ? gameData->data->weekly_quest_record->weekly_quest_token
                          : 0;
    // The bar's full length stands for 100 tokens, so 40 tokens fill 0.4 of it. The cast comes
    // before the division; integer division would give 0 for 40.
    if (engine::ui::Image* bar = progressBar.get()) bar->setFillAmount(static_cast<float>(t) / 100.0f);
    PopupBuilder::SetText(weekly_quest_token, std::to_string(t));
    const engine::Handle<WeeklyQuestPanel> self(this);
    for (size_t i = 0; i < listChest.size(); ++i) {
        QuestChest* chest = listChest[i].get();
        if (chest == nullptr) continue;
        // Chests and table rows are paired by position: chest 0 shows row 0. A chest beyond the
        // last row is hidden, and a row beyond the last chest is not shown.
        const std::shared_ptr<DBWeeklyQuest> row =
            i < listDBWeeklyQuestChest.size() ? listDBWeeklyQuestChest[i] : nullptr;
        chest->gameObject().setActive(row != nullptr);
        if (!row) continue;
        chest->questId = row->getId();
        // Both states are read afresh by quest id, so calling LoadProgress after a claim is enough
        // to bring a chest up to date.
        chest->SetChest(DBHelper::IsWeeklyQuestCompleted(chest->questId), row->value,
                        DBHelper::IsWeeklyQuestClaim(chest->questId));
        chest->onClick = [self](const std::string& questId) {
            if (WeeklyQuestPanel* panel = self.get()) panel->OnClaimChest(questId);
        };
    }
}

void WeeklyQuestPanel::LoadQuestFirstTime() {
    QuestRowList::Build(*this, questsHolder, listQuest, listDBWeeklyQuest);
    // Sorted after a redraw as well as after the build, since a claim can change the state the
    // order depends on.
    SortListQuest();
}

void WeeklyQuestPanel::UpdateListQuest() {
    QuestRowList::Redraw(listQuest);
    SortListQuest();
}

void WeeklyQuestPanel::ClearListQuest() {
    // Leaves first_load alone, so after the first load the next UpdateUI redraws instead of
    // building. To have the rows built again, set first_load to true.
    QuestRowList::Clear(questsHolder, listQuest);
}

void WeeklyQuestPanel::SortListQuest() {
    QuestRowList::Sort(listQuest, false);
}

void WeeklyQuestPanel::OnClaimQuest(const std::string& questId) {
    const std::shared_ptr<DBWeeklyQuest> row = weeklyRowOf(listDBWeeklyQuest, questId);
    if (!row) return;
    const auto grant = QuestClaims::ClaimWeeklyQuest(*row);
    // Without a grant nothing is redrawn and no reward is shown.
    if (!grant) return;
    ScreenCalls::HeaderUpdates.callIfAny();
    // Redraws the whole panel, not just the claimed row, because the token count and chests are
    // read again with it. The grant is shown last, once the panel behind it is up to date.
    UpdateUI();
    QuestRowParts::ShowGrant(grant);
}

void WeeklyQuestPanel::OnClaimChest(const std::string& questId) {
    // Chests are looked up in their own list and claimed through their own call; an id from the
    // quest rows finds nothing here unless both tables hold it.
    const std::shared_ptr<DBWeeklyQuest> row = weeklyRowOf(listDBWeeklyQuestChest, questId);
    if (!row) return;
    const auto grant = QuestClaims::ClaimWeeklyChest(*row);
    if (!grant) return;
    ScreenCalls::HeaderUpdates.callIfAny();
    UpdateUI();
    QuestRowParts::ShowGrant(grant);
}

void WeeklyQuestPanel::OnClickGoto(WeeklyQuestVariable variable) {
    switch (variable) {
        case WeeklyQuestVariable::KillEnemy:
        case WeeklyQuestVariable::PlayMainChapter:
        case WeeklyQuestVariable::KillBoss:
            GameFeaturesUtils::GoToFeature(GameFeature::StoryMode);
            break;
        default:
            break;
    }
    // Reached for every kind, so a quest with no destination here, such as Login, just closes the
    // popup.
    if (engine::GameObject* object = popupDaily.get())
        if (auto* popup = object->getComponent<PopupDailyQuest>()) popup->Hide();
}

void WeeklyQuestPanel::LogTrackClaim(const std::string& quest_id) {
    QuestClaims::LogTrackWeeklyClaim(quest_id);
}
