// The patrol popup and the bonus popup, with their templates.
#include "game/screens/liveops/PopupPatrol.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/EconomyRandom.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/ItemRewardData.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/PatrolRules.h"
#include "game/scene/ScreenOpens.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardShower.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/Toast.h"

namespace {

using engine::Color;

// The titles over the panel's header band.
constexpr Color kTitleColor = Color::fromRgba8(236, 238, 246);
// An icon is drawn at 0.6 of its own size, while kIconCell is the distance between the centres of
// neighbouring icons in list units. A full row of five spans 4 * 100 = 400 between its outer
// centres, which keeps it inside the lists of 500 and 480. Change the three values together.
constexpr float kIconScale = 0.6f;
constexpr float kIconCell = 100.0f;
constexpr int32_t kIconsPerRow = 5;

// Anchored to the middle of the parent, so `at` is the offset from the parent's centre and not
// from a corner.
engine::GameObject* area(const char* name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size) {
    return engine::ui::createElement(name, parent, engine::ui::ElementOptions::at({0.5f, 0.5f}, at, size));
}

constexpr const char* kGoldIcon = "Images/UI/gold";

// The gold and speed figures of both popups go through this one format, so equal amounts read the
// same in each.
std::string abbreviated(double value) {
    return AbbrevationUtils::AbbreviateNumber(value, 2, 4, 3);
}

// One shard icon per entry of `shards` under `list`, in rows of five; the old icons go.
void rebuildShardIcons(engine::GameObject* list, const PatrolShards& shards,
                       std::vector<engine::Handle<ItemReward>>& icons) {
    // An icon may already be gone, for example with its parent; its handle then gives null and
    // there is nothing to destroy.
    for (engine::Handle<ItemReward>& icon : icons)
        if (ItemReward* live = icon.get()) engine::destroy(&live->gameObject());
    // Clearing comes before the check of `list`, so a call with a null list simply removes the
    // icons. PopupPatrol::Load and PopupPatrolBonus::CollectBonus use it that way.
    icons.clear();
    if (list == nullptr) return;
    const int32_t count = static_cast<int32_t>(shards.size());
    int32_t index = 0;
    for (const auto& [name, entry] : shards) {
        ItemReward* icon = ItemReward::Create(list);
        // When an icon can't be made the rest are left out; those made so far stay in `icons`, so
        // the next rebuild removes them.
        if (icon == nullptr) break;
        ItemRewardDataConfig config;
        config.item_type = "shard";
        config.name_code = name;
        // The shard tuple is read by position: 0 is the sub value, 1 the amount, 2 the rarity.
        // UpdateUI of the patrol popup adds to position 1, so the order has to stay the same in
        // both places.
        config.subValue = std::get<0>(entry);
        config.rarity = static_cast<ItemRarity>(std::get<2>(entry));
        config.amount = std::get<1>(entry);
        config.Normalize();
        icon->data = config;
        icon->UpdateUI(false);
        icon->ShowBPBG();
        const int32_t row = index / kIconsPerRow;
        // The number of icons in this row, which is below five only in the last one. With 7
        // shards, row 0 has min(7, 5) = 5 and row 1 has min(7 - 5, 5) = 2.
        const int32_t inRow = std::min(count - row * kIconsPerRow, kIconsPerRow);
        // Centres the row on x = 0. A row of five runs from (0 - 2) * 100 = -200 to 200; a last
        // row of two has its icons at (0 - 0.5) * 100 = -50 and at 50. Each further row lies 100
        // lower.
        const float x =
            (static_cast<float>(index % kIconsPerRow) - static_cast<float>(inRow - 1) / 2) * kIconCell;
        engine::ui::ensureRect(icon->gameObject())
            .setAnchoredPosition({x, -static_cast<float>(row) * kIconCell});
        icon->gameObject().transform().setLocalScale({kIconScale, kIconScale, 1.0f});
        icons.emplace_back(icon);
        ++index;
    }
}

// The grant as the reward display shows it: without its gold, which the count effect shows.
std::shared_ptr<BaseRewardData> withoutGold(const BaseRewardData& grant) {
    // Works on a copy, because the caller still reads its own grant and the gold in it must not
    // change.
    auto shown = std::make_shared<BaseRewardData>(grant);
    shown->gold = 0;
    return shown;
}

void refreshHeader() {
    ScreenCalls::HeaderUpdates.callIfAny();
}

// The gold icon's count and its burst.
void playGoldCount(const engine::Handle<engine::ui::Text>& count, engine::GameObject* goldIcon, double gold) {
    // Drops the fraction toward zero, so 12.9 reads 12. Unlike the popup's gold line this number
    // is written in full, not abbreviated.
    PopupBuilder::SetText(count, std::to_string(static_cast<int64_t>(std::trunc(gold))));
    // The effect is given the row that holds the icon, not the icon, so an icon without a parent
    // gets no effect.
    if (goldIcon != nullptr && goldIcon->transform().parent() != nullptr)
        CountFXManager::ShowFXCountRewards(&goldIcon->transform().parent()->gameObject());
}

// Builds the gold line that both popups share and hands its parts back through the three reference
// handles: `value` is the amount beside the coin, `count` the label on the coin that playGoldCount
// writes, and `icon` the coin itself. The caller passes its own members, so they are filled while
// the template is built.
engine::GameObject* goldRow(engine::GameObject* body, float y, engine::Handle<engine::ui::Text>& value,
                            engine::Handle<engine::ui::Text>& count,
                            engine::Handle<engine::GameObject>& icon) {
    engine::GameObject* row =
        &PopupBuilder::Box("GoldRow", body, {460.0f, 80.0f}, Color::fromRgba8(44, 50, 74))->gameObject();
    engine::ui::ensureRect(*row).setAnchoredPosition({0.0f, y});
    engine::ui::Image* coinImage = engine::ui::createImage(
        "GoldItemReward", row, engine::ui::ElementOptions::at({0.5f, 0.5f}, {}, {56.0f, 56.0f}), kGoldIcon);
    coinImage->setPreserveAspect(true);
    engine::GameObject* coin = &coinImage->gameObject();
    engine::ui::ensureRect(*coin).setAnchoredPosition({-180.0f, 0.0f});
    icon = coin;
    engine::ui::Text* countLabel =
        PopupBuilder::Label("TxtGoldCount", coin, {0.0f, 0.0f}, {56.0f, 56.0f}, 1.0f);
    countLabel->gameObject().setActive(false);
    count = countLabel;
    engine::ui::Text* gold = PopupBuilder::Label("TxtGold", row, {30.0f, 0.0f}, {360.0f, 60.0f}, 36.0f);
    gold->setColor(Color::fromRgba8(255, 220, 90));
    value = gold;
    return row;
}

// Binds to the popup's own Hide, so the button takes the same delayed way out as the code that
// hides the popup after a collection.
template <class P>
engine::ui::Button* closeButton(P* popup, engine::GameObject* body, engine::Vec2 position) {
    engine::ui::Button* close = PopupBuilder::CloseButton(body, position, {56.0f, 56.0f});
    PopupBuilder::OnClick(close, popup, &P::Hide);
    return close;
}

template <class P>
P* registeredInstance() {
    // The template has to be known before the instance is asked for, since a first request builds
    // the popup from it. This runs on every request, hence the registration that happens once.
    if (engine::Resources* resources = engine::Resources::current())
        resources->registerTemplateOnce(P::kTemplatePath, &P::BuildTemplate);
    return SingletonPopup<P>::getInstance(P::kTemplatePath, P::kObjectName);
}

// Base hide 0.1 s of real time after the hide starts.
template <class P>
void hideSoon(P* popup) {
    // The popup can be destroyed during the 0.1 s, so the callback keeps a handle and looks the
    // popup up again instead of holding the raw pointer.
    const engine::Handle<P> self(popup);
    CallFuncDelay::CallFunc(
        0.1f, true,
        [self] {
            // The call names the base class on purpose. A plain live->Hide() would reach the
            // popup's own Hide, which calls hideSoon again, and the popup would put off its hiding
            // for ever.
            if (P* live = self.get()) live->SingletonPopup<P>::Hide();
        },
        popup->aliveCheck());
}

}  // namespace

// ---- PopupPatrol ----

PopupPatrol* PopupPatrol::getInstance() {
    return registeredInstance<PopupPatrol>();
}

// Builds the whole popup in code and fills its handles on the way. The amounts and times have no
// text yet: they are written by UpdateUI, UpdateBonusButton and TimeLine once the popup is shown.
// The root is left inactive, so building it shows nothing.
engine::GameObject* PopupPatrol::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupPatrol>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 760.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("Title", body, {0.0f, 335.0f}, {440.0f, 50.0f}, 34.0f);
    title->setText(LanguageUtils::GetLocalizeString("patrol_title", "PATROL", LanguageCategory::Home));
    title->setBold(true);
    title->setColor(kTitleColor);
    closeButton(popup, body, {245.0f, 335.0f});
    engine::ui::Text* time = PopupBuilder::Label("TxtTime", body, {0.0f, 260.0f}, {500.0f, 50.0f}, 28.0f);
    time->setColor(Color::fromRgba8(235, 238, 245));
    popup->txtTime = time;
    goldRow(body, 180.0f, popup->txtGold, popup->txtGoldCount, popup->goldItemReward);
    engine::ui::Text* speed =
        PopupBuilder::Label("TxtPatrolSpeed", body, {0.0f, 115.0f}, {460.0f, 40.0f}, 26.0f);
    speed->setColor(Color::fromRgba8(200, 210, 230));
    popup->txtPatrolSpeed = speed;
    engine::GameObject* list =
        &PopupBuilder::Box("RewardList", body, {500.0f, 230.0f}, Color::fromRgba8(34, 38, 58))->gameObject();
    engine::ui::ensureRect(*list).setAnchoredPosition({0.0f, -20.0f});
    // Raised 60 above the middle of the box because rebuildShardIcons places further rows
    // downward: the first row is level with this element and the second 100 below it.
    engine::GameObject* icons = area("Icons", list, {0.0f, 60.0f}, {500.0f, 100.0f});
    popup->m_RewardList = icons;
    engine::ui::Button* bonus = PopupBuilder::CaptionButton("BtnObtainBonus", body, {-125.0f, -225.0f},
                                                            {220.0f, 100.0f}, Color::fromRgba8(230, 160, 40));
    PopupBuilder::CaptionOf(bonus)->setText("");
    // The button's caption doubles as the countdown. It starts empty and UpdateBonusButton writes
    // either the offer or the time left into it.
    popup->txtBonusTimeRemain = PopupBuilder::CaptionOf(bonus);
    PopupBuilder::CaptionOf(bonus)->setFontSize(24.0f);
    PopupBuilder::OnClick(bonus, popup, &PopupPatrol::OnClickOpenPatrolBonus);
    popup->btnObtainBonus = bonus;
    engine::ui::Button* receive = PopupBuilder::CaptionButton(
        "BtnReceive", body, {125.0f, -225.0f}, {220.0f, 100.0f}, Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(receive)->setText(
        LanguageUtils::GetLocalizeString("collect", "Collect", LanguageCategory::Home));
    PopupBuilder::OnClick(receive, popup, &PopupPatrol::OnClickReceive);

    engine::GameObject* tester = area("TesterControls", body, {0.0f, -330.0f}, {540.0f, 60.0f});
    popup->testerControls = tester;
    // One row per tester button. The buttons are 96 wide and 105 apart, so five of them run from
    // -210 to 210 around the centre; another entry needs a new starting x to stay centred.
    const struct {
        const char* name;
        const char* caption;
        void (PopupPatrol::*action)();
    } controls[] = {{"BtnTestResetQuick", "Quick", &PopupPatrol::Test_ResetQuickPatrol},
                    {"BtnTestReset", "Reset", &PopupPatrol::Test_ResetPatrol},
                    {"BtnTestAdd1h", "+1h", &PopupPatrol::Test_AddPatrol_1h},
                    {"BtnTestAdd5m", "+5m", &PopupPatrol::Test_AddPatrol_5Minutes},
                    {"BtnTestAdd1m", "+1m", &PopupPatrol::Test_AddPatrol_1Minutes}};
    float x = -210.0f;
    for (const auto& control : controls) {
        engine::ui::Button* button = PopupBuilder::CaptionButton(
            control.name, tester, {x, 0.0f}, {96.0f, 50.0f}, Color::fromRgba8(90, 90, 110));
        PopupBuilder::CaptionOf(button)->setText(control.caption);
        PopupBuilder::OnClick(button, popup, control.action);
        x += 105.0f;
    }
    root->setActive(false);
    return root;
}

void PopupPatrol::Show() {
    if (!(DBHelper::GetPatrolGoldReward() > 0)) return;
    SingletonPopup::Show();
    // Decided on each show and before the first_time check, so a change of the tester state takes
    // effect the next time the popup opens.
    if (engine::GameObject* tester = testerControls.get()) tester->setActive(GameUtils::IsTester());
    // The rest runs once per instance. TimeLine keeps scheduling itself, also while the popup is
    // hidden, so starting it on every show would leave several chains running side by side. Later
    // shows are brought up to date by the chain's next tick.
    if (!first_time) return;
    first_time = false;
    Load();
    UpdateUI();
    TimeLine();
}

void PopupPatrol::Hide() {
    hideSoon(this);
}

// Must run before the first UpdateUI: that adds newly accrued shards on top of
// m_ListPatrolEquipment, so the stored shards have to be in it first. With no stored patrol data
// the list just stays empty.
void PopupPatrol::Load() {
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    m_ListPatrolEquipment.clear();
    if (gameData && gameData->data && gameData->data->patrol_data &&
        gameData->data->patrol_data->list_patrol_equipment)
        m_ListPatrolEquipment = *gameData->data->patrol_data->list_patrol_equipment;
    // The null list only removes the old icons; UpdateUI draws the new ones after the accrual.
    rebuildShardIcons(nullptr, {}, m_ItemRewardDataList);
    if (PopupPatrolBonus* bonus = PopupPatrolBonus::getInstance()) {
        bonus->LoadBonusPatrol(m_ListPatrolEquipment, 0);
        const engine::Handle<PopupPatrol> self(this);
        // The bonus popup keeps this callback for as long as it lives, which may be longer than
        // this popup, so it captures a handle.
        bonus->ONCompleteWatchAds = [self] {
            if (PopupPatrol* live = self.get()) live->UpdateBonusButton();
        };
        // Asking for the bonus popup may have just created it; it must stay out of sight until its
        // own Show.
        bonus->gameObject().setActive(false);
    }
}

// More than a redraw: it also takes in the shards accrued since the last call and merges them into
// m_ListPatrolEquipment. The list is rebuilt after the merge so that the icons include them.
void PopupPatrol::UpdateUI() {
    PopupBuilder::SetText(txtGold, abbreviated(DBHelper::GetPatrolGoldReward()));
    PopupBuilder::SetText(txtPatrolSpeed, abbreviated(DBHelper::GetPatrolSpeed()) + "/m");
    // Remembers the minutes this refresh stands for. TimeLine compares against it to decide when
    // the next one is due.
    offlineMinutes = DBHelper::GetPatrolLevel();
    for (const auto& [name, entry] : PatrolRules::AccrueShards()) {
        // For a shard already in the list only the amount grows and its sub value and rarity stay:
        // 3 held and 2 accrued make 5. A new name is added with its whole entry.
        if (PatrolData::PatrolEquipment* held = m_ListPatrolEquipment.get(name))
            std::get<1>(*held) += std::get<1>(entry);
        else
            m_ListPatrolEquipment.set(name, entry);
    }
    RebuildRewardList();
    UpdateBonusButton();
}

void PopupPatrol::RebuildRewardList() {
    rebuildShardIcons(m_RewardList.get(), m_ListPatrolEquipment, m_ItemRewardDataList);
}

// One tick of a chain that runs once per real second. Both branches schedule the next tick, so
// hiding the popup only skips the work and the chain ends when the popup itself is gone.
void PopupPatrol::TimeLine() {
    if (!gameObject().activeInHierarchy()) {
        // Hidden: the line starts again with the next refresh of a shown popup.
        CallFuncDelay::CallFunc(
            1.0f, true,
            [self = engine::Handle<PopupPatrol>(this)] {
                if (PopupPatrol* live = self.get()) live->TimeLine();
            },
            aliveCheck());
        return;
    }
    const int32_t minutes = DBHelper::GetPatrolLevel();
    // The full refresh, with its accrual and icon rebuild, runs only when the minute count differs
    // from the drawn one. The test is for inequality, so a patrol that restarts and drops from 30
    // to 0 is redrawn too.
    if (minutes != offlineMinutes) UpdateUI();
    PopupBuilder::SetText(txtTime,
                          "Collect for <color=\"#FF00C7\">" + std::to_string(minutes) + "</color> minutes");
    UpdateBonusButton();
    CallFuncDelay::CallFunc(
        1.0f, true,
        [self = engine::Handle<PopupPatrol>(this)] {
            if (PopupPatrol* live = self.get()) live->TimeLine();
        },
        aliveCheck());
}

void PopupPatrol::UpdateBonusButton() {
    const bool available = DBHelper::CanGetBonusPatrol();
    if (engine::ui::Button* button = btnObtainBonus.get()) button->setInteractable(available);
    if (available) {
        PopupBuilder::SetText(txtBonusTimeRemain, "Obtain Bonus");
        return;
    }
    // The bonus comes round every 3600 seconds: 900 seconds after the last one, 2700 are left. The
    // clamp below keeps a negative rest from being formatted when the hour has just run out.
    const double left = 3600.0 - DBHelper::GetBonusPatrolTimeSpan().TotalSeconds();
    PopupBuilder::SetText(txtBonusTimeRemain,
                          MyUtils::FormatTimeSeconds(static_cast<int>(std::max(left, 0.0))) + "\nNext Bonus");
}

void PopupPatrol::OnClickReceive() {
    const int32_t minutes = DBHelper::GetPatrolLevel();
    if (minutes > 0) {
        offlineMinutes = minutes;
        // The collection goes on after this click returns and uses members after its awaits, so it
        // is spawned with the popup's alive check.
        engine::spawn(CollectPatrol(), aliveCheck());
        return;
    }
    if (Toast* toast = Toast::getInstance())
        toast->showToast(
            LanguageUtils::GetLocalizeString("patrol_not_ready", "Patrol not ready!", LanguageCategory::Home),
            3.0f, ToastType::Info);
}

engine::Task<void> PopupPatrol::CollectPatrol() {
    // Copied first because m_ListPatrolEquipment is emptied below, while the bonus offer at the
    // end still draws from the shards just collected.
    const PatrolShards collectedShards = m_ListPatrolEquipment;
    const PatrolRules::Collection collected = PatrolRules::CollectPatrol();
    // Without a grant nothing has been touched here: the list, its icons and the popup stay as
    // they were.
    if (!collected.grant) co_return;
    m_ListPatrolEquipment.clear();
    // Read before the reward display is awaited, so the offer depends on the moment of collection
    // and not on how long the player looks at the rewards.
    const bool bonusAvailable = DBHelper::CanGetBonusPatrol();
    // A grant of gold alone skips the display, since withoutGold would leave it nothing from the
    // shards to show; the count effect below presents the gold.
    if (!collected.grant->shards.empty()) {
        const RewardShower shower(withoutGold(*collected.grant), true);
        engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
        co_await std::move(shown);
    }
    playGoldCount(txtGoldCount, goldItemReward.get(), collected.gold);
    if (bonusAvailable) {
        if (PopupPatrolBonus* bonus = PopupPatrolBonus::getInstance()) {
            // The patrol has restarted by now, so its current minutes no longer fit the
            // collection. Passing the collected minutes keeps the bonus gold based on them: after
            // 45 minutes it is worked out from 45, not from the new patrol's 0.
            bonus->LoadBonusPatrol(collectedShards, collected.minutes);
            bonus->Show();
        }
    }
    ScreenOpens::HomeShowsPatrolButtonDelay.callIfAny();
    refreshHeader();
    // Redraws for the restarted patrol before hiding, so the collected amounts don't stay up
    // during the 0.1 s until the hide or on the next show.
    UpdateUI();
    Hide();
}

void PopupPatrol::OnClickOpenPatrolBonus() {
    if (PopupPatrolBonus* bonus = PopupPatrolBonus::getInstance()) {
        // Offers the shards accrued so far. The 0 sets no minutes, so the gold follows the running
        // patrol unless the minutes of an earlier collection are still kept.
        bonus->LoadBonusPatrol(m_ListPatrolEquipment, 0);
        bonus->Show();
    }
}

// Every tester action goes through here, so the tester check covers them all however they are
// called. The refresh shows the moved time at once instead of at the next tick.
void PopupPatrol::testerMove(const std::function<void()>& move) {
    if (!GameUtils::IsTester()) return;
    move();
    UpdateUI();
}

void PopupPatrol::Test_ResetQuickPatrol() {
    testerMove(&DBHelper::ResetQuickPatrol);
}
void PopupPatrol::Test_ResetPatrol() {
    testerMove(&DBHelper::ResetPatrolProperty);
}
void PopupPatrol::Test_AddPatrol_1h() {
    testerMove([] { DBHelper::AddPatrolTime_Hours(1); });
}
void PopupPatrol::Test_AddPatrol_5Minutes() {
    testerMove([] { DBHelper::AddPatrolTime_Minutes(5); });
}
void PopupPatrol::Test_AddPatrol_1Minutes() {
    testerMove([] { DBHelper::AddPatrolTime_Minutes(1); });
}

// ---- PopupPatrolBonus ----

PopupPatrolBonus* PopupPatrolBonus::getInstance() {
    return registeredInstance<PopupPatrolBonus>();
}

engine::GameObject* PopupPatrolBonus::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupPatrolBonus>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {540.0f, 600.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("Title", body, {0.0f, 255.0f}, {420.0f, 50.0f}, 32.0f);
    title->setText(
        LanguageUtils::GetLocalizeString("patrol_bonus_title", "PATROL BONUS", LanguageCategory::Home));
    title->setBold(true);
    title->setColor(kTitleColor);
    closeButton(popup, body, {235.0f, 255.0f});
    goldRow(body, 160.0f, popup->txtBonusGold, popup->txtGoldCount, popup->goldItemReward);
    engine::GameObject* list =
        &PopupBuilder::Box("RewardList", body, {480.0f, 200.0f}, Color::fromRgba8(34, 38, 58))->gameObject();
    engine::ui::ensureRect(*list).setAnchoredPosition({0.0f, -10.0f});
    popup->m_RewardList = area("Icons", list, {0.0f, 50.0f}, {480.0f, 100.0f});
    engine::ui::Button* watch = PopupBuilder::CaptionButton("BtnWatchAds", body, {0.0f, -210.0f},
                                                            {260.0f, 90.0f}, Color::fromRgba8(230, 160, 40));
    PopupBuilder::CaptionOf(watch)->setText(
        LanguageUtils::GetLocalizeString("watch_ad", "Watch Ad", LanguageCategory::Home));
    PopupBuilder::OnClick(watch, popup, &PopupPatrolBonus::OnClickWatchAds);
    popup->btnWatchAds = watch;
    root->setActive(false);
    return root;
}

void PopupPatrolBonus::LoadBonusPatrol(const PatrolShards& list, int32_t level) {
    m_ListPatrolEquipment = list;
    // A level of 0 leaves earlier minutes in place. After a collection of 45 minutes, opening the
    // bonus from the patrol popup passes 0 and the gold still counts 45, until CollectBonus resets
    // them.
    if (level > 0) collectedMinutes = level;
}

double PopupPatrolBonus::BonusGold() const {
    return PatrolRules::BonusGold(collectedMinutes.value_or(DBHelper::GetPatrolLevel()));
}

void PopupPatrolBonus::Show() {
    // Written as a negated comparison so that a NaN amount is also refused; `<= 0` would let it
    // through.
    if (!(BonusGold() > 0)) return;
    SingletonPopup::Show();
    UpdateUI();
}

void PopupPatrolBonus::Hide() {
    hideSoon(this);
}

// Selects the bonus shards anew each time it runs, so a call while the popup is open replaces the
// offer on screen. The rate is read first because the selection uses it.
void PopupPatrolBonus::UpdateUI() {
    m_BonusRate = PatrolRules::BonusRate();
    PopupBuilder::SetText(txtBonusGold, abbreviated(BonusGold()));
    PatrolUtils::SelectBonusShards(m_ListPatrolEquipment, bonusReward, m_BonusRate, EconomyRandom::Stream());
    // Draws the selected set, not the pool. CollectBonus grants the same bonusReward, so the
    // player gets what the icons show.
    rebuildShardIcons(m_RewardList.get(), bonusReward, m_ItemRewardDataList);
    if (engine::ui::Button* button = btnWatchAds.get())
        button->setInteractable(DBHelper::CanGetBonusPatrol());
}

void PopupPatrolBonus::OnClickWatchAds() {
    engine::spawn(CollectBonus(), aliveCheck());
}

engine::Task<void> PopupPatrolBonus::CollectBonus() {
    engine::Task<bool> ad = TkAdUtils::ShowAdsAsync("bonus_patrol_claim_ads");
    const bool watched = co_await std::move(ad);
    // Asked again after the ad, because the state can change while it plays. If two clicks start
    // two ads, the first to finish restarts the bonus time and the second stops here without a
    // grant.
    if (!watched || !DBHelper::CanGetBonusPatrol()) co_return;
    // Kept in a local because collectedMinutes is reset below; a later BonusGold() would be worked
    // out from the running patrol and the effect would show another sum than the one granted.
    const double gold = BonusGold();
    const std::shared_ptr<BaseRewardData> grant = PatrolRules::CollectBonusPatrol(bonusReward, gold);
    if (!grant) co_return;
    // The offer is used up only once the grant exists. The return above leaves the shards and
    // minutes as they were.
    bonusReward.clear();
    collectedMinutes.reset();
    rebuildShardIcons(nullptr, {}, m_ItemRewardDataList);
    // Raised before the reward display is awaited, so the patrol popup's button already shows the
    // countdown while the player looks at the reward.
    if (ONCompleteWatchAds) ONCompleteWatchAds();
    if (!grant->shards.empty()) {
        const RewardShower shower(withoutGold(*grant), true);
        engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
        co_await std::move(shown);
    }
    playGoldCount(txtGoldCount, goldItemReward.get(), gold);
    refreshHeader();
    // Refreshes the button, which is disabled now that the bonus time has restarted, and puts the
    // next selection in place of the granted one before the popup hides.
    UpdateUI();
    Hide();
}
