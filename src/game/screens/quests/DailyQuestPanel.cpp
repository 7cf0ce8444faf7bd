// The daily panel of the quest popup and its rows.
#include "game/screens/quests/DailyQuestPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <cctype>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/GameEvent.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperLookups.h"
#include "game/database/DBHelperQuests.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/QuestClaims.h"
#include "game/screens/quests/PopupDailyQuest.h"
#include "game/screens/quests/QuestRowList.h"
#include "game/ui/QuestRowParts.h"
#include "game/screens/quests/QuestRowProgress.h"
#include "game/services/GameTracking.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ProgressSlider.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::Color;

// Draws the daily and bonus quest rows and carries their clicks to the code that claims or
// navigates. The panel takes its quest records in awake, builds the rows on the first UpdateUI and
// redraws them afterwards, while each row works out its own progress and picks its button from
// completion, claim state and quest type. A claim, pressed directly or earned by an ad, leaves the
// row through onClickClaim; the panel's OnClaimQuest then claims, refreshes the header and
// redraws. Quest updates arrive through an observer that awake adds and onDestroy removes.
bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// c / v as shown by the bar; a goal of 0 or less is reached at once.
float fraction(int32_t current, int32_t goal) {
    if (goal <= 0) return 1.0f;
    // The casts keep this from being an integer division, which would give 0 for 3 of 5 instead of
    // 0.6. The clamp holds 7 of 5 at 1.
    return std::clamp(static_cast<float>(current) / static_cast<float>(goal), 0.0f, 1.0f);
}

std::optional<std::string> textOf(const std::any& value) {
    // any_cast matches the exact stored type, and a string literal put into a std::any is held as
    // const char*, so both forms are tried. Any other type gives no text.
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return std::string(*text);
    return std::nullopt;
}

}  // namespace

// ---- the row ----

DailyQuestItem* DailyQuestItem::Create(engine::GameObject* parent) {
    engine::ui::Image* background = QuestRowParts::Row("DailyQuestItem", parent);
    auto* item = background->gameObject().addComponent<DailyQuestItem>();
    item->BuildParts(background, "CLAIMED");
    return item;
}

engine::GameObject* DailyQuestItem::BuildBar(engine::GameObject* row) {
    ProgressSlider bar = ProgressSlider::Build("ProgressBar", row, {-80.0f, -28.0f}, {250.0f, 26.0f},
                                               Color::fromRgba8(50, 44, 64), Color::fromRgba8(92, 196, 96));
    progressBar = bar.slider;
    return &bar.back->gameObject();
}

void DailyQuestItem::BuildMoreButtons(engine::GameObject* row, float x) {
    engine::ui::Button* ads = QuestRowParts::RowButton(
        "BtnWatchAds", row,
        LanguageUtils::GetLocalizeString("watch_ads_claim", "AD CLAIM", LanguageCategory::DailyQuest_Achie),
        "Images/UI/btn_purple", x);
    btnWatchAds = ads;
    AddButton(ads);
    // The listener holds a handle instead of a raw this, so a tap that arrives after the row is
    // gone finds nothing and is dropped.
    const engine::Handle<DailyQuestItem> self(this);
    ads->onClick().addListener([self] {
        if (DailyQuestItem* live = self.get()) live->OnClickWatchAdsClaim();
    });
}

void DailyQuestItem::UpdateUI(const std::shared_ptr<DBDailyQuest>& row) {
    // Stored before the early returns, since ClickClaim takes the id from it and the panel passes
    // it back in to redraw the row.
    quest = row;
    if (!row) return;
    const std::optional<QuestRowProgress> progress = QuestRowProgress::Record(*row);
    if (!progress) return;
    const std::string& id = progress->id;
    const std::string& name = progress->name;
    // A name outside the enum is treated as Login. OnUpdateDailyQuest converts names the same way,
    // so an update carrying such a name still reaches this row.
    questVariable = EnumFromName<DailyQuestVariable>(name).value_or(DailyQuestVariable::Login);
    const int32_t c = progress->c;
    const int32_t v = progress->v;
    is_complete = c >= v;

    const bool daily = equalsIgnoringCase(row->type.value_or(""), "DailyQuest");
    const std::string label = daily ? "Quest" : "BonusQuest";
    PopupBuilder::SetText(txtChallengeDesc,
                          LanguageUtils::GetLocalizeString(label, label, LanguageCategory::DailyQuest_Achie) +
                              ": " +
                              LanguageUtils::GetLocalizeString("daily_quest_desc_" + name, name,
                                                               LanguageCategory::DailyQuest_Achie));
    // Caps the shown count at the goal: 7 of 5 reads "5/5". Completion above uses the uncapped
    // values.
    const int32_t shown = std::min(c, v);
    PopupBuilder::SetText(txtProgress, fmt::format("{}/{}", shown, v));
    if (engine::ui::Slider* slider = progressBar.get()) slider->setValue(fraction(c, v));

    QuestRowParts::ShowFirstReward(rubyItemReward.get(), row->rewards, "Daily quest", id);

    const bool bonus = row->type.value_or("") == "DailyBonusQuest";
    is_claimed = DBHelper::IsDailyQuestClaim(id);
    // The claim is tested before completion because a claimed quest normally still has its count
    // at the goal; in the other order it would offer its claim button again.
    if (is_claimed) {
        ShowBtnClaimed();
        ShowLook(Look::Claimed);
        PopupBuilder::SetText(txtProgress, fmt::format("Complete ({}/{})", shown, v));
    } else if (!is_complete) {
        // A bonus quest has the ad button in both open states, disabled until the goal is reached,
        // where a daily quest changes from go-to to claim.
        if (bonus)
            ShowBtnWatchAds(false);
        else
            ShowBtnGoTo();
        ShowLook(Look::InProgress);
    } else {
        if (bonus)
            ShowBtnWatchAds(true);
        else
            ShowBtnClaim();
        ShowLook(Look::Complete);
        // Replaces the plain count set earlier: a finished quest with goal 5 reads "Complete
        // (5/5)".
        PopupBuilder::SetText(txtProgress, fmt::format("Complete ({}/{})", v, v));
    }
}

void DailyQuestItem::ShowBtnWatchAds(bool interactable) {
    showOnly(btnWatchAds.get());
    if (engine::ui::Button* button = btnWatchAds.get()) {
        button->setInteractable(interactable);
        if (auto* image = button->gameObject().getComponent<engine::ui::Image>())
            image->setSprite(interactable ? "Images/UI/btn_purple" : QuestRowParts::kSpriteBtnInactive);
    }
}

void DailyQuestItem::ClickClaim() {
    // The effects start before the callback, since a successful claim makes the panel redraw and
    // sort its rows.
    ShowCountEffects();
    if (quest && onClickClaim) onClickClaim(quest->getId());
}

void DailyQuestItem::OnClickGoTo() {
    if (onClickGoto) onClickGoto(questVariable);
}

void DailyQuestItem::OnClickWatchAdsClaim() {
    if (watchingAd_) return;
    // Set before the task is spawned, so a second tap cannot start another ad. GetBonusQuestAds
    // clears it once the ad ends.
    watchingAd_ = true;
    engine::spawn(GetBonusQuestAds(engine::Handle<DailyQuestItem>(this)));
}

// Static and given a handle because the row may be destroyed while the ad runs. The row is not
// touched until the handle is resolved again after the await.
engine::Task<void> DailyQuestItem::GetBonusQuestAds(engine::Handle<DailyQuestItem> self) {
    bool earned = false;
    try {
        engine::Task<bool> ad = TkAdUtils::ShowAdsAsync(kWatchAdsPlacement);
        // An exception leaves earned false and goes on to the shared path below, so a failed ad
        // also releases the button.
        earned = co_await std::move(ad);
    } catch (const std::exception& e) {
        engine::log::error("The bonus quest's ad failed: {}", e.what());
    }
    DailyQuestItem* live = self.get();
    // Cleared before the check for an earned reward. Otherwise an ad that was not finished would
    // leave the row ignoring every later tap.
    if (live != nullptr) live->watchingAd_ = false;
    if (!earned || live == nullptr) co_return;
    live->ClickClaim();
    if (const auto gameData = DBHelper::GetGameData())
        GameTracking::TrackRewardAds(gameData.get(), "daily_quest_bonus_ad");
}

// ---- the panel ----

void DailyQuestPanel::awake() {
    // Has to be filled before the first UpdateUI: that call builds the rows from this list and
    // clears first_load, and later calls only redraw the rows that exist.
    listDBDailyQuest = DBHelper::GetListDailyQuest();
    IngameNotificationCenter& bus = IngameNotificationCenter::DefaultCenter();
    bus_ = &bus;
    const engine::Handle<DailyQuestPanel> self(this);
    // The returned observer is kept because onDestroy needs it to remove this registration from
    // the bus.
    observer_ = bus.AddObserver(GameConstants::GameEvent::UPDATE_DAILY_QUEST,
                                [self](const IngameNotificationCenter::Values* data) {
                                    if (DailyQuestPanel* panel = self.get()) panel->OnUpdateDailyQuest(data);
                                });
}

void DailyQuestPanel::onDestroy() {
    // The handle is empty if awake never ran or the bus is already gone; there is nothing to
    // unregister then.
    if (IngameNotificationCenter* bus = bus_.get())
        bus->RemoveObserver(GameConstants::GameEvent::UPDATE_DAILY_QUEST, observer_);
}

void DailyQuestPanel::UpdateUI() {
    if (first_load) {
        first_load = false;
        LoadQuestFirstTime();
        return;
    }
    UpdateListQuest();
}

void DailyQuestPanel::LoadQuestFirstTime() {
    QuestRowList::Build(*this, questsHolder, listQuest, listDBDailyQuest);
    SortListQuest();
}

void DailyQuestPanel::UpdateListQuest() {
    QuestRowList::Redraw(listQuest);
    // Sorted again after each redraw, because new progress or a claim can change where a row
    // belongs.
    SortListQuest();
}

void DailyQuestPanel::ClearListQuest() {
    QuestRowList::Clear(questsHolder, listQuest);
}

void DailyQuestPanel::SortListQuest() {
    QuestRowList::Sort(listQuest, true);
}

void DailyQuestPanel::OnClaimQuest(const std::string& questId) {
    std::shared_ptr<DBDailyQuest> row;
    for (const auto& candidate : listDBDailyQuest)
        if (candidate && candidate->getId() == questId) row = candidate;
    if (!row) return;
    // A refused claim ends here, so the header and the rows are refreshed only after a claim that
    // went through.
    if (!QuestClaims::ClaimDailyQuest(*row)) return;
    ScreenCalls::HeaderUpdates.callIfAny();
    UpdateUI();
}

void DailyQuestPanel::OnClickGoto(DailyQuestVariable variable) {
    switch (variable) {
        case DailyQuestVariable::OpenChest:
            GameFeaturesUtils::GoToFeature(GameFeature::Summon);
            break;
        case DailyQuestVariable::ClearGoldRush:
            GameFeaturesUtils::GoToFeature(GameFeature::GoldRush);
            break;
        case DailyQuestVariable::ClearBossRaid:
            GameFeaturesUtils::GoToFeature(GameFeature::BossRaid);
            break;
        // Variables without a screen of their own, Login among them, lead nowhere; the popup is
        // still hidden below.
        default:
            break;
    }
    if (engine::GameObject* object = popupDaily.get())
        if (auto* popup = object->getComponent<PopupDailyQuest>()) popup->Hide();
}

void DailyQuestPanel::OnUpdateDailyQuest(const IngameNotificationCenter::Values* bundle) {
    if (!isActiveAndEnabled()) return;
    if (bundle == nullptr) {
        UpdateUI();
        return;
    }
    const auto entry = bundle->find("quest_type");
    // An update that carries data but no "quest_type" is ignored, unlike one without data, which
    // refreshes everything. A value that is not text, or is empty, is ignored as well.
    if (entry == bundle->end()) return;
    const std::optional<std::string> name = textOf(entry->second);
    if (!name || name->empty()) return;
    try {
        const DailyQuestVariable variable =
            EnumFromName<DailyQuestVariable>(*name).value_or(DailyQuestVariable::Login);
        for (const auto& handle : listQuest) {
            DailyQuestItem* item = handle.get();
            // Several rows can share a variable, so the loop goes on after a match. The argument
            // is the row's own quest member; assigning a shared_ptr to itself leaves it unchanged.
            if (item != nullptr && item->QuestVariable() == variable) item->UpdateUI(item->quest);
        }
    } catch (const std::exception& e) {
        SimpleLog::LogError("Daily quest refresh failed:", e.what());
        // If redrawing single rows throws, the whole list is redrawn and sorted instead.
        UpdateUI();
    }
}

// Unlike the overload with data, this one refreshes without asking whether the panel is active.
void DailyQuestPanel::OnUpdateDailyQuest() {
    UpdateUI();
}

void DailyQuestPanel::LogTrackClaim(const std::string& quest_id) {
    QuestClaims::LogTrackDailyClaim(quest_id);
}
