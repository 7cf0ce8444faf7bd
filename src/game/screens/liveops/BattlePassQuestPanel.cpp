// The battle pass popup's task tab and its task rows.
#include "game/screens/liveops/BattlePassQuestPanel.h"

#include <string>
#include <utility>

#include "engine/notify/NotificationCenter.h"
#include "engine/render/Color.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/core/GameEvent.h"
#include "game/core/LanguageCategory.h"
#include "game/core/StringUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/screens/liveops/PopupBattlePass.h"
#include "game/services/TkGameLog.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Runs the task tab: LoadMissions fetches the player's tasks, fills one BPTaskItem per task, hides
// the spare rows and sorts the rest by claim state. Each row draws its own state and keeps a
// repeating countdown going while it is active. Button taps go from the row to the panel through
// ClickClaimAction and ClickGotoAction; a claim pays through OfflineLogic, then notifies the other
// screens and reloads the list. While enabled, the panel also reloads on quest update
// notifications. Rows are reused, so their index in listBpQuestItems, not their place on screen,
// ties them to a task.
std::string lowerText(std::string text) {
    for (char& c : text)
        c = StringUtils::ToLowerFastAlphabet(c);
    return text;
}

using engine::ui::setShown;

engine::ui::Text* taskLabel(const char* name, engine::GameObject* parent, engine::Vec2 position,
                            engine::Vec2 size, float fontSize,
                            engine::ui::Alignment alignment = engine::ui::Alignment::MiddleLeft) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, position, size, fontSize);
    text->setColor(Color::white());
    text->setAlignment(alignment);
    text->setRaycastTarget(false);
    return text;
}

// Builds a full-size tinted layer over `parent`, hidden until UpdateUI shows it. It takes no
// raycasts itself, and a null caption leaves out the text.
engine::GameObject* mask(const char* name, engine::GameObject* parent, Color color, const char* caption) {
    engine::ui::Image* image =
        engine::ui::createImage(name, parent, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    image->setType(engine::ui::Image::Type::Sliced);
    image->setColor(color);
    image->setRaycastTarget(false);
    if (caption != nullptr) {
        engine::ui::Text* text = taskLabel("Text", &image->gameObject(), {170.0f, 0.0f}, {200.0f, 44.0f},
                                           26.0f, engine::ui::Alignment::MiddleCenter);
        text->setText(caption);
        text->setBold(true);
        text->setOutline(Color::fromRgba8(0, 0, 0), 2.0f);
    }
    image->gameObject().setActive(false);
    return &image->gameObject();
}

std::string battlePassText(const std::string& code) {
    return LanguageUtils::GetLocalizeShort(code, LanguageCategory::BattlePass);
}

}  // namespace

engine::GameObject* BPTaskItem::BuildTemplate() {
    engine::ui::Image* bg = engine::ui::createImage("BPTaskItem", nullptr,
                                                    ElementOptions::at({0.5f, 1.0f}, {}, {kWidth, kHeight}),
                                                    PopupBuilder::kBoxSprite);
    bg->setType(engine::ui::Image::Type::Sliced);
    bg->setRaycastTarget(false);
    engine::GameObject* root = &bg->gameObject();
    // The preferred size lets a layout group give the row its own width and height when it is
    // placed in the list.
    auto* layout = root->addComponent<engine::ui::LayoutElement>();
    layout->setPreferredWidth(kWidth);
    layout->setPreferredHeight(kHeight);
    auto* item = root->addComponent<BPTaskItem>();
    item->imgQuestBg = bg;

    item->itemReward = ItemReward::Create(root);
    if (ItemReward* reward = item->itemReward.get()) {
        engine::ui::RectTransform& rect = engine::ui::ensureRect(reward->gameObject());
        rect.setAnchoredPosition({-kWidth / 2 + 70.0f, 6.0f});
        reward->gameObject().transform().setLocalScale({0.7f, 0.7f, 1.0f});
        // The icon's own count background is switched off, because the row prints the amount in
        // txtTokenCount below it.
        if (engine::GameObject* count = reward->bgTextCount.get()) count->setActive(false);
    }
    item->txtTokenCount = taskLabel("txtTokenCount", root, {-kWidth / 2 + 70.0f, -54.0f}, {110.0f, 30.0f},
                                    22.0f, engine::ui::Alignment::MiddleCenter);
    item->txtQuestType = taskLabel("txtQuestType", root, {10.0f, 48.0f}, {240.0f, 30.0f}, 20.0f);
    item->txtQuestType->setColor(Color::fromRgba8(255, 214, 64));
    item->txtTimeRemain = taskLabel("txtTimeRemain", root, {150.0f, 48.0f}, {230.0f, 30.0f}, 18.0f,
                                    engine::ui::Alignment::MiddleRight);
    item->txtTimeRemain->setColor(Color::fromRgba8(200, 200, 220));
    item->txtQuestDesc = taskLabel("txtQuestDesc", root, {30.0f, 10.0f}, {380.0f, 40.0f}, 24.0f);

    engine::ui::Image* track = engine::ui::createImage(
        "progressBg", root, ElementOptions::at({0.5f, 0.5f}, {30.0f, -38.0f}, {380.0f, 30.0f}),
        PopupBuilder::kBoxSprite);
    track->setType(engine::ui::Image::Type::Sliced);
    track->setColor(Color::fromRgba8(20, 18, 30));
    track->setRaycastTarget(false);
    engine::ui::Image* fill = engine::ui::createImage("imgProgressFill", &track->gameObject(),
                                                      ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    // The Filled type is what makes setFillAmount in UpdateUI draw a partial bar.
    fill->setType(engine::ui::Image::Type::Filled);
    fill->setColor(Color::fromRgba8(84, 190, 96));
    fill->setRaycastTarget(false);
    item->imgProgressFill = fill;
    engine::ui::Image* full = engine::ui::createImage("fillMax", &track->gameObject(),
                                                      ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    full->setType(engine::ui::Image::Type::Sliced);
    full->setColor(Color::fromRgba8(255, 200, 60));
    full->setRaycastTarget(false);
    full->gameObject().setActive(false);
    item->fillMax = &full->gameObject();
    item->txtProgress = taskLabel("txtProgress", &track->gameObject(), {}, {370.0f, 28.0f}, 20.0f,
                                  engine::ui::Alignment::MiddleCenter);
    item->txtProgress->setOutline(Color::fromRgba8(0, 0, 0), 1.5f);

    engine::ui::Button* go = PopupBuilder::CaptionButton("btnGoto", root, {kWidth / 2 - 50.0f, -38.0f},
                                                         {80.0f, 40.0f}, Color::fromRgba8(74, 120, 200));
    if (engine::ui::Text* caption = PopupBuilder::CaptionOf(go)) {
        caption->setText(battlePassText("bp_go"));
        caption->setFontSize(20.0f);
    }
    PopupBuilder::OnClick(go, item, &BPTaskItem::ClickGoto);
    item->btnGoto = go;

    item->maskQuestComplete = mask("maskQuestComplete", root, Color::fromRgba8(60, 150, 70, 90), nullptr);
    engine::ui::Button* claim =
        PopupBuilder::CaptionButton("btnClaim", item->maskQuestComplete.get(), {kWidth / 2 - 70.0f, -38.0f},
                                    {120.0f, 48.0f}, Color::fromRgba8(74, 168, 84));
    if (engine::ui::Text* caption = PopupBuilder::CaptionOf(claim)) {
        caption->setText(battlePassText("bp_claim"));
        caption->setFontSize(22.0f);
    }
    PopupBuilder::OnClick(claim, item, &BPTaskItem::ClickClaim);
    item->btnClaim = claim;
    item->maskClaimed = mask("maskClaimed", root, Color::fromRgba8(0, 0, 0, 150), nullptr);
    engine::ui::Image* check = engine::ui::createImage(
        "check", item->maskClaimed.get(),
        ElementOptions::at({0.5f, 0.5f}, {kWidth / 2 - 60.0f, 0.0f}, {64.0f, 64.0f}), "Images/UI/Icon/check");
    check->setRaycastTarget(false);
    item->maskLockPremiumPass = mask("maskLockPremiumPass", root, Color::fromRgba8(0, 0, 0, 120), nullptr);
    engine::ui::Image* lock = engine::ui::createImage(
        "lock", item->maskLockPremiumPass.get(),
        ElementOptions::at({0.5f, 0.5f}, {kWidth / 2 - 60.0f, 0.0f}, {48.0f, 48.0f}), "Images/UI/Icon/lock");
    lock->setRaycastTarget(false);
    return root;
}

void BPTaskItem::SetTask(const BattlePassTaskModel& task) {
    battlePassTask = task;
    UpdateUI();
}

// Hides all masks and the full bar before deciding, since the row may have shown a different task
// a moment ago. Whatever is not switched on again below stays hidden.
void BPTaskItem::UpdateUI() {
    setShown(maskQuestComplete, false);
    setShown(maskClaimed, false);
    setShown(maskLockPremiumPass, false);
    setShown(fillMax, false);
    const BattlePassTaskModel& task = battlePassTask;
    if (engine::ui::Text* label = txtQuestType.get())
        label->setText(battlePassText("bp_type_" + lowerText(task.type.value_or(""))));
    if (engine::ui::Text* label = txtQuestDesc.get())
        label->setText(battlePassText("bp_desc_" + lowerText(task.action.value_or(""))));
    if (engine::ui::Text* label = txtProgress.get())
        label->setText(BattlePassUtils::GetTaskProgressString(&task));
    if (engine::ui::Image* bg = imgQuestBg.get()) {
        if (task.IsDaily()) bg->setColor(sprDailyQuestBg);
        if (task.IsWeekly()) bg->setColor(sprWeeklyQuestBg);
    }
    // The lock for weekly tasks is set apart from the claim state below, so it can show together
    // with either of the other masks.
    if (task.IsWeekly()) setShown(maskLockPremiumPass, !BattlePassUtils::IsPurchasedBP());
    // Claimed is tested first, so a finished task that was already paid shows the claimed mask and
    // no claim button.
    if (BattlePassUtils::IsClaimQuest(task)) {
        setShown(maskClaimed, true);
        setShown(fillMax, true);
    } else if (BattlePassUtils::CanClaimQuest(task)) {
        setShown(fillMax, true);
        setShown(maskQuestComplete, true);
    }
    int32_t count = 0;
    // Only the first reward is shown. Without rewards the count stays 0 and that is what the label
    // prints.
    if (task.rewards && !task.rewards->empty()) {
        ItemRewardDataConfig shown = task.rewards->front().Clone();
        count = static_cast<int32_t>(shown.count);
        shown.hide_count = true;  // the row prints the count under the icon
        if (ItemReward* reward = itemReward.get()) reward->SetData(shown);
    }
    if (engine::ui::Text* label = txtTokenCount.get()) label->setText(std::to_string(count));
    if (engine::ui::Image* fill = imgProgressFill.get())
        fill->setFillAmount(task.goal <= 0 ? 1.0f
                                           : static_cast<float>(BattlePassUtils::GetQuestPoint(task)) /
                                                 static_cast<float>(task.goal));
    // Drops the pending tick of an earlier call before starting a new one; otherwise each refresh
    // would add another countdown chain to the same row.
    cancelDelayed("bp_task_time");
    if (gameObject().activeInHierarchy()) tick();
}

// Refreshes the time text and books its own next run, so one call keeps the countdown going. The
// chain ends when the row is gone or inactive at the moment the delay runs out, and starts again
// with the next UpdateUI on an active row.
void BPTaskItem::tick() {
    UpdateTime();
    const engine::Handle<BPTaskItem> self(this);
    callDelayed(
        kTickSeconds, engine::TimeKind::Real,
        [self] {
            if (BPTaskItem* live = self.get(); live != nullptr && live->gameObject().activeInHierarchy())
                live->tick();
        },
        "bp_task_time");
}

void BPTaskItem::onDisable() {
    // Cancels by the same key that tick books under; the two strings have to stay equal.
    cancelDelayed("bp_task_time");
}

void BPTaskItem::UpdateTime() {
    engine::ui::Text* label = txtTimeRemain.get();
    if (label == nullptr) return;
    // Cleared first, so a task that is neither daily nor weekly shows no time instead of the text
    // of the task before it.
    label->setText("");
    if (battlePassTask.type && StringUtils::CompareStringAlphabet(battlePassTask.type, "daily", true))
        label->setText(BattlePassUtils::GetDailyTaskTimeRemainString());
    else if (battlePassTask.type && StringUtils::CompareStringAlphabet(battlePassTask.type, "weekly", true))
        label->setText(BattlePassUtils::GetWeeklyTaskTimeRemainString());
}

void BPTaskItem::ClickClaim() {
    // Asks again at the moment of the tap, because the button reflects the state at the last
    // UpdateUI and the task may have changed since.
    if (!BattlePassUtils::CanClaimQuest(battlePassTask)) return;
    if (ClickClaimAction) ClickClaimAction(battlePassTask, itemIndex);
}

void BPTaskItem::ClickGoto() {
    // The action text is turned into an enum value by name. A missing action or a name the enum
    // does not know gives no value, and the tap does nothing.
    const auto variable = EnumFromName<BattlePassQuestVariable>(battlePassTask.action.value_or(""));
    if (variable && ClickGotoAction) ClickGotoAction(*variable);
}

// Both branches end in loading the tasks; Init looks up the popup and the running season first.
// The observer is added on each enable and removed by its stored id in onDisable, so the two have
// to stay paired or one notification would reload the list several times.
void BattlePassQuestPanel::onEnable() {
    if (initialize)
        LoadMissions();
    else
        Init();
    const engine::Handle<BattlePassQuestPanel> self(this);
    observer_ = IngameNotificationCenter::DefaultCenter().AddObserver(
        GameConstants::GameEvent::EVENT_UPDATE_BATTLE_PASS_QUEST,
        [self](const IngameNotificationCenter::Values*) {
            if (BattlePassQuestPanel* live = self.get()) live->OnUpdateBattlePassQuest();
        });
}

void BattlePassQuestPanel::onDisable() {
    IngameNotificationCenter::DefaultCenter().RemoveObserver(
        GameConstants::GameEvent::EVENT_UPDATE_BATTLE_PASS_QUEST, observer_);
}

// The popup is held as a game object and its component is looked up on each call. The result is
// null when the popup is unknown or gone, so callers test it.
PopupBattlePass* BattlePassQuestPanel::popup() const {
    engine::GameObject* object = popupBattlePass.get();
    return object != nullptr ? object->getComponent<PopupBattlePass>() : nullptr;
}

void BattlePassQuestPanel::Init() {
    // Never builds the popup: the panel may be enabled while the popup's own template is being built.
    if (!popupBattlePass)
        if (PopupBattlePass* live = PopupBattlePass::Instance()) popupBattlePass = &live->gameObject();
    currentSeason = BattlePassUtils::GetRunningSeason().second;
    // Stops what is running before the load, so that nothing LoadMissions schedules is caught by
    // the stop.
    stopAllRoutines();
    LoadMissions();
}

// Fills rows by position and creates only what is lacking. With 3 rows and 5 tasks, rows 0 to 2
// are reused and two are added; with 5 rows and 2 tasks, rows 2 to 4 are hidden and kept for
// later.
void BattlePassQuestPanel::LoadMissions() {
    engine::GameObject* holder = listQuests.get();
    if (holder == nullptr) return;
    const std::vector<BattlePassTaskModel> tasks = BattlePassUtils::GetListPlayerBpTask();
    const engine::Handle<BattlePassQuestPanel> self(this);
    for (size_t i = 0; i < tasks.size(); ++i) {
        // Null covers two cases: the list is too short, or the row that was here has been
        // destroyed.
        BPTaskItem* item = i < listBpQuestItems.size() ? listBpQuestItems[i].get() : nullptr;
        if (item != nullptr) {
            item->gameObject().setActive(true);
        } else {
            engine::GameObject* object = itemTemplate.instantiate(&holder->transform());
            item = object != nullptr ? object->getComponent<BPTaskItem>() : nullptr;
            if (item == nullptr) return;
            object->setName("BPTaskItem" + std::to_string(i));
            // A destroyed row is replaced in its own slot. Appending it instead would break the
            // match between row index and task index that claim relies on.
            if (i < listBpQuestItems.size())
                listBpQuestItems[i] = item;
            else
                listBpQuestItems.emplace_back(item);
        }
        item->itemIndex = static_cast<int32_t>(i);
        // The callbacks are set before SetTask and hold the panel by handle, so a tap on a row
        // that outlives the panel is ignored.
        item->ClickClaimAction = [self](const BattlePassTaskModel& task, int32_t index) {
            if (BattlePassQuestPanel* live = self.get()) live->ClickClaim(task, index);
        };
        item->ClickGotoAction = [self](BattlePassQuestVariable variable) {
            if (BattlePassQuestPanel* live = self.get()) live->ClickGoto(variable);
        };
        item->SetTask(tasks[i]);
    }
    // Starts at the number of tasks, so only rows beyond the current list are hidden.
    for (size_t i = tasks.size(); i < listBpQuestItems.size(); ++i)
        if (BPTaskItem* extra = listBpQuestItems[i].get()) extra->gameObject().setActive(false);
    SortListQuest();
    // The layout is rebuilt shortly after this call, once the rows are filled and sorted. The
    // panel, its list and the layout group are each looked up again then, because any of them may
    // be gone by that time.
    callDelayed(
        0.01, engine::TimeKind::Real,
        [self] {
            BattlePassQuestPanel* live = self.get();
            engine::GameObject* list = live != nullptr ? live->listQuests.get() : nullptr;
            if (list != nullptr)
                if (auto* layout = list->getComponent<engine::ui::VerticalLayoutGroup>())
                    layout->rebuildNow();
        },
        "bp_quest_layout");
}

// Moves claimable rows to the top and claimed ones to the bottom, changing sibling order only;
// listBpQuestItems keeps its order. Walking backwards leaves claimable rows in ascending order.
// From 0 1 2 3 4 with 2 and 4 claimable and 1 and 3 claimed, the result is 2 4 0 3 1: the claimed
// rows end up reversed.
void BattlePassQuestPanel::SortListQuest() {
    for (size_t i = listBpQuestItems.size(); i-- > 0;) {
        BPTaskItem* item = listBpQuestItems[i].get();
        if (item == nullptr) continue;
        if (BattlePassUtils::IsClaimQuest(item->battlePassTask))
            item->gameObject().transform().setAsLastSibling();
        else if (BattlePassUtils::CanClaimQuest(item->battlePassTask))
            item->gameObject().transform().setAsFirstSibling();
    }
}

void BattlePassQuestPanel::OnUpdateBattlePassQuest() {
    // A hidden panel skips the work, as onEnable loads the tasks afresh anyway.
    if (!isActiveAndEnabled()) return;
    LoadMissions();
    UpdateBPStatus();
}

void BattlePassQuestPanel::UpdateBPStatus() {
    if (PopupBattlePass* owner = popup()) owner->UpdateBPStatus();
}

void BattlePassQuestPanel::ClickGoto(BattlePassQuestVariable quest_type) {
    switch (quest_type) {
        case BattlePassQuestVariable::ClearBossRaid:
            GameFeaturesUtils::GoToFeature(GameFeature::BossRaid);
            break;
        case BattlePassQuestVariable::ClearGoldRush:
            GameFeaturesUtils::GoToFeature(GameFeature::GoldRush);
            break;
        case BattlePassQuestVariable::OpenChest:
            GameFeaturesUtils::GoToFeature(GameFeature::Summon);
            break;
        default:
            break;
    }
    // Runs for every quest type, so the popup closes even when the switch opened no feature.
    if (PopupBattlePass* owner = popup()) owner->Hide();
}

void BattlePassQuestPanel::ClickClaim(const BattlePassTaskModel& task, int32_t index) {
    // The coroutine is started with the panel's alive check, tying it to the panel's lifetime.
    engine::spawn(claim(task, index), aliveCheck());
}

// Takes the task by value: the reference passed along by the row is its own battlePassTask, which
// LoadMissions overwrites before this coroutine ends.
engine::Task<void> BattlePassQuestPanel::claim(BattlePassTaskModel task, int32_t index) {
    const auto reply = OfflineLogic::ClaimBPTask(task);
    // Without a reply, or with a success value other than 1, the claim ends here: no effect, no
    // log entry, no notification and no reload.
    if (!reply || reply->success != 1) co_return;
    // The effect starts before LoadMissions, while the row at this index still shows the claimed
    // task and its icon still holds the claimed amount. The index is checked against the list, and
    // a missing row or icon only costs the effect, not the rest of the claim.
    if (index >= 0 && static_cast<size_t>(index) < listBpQuestItems.size())
        if (BPTaskItem* item = listBpQuestItems[static_cast<size_t>(index)].get())
            if (ItemReward* icon = item->itemReward.get())
                if (CountFXManager* fx = CountFXManager::getInstance())
                    fx->StartCountFX(&engine::ui::ensureRect(icon->gameObject()),
                                     CountFXManager::CountType::BattlePassToken, icon->data.count);
    TkGameLog::LogClaimBPTask(&task);
    // Both reset checks run before the reload, so the rows are filled from the task list as it
    // stands after them.
    BattlePassUtils::CheckAndRestDailyTask();
    BattlePassUtils::CheckAndResetWeeklyTask();
    ScreenCalls::HeaderUpdates.callIfAny();
    engine::notifications().PostNotification(GameConstants::GameEvent::UPDATE_BP_TOKEN);
    engine::notifications().PostNotification(GameConstants::GameEvent::BP_UPDATE_NOTI);
    LoadMissions();
    // The popup's progress bar and notice come last, after the claim is booked and the rows are up
    // to date.
    if (PopupBattlePass* owner = popup()) {
        owner->UpdateProgressBar();
        owner->CheckNoti();
    }
    co_return;
}
