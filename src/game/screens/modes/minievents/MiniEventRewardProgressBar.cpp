// The reward track of a mini-event and its template.
#include "game/screens/modes/minievents/MiniEventRewardProgressBar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/notify/NotificationCenter.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constants.h"
#include "game/core/EnumNames.h"
#include "game/core/GameEvent.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/minievents/DBHelperMiniEvent.h"
#include "game/rules/MiniEventChestClaim.h"
#include "game/screens/modes/minievents/MiniEventRewardChest.h"
#include "game/screens/modes/minievents/MiniEventWidgets.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/ui/RewardShower.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::ui::ElementOptions;

// Builds the reward track, lays its chests out in proportion to their goals and carries out
// claims. The owner sets the event type first, because SetupProgressBar hands it to each chest and
// every points lookup uses it. SetupProgressBar keeps the filtered rows, and a chest's tap comes
// back through ONClick to OnClickClaimChestReward, which finds its row among them. A successful
// claim is stored, logged and announced before the track refreshes and the reward display starts
// on its own.
constexpr engine::Vec2 kBarSize{500.0f, 24.0f};

// Takes the pointer by value so that the grant lives in the coroutine's own frame; the caller
// doesn't wait, and a reference to its local would dangle after the first suspension. The shower
// is a local for the same reason: it must outlast the awaited task.
engine::Task<void> showClaimedReward(std::shared_ptr<BaseRewardData> grant) {
    const RewardShower shower(std::move(grant), true);
    engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
    co_await std::move(shown);
}

// Gives 0 when the game data, the event map or this event's entry is missing, so logging a claim
// needs no checks of its own.
int32_t tokensHeld(MiniEventType type) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->mini_event_data) return 0;
    const auto* entry = gameData->data->mini_event_data->get(MiniEventNameCode(type));
    return entry != nullptr && *entry ? (*entry)->mini_event_token : 0;
}

}  // namespace

engine::GameObject* MiniEventRewardProgressBar::BuildTemplate() {
    engine::GameObject* root =
        engine::ui::createElement("MiniEventRewardProgressBar", nullptr,
                                  ElementOptions::at({0.5f, 0.5f}, {}, {kBarSize.x + 80.0f, 180.0f}));
    auto* bar = root->addComponent<MiniEventRewardProgressBar>();
    engine::ui::Image* back = engine::ui::createImage("Bg", root, ElementOptions::stretch());
    back->setColor(engine::Color::fromRgba8(30, 34, 52, 220));
    back->setRaycastTarget(false);

    // The bar sits low in the widget so the chests above it and their goals below it fit.
    engine::ui::Image* track =
        engine::ui::createImage("Filler", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, -20.0f}, kBarSize));
    track->setColor(engine::Color::fromRgba8(64, 58, 80));
    track->setRaycastTarget(false);
    // Kept because SetupProgressBar reads the track's width from it to place the chests.
    bar->fillerRecTransform = track->gameObject().getComponent<engine::ui::RectTransform>();

    // Stretched over the track and filled horizontally, so the fill amount is the covered share of
    // the width; it starts empty until UpdateUI sets it.
    engine::ui::Image* fill =
        engine::ui::createImage("RewardProgressBar", &track->gameObject(), ElementOptions::stretch());
    fill->setColor(engine::Color::fromRgba8(255, 190, 60));
    fill->setType(engine::ui::Image::Type::Filled);
    fill->setFillMethod(engine::FillMethod::Horizontal);
    fill->setFillAmount(0.0f);
    fill->setRaycastTarget(false);
    bar->rewardProgressBar = fill;

    // Has the track's exact extent, so x = 0 in the holder is the bar's left end and x = width its
    // right end. Being created after the fill, it draws the chests on top of it.
    engine::GameObject* holder =
        engine::ui::createElement("RewardHolder", &track->gameObject(), ElementOptions::stretch());
    bar->rewardHolder = holder->getComponent<engine::ui::RectTransform>();
    return root;
}

// With a width of 500 and a last goal of 200, a goal of 50 lands at 500 / 200 * 50 = 125, and the
// goal of 200 at 500, the bar's end. The early return also keeps a last goal of 0 from being a
// divisor.
float MiniEventRewardProgressBar::ChestX(float width, int32_t goal, int32_t lastGoal) {
    if (lastGoal <= 0) return 0.0f;
    return width / static_cast<float>(lastGoal) * static_cast<float>(goal);
}

// Old chests and rows go first, so calling this again replaces the track instead of adding to it.
// Null rows are dropped here, which is why the loop below can dereference each entry.
void MiniEventRewardProgressBar::SetupProgressBar(const RecordList<DBMiniEventReward>& rows) {
    ClearRewardItems();
    _dbMiniEventRewards.clear();
    for (const auto& row : rows)
        if (row && row->IsProgressChest()) _dbMiniEventRewards.push_back(row);
    engine::ui::RectTransform* holder = rewardHolder.get();
    const engine::ui::RectTransform* filler = fillerRecTransform.get();
    if (holder == nullptr || _dbMiniEventRewards.empty()) {
        UpdateUI();
        return;
    }
    const float width = filler != nullptr ? filler->size().x : 0.0f;
    // The scale comes from the last row, not from the largest goal, and nothing sorts here. The
    // rows must arrive in ascending order, or a chest with a higher goal would be placed beyond
    // the bar's end.
    const int32_t lastGoal = _dbMiniEventRewards.back()->goal;
    engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) return;
    // Has to precede instantiate, which finds the chest by its template path; repeating it on each
    // rebuild is harmless because a path is registered only once.
    MiniEventWidgets::RegisterTemplates(*resources);
    const engine::Handle<MiniEventRewardProgressBar> self(this);
    for (size_t i = 0; i < _dbMiniEventRewards.size(); ++i) {
        const DBMiniEventReward& row = *_dbMiniEventRewards[i];
        engine::GameObject* made =
            resources->instantiate(MiniEventRewardChest::kTemplatePath, &holder->gameObject().transform());
        auto* chest = made != nullptr ? made->getComponent<MiniEventRewardChest>() : nullptr;
        // A chest that couldn't be made is skipped and the others keep their places, as each x
        // depends on the goal and not on the count.
        if (chest == nullptr) continue;
        if (auto* rect = made->getComponent<engine::ui::RectTransform>())
            rect->setAnchoredPosition({ChestX(width, row.goal, lastGoal), kChestY});
        made->setName(EnumToString(type) + "_RewardChest_" + std::to_string(i));
        chest->SetChest(type, row);
        // The divider marks the borders between chests, so the last one has none: of four chests,
        // those at 0, 1 and 2 show it.
        chest->SetActiveSplit(i + 1 < _dbMiniEventRewards.size());
        // Holds a handle to the bar, so a chest that outlives it can still be tapped without
        // reaching a dead object.
        chest->ONClick = [self](int32_t index) {
            if (MiniEventRewardProgressBar* live = self.get()) live->OnClickClaimChestReward(index);
        };
        _listRewardChest.emplace_back(chest);
    }
    UpdateUI();
}

void MiniEventRewardProgressBar::ClearRewardItems() {
    _listRewardChest.clear();
    engine::ui::RectTransform* holder = rewardHolder.get();
    if (holder == nullptr) return;
    // The children are copied out first because destroying one at once changes the list being
    // walked. Immediate destruction also means that new chests never share the holder with old
    // ones.
    std::vector<engine::GameObject*> children;
    for (engine::Transform* child : holder->gameObject().transform().children())
        children.push_back(&child->gameObject());
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        engine::destroyImmediate(*it);
}

void MiniEventRewardProgressBar::UpdateUI() {
    // With no chests there is no goal to measure against, so the fill is left as it is.
    if (_listRewardChest.empty()) return;
    int32_t lastGoal = 0;
    for (const auto& handle : _listRewardChest)
        if (MiniEventRewardChest* chest = handle.get()) {
            chest->UpdateUI();
            // Overwritten on each pass, so it ends as the goal of the last chest still alive.
            lastGoal = chest->goalPoint;
        }
    engine::ui::Image* fill = rewardProgressBar.get();
    if (fill == nullptr) return;
    const int32_t points = DBHelper::GetPlayerMiniEventRewardPoint(type);
    // The casts keep the fraction: 150 points of 200 give 0.75, where integer division would give
    // 0.
    fill->setFillAmount(lastGoal > 0 ? static_cast<float>(points) / static_cast<float>(lastGoal) : 1.0f);
}

void MiniEventRewardProgressBar::OnClickClaimChestReward(int32_t index) {
    // The argument is the row's own index field, not its position in the list, so the row has to
    // be searched for.
    const auto found = std::find_if(_dbMiniEventRewards.begin(), _dbMiniEventRewards.end(),
                                    [index](const auto& row) { return row && row->index == index; });
    if (found == _dbMiniEventRewards.end()) return;
    const DBMiniEventReward& row = **found;
    // Points and claim are read afresh instead of trusting the chest's flags, so a second tap on a
    // claimed chest ends here without another grant.
    if (DBHelper::GetPlayerMiniEventRewardPoint(type) < row.goal) return;
    if (DBHelper::IsMiniEventRewardChestClaim(type, index)) return;
    std::shared_ptr<BaseRewardData> grant = MiniEventChestClaim::ClaimChest(type, row);
    // No grant means that nothing was claimed, so nothing is logged, announced or shown.
    if (!grant) return;
    LogTrackingClaimChest(index);
    logEventClaim(row);
    // The header and the observers are told only after the claim, so what they read already
    // includes it.
    ScreenCalls::HeaderUpdatesIfAny.callIfAny();
    engine::notifications().PostNotification(GameConstants::GameEvent::EVENT_UPDATE_MINI_EVENT, this);
    UpdateUI();
    // Not awaited: the claim is stored already, so closing the app while this shows loses nothing.
    engine::Task<void> shown = showClaimedReward(std::move(grant));
    engine::spawn(std::move(shown));
}

void MiniEventRewardProgressBar::LogTrackingClaimChest(int32_t index) const {
    const std::string eventCode = MiniEventNameCode(type);
    const std::string chestId = std::to_string(index);
    TkGameLog::LogEvent(TkGameLogCode::mini_event_progress_claim_chest,
                        AnalyticsValues{{"event_code", eventCode}, {"chest_id", chestId}});
    if (Constants::SHOW_LOG)
        SimpleLog::Log("mini_event_progress_claim_chest event_code=" + eventCode + " chest_id=" + chestId);
}

void MiniEventRewardProgressBar::logEventClaim(const DBMiniEventReward& row) const {
    // The punball event leaves here, so its claims are recorded only by LogTrackingClaimChest.
    if (type != MiniEventType::Monopoly && type != MiniEventType::WhackAMole) return;
    // The reward value is the chest's goal written as text, not what the chest gave. Points and
    // tokens are read after the claim.
    AnalyticsValues values{{"action", "claim"},
                           {"score", -1},
                           {"reward", std::to_string(row.goal)},
                           {"cumulative_score", DBHelper::GetPlayerMiniEventRewardPoint(type)},
                           {"roll_left", tokensHeld(type)}};
    if (type == MiniEventType::WhackAMole) {
        // This key is added for the whack-a-mole log only; the monopoly log goes without it.
        values.set("nor_boom_gold_hat_rats", "none");
        TkGameLog::LogEvent(TkGameLogCode::whack_event, values);
    } else {
        TkGameLog::LogEvent(TkGameLogCode::monopoly_event, values);
    }
}
