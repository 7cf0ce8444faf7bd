// The beginner 7-day challenge popup, its quest rows, day tabs and milestones, and its template.
#include "game/screens/quests/PopupChallenge7Days.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/GameEvent.h"
#include "game/core/MyUtilsText.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ProgressRecords.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/quests/Challenge7DaysCalls.h"
#include "game/quests/Challenge7DaysHelper.h"
#include "game/quests/Challenge7DaysManager.h"
#include "game/quests/Challenge7DaysUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/Challenge7DaysClaims.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/quests/QuestRowList.h"
#include "game/server/MyTimeManager.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupTooltip.h"
#include "game/ui/PopupTooltipItemReward.h"
#include "game/ui/QuestRowParts.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/Toast.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;
using DayStatus = ChallengeDayTab::ChallengeDayStatus;

// Turns enum names and item types into the lower-case part of a localisation key. The unsigned
// char parameter matters because std::tolower is undefined for negative char values.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Replaces each {0} in the text. The search resumes after the inserted value, so a value that
// itself held {0} could not loop forever. "Win {0} of {0}" with "10" is replaced at 4, searched
// again from 6, found at 10, and gives "Win 10 of 10".
std::string withGoal(std::string format, const std::string& value) {
    const std::string slot = "{0}";
    for (size_t at = format.find(slot); at != std::string::npos; at = format.find(slot, at + value.size()))
        format.replace(at, slot.size(), value);
    return format;
}

// Reads the stored challenge points afresh on each call, so callers see a claim at once. A missing
// link anywhere in the save data counts as 0 points.
int32_t points() {
    const auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data && gameData->data->challenge_7days
               ? gameData->data->challenge_7days->challenge_token
               : 0;
}

// Stored points over the goal; a goal of 0 or less counts as reached.
double progressOf(const Challenge7DaysModel& quest) {
    // The ratio is not capped: 15 points on a goal of 10 give 1.5, which sorts ahead of a quest at
    // exactly 1.0. Callers test for completion with >= 1.0, not equality.
    const int32_t p = DBHelper::GetChallengeQuestPoint(quest.c_uid.value_or(""));
    if (quest.quest_goal <= 0) return 1.0;
    return static_cast<double>(p) / static_cast<double>(quest.quest_goal);
}

using engine::ui::setShown;

void infoToast(const std::string& text, float seconds) {
    if (Toast* toast = Toast::getInstance()) toast->showToast(text, seconds, ToastType::Info);
}

// Returns null when no battle answers the call or it has no camera controller, so callers must
// check before use.
GameCameraController* battleCamera() {
    InGameBase* battle = ScreenOpens::HomeFight.callOr(nullptr);
    return battle != nullptr ? battle->m_CameraController.get() : nullptr;
}

}  // namespace

// ---- the quest row ----

ChallengeQuestItem* ChallengeQuestItem::Create(engine::GameObject* parent) {
    engine::ui::Image* background = QuestRowParts::Row("ChallengeQuestItem", parent);
    auto* item = background->gameObject().addComponent<ChallengeQuestItem>();
    item->BuildParts(background, "DONE");
    return item;
}

// Keeps the fill image for UpdateUI but returns its parent, the whole bar, so the caller handles
// background and fill as one object.
engine::GameObject* ChallengeQuestItem::BuildBar(engine::GameObject* row) {
    progressBar = QuestRowParts::FillBar(row, {-80.0f, -28.0f}, {250.0f, 26.0f});
    return &progressBar->gameObject().transform().parent()->gameObject();
}

// Binds the row to a quest and redraws it from stored state. Rows are reused across days and sort
// orders, so every look set for the previous quest has to be set again here. The model is copied
// because later clicks act on it.
void ChallengeQuestItem::UpdateUI(const Challenge7DaysModel& quest_model) {
    quest = quest_model;
    const std::string uid = quest.c_uid.value_or("");
    const int32_t p = DBHelper::GetChallengeQuestPoint(uid);
    const int32_t g = quest.quest_goal;
    std::string desc =
        LanguageUtils::GetLocalizeShort("beginner_challenge_desc_" + lower(EnumToString(quest.quest_type)),
                                        LanguageCategory::BeginnerChallenge);
    // The three chapter indexes are read without further checks, so a missing or shorter list
    // leaves the description without a chapter name.
    if (quest.quest_type == ChallengeQuestType::CLEAR_CHAPTER && quest.list_value &&
        quest.list_value->size() >= 3) {
        const std::vector<int32_t>& at = *quest.list_value;
        desc += " " + GameUtils::GetStoryModeChapterName(at[0], at[1], at[2]);
    }
    PopupBuilder::SetText(txtChallengeDesc, withGoal(desc, std::to_string(g)));
    PopupBuilder::SetText(txtProgress, std::to_string(p) + "/" + std::to_string(g));
    // A goal of 0 or less fills the bar and avoids dividing by zero. The casts keep 3 of 4 at
    // 0.75, where integer division would give 0.
    if (engine::ui::Image* bar = progressBar.get())
        bar->setFillAmount(g <= 0 ? 1.0f : static_cast<float>(p) / static_cast<float>(g));
    if (ItemReward* reward = rubyItemReward.get()) {
        reward->data.count = quest.ruby;
        reward->UpdateUI(false);
    }
    is_claimed = DBHelper::IsChallengeQuestClaim(uid);
    // Claimed takes precedence, so at most one of the two flags is true and the branches below
    // cannot overlap.
    is_complete = !is_claimed && DBHelper::IsChallengeQuestComplete(uid);
    // Replaces the raw count once the quest is finished. With 7 points on a goal of 5 the row
    // reads "Complete (5/5)", not "7/5".
    const std::string done = "Complete (" + std::to_string(g) + "/" + std::to_string(g) + ")";
    if (is_claimed) {
        ShowBtnClaimed();
        ShowLook(Look::Claimed);
        PopupBuilder::SetText(txtProgress, done);
    } else if (is_complete) {
        ShowBtnClaim();
        ShowLook(Look::Complete);
        PopupBuilder::SetText(txtProgress, done);
    } else {
        // A login quest has no screen to go to, so it shows the claim button even in progress. The
        // claim itself still checks the points.
        if (quest.quest_type == ChallengeQuestType::LOGIN)
            ShowBtnClaim();
        else
            ShowBtnGoTo();
        ShowLook(Look::InProgress);
    }
}

void ChallengeQuestItem::ClickClaim() {
    ShowCountEffects();
    // The claim re-checks the points, marks the quest claimed, grants, reports and saves in one commit.
    if (!Challenge7DaysClaims::ClaimQuest(quest.c_uid.value_or(""))) return;
    // The row's own state is updated before the callback, because the callback refreshes the whole
    // popup and may bind this row to another quest. Don't rely on the quest member after it.
    is_claimed = true;
    ShowBtnClaimed();
    if (onClickClaim) onClickClaim();
    ScreenCalls::HeaderUpdates.callIfAny();
}

void ChallengeQuestItem::OnClickGoTo() {
    if (onClickGoto) onClickGoto(quest.quest_type);
}

void ChallengeQuestItem::LogTrackingClaimReward() {
    Challenge7DaysUtils::LogClaimQuest(quest);
}

// ---- the day tab ----

ChallengeDayTab* ChallengeDayTab::Create(engine::GameObject* parent, int32_t position, engine::Vec2 at) {
    engine::ui::Button* button = engine::ui::createButton(
        "DayTab" + std::to_string(position), parent, ElementOptions::at({0.5f, 0.5f}, at, {78.0f, 70.0f}));
    engine::GameObject* object = &button->gameObject();
    // The button's own face is made fully transparent; the selected and unselected images below
    // supply the look. Those children take no raycasts, so they don't get in the way of the
    // button's taps.
    if (auto* face = object->getComponent<engine::ui::Image>()) face->setColor(Color::fromRgba8(0, 0, 0, 0));
    auto* tab = object->addComponent<ChallengeDayTab>();
    engine::ui::Image* off =
        engine::ui::createImage("TabUnSelected", object, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    off->setType(engine::ui::Image::Type::Sliced);
    off->setColor(Color::fromRgba8(96, 104, 140));
    off->setRaycastTarget(false);
    engine::ui::Image* on =
        engine::ui::createImage("TabSelected", object, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    on->setType(engine::ui::Image::Type::Sliced);
    on->setColor(Color::fromRgba8(236, 168, 56));
    on->setRaycastTarget(false);
    tab->tabUnSelected = &off->gameObject();
    tab->tabSelected = &on->gameObject();
    tab->txtDay = engine::ui::createText("TxtDay", object, "", ElementOptions::stretch());
    tab->txtDay->setFontSize(18.0f);
    tab->txtDay->setBold(true);
    tab->txtDay->setAlignment(engine::ui::Alignment::MiddleCenter);
    tab->txtDay->setColor(Color::white());
    tab->txtDay->setRaycastTarget(false);
    engine::ui::Image* lock = engine::ui::createImage(
        "ImgLock", object, ElementOptions::at({0.5f, 0.5f}, {26.0f, 22.0f}, {26.0f, 26.0f}),
        "Images/UI/Icon/lock");
    lock->setRaycastTarget(false);
    tab->imgLock = &lock->gameObject();
    QuestRowParts::NoticeBadge(object, 32.0f, 28.0f);
    // Starts in the unselected look, since both images are created visible and would otherwise
    // overlap until the popup picks a day.
    tab->SetActive(false);
    // The listener holds a handle instead of the raw pointer, so a tap that arrives after the tab
    // is gone does nothing.
    const engine::Handle<ChallengeDayTab> self(tab);
    button->onClick().addListener([self] {
        if (ChallengeDayTab* live = self.get()) live->OnClick();
    });
    return tab;
}

// Sets the label, such as "DAY 3", and shows the lock when the day is not open yet. It is called
// again on each refresh, so a day that opens meanwhile loses its lock.
void ChallengeDayTab::SetDay(int32_t value, bool unlocked) {
    day = value;
    PopupBuilder::SetText(
        txtDay, upper(LanguageUtils::GetLocalizeString("day", "day", LanguageCategory::Default)) + " " +
                    std::to_string(value));
    setShown(imgLock, !unlocked);
}

// Exactly one of the two images is meant to show, so they are switched together. This is the
// selected look only; it does not enable or disable the tab's object.
void ChallengeDayTab::SetActive(bool is_active) {
    setShown(tabSelected, is_active);
    setShown(tabUnSelected, !is_active);
}

// Only CanClaim raises the notice badge; Lock, RemainQuest and ClaimedAll all clear it.
void ChallengeDayTab::UpdateDayStatus(ChallengeDayStatus status) {
    m_DayStatus = status;
    MyUtils::ShowNoticeOnObject(&gameObject(), status == ChallengeDayStatus::CanClaim, NoticeType::Notice);
}

// Locked tabs report their day too. The popup decides whether the day may open and shows the toast
// if not.
void ChallengeDayTab::OnClick() {
    if (onClick) onClick(day);
}

// ---- the milestone ----

RewardMilestone* RewardMilestone::Create(engine::GameObject* parent, int32_t position, engine::Vec2 at) {
    engine::ui::Button* button =
        engine::ui::createButton("RewardMilestone" + std::to_string(position), parent,
                                 ElementOptions::at({0.0f, 0.5f}, at, {80.0f, 80.0f}));
    engine::GameObject* object = &button->gameObject();
    // Transparent face, as the reward icon, lock and highlight make up the look while the button
    // still takes the tap.
    if (auto* face = object->getComponent<engine::ui::Image>()) face->setColor(Color::fromRgba8(0, 0, 0, 0));
    auto* milestone = object->addComponent<RewardMilestone>();
    engine::ui::Image* glow = engine::ui::createImage(
        "Hightlight", object, ElementOptions::at({0.5f, 0.5f}, {}, {96.0f, 96.0f}), PopupBuilder::kBoxSprite);
    glow->setType(engine::ui::Image::Type::Sliced);
    glow->setColor(Color::fromRgba8(255, 226, 90, 150));
    glow->setRaycastTarget(false);
    glow->gameObject().setActive(false);
    milestone->hightlight = &glow->gameObject();
    if (ItemReward* icon = ItemReward::Create(object)) {
        icon->gameObject().transform().setLocalScale({0.5f, 0.5f, 1.0f});
        // The icon's own info click is turned off so the milestone's button decides between
        // claiming and showing the tooltip.
        icon->CanClickInfo = false;
        milestone->itemReward = icon;
        // Hidden until SetReward supplies a reward, so a chest with an empty reward list shows no
        // blank icon.
        icon->gameObject().setActive(false);
    }
    engine::ui::Image* lockImage = engine::ui::createImage(
        "LockIcon", object, ElementOptions::at({0.5f, 0.5f}, {28.0f, 28.0f}, {26.0f, 26.0f}),
        "Images/UI/Icon/lock");
    lockImage->setRaycastTarget(false);
    auto* lock = lockImage->gameObject().addComponent<LockIcon>();
    lock->lockImage = lockImage;
    lock->spriteLock = "Images/UI/Icon/lock";
    milestone->lockIcon = lock;
    milestone->txtTokenGoal =
        PopupBuilder::Label("TxtTokenGoal", object, {0.0f, -52.0f}, {80.0f, 28.0f}, 20.0f);
    milestone->txtTokenGoal->setOutline(Color::fromRgba8(20, 20, 20), 1.5f);
    QuestRowParts::NoticeBadge(object, 34.0f, -22.0f);
    const engine::Handle<RewardMilestone> self(milestone);
    button->onClick().addListener([self] {
        if (RewardMilestone* live = self.get()) live->OnClickClaimReward();
    });
    return milestone;
}

// Needs goal_token to be set first, because both the label and its colour come from it. An empty
// reward hides the icon and clears offerData, so nothing from an earlier reward remains.
void RewardMilestone::SetReward(const std::optional<ItemRewardDataConfig>& rewardConfig) {
    reward = rewardConfig;
    // Normalises the milestone's own copy before the icon and the offer are made from it, so both
    // use the same values and the config stays untouched.
    if (reward) reward->Normalize();
    if (ItemReward* icon = itemReward.get()) {
        icon->gameObject().setActive(reward.has_value());
        if (reward) {
            icon->SetData(*reward);
            icon->HideBPBG();
        }
    }
    PopupBuilder::SetText(txtTokenGoal, std::to_string(goal_token));
    if (engine::ui::Text* goal = txtTokenGoal.get())
        goal->setColor(points() < goal_token ? MyUtils::ParseColor("#898989") : Color::white());
    offerData = reward ? reward->ConvertToOfferData() : nullptr;
}

// Only adds looks: it greys a claimed icon and whitens a reached goal. Nothing here undoes either,
// so going back to unclaimed or unreached needs SetReward or new code.
void RewardMilestone::UpdateUI() {
    if (is_claimed)
        if (ItemReward* icon = itemReward.get())
            if (engine::ui::Image* image = icon->imageReward.get())
                image->setColor(MyUtils::ParseColor("#ADADAD"));
    if (points() >= goal_token)
        if (engine::ui::Text* goal = txtTokenGoal.get()) goal->setColor(MyUtils::ParseColor("#FFFFFF"));
}

void RewardMilestone::ShowHightlight(bool is_show) {
    setShown(hightlight, is_show);
}

// One tap has two meanings. With a goal of 30, a tap at 20 points shows what the chest holds, a
// tap at 30 claims it, and a tap after the claim shows the info again.
void RewardMilestone::OnClickClaimReward() {
    if (points() < goal_token || is_claimed) {
        ShowRewardInfo();
        return;
    }
    // Passes the chest's index from the config, not the milestone's position on the bar.
    if (onClick) onClick(id);
}

void RewardMilestone::ShowRewardInfo() {
    if (!reward) return;
    // show_reward picks the tooltip: the reward itself from offerData, or a text looked up from
    // the item type. With the flag set but no offer, nothing opens instead of falling through to
    // the text.
    if (show_reward) {
        if (offerData)
            if (PopupTooltipItemReward* tip = PopupTooltipItemReward::getInstance())
                tip->ShowInfo(*offerData, &gameObject());
        return;
    }
    if (UI::Common::PopupTooltip* tip = UI::Common::PopupTooltip::getInstance())
        tip->ShowInfo(LanguageUtils::GetLocalizeShort("info_" + lower(reward->item_type.value_or("")),
                                                      LanguageCategory::Info_Item),
                      &gameObject());
}

// ---- the popup ----

engine::GameObject* PopupChallenge7Days::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupChallenge7Days>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {610.0f, 1100.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("TxtTitle", body, {0.0f, 498.0f}, {460.0f, 56.0f}, 32.0f);
    title->setBold(true);
    title->setColor(Color::white());
    title->setText(LanguageUtils::GetLocalizeString("beginner_challenge", "7-DAY CHALLENGE",
                                                    LanguageCategory::BeginnerChallenge));
    popup->txtTimeRemain = PopupBuilder::Label("TxtTimeRemain", body, {0.0f, 430.0f}, {540.0f, 34.0f}, 22.0f);
    popup->txtTimeRemain->setColor(Color::fromRgba8(236, 238, 246));

    // The points against 70 and the milestone chests along the bar.
    popup->txtQuestCompleteToken =
        PopupBuilder::Label("TxtQuestCompleteToken", body, {-235.0f, 340.0f}, {110.0f, 34.0f}, 24.0f);
    popup->txtQuestCompleteToken->setColor(Color::white());
    popup->txtQuestCompleteToken->setBold(true);
    // Bar returns the fill image. The milestones are attached to its parent, the full bar, so they
    // hang off the whole track and not the part that shows progress.
    engine::ui::Image* fill = QuestRowParts::Bar("ChallengeProgress", body, {55.0f, 340.0f}, {440.0f, 20.0f},
                                                 Color::fromRgba8(240, 180, 40));
    popup->challengeProgressBar = fill;
    engine::GameObject* back = &fill->gameObject().transform().parent()->gameObject();
    // Positions are measured from the bar's left edge in steps of 88, giving x of 48, 136, 224,
    // 312 and 400 on a bar 440 wide. The order made here is the order UpdateProgressTab pairs with
    // the chests.
    for (int32_t i = 0; i < 5; ++i)
        popup->listRewardMilestones.emplace_back(
            RewardMilestone::Create(back, i + 1, {88.0f * static_cast<float>(i + 1) - 40.0f, 12.0f}));

    // Seven tabs, 78 wide in steps of 84, run from x -252 to 252 and are centred with gaps of 6.
    // Slot i stands for day i + 1, which UpdateDayTab and OnClickDayTab rely on.
    for (int32_t i = 0; i < 7; ++i)
        popup->listDayTabs.emplace_back(
            ChallengeDayTab::Create(body, i + 1, {-252.0f + 84.0f * static_cast<float>(i), 240.0f}));

    popup->challengeQuestHolder = QuestRowParts::List("ScrollQuest", body, -180.0f, 740.0f);
    engine::ui::Button* all = QuestRowParts::RowButton(
        "BtnReceiveAll", body,
        LanguageUtils::GetLocalizeString("receive_all", "RECEIVE ALL", LanguageCategory::BeginnerChallenge),
        QuestRowParts::kSpriteBtnActive, 0.0f);
    // RowButton places and sizes its button for a quest row, so both are overridden to put this
    // one at the foot of the panel.
    engine::ui::RectTransform& allRect = engine::ui::ensureRect(all->gameObject());
    allRect.setAnchoredPosition({0.0f, -508.0f});
    allRect.setSizeDelta({240.0f, 64.0f});
    PopupBuilder::OnClick(all, popup, &PopupChallenge7Days::OnClickReceiveAll);

    engine::ui::Button* close = PopupBuilder::CloseButton(body, {267.0f, 508.0f}, {60.0f, 60.0f});
    PopupBuilder::OnClick(close, popup, &PopupChallenge7Days::ClickClose);
    root->setActive(false);
    return root;
}

// Loads the two configs if nothing has set them yet, subscribes to challenge updates and empties
// the quest list, so rows exist only when ShowListChallengeQuest makes them.
void PopupChallenge7Days::awake() {
    SingletonPopup::awake();
    if (!challengeConfig) challengeConfig = DBHelper::GetList7DaysChallengeConfig();
    if (!challengeRewardConfig) challengeRewardConfig = DBHelper::GetList7DaysChallengeRewardConfig();
    IngameNotificationCenter& bus = IngameNotificationCenter::DefaultCenter();
    // Kept as a handle because the notification centre may be gone before this popup; onDestroy
    // then skips the removal.
    bus_ = &bus;
    const engine::Handle<PopupChallenge7Days> self(this);
    // The subscription lasts until onDestroy, not until the popup is hidden, so updates also
    // arrive while it is closed and the handler has to filter them.
    observer_ = bus.AddObserver(GameConstants::GameEvent::EVENT_UPDATE_BEGINNER_CHALLENGE,
                                [self](const IngameNotificationCenter::Values* data) {
                                    if (PopupChallenge7Days* popup = self.get())
                                        popup->OnUpdateBeginnerChallenge(data);
                                });
    ClearChallengeQuestItems();
}

void PopupChallenge7Days::onDestroy() {
    if (IngameNotificationCenter* bus = bus_.get())
        bus->RemoveObserver(GameConstants::GameEvent::EVENT_UPDATE_BEGINNER_CHALLENGE, observer_);
}

// Turns the battle camera off while the popup is enabled; onDisable turns it back on, so the two
// must stay paired. The login for the current day is also recorded here, so opening the popup is
// enough to count it.
void PopupChallenge7Days::onEnable() {
    if (GameCameraController* camera = battleCamera()) camera->TurnOffCamera();
    Challenge7DaysUtils::RecordLoginChallenge(DBHelper::GetCurrentDayChallenge());
    ScreenOpens::UpgradeRowsCheckQuestLine.callIfAny();
}

void PopupChallenge7Days::onDisable() {
    if (GameCameraController* camera = battleCamera()) camera->TurnOnCamera();
    SingletonPopup::onDisable();
}

// The base call comes first because UpdateUI and CheckTimeChallenge both return at once while the
// object is inactive. CheckTimeChallenge also starts the one-second refresh of the remaining time.
void PopupChallenge7Days::Show() {
    SingletonPopup::Show();
    UpdateUI();
    CheckTimeChallenge();
}

// The home button is refreshed before the popup is removed, so claims made here show on it.
void PopupChallenge7Days::ClickClose() {
    Challenge7DaysCalls::RefreshesHomeButton.callIfAny();
    RemovePopup();
}

// Redraws everything from stored state. UpdateProgress must run first, since on the first load it
// selects the current day and so sets current_day_tab for the list. first_load is cleared last
// because both the milestones and the tabs read it.
void PopupChallenge7Days::UpdateUI() {
    if (!gameObject().activeInHierarchy()) return;
    UpdateProgress();
    ShowListChallengeQuest(current_day_tab);
    first_load = false;
}

// The part of the refresh that leaves the quest rows alone: the points text, the milestones and
// the day tabs.
void PopupChallenge7Days::UpdateProgress() {
    PopupBuilder::SetText(txtQuestCompleteToken, "<color=\"yellow\">" + std::to_string(points()) +
                                                     "</color>/" + std::to_string(kMaxPoints));
    UpdateProgressTab();
    UpdateDayTab();
}

void PopupChallenge7Days::UpdateProgressTab() {
    const int32_t p = points();
    const std::vector<Challenge7DaysRewardModel> none;
    const std::vector<Challenge7DaysRewardModel>& chests =
        challengeRewardConfig ? challengeRewardConfig->listReward : none;
    // Milestones and chests pair by position; a milestone without a chest is hidden.
    const size_t paired = std::min(chests.size(), listRewardMilestones.size());
    const engine::Handle<PopupChallenge7Days> self(this);
    for (size_t i = 0; i < listRewardMilestones.size(); ++i) {
        RewardMilestone* milestone = listRewardMilestones[i].get();
        if (milestone == nullptr) continue;
        milestone->gameObject().setActive(i < paired);
        if (i >= paired) continue;
        const Challenge7DaysRewardModel& chest = chests[i];
        // Config values and the callback are copied once, on the first load. The claimed flag is
        // read again below on each refresh because it changes while the popup is open.
        if (first_load) {
            milestone->c_uid = chest.c_uid.value_or("");
            milestone->id = chest.index;
            milestone->goal_token = chest.token;
            milestone->show_reward = chest.show_reward > 0;
            milestone->is_claimed = DBHelper::IsChallengeRewardClaim(chest.index);
            // The stored callback goes through a handle, so a milestone does not keep a raw
            // pointer to the popup.
            milestone->onClick = [self](int32_t index) {
                if (PopupChallenge7Days* popup = self.get()) popup->OnClickClaimChallengeReward(index);
            };
            // The milestone has a single icon, so only the first reward in the chest is shown;
            // with none, SetReward receives an empty value.
            std::optional<ItemRewardDataConfig> first;
            if (chest.rewards && !chest.rewards->empty()) first = chest.rewards->front();
            milestone->SetReward(first);
        }
        milestone->is_claimed = DBHelper::IsChallengeRewardClaim(chest.index);
        // Highlight and badge are cleared first and raised again only for a reached, unclaimed
        // chest. With a goal of 20 and 25 points, the lock opens and both appear; after the claim
        // the lock stays open and both are gone.
        milestone->ShowHightlight(false);
        MyUtils::ShowNoticeOnObject(&milestone->gameObject(), false, NoticeType::Notice);
        if (p >= milestone->goal_token) {
            if (LockIcon* lock = milestone->lockIcon.get()) lock->Unlock();
            MyUtils::ShowNoticeOnObject(&milestone->gameObject(), !milestone->is_claimed, NoticeType::Notice);
            milestone->ShowHightlight(!milestone->is_claimed);
        }
        milestone->UpdateUI();
    }
    // The casts are needed because integer division would leave the bar empty until the points
    // reached kMaxPoints.
    if (engine::ui::Image* bar = challengeProgressBar.get())
        bar->setFillAmount(static_cast<float>(p) / static_cast<float>(kMaxPoints));
}

// On the first load it wires the tabs and opens the current day; on each refresh it updates locks
// and badges. With day 3 current, tabs 1 to 3 are open and 4 to 7 are locked.
void PopupChallenge7Days::UpdateDayTab() {
    const int32_t d = DBHelper::GetCurrentDayChallenge();
    if (first_load) {
        const engine::Handle<PopupChallenge7Days> self(this);
        for (size_t i = 0; i < listDayTabs.size(); ++i) {
            ChallengeDayTab* tab = listDayTabs[i].get();
            if (tab == nullptr) continue;
            const int32_t day = static_cast<int32_t>(i) + 1;
            tab->SetDay(day, d >= day);
            tab->onClick = [self](int32_t value) {
                if (PopupChallenge7Days* popup = self.get()) popup->OnClickDayTab(value);
            };
            tab->SetActive(false);
        }
        // Runs after each tab has been deselected, so that the chosen one is the only tab left in
        // the selected look.
        OnClickDayTab(d);
    }
    for (size_t i = 0; i < listDayTabs.size(); ++i) {
        ChallengeDayTab* tab = listDayTabs[i].get();
        if (tab == nullptr) continue;
        const int32_t day = static_cast<int32_t>(i) + 1;
        tab->SetDay(day, d >= day);
        tab->UpdateDayStatus(GetDayStatus(day));
    }
}

// Switches to an open day and rebuilds its quest list. Days outside 1 to 7 are ignored without a
// message; a day still locked shows a toast and leaves the current tab selected.
void PopupChallenge7Days::OnClickDayTab(int32_t day) {
    if (day < 1 || day > 7) return;
    if (day > DBHelper::GetCurrentDayChallenge()) {
        infoToast(LanguageUtils::GetLocalizeString("new_quest_every_day", "A new quest opens every day",
                                                   LanguageCategory::BeginnerChallenge),
                  1.0f);
        return;
    }
    // Turns a day into its tab, or null when the value is out of range or the tab is gone, so
    // current_day_tab need not hold a valid day before the first selection.
    const auto tabAt = [this](int32_t value) -> ChallengeDayTab* {
        return value >= 1 && static_cast<size_t>(value) <= listDayTabs.size() ? listDayTabs[value - 1].get()
                                                                              : nullptr;
    };
    // The old tab is cleared before the new one is set. Tapping the day already open therefore
    // ends with it selected; the other order would leave it unselected.
    if (ChallengeDayTab* old = tabAt(current_day_tab)) old->SetActive(false);
    if (ChallengeDayTab* selected = tabAt(day)) selected->SetActive(true);
    current_day_tab = day;
    ShowListChallengeQuest(day);
}

// Works out a day's status in order of priority: locked, something to claim, something left, all
// claimed. With four quests, two claimed and one more finished, the result is CanClaim; if neither
// of the last two is finished, it is RemainQuest. An open day without quests has 0 of 0 claimed
// and so counts as ClaimedAll.
DayStatus PopupChallenge7Days::GetDayStatus(int32_t day) const {
    if (day > DBHelper::GetCurrentDayChallenge()) return DayStatus::Lock;
    int32_t count = 0;
    int32_t claimed = 0;
    bool canClaim = false;
    if (challengeConfig)
        for (const Challenge7DaysModel& quest : challengeConfig->listModel) {
            if (quest.day != day) continue;
            ++count;
            const bool isClaimed = DBHelper::IsChallengeQuestClaim(quest.c_uid.value_or(""));
            claimed += isClaimed ? 1 : 0;
            if (!canClaim && !isClaimed && progressOf(quest) >= 1.0) canClaim = true;
        }
    if (canClaim) return DayStatus::CanClaim;
    return claimed < count ? DayStatus::RemainQuest : DayStatus::ClaimedAll;
}

// Lists one day's quests with the furthest along first, reusing the rows already built. The quests
// are copied out of the config, so sorting does not change the shared order.
void PopupChallenge7Days::ShowListChallengeQuest(int32_t day) {
    std::vector<Challenge7DaysModel> quests;
    if (challengeConfig)
        for (const Challenge7DaysModel& quest : challengeConfig->listModel)
            if (quest.day == day) quests.push_back(quest);
    // Equal progress keeps the list order, so one state always lists one way.
    std::stable_sort(quests.begin(), quests.end(),
                     [](const Challenge7DaysModel& a, const Challenge7DaysModel& b) {
                         // The comparison has to be strict: with >=, two equal quests would each
                         // come before the other, which breaks what std::stable_sort requires.
                         return progressOf(a) > progressOf(b);
                     });
    engine::GameObject* holder = challengeQuestHolder.get();
    const engine::Handle<PopupChallenge7Days> self(this);
    for (size_t k = 0; k < quests.size(); ++k) {
        // A slot can exist while its row has been destroyed, so a dead handle is treated like a
        // missing row and its slot is refilled in place.
        ChallengeQuestItem* row = k < list_quest.size() ? list_quest[k].get() : nullptr;
        if (row == nullptr) {
            // Without a holder no row can be created, so filling stops at the first slot that
            // lacks one.
            if (holder == nullptr) break;
            row = ChallengeQuestItem::Create(holder);
            if (k < list_quest.size())
                list_quest[k] = row;
            else
                list_quest.emplace_back(row);
            // Callbacks are set only when a row is created. They lead to the popup and not to a
            // particular quest, so they stay right when the row is bound to another one.
            row->onClickClaim = [self] {
                if (PopupChallenge7Days* popup = self.get()) popup->UpdateUI();
            };
            row->onLogTrackingClaimReward = [self](const Challenge7DaysModel& quest) {
                if (PopupChallenge7Days* popup = self.get()) popup->LogTrackingClaimReward(quest);
            };
            row->onClickGoto = [self](ChallengeQuestType type) {
                if (PopupChallenge7Days* popup = self.get()) popup->OnClickGoto(type);
            };
        }
        row->UpdateUI(quests[k]);
        // A reused row may have been hidden by an earlier, shorter list.
        row->gameObject().setActive(true);
    }
    QuestRowList::Sort(list_quest, false);
    // Surplus rows are hidden and kept for reuse. With five rows and three quests, slots 3 and 4
    // are hidden and moved behind the visible ones.
    for (size_t k = quests.size(); k < list_quest.size(); ++k)
        if (ChallengeQuestItem* row = list_quest[k].get()) {
            row->gameObject().setActive(false);
            QuestRowParts::MoveToEnd(row->gameObject());
        }
}

// Destroys everything under the holder, including children that list_quest does not know, then
// drops the handles so the next listing creates new rows.
void PopupChallenge7Days::ClearChallengeQuestItems() {
    engine::GameObject* holder = challengeQuestHolder.get();
    if (holder == nullptr) return;
    // Works on a copy of the child list, so destroying objects cannot disturb the iteration.
    const std::vector<engine::Transform*> children = holder->transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        engine::destroy(&(*it)->gameObject());
    list_quest.clear();
}

// Claims for the day whose tab is open, not for all seven. The reward display appears only when
// the grant holds rubies, while the refresh runs either way.
void PopupChallenge7Days::OnClickReceiveAll() {
    const auto grant = Challenge7DaysClaims::ClaimDay(current_day_tab);
    if (grant && grant->ruby > 0) QuestRowParts::ShowGrant(grant);
    UpdateUI();
    ScreenCalls::HeaderUpdates.callIfAny();
}

// No grant means the claim was refused, and the popup is left as it is. After a success only the
// progress part is redrawn, since the quest rows don't depend on chest claims.
void PopupChallenge7Days::OnClickClaimChallengeReward(int32_t index) {
    const auto grant = Challenge7DaysClaims::ClaimChest(index);
    if (!grant) return;
    QuestRowParts::ShowGrant(grant);
    ScreenCalls::HeaderUpdates.callIfAny();
    UpdateProgress();
}

void PopupChallenge7Days::LogTrackingClaimReward(const Challenge7DaysModel& quest) {
    Challenge7DaysUtils::LogClaimQuest(quest);
}

// Looks the chest up by its index field, which need not match its place in the list. Without a
// config or a match, nothing is logged.
void PopupChallenge7Days::LogTrackingClaimChest(int32_t index) {
    if (challengeRewardConfig)
        for (const Challenge7DaysRewardModel& chest : challengeRewardConfig->listReward)
            if (chest.index == index) {
                Challenge7DaysUtils::LogClaimChest(chest);
                return;
            }
}

// Converts all of the chest's rewards, unlike its milestone icon, which shows only the first.
// Missing rewards are passed on as an empty list.
std::shared_ptr<OfferData> PopupChallenge7Days::GetRewardOffer(
    const Challenge7DaysRewardModel& rewardModel) const {
    std::vector<ItemRewardDataConfig> rewards =
        rewardModel.rewards.value_or(std::vector<ItemRewardDataConfig>{});
    return ItemRewardDataConfig::ConvertListRewardConfigToOfferData(rewards);
}

// Sends the player to the feature where the quest is done, then closes the popup. Types without a
// case here, such as CLEAR_CHAPTER and LOGIN, only close it; a new quest type needs its own case
// to lead anywhere.
void PopupChallenge7Days::OnClickGoto(ChallengeQuestType quest_type) {
    switch (quest_type) {
        case ChallengeQuestType::SUMMON_GEAR:
        case ChallengeQuestType::SUMMON_SKILL:
        case ChallengeQuestType::SUMMON_PET:
            GameFeaturesUtils::GoToFeature(GameFeature::Summon);
            break;
        case ChallengeQuestType::RECEIVE_FAVOUR:
            GameFeaturesUtils::GoToFeature(GameFeature::Favour);
            break;
        case ChallengeQuestType::CLEAR_BOSS_RAID:
            GameFeaturesUtils::GoToFeature(GameFeature::BossRaid);
            break;
        case ChallengeQuestType::CLEAR_GOLD_RUSH:
            GameFeaturesUtils::GoToFeature(GameFeature::GoldRush);
            break;
        default:
            break;
    }
    ClickClose();
}

// Writes the remaining time and schedules itself again in one second. The chain ends at the first
// call that finds the popup inactive, and Show starts it again.
void PopupChallenge7Days::CheckTimeChallenge() {
    if (!gameObject().activeInHierarchy()) return;
    // Time already past is shown as 0. The upper limit below is the largest int, because
    // converting a double beyond that range to int is undefined.
    const double minutes = std::max(0.0, DBHelper::GetChallengeTimeRemainInMinutes());
    PopupBuilder::SetText(
        txtTimeRemain,
        "Time remain: " + MyUtils::FormatTimeDayOrHour(static_cast<int>(std::min(minutes, 2147483647.0))));
    const engine::Handle<PopupChallenge7Days> self(this);
    CallFuncDelay::CallFunc(
        1.0f, true,
        [self] {
            if (PopupChallenge7Days* popup = self.get()) popup->CheckTimeChallenge();
        },
        aliveCheck());
}

// Handler for the notification centre. It stays subscribed while the popup is closed, so it
// ignores events unless the popup is active and enabled; Show redraws everything on the next
// opening.
void PopupChallenge7Days::OnUpdateBeginnerChallenge(const IngameNotificationCenter::Values* /*data*/) {
    if (isActiveAndEnabled()) UpdateUI();
}

void PopupChallenge7Days::OnUpdateBeginnerChallenge() {
    UpdateUI();
}

// Tester-only: adds 10 points to the save and redraws the points, milestones and tabs. It does
// nothing when the save holds no challenge data.
void PopupChallenge7Days::AddChallengePoint() {
    if (!GameUtils::IsTester()) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->challenge_7days) return;
    gameData->data->challenge_7days->challenge_token += 10;
    DBHelper::SaveGameData(gameData, false);
    UpdateProgress();
}

// Tester-only: moves the challenge's start so that today becomes day n. Day 1 starts it now, and
// day 3 starts it two days before the server time.
void PopupChallenge7Days::SetLoginDay(int32_t n) {
    if (!GameUtils::IsTester() || n < 1 || n > 7) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->challenge_7days) return;
    MyTimeManager* clock = MyTimeManager::getInstance();
    if (clock == nullptr) return;
    gameData->data->challenge_7days->active_time = clock->m_ServerTime.AddDays(-(n - 1));
    // The start time must be changed first, because the current day is read again here. Saving
    // comes afterwards so the new start is stored once the login has been recorded.
    Challenge7DaysUtils::RecordLoginChallenge(DBHelper::GetCurrentDayChallenge());
    DBHelper::SaveGameData(gameData, false);
    UpdateUI();
}
