// The event-stage card.
#include "game/screens/quests/ItemEvent.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/GameEvent.h"
#include "game/core/MyUtilsLayout.h"
#include "game/core/MyUtilsText.h"
#include "game/core/MyUtilsTime.h"
#include "game/core/ValueRound.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/quests/AchievementUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/EventUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/screens/widgets/HeroShard.h"
#include "game/server/RewardResponses.h"
#include "game/shop/GachaManager.h"
#include "game/shop/OfferMgr.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/ItemReward.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Builds the card of one event stage from code and keeps its texts and panels in step with the
// stored event state. Create lays out the widgets and keeps handles to them; SetEvent then takes a
// row, runs the reset and calls the update methods, which can later be called one by one for a
// partial redraw. UpdateTimeStart decides between the locked and the open look and hands the open
// case to UpdateDailyCap, while UpdateEventDiff redraws what depends on eventDifficult. Reached
// achievements are granted in a delayed step that matches them to the tiles built by
// rebuildAchievements.
const Color kLight = Color::fromRgba8(236, 238, 246);

engine::ui::Text* label(const char* name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                        float fontSize) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, at, size, fontSize);
    text->setColor(kLight);
    // Captions lie over buttons and tiles, so they must not catch the pointer in place of what is
    // under them.
    text->setRaycastTarget(false);
    return text;
}

engine::GameObject* area(const char* name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size) {
    return engine::ui::createElement(name, parent, ElementOptions::at({0.5f, 0.5f}, at, size));
}

// The mark starts hidden, and its "V" label is a child, so switching the returned object on or off
// moves both together. Callers keep that object as the handle they toggle.
engine::GameObject* checkMark(engine::GameObject* parent, engine::Vec2 at) {
    engine::ui::Image* mark =
        PopupBuilder::Box("Check", parent, {34.0f, 34.0f}, Color::fromRgba8(60, 170, 80));
    engine::ui::ensureRect(mark->gameObject()).setAnchoredPosition(at);
    mark->setRaycastTarget(false);
    label("Mark", &mark->gameObject(), {}, {34.0f, 34.0f}, 22.0f)->setText("V");
    mark->gameObject().setActive(false);
    return &mark->gameObject();
}

// Every "{n}" of `format` replaced by the n-th value.
std::string fill(std::string format, const std::vector<std::string>& values) {
    // Values are taken in order, so slot {0} is filled before {1}. For example "Tries left: {0}"
    // with the value "2" gives "Tries left: 2". A slot without a matching value stays in the text
    // as it is.
    for (size_t i = 0; i < values.size(); ++i) {
        // Appended rather than "{" + text: g++ 12 warns falsely on that form in the release build.
        std::string slot = "{";
        slot += std::to_string(i);
        slot += "}";
        // The search goes on behind the inserted value, not at its start. A value that itself
        // holds the slot being filled would otherwise be found again and the loop would not end.
        for (size_t at = format.find(slot); at != std::string::npos;
             at = format.find(slot, at + values[i].size()))
            format.replace(at, slot.size(), values[i]);
    }
    return format;
}

std::string text(const char* code, const char* fallback) {
    return LanguageUtils::GetLocalizeString(code, fallback, LanguageCategory::Default);
}

// Whole minutes from now until `at`, never below 0.
int32_t minutesUntil(const engine::DateTime& at) {
    // Rounding is downwards: 90 seconds ahead is 1.5 minutes and gives 1, 59 seconds gives 0. A
    // moment already past gives a negative number, which the max turns into 0.
    const double minutes = (at - engine::Clock::Now()).TotalMinutes();
    return static_cast<int32_t>(std::max(0.0, std::floor(minutes)));
}

// Maps a reward to the counter its fly-up effect belongs to. An empty result means the reward has
// no such counter, and DoCheckAchivement then skips the effect but still shows the check.
std::optional<CountFXManager::CountType> countTypeOf(const ItemRewardData& reward) {
    using CT = CountFXManager::CountType;
    switch (reward.type) {
        case RewardType::gold:
            return CT::Gold;
        case RewardType::ruby:
            return CT::Ruby;
        case RewardType::bp_token:
            return CT::BattlePassToken;
        // Keys share one reward type, so the name code is needed to tell which key counter is
        // meant.
        case RewardType::key: {
            const std::string code = reward.e_name_code.value_or("");
            if (code == "BossRaid") return CT::KeyBossRaid;
            if (code == "GoldRush") return CT::KeyGoldRush;
            return CT::Ruby;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

// ---- the items ----

EventAchievementItem* EventAchievementItem::Create(engine::GameObject* parent) {
    engine::GameObject* root = area("EventAchievementItem", parent, {}, {130.0f, 150.0f});
    auto* item = root->addComponent<EventAchievementItem>();
    PopupBuilder::Box("BG", root, {130.0f, 150.0f}, Color::fromRgba8(54, 60, 92))->setRaycastTarget(false);
    item->txtTitle = label("TxtTitle", root, {0.0f, 55.0f}, {124.0f, 30.0f}, 20.0f);
    // The reward tile can be null; the item then exists without one, and its itemReward handle
    // stays empty. DoCheckAchivement tests for that before it starts an effect.
    if (ItemReward* reward = ItemReward::Create(root)) {
        engine::ui::ensureRect(reward->gameObject()).setAnchoredPosition({0.0f, -15.0f});
        // The tile is shrunk to 0.65 so that it fits between the title above it and the lower edge
        // of the 150-high item.
        reward->gameObject().transform().setLocalScale({0.65f, 0.65f, 1.0f});
        item->itemReward = reward;
    }
    item->check = checkMark(root, {45.0f, -55.0f});
    return item;
}

EventShardRunItem* EventShardRunItem::Create(engine::GameObject* parent) {
    engine::GameObject* root = area("EventShardRunItem", parent, {}, {ItemReward::kSize, ItemReward::kSize});
    auto* item = root->addComponent<EventShardRunItem>();
    engine::ui::Image* frame =
        PopupBuilder::Box("Frame", root, {120.0f, 120.0f}, Color::fromRgba8(120, 90, 170));
    frame->setRaycastTarget(false);
    auto* shard = frame->gameObject().addComponent<HeroShard>();
    // The widget draws through parts it does not create here, so the frame, avatar and count label
    // are handed to it before showShardRun calls SetHero.
    shard->imgRarity = frame;
    engine::ui::Image* avatar = engine::ui::createImage(
        "Avatar", &frame->gameObject(), ElementOptions::at({0.5f, 0.5f}, {}, {100.0f, 100.0f}));
    avatar->setRaycastTarget(false);
    shard->imgElement = avatar;
    engine::ui::Text* count = label("TxtCount", &frame->gameObject(), {0.0f, -45.0f}, {110.0f, 26.0f}, 20.0f);
    // The count label is wired to the widget but starts hidden; the number this item is meant to
    // show is the maximum in txtMax.
    count->gameObject().setActive(false);
    shard->txtCount = count;
    item->heroShard = shard;
    item->txtMax = label("TxtMax", root, {0.0f, -62.0f}, {140.0f, 28.0f}, 22.0f);
    item->txtMax->setOutline(Color::black(), 2.0f);
    item->check = checkMark(root, {50.0f, 50.0f});
    return item;
}

// ---- the card ----

ItemEvent* ItemEvent::Create(engine::GameObject* parent) {
    // Children are drawn in the order they are created, so the background comes first and the lock
    // layers last. No panel state is chosen here: play and max-tries layouts share one spot and
    // both start active, so SetEvent has to run before the card is fit to be seen.
    engine::GameObject* root = area("ItemEvent", parent, {}, {kWidth, kHeight});
    auto* card = root->addComponent<ItemEvent>();
    PopupBuilder::Box("BG", root, {kWidth, kHeight}, Color::fromRgba8(34, 38, 60))->setRaycastTarget(false);
    card->txtName = label("TxtName", root, {0.0f, 285.0f}, {580.0f, 44.0f}, 32.0f);
    card->txtName->setBold(true);
    card->txtDesc = label("TxtDesc", root, {0.0f, 240.0f}, {580.0f, 40.0f}, 20.0f);
    card->txtDesc->setWrap(true);

    // The icon and the hero text sit under one object so that UpdateHeroType can hide both with a
    // single switch.
    engine::GameObject* element = area("ElementLayout", root, {0.0f, 185.0f}, {580.0f, 60.0f});
    engine::ui::Image* icon = engine::ui::createImage(
        "ImgElement", element, ElementOptions::at({0.5f, 0.5f}, {-250.0f, 0.0f}, {48.0f, 48.0f}));
    icon->setRaycastTarget(false);
    card->imgElement = icon;
    card->txtHeroType = label("TxtHeroType", element, {30.0f, 0.0f}, {500.0f, 60.0f}, 20.0f);
    card->elementLayout = element;

    card->txtTime = label("TxtTime", root, {-150.0f, 135.0f}, {280.0f, 36.0f}, 22.0f);
    card->txtStamina = label("TxtStamina", root, {170.0f, 135.0f}, {240.0f, 36.0f}, 22.0f);

    engine::ui::Button* difficulty = PopupBuilder::CaptionButton(
        "BtnDifficult", root, {0.0f, 85.0f}, {220.0f, 52.0f}, Color::fromRgba8(120, 90, 170));
    PopupBuilder::OnClick(difficulty, card, &ItemEvent::ClickEventDifficult);
    card->btnDifficult = difficulty;
    card->txtDifficult = PopupBuilder::CaptionOf(difficulty);

    engine::GameObject* rewards = area("RewardsHolder", root, {0.0f, 0.0f}, {580.0f, ItemReward::kSize});
    // The holder is scaled instead of its tiles, so the drops and the shard-run tile, which is
    // added to the same holder later, shrink by the same 0.6.
    rewards->transform().setLocalScale({0.6f, 0.6f, 1.0f});
    auto* grid = rewards->addComponent<engine::ui::HorizontalLayoutGroup>();
    grid->setSpacing(10.0f);
    grid->setChildForceExpandWidth(false);
    grid->setChildForceExpandHeight(false);
    grid->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    card->rewardsHolder = rewards;
    // The layout the shard-run item copies.
    engine::GameObject* shardLayout =
        area("ShardRunLayout", root, {}, {ItemReward::kSize, ItemReward::kSize});
    // This object is a template and is never shown: showShardRun reads its rectangle for the new
    // tile, so a change of size belongs here.
    shardLayout->setActive(false);
    card->shardRunLayout = shardLayout;

    engine::GameObject* achievements = area("AchievementsHolder", root, {0.0f, -120.0f}, {580.0f, 150.0f});
    auto* row = achievements->addComponent<engine::ui::HorizontalLayoutGroup>();
    row->setSpacing(8.0f);
    row->setChildForceExpandWidth(false);
    row->setChildForceExpandHeight(false);
    row->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    card->achievementsHolder = achievements;
    engine::GameObject* achievementLayout = area("AchievementLayout", root, {}, {130.0f, 150.0f});
    // Works like the shard-run template: it stays inactive, and rebuildAchievements copies its
    // rectangle to each achievement tile.
    achievementLayout->setActive(false);
    card->achievementLayout = achievementLayout;

    engine::GameObject* bottom = area("BottomPanel", root, {0.0f, -255.0f}, {580.0f, 100.0f});
    card->bottomPanel = bottom;
    card->txtDailyCap = label("TxtDailyCap", bottom, {-170.0f, 0.0f}, {230.0f, 40.0f}, 22.0f);
    // The play and max-tries layouts lie at the same place inside the bottom panel. UpdateDailyCap
    // switches one on and the other off whenever it shows that panel.
    engine::GameObject* play = area("PlayLayout", bottom, {140.0f, 0.0f}, {260.0f, 80.0f});
    engine::ui::Button* playButton =
        PopupBuilder::CaptionButton("BtnPlay", play, {}, {240.0f, 76.0f}, Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(playButton)->setText(text("play", "PLAY"));
    PopupBuilder::OnClick(playButton, card, &ItemEvent::ClickPlay);
    card->btnPlay = playButton;
    card->playLayout = play;
    engine::GameObject* maxTries = area("MaxTriesLayout", bottom, {140.0f, 0.0f}, {260.0f, 80.0f});
    label("TxtMaxTries", maxTries, {}, {260.0f, 60.0f}, 24.0f)
        ->setText(text("event_max_tries", "No tries left today"));
    card->maxTriesLayout = maxTries;

    // The recharge panel takes the same place as the bottom panel, so the two must not be active
    // together. UpdateDailyCap sets both in each of its branches to keep it so.
    engine::GameObject* recharge = area("RechargePanel", root, {0.0f, -255.0f}, {580.0f, 100.0f});
    card->txtRechargeLeft = label("TxtRechargeLeft", recharge, {-150.0f, 0.0f}, {260.0f, 40.0f}, 22.0f);
    engine::ui::Button* rechargeButton = PopupBuilder::CaptionButton(
        "BtnRecharge", recharge, {140.0f, 0.0f}, {240.0f, 76.0f}, Color::fromRgba8(214, 128, 48));
    PopupBuilder::OnClick(rechargeButton, card, &ItemEvent::ClickRecharge);
    card->btnRecharge = rechargeButton;
    card->txtRechargePrice = PopupBuilder::CaptionOf(rechargeButton);
    card->rechargePanel = recharge;

    engine::ui::Image* lock =
        PopupBuilder::Box("LockCover", root, {kWidth, kHeight}, Color{0.0f, 0.0f, 0.0f, 0.5f});
    // The cover darkens the card without catching clicks, so the difficulty button below it can
    // still be used to look at the rewards of a closed event.
    lock->setRaycastTarget(false);
    card->lockCover = &lock->gameObject();
    engine::ui::Image* bgLock =
        PopupBuilder::Box("BgLock", root, {kWidth, 80.0f}, Color::fromRgba8(60, 40, 40));
    // The lock strip lies where the bottom and recharge panels are, both of which UpdateTimeStart
    // hides while the event is closed.
    engine::ui::ensureRect(bgLock->gameObject()).setAnchoredPosition({0.0f, -255.0f});
    bgLock->setRaycastTarget(false);
    card->bgLock = &bgLock->gameObject();
    // The window text stays readable over the lock.
    card->txtTime->gameObject().transform().setAsLastSibling();
    return card;
}

void ItemEvent::onEnable() {
    // The observer holds a handle and not the bare pointer, so a notification that arrives after
    // the card is gone finds null and does nothing.
    const engine::Handle<ItemEvent> self(this);
    staminaSubscription_ = engine::notifications().AddObserver(
        std::string(GameConstants::GameEvent::UPDATE_STAMINA), [self](const engine::Notification&) {
            if (ItemEvent* live = self.get()) live->OnUpdateStamina();
        });
    // A card can be enabled before SetEvent has given it a row; there is no difficulty to show
    // then, and the caption is left alone.
    if (m_DBEvent)
        PopupBuilder::SetText(txtDifficult,
                              EventUtils::GetDifficultString(static_cast<EventDifficult>(eventDifficult)));
}

void ItemEvent::onDisable() {
    // Dropping the subscription ends the stamina updates while the card is disabled; onEnable
    // makes a new one each time.
    staminaSubscription_.reset();
}

// Takes over the row and redraws the whole card. A null row is stored too: the texts already drawn
// remain, but the buttons and update methods then do nothing or, for the element block, hide it.
void ItemEvent::SetEvent(std::shared_ptr<DBEvent> dbEvent) {
    m_DBEvent = std::move(dbEvent);
    if (!m_DBEvent) return;
    // The reset must come before the counters are read, because UpdateTimeStart leads to
    // UpdateDailyCap, which shows the attempts and recharges already used.
    EventUtils::CheckResetEvent();
    const std::string code = m_DBEvent->name_code.value_or("");
    PopupBuilder::SetText(txtName, LanguageUtils::GetLocalizeShort(code, LanguageCategory::Default));
    PopupBuilder::SetText(txtDesc,
                          LanguageUtils::GetLocalizeShort(code + "_desc", LanguageCategory::Default));
    UpdateHeroType();
    OnUpdateStamina();
    UpdateTimeStart();
    // The stored difficulty has to be loaded before UpdateEventDiff, which takes the caption, the
    // rewards and the achievements from this field.
    eventDifficult = EventUtils::GetEventDiff(code);
    UpdateEventDiff();
}

void ItemEvent::UpdateHeroType() {
    const DBEVentData* data = m_DBEvent && m_DBEvent->data ? &*m_DBEvent->data : nullptr;
    // The block is shown just for events whose data has a v_effect above 0. With no data, or a
    // value of 0, it is hidden and its old text and icon are not touched.
    const bool shown = data != nullptr && data->v_effect > 0;
    if (engine::GameObject* layout = elementLayout.get()) layout->setActive(shown);
    if (!shown) return;
    std::string element = LanguageUtils::GetLocalizeShort("element_" + std::to_string(data->enemy_v),
                                                          LanguageCategory::Default);
    std::transform(element.begin(), element.end(), element.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    PopupBuilder::SetText(txtHeroType, fill(text("event_hero_type", "Hero Element: {0}\nAttack: {1}"),
                                            {element, DoubleValueRound::percentValue(data->v_effect)}));
    if (engine::ui::Image* icon = imgElement.get())
        icon->setSprite(GameUtilsLoaders::LoadElementIcon(data->enemy_v).value_or(std::string()));
}

// Runs from SetEvent and on each UPDATE_STAMINA notification while the card is enabled. It changes
// the look of the cost and blocks nothing; ClickPlay does not ask for its result.
void ItemEvent::OnUpdateStamina() {
    engine::ui::Text* cost = txtStamina.get();
    if (cost == nullptr || !m_DBEvent) return;
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    const DBStamina* stamina = gameData && gameData->stamina ? gameData->stamina.get() : nullptr;
    // The cost counts as affordable when there is no stamina record or its type is not 1; the
    // amount is compared for type 1 alone. With type 1, a value of 4 and a cost of 5 the answer is
    // false, with a value of 5 it is true.
    const bool affordable = stamina == nullptr || stamina->type != 1 || stamina->value >= m_DBEvent->stamina;
    cost->setText(text("stamina", "Stamina") + ": " + std::to_string(m_DBEvent->stamina));
    cost->setColor(MyUtils::GetPriceColor(affordable));
}

// Shows the time to the end of a running window, or to the start of one that is not running, and
// switches the card between open and locked to match.
void ItemEvent::UpdateTimeStart() {
    if (!m_DBEvent) return;
    const EventWindow window = EventUtils::GetEventAvailable(*m_DBEvent);
    const std::string left =
        MyUtils::FormatTimeDayOrHour(minutesUntil(window.running ? window.end : window.start));
    PopupBuilder::SetText(txtTime, window.running ? fill(text("end_in", "End in {0}"), {left})
                                                  : fill(text("start_in", "Start in {0}"), {left}));
    // The bottom panel is switched on first and UpdateDailyCap may hide it again in favour of the
    // recharge panel, so that call has to stay after this line.
    if (engine::GameObject* bottom = bottomPanel.get()) bottom->setActive(window.running);
    for (const auto* part : {&lockCover, &bgLock})
        if (engine::GameObject* object = part->get()) object->setActive(!window.running);
    if (window.running) {
        UpdateDailyCap();
    } else if (engine::GameObject* recharge = rechargePanel.get()) {
        // UpdateDailyCap does not run for a closed event, so a recharge panel left from an earlier
        // state must be hidden here.
        recharge->setActive(false);
    }
}

// Chooses between play, recharge and no tries left. It does not look at the event window and may
// switch the bottom panel on, so call it for a running event, as UpdateTimeStart does.
void ItemEvent::UpdateDailyCap() {
    if (!m_DBEvent) return;
    const std::string code = m_DBEvent->name_code.value_or("");
    // With a daily cap of 3 and 1 attempt used, 2 are left and play is shown. With 3 used and 1 of
    // 2 recharges spent, left is 0 and rechargesLeft is 1, so the recharge offer appears. Once
    // both recharges are spent too, the max-tries text takes the place of play. More attempts than
    // the cap give a negative number, treated like 0.
    const int32_t left = m_DBEvent->daily_cap - EventUtils::GetAttemp(code);
    const int32_t rechargesLeft = m_DBEvent->max_recharge - EventUtils::GetRecharge(code);
    const auto setActive = [](const engine::Handle<engine::GameObject>& handle, bool active) {
        if (engine::GameObject* object = handle.get()) object->setActive(active);
    };
    if (left >= 1) {
        setActive(rechargePanel, false);
        setActive(bottomPanel, true);
        PopupBuilder::SetText(txtDailyCap,
                              fill(text("event_daily_cap", "Tries left: {0}"), {std::to_string(left)}));
        setActive(maxTriesLayout, false);
        setActive(playLayout, true);
    } else if (rechargesLeft > 0) {
        setActive(rechargePanel, true);
        PopupBuilder::SetText(txtRechargeLeft, fill(text("recharge_left", "{0} recharge left"),
                                                    {std::to_string(rechargesLeft)}));
        PopupBuilder::SetText(txtRechargePrice,
                              std::to_string(m_DBEvent->recharge_price) + " " + text("ruby", "Ruby"));
        setActive(bottomPanel, false);
    } else {
        setActive(rechargePanel, false);
        setActive(bottomPanel, true);
        setActive(maxTriesLayout, true);
        setActive(playLayout, false);
    }
}

// Redraws what depends on the difficulty. Callers set eventDifficult first; this method neither
// loads nor stores it.
void ItemEvent::UpdateEventDiff() {
    if (!m_DBEvent) return;
    PopupBuilder::SetText(txtDifficult,
                          EventUtils::GetDifficultString(static_cast<EventDifficult>(eventDifficult)));
    OfferMgr::Show(EventUtils::GetEventPossibleReward(*m_DBEvent, eventDifficult), rewardsHolder.get(), false,
                   nullptr);
    // The shard-run tile goes into the same holder as the rewards, so it is added after they have
    // been requested.
    showShardRun();
    rebuildAchievements();
}

// Adds one tile for the hero shard the event can give, and adds nothing when the event names no
// shard gacha. It tests the event's data but not m_DBEvent itself, which UpdateEventDiff has
// checked before the call.
void ItemEvent::showShardRun() {
    engine::GameObject* holder = rewardsHolder.get();
    if (holder == nullptr || !m_DBEvent->data || m_DBEvent->data->sh_gacha.value_or("").empty()) return;
    std::shared_ptr<OfferData> roll;
    {
        // The guard object lives for this block alone, so it covers the single draw made to find
        // the hero and has ended before the tile is built.
        const GachaManager::PreviewDraws preview;
        roll = GachaManager::OpenGachaBox(m_DBEvent->data->sh_gacha, 1, 0);
    }
    // The first entry is read below, so an empty shard list has to be turned away here. If the
    // draw gives several heroes, the first one in the container is shown.
    if (!roll || roll->shards.empty()) return;
    EventShardRunItem* item = EventShardRunItem::Create(holder);
    if (engine::GameObject* layout = shardRunLayout.get())
        MyUtils::CloneRectTransform(engine::ui::ensureRect(item->gameObject()),
                                    engine::ui::ensureRect(*layout));
    if (HeroShard* shard = item->heroShard.get()) shard->SetHero(roll->shards.begin()->first, 0, true);
    PopupBuilder::SetText(item->txtMax, "MAX " + std::to_string(m_DBEvent->data->maxshe));
    const int32_t runs = EventUtils::GetShardRun(m_DBEvent->name_code.value_or(""));
    // The check appears as soon as the run count reaches the maximum: with maxshe 5, four runs
    // leave it hidden and five show it.
    if (engine::GameObject* check = item->check.get()) check->setActive(runs >= m_DBEvent->data->maxshe);
}

// Replaces the achievement tiles with those of the current difficulty. Old tiles and their handles
// go together, so the list does not keep entries of an earlier difficulty.
void ItemEvent::rebuildAchievements() {
    engine::GameObject* holder = achievementsHolder.get();
    MyUtils::RemoveAllChildrenObject(holder);
    listAchievementItems.clear();
    if (holder == nullptr) return;
    for (const auto& row : EventUtils::GetEventAchievements(*m_DBEvent, eventDifficult)) {
        EventAchievementItem* item = EventAchievementItem::Create(holder);
        if (engine::GameObject* layout = achievementLayout.get())
            MyUtils::CloneRectTransform(engine::ui::ensureRect(item->gameObject()),
                                        engine::ui::ensureRect(*layout));
        // The tile keeps its row because DoCheckAchivement later finds the tiles to mark by the
        // achieveId in it.
        item->achievement = row;
        PopupBuilder::SetText(item->txtTitle, text("room", "Room") + " " + std::to_string(row->value));
        OfferMgr::ShowOneItem(GachaManager::GetBPOffer(row->gachabox.value_or("")), item->itemReward.get(),
                              false);
        if (engine::GameObject* check = item->check.get())
            check->setActive(AchievementUtils::GetAchievementComplete(row->achieveId.value_or("")));
        listAchievementItems.emplace_back(item);
    }
}

// ---- buttons ----

void ItemEvent::ClickPlay() {
    // Without an action set by the owner, or without a row, the click has no effect. The
    // difficulty is passed along, so the owner gets the one shown on the card.
    if (OnPlay && m_DBEvent) OnPlay(m_DBEvent, eventDifficult);
}

void ItemEvent::ClickEventDifficult() {
    if (!m_DBEvent) return;
    eventDifficult = m_DBEvent->NextDifficulty(eventDifficult);
    // The choice is stored under the event's name code, the same key SetEvent reads it with, so it
    // is found again when the card is next filled.
    EventUtils::SetEventDiff(m_DBEvent->name_code.value_or(""), eventDifficult);
    UpdateEventDiff();
}

void ItemEvent::ClickRecharge() {
    if (OnRecharge && m_DBEvent) OnRecharge(m_DBEvent);
}

// Delays the grant by kClaimDelay. The card may be gone by then, which the handle shows, or may
// hold another row: DoCheckAchivement reads m_DBEvent when it runs, not when the delay was
// started.
void ItemEvent::CheckAchivement() {
    if (!m_DBEvent) return;
    const engine::Handle<ItemEvent> self(this);
    CallFuncDelay::CallFunc(kClaimDelay, false, [self] {
        if (ItemEvent* live = self.get()) live->DoCheckAchivement();
    });
}

void ItemEvent::DoCheckAchivement() {
    if (!m_DBEvent) return;
    const RecordList<DBAchievement> reached = EventUtils::CheckEventAchievementSuccess(*m_DBEvent);
    // With nothing reached there is no grant to ask for and no money to announce, so the step ends
    // here.
    if (reached.empty()) return;
    const auto reply = OfflineLogic::GetEventAchievement(reached);
    // A missing reply or a success below 1 leaves the tiles unmarked and sends no notification, so
    // the card does not show a reward that was not granted.
    if (!reply || reply->success < 1) return;
    for (const auto& handle : listAchievementItems) {
        EventAchievementItem* item = handle.get();
        if (item == nullptr || !item->achievement) continue;
        const bool granted =
            std::any_of(reached.begin(), reached.end(), [&](const std::shared_ptr<DBAchievement>& row) {
                return row->achieveId == item->achievement->achieveId;
            });
        if (!granted) continue;
        // The check is set before the reward is looked at, so a tile without a reward or without a
        // counter effect is still marked as done.
        if (engine::GameObject* check = item->check.get()) check->setActive(true);
        ItemReward* reward = item->itemReward.get();
        if (reward == nullptr) continue;
        if (const auto kind = countTypeOf(reward->data))
            if (CountFXManager* fx = CountFXManager::getInstance())
                fx->StartCountFX(&engine::ui::ensureRect(reward->gameObject()), *kind, reward->data.count);
    }
    // Sent once after the loop, so listeners refresh a single time however many achievements were
    // granted.
    engine::notifications().PostNotification(GameConstants::GameEvent::UPDATE_MONEY);
}
