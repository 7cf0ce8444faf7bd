// The graveyard popup.
#include "game/screens/castle/graveyard/PopupCastleGraveyard.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Color.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/TkAdUtils.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/castle/graveyard/CastleGraveyardUtils.h"
#include "game/core/EnumNames.h"
#include "game/core/MyUtilsLayout.h"
#include "game/core/MyUtilsTime.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ItemRewardData.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/castle/UICastle.h"
#include "game/screens/castle/graveyard/GraveyardItemFX.h"
#include "game/screens/castle/graveyard/GraveyardScreenText.h"
#include "game/services/GameTracking.h"
#include "game/tutorial/PopupTutorialMask.h"
#include "game/tutorial/TutorialScreenCalls.h"
#include "game/tutorial/TutorialTrigger.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/Toast.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;
using Item = CastleGraveyardItemType;
using Count = CountFXManager::CountType;

// Runs the graveyard popup: it builds the widgets, draws counts, timer and board from the stored
// progress, and turns input into tool use. awake creates the rules with the popup as their view,
// and Show refreshes everything and starts the refill timer once. FlashCell, RedrawCell,
// PlayUncoverEffect and their neighbours pass drawing requests on to the cell views. Offers, ads
// and quick mining go on over time, so they fetch the progress again after waiting. The functions
// at the end give the tutorial code its access to the popup.
constexpr const char* kSoulIcon = "Images/UI/research_material";
constexpr const char* kHeroMaterialIcon = "Images/UI/hero_material";
constexpr const char* kTimerName = "graveyard_shovel_time";
// Shared by callDelayed and cancelDelayed: this name is how a newer check replaces a waiting one
// and how onDisable drops it.
constexpr const char* kTutCheckName = "graveyard_tut_check";
constexpr int32_t kBoardCells = 6;

// Gives null when there is no fight root to ask; Show and Hide then leave the camera alone.
GameCameraController* graveyardBattleCamera() {
    InGameBase* root = ScreenOpens::HomeFight.callOr(nullptr);
    return root != nullptr ? root->m_CameraController.get() : nullptr;
}

UICastle* homeCastle() {
    engine::GameObject* panel = ScreenOpens::HomeCastlePanel.callOr(nullptr);
    return panel != nullptr ? panel->getComponentInChildren<UICastle>(true) : nullptr;
}

engine::ui::Text* graveyardWhiteLabel(const std::string& name, engine::GameObject* parent,
                                      engine::Vec2 position, engine::Vec2 size, float fontSize) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, position, size, fontSize);
    text->setColor(Color::white());
    text->setRaycastTarget(false);
    return text;
}

engine::ui::Image* icon(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                        float size, const std::string& sprite) {
    engine::ui::Image* image = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 0.5f}, position, {size, size}), sprite);
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    return image;
}

// Replaces the first {0} only. A format without the mark still shows the number, at its end:
// "Floor" with 3 gives "Floor 3".
std::string withNumber(std::string format, int64_t number) {
    const size_t at = format.find("{0}");
    if (at == std::string::npos) return format + " " + std::to_string(number);
    return format.replace(at, 3, std::to_string(number));
}

// The reward type a tool's offer and ad grant.
RewardType resourceOf(Item type) {
    // Any type other than the sword and TNT is treated as the shovel.
    if (type == Item::Sword) return RewardType::graveyard_sword;
    if (type == Item::TNT) return RewardType::graveyard_TNT;
    return RewardType::graveyard_shovel;
}

// Index of the tool's flag in adPending_. The -1 for other types must be caught before it is used
// as an index: WatchAdsItem does that, and watchAd relies on it.
int32_t toolSlot(Item type) {
    return type == Item::Sword ? 0 : type == Item::Shovel ? 1 : type == Item::TNT ? 2 : -1;
}

// The not-enough-resource popup offers a tool: the go-to box leads to the graveyard, an ad grants the
// configured amount; `onFinishWatchAd` follows the ad flow.
void openToolOffer(Item type, std::function<void()> onFinishWatchAd) {
    const RewardType resource = resourceOf(type);
    // The resource's name is put into the key, so each tool can have its own amount; 10 is passed
    // as the default.
    const int32_t rewardCount = DBHelper::GetConfigInt(
        fmt::format(PopupCastleGraveyard::kNotEnoughRewardKey, EnumToString(resource)), 10);
    ScreenOpens::PopupNotEnoughResource2.callIfAny(resource, EnumToString(GameFeature::Graveyard),
                                                   rewardCount, nullptr, std::move(onFinishWatchAd));
}

void showInfoToast(const std::string& text) {
    if (Toast* toast = Toast::getInstance())
        toast->showToast(text, PopupCastleGraveyard::kMiningToastSeconds, ToastType::Info);
}

// Reads the stored count afresh at each call, which lets quick mining compare it before and after
// a hit. Missing progress counts as no shovels, so mining stops.
int32_t shovelsHeld() {
    const DBUserProperty* data = DBHelper::GetProgress();
    return data != nullptr ? data->graveyard_shovel : 0;
}

// Ads the not-enough popup paid today for the resource.
int32_t resourceAdsToday(const std::string& resource) {
    // No progress, no map and no entry all count as 0, so the first paid ad of a day still shows
    // as a rise from 0 to 1.
    const DBUserProperty* data = DBHelper::GetProgress();
    if (data == nullptr || !data->daily_resource_ad_count) return 0;
    const auto found = data->daily_resource_ad_count->find(resource);
    return found != data->daily_resource_ad_count->end() ? found->second : 0;
}

// The board area with its grid of cells, 6 across.
GraveyardBoardUI* buildBoard(engine::GameObject* body, PopupCastleGraveyard* popup,
                             engine::GameObject* root) {
    // The board is sized from its cells: cells of 96 give an area of 576 and a frame of 592, which
    // leaves a border of 8.
    const engine::Vec2 cell = GraveyardGameplayItem::CellSize();
    const engine::Vec2 size{cell.x * kBoardCells, cell.y * kBoardCells};
    engine::ui::Image* frame =
        PopupBuilder::Box("BoardFrame", body, {size.x + 16.0f, size.y + 16.0f}, Color::fromRgba8(58, 46, 40));
    frame->rectTransform().setAnchoredPosition({0.0f, 10.0f});
    frame->setRaycastTarget(false);
    engine::GameObject* area = engine::ui::createElement("hoverRect", &frame->gameObject(),
                                                         ElementOptions::at({0.5f, 0.5f}, {}, size));
    auto* board = area->addComponent<GraveyardBoardUI>();
    engine::GameObject* holder = engine::ui::createElement("itemHolder", area, ElementOptions::stretch());
    auto* grid = holder->addComponent<engine::ui::GridLayoutGroup>();
    grid->setCellSize(cell);
    // Without gaps, six columns fill the area's width exactly. Spacing added here would push the
    // last column out of the area unless the size above grew with it.
    grid->setSpacing({0.0f, 0.0f});
    grid->setStartCorner(engine::ui::GridLayoutGroup::Corner::UpperLeft);
    grid->setConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(kBoardCells);
    board->itemHolder = holder;
    board->gridLayout = grid;
    board->hoverRect = area->getComponent<engine::ui::RectTransform>();
    board->rectPopupGraveyard = root->getComponent<engine::ui::RectTransform>();
    board->item_Pref =
        engine::Template(GraveyardGameplayItem::kTemplatePath, &GraveyardGameplayItem::BuildTemplate);
    board->itemFX = engine::Template(GraveyardItemFX::kTemplatePath, &GraveyardItemFX::BuildTemplate);
    board->popupGrave = popup;
    // The board gets a pointer to the popup's own flag instead of a copy, so it sees the changes
    // made by update and onDisable at once. The pointer is valid only as long as the popup lives.
    board->activeHover = &popup->IS_ACTIVE_HOVER;
    return board;
}

void buildHeader(PopupCastleGraveyard* popup, engine::GameObject* body) {
    popup->txtLevel = graveyardWhiteLabel("txtLevel", body, {0.0f, 516.0f}, {360.0f, 56.0f}, 38.0f);
    // The rectangle is kept rather than the image, because UpdateCountFx registers it as the
    // target of the soul count.
    popup->iconSoul = &icon("iconSoul", body, {-230.0f, 448.0f}, 48.0f, kSoulIcon)->rectTransform();
    popup->txtSoulCount =
        graveyardWhiteLabel("txtSoulCount", body, {-130.0f, 448.0f}, {150.0f, 44.0f}, 30.0f);
    popup->txtSoulCount->setAlignment(engine::ui::Alignment::MiddleLeft);
    icon("iconHeroMaterial", body, {60.0f, 448.0f}, 48.0f, kHeroMaterialIcon);
    popup->txtheroMaterialCount =
        graveyardWhiteLabel("txtheroMaterialCount", body, {160.0f, 448.0f}, {150.0f, 44.0f}, 30.0f);
    popup->txtheroMaterialCount->setAlignment(engine::ui::Alignment::MiddleLeft);
}

void buildTools(PopupCastleGraveyard* popup, engine::GameObject* body) {
    popup->itemSword =
        GraveyardActiveItem::Build(body, Item::Sword, {-190.0f, -364.0f}, "Images/UI/graveyard_sword");
    popup->itemShovel =
        GraveyardActiveItem::Build(body, Item::Shovel, {0.0f, -364.0f}, "Images/UI/graveyard_shovel");
    popup->itemTNT =
        GraveyardActiveItem::Build(body, Item::TNT, {190.0f, -364.0f}, "Images/UI/graveyard_TNT");
    popup->txtShovelTime =
        graveyardWhiteLabel("txtShovelTime", body, {0.0f, -446.0f}, {200.0f, 32.0f}, 24.0f);
    popup->txtShovelTime->setColor(Color::fromRgba8(255, 214, 64));

    engine::ui::Button* mining = engine::ui::createButton(
        "btnQuickMining", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -502.0f}, {300.0f, 76.0f}));
    if (auto* face = mining->gameObject().getComponent<engine::ui::Image>()) {
        face->setType(engine::ui::Image::Type::Sliced);
        popup->imageBtnMining = face;
    }
    // Each caption gets a layout row of its own inside the one button. UpdateButton shows one row
    // at a time and rebuilds the layout of both afterwards.
    const auto group = [&](const char* name, const std::string& caption) {
        engine::GameObject* row =
            engine::ui::createElement(name, &mining->gameObject(), ElementOptions::stretch());
        row->addComponent<engine::ui::HorizontalLayoutGroup>()->setChildAlignment(
            engine::ui::Alignment::MiddleCenter);
        graveyardWhiteLabel("Text", row, {}, {280.0f, 60.0f}, 28.0f)->setText(caption);
        return row;
    };
    popup->txtQuickMiningGroup = group("txtQuickMiningGroup", GraveyardScreenText::QuickMining());
    popup->txtAutoMiningGroup = group("txtAutoMiningGroup", GraveyardScreenText::AutoMining());
    popup->txtAutoMiningGroup->setActive(false);
    PopupBuilder::OnClick(mining, popup, &PopupCastleGraveyard::OnClickQuickMining);
}

}  // namespace

PopupCastleGraveyard* PopupCastleGraveyard::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
}

engine::GameObject* PopupCastleGraveyard::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Noti);
    auto* popup = root->addComponent<PopupCastleGraveyard>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {620.0f, 1120.0f})->gameObject();
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {272.0f, 516.0f}, {56, 56});
    PopupBuilder::OnClick(close, popup, &PopupCastleGraveyard::Hide);
    engine::ui::Button* guide = PopupBuilder::CaptionButton("btnInformation", body, {-272.0f, 516.0f},
                                                            {56.0f, 56.0f}, Color::fromRgba8(74, 120, 200));
    PopupBuilder::CaptionOf(guide)->setText("i");
    PopupBuilder::OnClick(guide, popup, &PopupCastleGraveyard::OnClickOpenGraveyardInformation);
    buildHeader(popup, body);

    engine::GameObject* bar = GraveyardProgressBar::BuildTemplate();
    bar->transform().setParent(&body->transform(), false);
    if (auto* rect = bar->getComponent<engine::ui::RectTransform>())
        rect->setAnchoredPosition({0.0f, 370.0f});
    // The scale takes the bar's 640 units down to 576, which fits inside the panel's 620.
    bar->transform().setLocalScale({0.9f, 0.9f, 1.0f});
    popup->eventProgressBar = bar->getComponent<GraveyardProgressBar>();

    popup->graveyardBoard = buildBoard(body, popup, root);
    buildTools(popup, body);
    root->setActive(false);
    return root;
}

void PopupCastleGraveyard::awake() {
    SingletonPopup::awake();
    // Points into the manager itself, so it is valid only while that manager lives. Without a
    // manager it keeps the value it had.
    if (GameDataManager* manager = GameDataManager::getInstance()) m_HeroMainStat = &manager->m_HeroMainStat;
    if (GraveyardBoardUI* board = graveyardBoard.get()) {
        // The popup is passed in as the view the rules draw through, and the board owns the rules.
        // They are in place before Setup runs; until then Rules() returns null.
        board->rules = std::make_unique<GraveyardBoard>(*this);
        board->Setup();
    }
    if (GraveyardProgressBar* bar = eventProgressBar.get())
        bar->SetupGraveyardEvent(GraveyardEventType::UseTools);
}

void PopupCastleGraveyard::Show() {
    SingletonPopup::Show();
    if (GameCameraController* camera = graveyardBattleCamera()) camera->TurnOffCamera();
    // The day check and the shovel refill come before the refill time is read and the counts are
    // drawn, so that what appears already includes their changes.
    DBHelper::CheckNewDayGraveyard();
    CastleGraveyardUtils::CheckLoadGraveyardShovel();
    last_shovel_time = CastleGraveyardUtils::GetLastGraveyardShovelTime();
    IS_AUTO_MINING = false;
    UpdateUI();
    UpdateEventBar();
    time_get_shovel = CastleGraveyardUtils::GetShovelRechargeSeconds();
    UpdateShovelTime();
    // Hiding the popup does not stop the repeating timer. Without this flag, each reopening would
    // add another one and the refresh would run several times a second.
    if (!timerRunning_) {
        timerRunning_ = true;
        const engine::Handle<PopupCastleGraveyard> self(this);
        callRepeating(
            1.0, 1.0,
            [self] {
                if (PopupCastleGraveyard* live = self.get()) live->UpdateShovelTime();
            },
            kTimerName);
    }
    UpdateBoard();
    // Done on the first opening only. first_load stays true until the end of the block, so that
    // SetActiveItem can select a shovel with a count of 0 without opening the offer.
    if (first_load) {
        eventSystem = engine::ui::EventSystem::current();
        reward_ads_shovel = DBHelper::GetConfigInt("graveyard_reward_ads_shovel", 10);
        reward_ads_sword = DBHelper::GetConfigInt("graveyard_reward_ads_sword", 1);
        reward_ads_tnt = DBHelper::GetConfigInt("graveyard_reward_ads_tnt", 1);
        const engine::Handle<PopupCastleGraveyard> self(this);
        for (GraveyardActiveItem* button : {itemSword.get(), itemShovel.get(), itemTNT.get()})
            if (button != nullptr)
                button->ONClickItem = [self](Item type) {
                    if (PopupCastleGraveyard* live = self.get()) live->SetActiveItem(type);
                };
        currentActiveItem = itemShovel;
        // Set to None so that the following call counts as a change of tool; otherwise it could
        // take the same-tool path, which neither lights the button nor informs the event bar.
        current_type = Item::None;
        SetActiveItem(Item::Shovel);
        first_load = false;
    }
    // Needed at every opening, because Hide removes these targets again.
    UpdateCountFx();
    UpdateButton();
}

void PopupCastleGraveyard::Hide() {
    // Closing is refused while mining runs, as it would cut the routine off in the middle of a
    // floor. The popup stays open and the camera stays off until the player stops mining and
    // closes again.
    if (IS_AUTO_MINING) {
        PopupMessage::Show(GraveyardScreenText::AutoMiningExit(), GraveyardScreenText::Title(),
                           GraveyardScreenText::Ok(), nullptr, false);
        return;
    }
    if (UICastle* castle = homeCastle()) castle->UpdateUI();
    // The targets are dropped so that a count flying later does not head for a button of the
    // hidden popup.
    if (CountFXManager* manager = CountFXManager::Instance())
        for (const Count kind :
             {Count::GraveyardShovel, Count::GraveyardSword, Count::GraveyardTNT, Count::GraveyardSoul})
            manager->RemoveTargetTransform(kind);
    SingletonPopup::Hide();
    if (GameCameraController* camera = graveyardBattleCamera()) camera->TurnOnCamera();
}

// Resets what a stopped routine or an interrupted press can no longer clear itself. This also
// covers a popup that is turned off without going through Hide.
void PopupCastleGraveyard::onDisable() {
    SingletonPopup::onDisable();
    // Quick mining is a routine of the popup and has stopped with it.
    quickMiningRoutine = 0;
    IS_AUTO_MINING = false;
    // The tutorial check belongs to the shown popup, as a routine of it would.
    cancelDelayed(kTutCheckName);
    // A press still held at this point gets no release here. Left set, the flag would make the
    // first release after reopening act on the board.
    IS_ACTIVE_HOVER = false;
}

void PopupCastleGraveyard::UpdateBoard() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    DBUserProperty& stored = *gameData->data;
    // A floor is made only when none is stored or the stored one has no cells. It is saved at
    // once, so that the next opening finds this floor instead of making another.
    if (!stored.graveyard_data || !stored.graveyard_data->board_data ||
        stored.graveyard_data->board_data->empty()) {
        stored.graveyard_data = CastleGraveyardUtils::GetNewGraveyardData(stored.graveyard_current_level);
        DBHelper::SaveGameData(gameData, false);
    }
    // RedrawCell and PlayUncoverEffect read their cells from this member, so it has to be renewed
    // whenever the stored floor is replaced.
    data = stored.graveyard_data;
    if (GraveyardBoardUI* board = graveyardBoard.get()) board->SetBoard(data);
}

void PopupCastleGraveyard::UpdateUI() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    const DBUserProperty& stored = *gameData->data;
    PopupBuilder::SetText(txtSoulCount, std::to_string(stored.research_material));
    PopupBuilder::SetText(txtheroMaterialCount, std::to_string(stored.hero_material));
    // On the first opening UpdateUI runs before UpdateBoard has loaded a floor, so the stored
    // current level is shown instead.
    const int32_t level = data ? data->level : stored.graveyard_current_level;
    PopupBuilder::SetText(txtLevel, withNumber(GraveyardScreenText::FloorFormat(), level));
    if (GraveyardActiveItem* button = itemSword.get()) button->SetUI(stored.graveyard_sword);
    if (GraveyardActiveItem* button = itemShovel.get()) button->SetUI(stored.graveyard_shovel);
    if (GraveyardActiveItem* button = itemTNT.get()) button->SetUI(stored.graveyard_TNT);
    // The countdown shows only below the maximum; a full stock has nothing to wait for.
    if (engine::ui::Text* time = txtShovelTime.get())
        time->gameObject().setActive(stored.graveyard_shovel < CastleGraveyardUtils::GetMaxShovelCount());
    // Both checks share one delayed call. When both conditions hold, the research check comes
    // second and replaces the hero one.
    CheckTutHeroLevelup(*gameData);
    CheckTutResearch(*gameData);
}

void PopupCastleGraveyard::UpdateShovelTime() {
    double elapsed = (engine::Clock::Now() - last_shovel_time).TotalSeconds();
    if (elapsed > 0) {
        CastleGraveyardUtils::CheckLoadGraveyardShovel();
        last_shovel_time = CastleGraveyardUtils::GetLastGraveyardShovelTime();
        UpdateUI();
    }
    // A clock set back shows the whole interval; an interval of 0 shows it too and never divides by it.
    if (!(elapsed > 0)) elapsed = 0;
    // The modulo drops whole intervals, which elapsed may still contain because it was measured
    // before the refill renewed last_shovel_time. With an interval of 600 and 1250.7 seconds
    // elapsed, 1250 leaves a remainder of 50, and the label shows 550 seconds.
    const double into = time_get_shovel > 0 ? std::fmod(std::trunc(elapsed), time_get_shovel) : 0.0;
    PopupBuilder::SetText(txtShovelTime,
                          MyUtils::FormatTimeSecondsSimple(time_get_shovel - static_cast<int>(into)));
}

void PopupCastleGraveyard::UpdateButton() {
    const DBUserProperty* stored = DBHelper::GetProgress();
    // This only picks the button's picture and does not block the click: OnClickQuickMining has
    // its own answers for a locked feature and for missing shovels.
    const bool ready = GameFeaturesUtils::IsUnlockedFeature(GameFeature::GraveyardQuickMining) &&
                       stored != nullptr && stored->graveyard_shovel > 0;
    if (engine::ui::Image* face = imageBtnMining.get())
        face->setSprite(GameUtils::LoadButtonYellow(ready).value_or(""));
    if (engine::GameObject* group = txtQuickMiningGroup.get()) group->setActive(!IS_AUTO_MINING);
    if (engine::GameObject* group = txtAutoMiningGroup.get()) group->setActive(IS_AUTO_MINING);
    // The delayed call gets copies of the two handles and not the popup, so it can run after the
    // popup is gone and simply skips a row that no longer exists.
    const engine::Handle<engine::GameObject> quick = txtQuickMiningGroup;
    const engine::Handle<engine::GameObject> automatic = txtAutoMiningGroup;
    callDelayed(kLayoutRebuildSeconds, engine::TimeKind::Game, [quick, automatic] {
        for (const auto& group : {quick, automatic})
            if (engine::GameObject* object = group.get())
                if (auto* rect = object->getComponent<engine::ui::RectTransform>())
                    MyUtils::ForceRebuildLayoutImmediate(*rect);
    });
}

void PopupCastleGraveyard::UpdateCountFx() {
    CountFXManager* manager = CountFXManager::getInstance();
    if (manager == nullptr) return;
    const auto rectOf = [](const engine::Handle<GraveyardActiveItem>& button) -> engine::ui::RectTransform* {
        return button.get() != nullptr ? button->gameObject().getComponent<engine::ui::RectTransform>()
                                       : nullptr;
    };
    // Hide removes the same four kinds, so a kind added here has to be added there too.
    manager->SetTargetTransform(rectOf(itemShovel), Count::GraveyardShovel);
    manager->SetTargetTransform(rectOf(itemSword), Count::GraveyardSword);
    manager->SetTargetTransform(rectOf(itemTNT), Count::GraveyardTNT);
    manager->SetTargetTransform(iconSoul.get(), Count::GraveyardSoul);
}

// None and other types without a button give null, in which case SetActiveItem keeps the previous
// button as the current one.
GraveyardActiveItem* PopupCastleGraveyard::ButtonOf(CastleGraveyardItemType type) const {
    switch (type) {
        case Item::Sword:
            return itemSword.get();
        case Item::Shovel:
            return itemShovel.get();
        case Item::TNT:
            return itemTNT.get();
        default:
            return nullptr;
    }
}

// A change of tool moves the highlight and informs the event bar. Choosing the current tool again
// only repeats the offer if its count is below 1. An empty tool is still selected, so it is ready
// as soon as the offer grants some.
void PopupCastleGraveyard::SetActiveItem(CastleGraveyardItemType type) {
    if (type != current_type) {
        // The old button goes off before currentActiveItem is moved; afterwards there would be no
        // handle left to reach it.
        if (GraveyardActiveItem* old = currentActiveItem.get()) old->SetActive(false);
        current_type = type;
        if (GraveyardActiveItem* button = ButtonOf(type)) currentActiveItem = button;
        GraveyardActiveItem* current = currentActiveItem.get();
        // first_load holds the offer back during the automatic selection in Show, so that opening
        // the popup without shovels does not bring up a second popup.
        if (current != nullptr && current->currentCount < 1 && !first_load)
            OpenPopupNotEnoughResource(current_type);
        if (current != nullptr) current->SetActive(true);
        if (GraveyardProgressBar* bar = eventProgressBar.get()) {
            bar->currentActiveItem = type;
            bar->UpdateUI();
        }
        return;
    }
    GraveyardActiveItem* current = currentActiveItem.get();
    if (current != nullptr && current->currentCount < 1 && !first_load) OpenPopupNotEnoughResource(type);
}

void PopupCastleGraveyard::OpenPopupNotEnoughResource(CastleGraveyardItemType type) {
    const std::string resource = EnumToString(resourceOf(type));
    // The popup calls back after its ad flow, watched or not: a count the ad did not raise means no ad was
    // watched, and nothing is counted or reported.
    const int32_t adsBefore = resourceAdsToday(resource);
    // Follows the same rule as resourceOf: None becomes Shovel, so the counted name matches the
    // resource that was offered.
    const Item tool = type == Item::Sword || type == Item::TNT ? type : Item::Shovel;
    const engine::Handle<PopupCastleGraveyard> self(this);
    openToolOffer(type, [self, tool, resource, adsBefore] {
        // Fetched when the callback runs, so that the count goes to the progress current after the
        // ad flow and not to the one from when the offer opened.
        const auto gameData = DBHelper::GetGameData();
        // With 2 ads paid before the offer, the ad is counted only if the map now holds 3 or more.
        if (gameData && gameData->data && resourceAdsToday(resource) > adsBefore) {
            const std::string name = EnumToString(tool);
            gameData->data->SetGraveyardAdsTime(name, gameData->data->GetGraveyardAdsTime(name) + 1);
            GameTracking::TrackRewardAds(gameData.get(), fmt::format(kAdPlacement, name));
        }
        // The refresh happens with or without a watched ad. Counting and tracking above do not
        // need the popup, so they are done even if it is gone.
        if (PopupCastleGraveyard* live = self.get()) {
            live->UpdateUI();
            live->UpdateButton();
        }
    });
}

void PopupCastleGraveyard::WatchAdsItem(CastleGraveyardItemType type) {
    const int32_t slot = toolSlot(type);
    // One ad per tool at a time. The flag stops a second tap from opening another ad, and with it
    // another grant, while the first is still pending.
    if (slot < 0 || adPending_[static_cast<size_t>(slot)]) return;
    adPending_[static_cast<size_t>(slot)] = true;
    // The alive check ties the coroutine to the popup, since watchAd writes to the popup's members
    // after its wait.
    engine::spawn(watchAd(type), aliveCheck());
}

engine::Task<void> PopupCastleGraveyard::watchAd(CastleGraveyardItemType type) {
    const std::string name = EnumToString(type);
    const std::string placement = fmt::format(kAdPlacement, name);
    engine::Task<bool> ad = TkAdUtils::ShowAdsAsync(placement);
    const bool watched = co_await std::move(ad);
    // Cleared before the result is looked at, so that an ad that was not watched to its end can be
    // requested again.
    adPending_[static_cast<size_t>(toolSlot(type))] = false;
    if (!watched) co_return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) co_return;
    DBUserProperty& stored = *gameData->data;
    // The amounts were read from the config during the first Show.
    if (type == Item::Sword) stored.graveyard_sword += reward_ads_sword;
    if (type == Item::Shovel) stored.graveyard_shovel += reward_ads_shovel;
    if (type == Item::TNT) stored.graveyard_TNT += reward_ads_tnt;
    stored.SetGraveyardAdsTime(name, stored.GetGraveyardAdsTime(name) + 1);
    GameTracking::TrackRewardAds(gameData.get(), placement);
    // Saved after both the grant and the ad count have changed, so that the two are stored
    // together.
    DBHelper::SaveGameData(gameData, false);
    UpdateUI();
    UpdateButton();
}

void PopupCastleGraveyard::OnClickQuickMining() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::GraveyardQuickMining)) {
        ScreenOpens::FeatureRequireShows.callIfAny(GameFeature::Mastery);
        return;
    }
    // With a shovel in stock the button is a switch: it stops a running session or starts one
    // through an ad. Without a shovel it opens the offer instead.
    if (shovelsHeld() >= 1) {
        if (IS_AUTO_MINING) {
            // The stopped routine does not reach endQuickMining, so its id, the flag and the
            // caption are reset here, and no finish toast appears.
            stopRoutine(quickMiningRoutine);
            quickMiningRoutine = 0;
            IS_AUTO_MINING = false;
            UpdateButton();
        } else {
            WatchAdQuickMining();
        }
        return;
    }
    const engine::Handle<PopupCastleGraveyard> self(this);
    openToolOffer(Item::Shovel, [self] {
        if (PopupCastleGraveyard* live = self.get()) live->UpdateUI();
    });
}

void PopupCastleGraveyard::WatchAdQuickMining() {
    if (quickMiningAdPending_) return;
    quickMiningAdPending_ = true;
    engine::spawn(watchQuickMiningAd(), aliveCheck());
}

engine::Task<void> PopupCastleGraveyard::watchQuickMiningAd() {
    engine::Task<bool> ad = TkAdUtils::ShowAdsAsync(kQuickMiningPlacement);
    const bool watched = co_await std::move(ad);
    // Cleared on both outcomes; otherwise one unwatched ad would block the button's ads for good.
    quickMiningAdPending_ = false;
    if (!watched) co_return;
    const auto gameData = DBHelper::GetGameData();
    // The watched ad is reported and saved before the popup is checked, so it counts even when
    // mining can no longer start.
    if (gameData) {
        GameTracking::TrackRewardAds(gameData.get(), kQuickMiningPlacement);
        DBHelper::SaveGameData(gameData, false);
    }
    // A popup closed while the ad showed has no board to mine.
    if (!isActiveAndEnabled()) {
        SimpleLog::LogWarning("graveyard: quick mining not started, the popup closed during its ad");
        co_return;
    }
    const engine::RoutineId routine = startRoutine(DoQuickMining());
    // A routine that ended in its first step has cleared its flag and must not be stopped later.
    if (IS_AUTO_MINING) quickMiningRoutine = routine;
}

// Digs the stored floor in index order, with a real-time pause after each hit. One pass of the
// outer loop works on one floor, and its flags tell how the pass ended: stuck ends the session,
// replaced starts over on the new floor, and a fully uncovered floor leads to OnNextLevel. The
// session also ends when the shovels run out, when a pass finds nothing to dig, or when the floor
// or the rules are missing. These exits meet at endQuickMining.
engine::Task<void> PopupCastleGraveyard::DoQuickMining() {
    // A second start must not touch the running session or its flag, so it leaves without calling
    // endQuickMining.
    if (IS_AUTO_MINING) co_return;
    IS_AUTO_MINING = true;
    UpdateButton();
    for (;;) {
        // Holds on to the record this pass began with. Comparing it with GraveyardBoard::data()
        // after a wait shows whether the floor was swapped in the meantime.
        const std::shared_ptr<CastleGraveyardData> floor = GraveyardBoard::data();
        if (!floor || !floor->board_data || Rules() == nullptr) break;
        // A damaged record may hold fewer cells than its size says: only the stored ones are visited, and
        // the missing ones keep the floor from counting as uncovered.
        const int64_t cells = floor->width > 0 && floor->height > 0
                                  ? static_cast<int64_t>(floor->width) * static_cast<int64_t>(floor->height)
                                  : 0;
        // A 6 x 6 floor has 36 cells; if only 30 are stored, 30 are visited and the uncovered
        // count cannot reach 36. The product is formed in 64 bits, so large dimensions do not
        // overflow.
        const int64_t stored = std::min<int64_t>(cells, static_cast<int64_t>(floor->board_data->size()));
        int64_t uncovered = 0;
        bool dug = false;
        bool stuck = false;
        bool replaced = false;
        for (int64_t index = 0; index < stored && !stuck && !replaced; ++index) {
            const std::shared_ptr<CastleGraveyardItemData> cell = floor->Cell(static_cast<int32_t>(index));
            if (!cell) continue;
            // Both hits of a double grave; an uncovered cell needs no shovel and no wait.
            while (!cell->is_dig) {
                const int32_t before = shovelsHeld();
                // Looked up for each hit, because the board may be gone after a wait.
                GraveyardBoard* rules = Rules();
                if (before < 1 || rules == nullptr) break;
                rules->UseShovel(static_cast<int32_t>(index));
                // A hit the rules refused spent nothing: mining ends instead of trying again forever.
                if (shovelsHeld() >= before) {
                    stuck = true;
                    break;
                }
                dug = true;
                co_await engine::delay(kMiningHitSeconds, engine::TimeKind::Real);
                // After a swap, cell and index belong to the old record. Going on would hit the
                // new floor at an index chosen for the old one.
                if (GraveyardBoard::data() != floor) {
                    replaced = true;
                    break;
                }
            }
            if (cell->is_dig) ++uncovered;
            // Out of shovels at a covered cell: the floor cannot become whole in this pass, so the
            // rest is skipped. An uncovered cell does not end the pass, so that when the last
            // shovel opens the last covered grave, the open cells behind it are still counted and
            // the floor is recognised as complete.
            if (!cell->is_dig && shovelsHeld() < 1) break;
        }
        if (stuck) break;
        if (replaced) continue;
        // Without the first test, a record without a valid size would compare 0 with 0 and pass as
        // finished.
        if (cells > 0 && uncovered == cells) {
            showInfoToast(GraveyardScreenText::NextFloor());
            co_await engine::delay(kNextFloorSeconds, engine::TimeKind::Real);
            GraveyardBoard* rules = Rules();
            // Checked again after the pause: if something else has already changed the floor,
            // another step would skip one.
            if (rules != nullptr && GraveyardBoard::data() == floor) rules->OnNextLevel();
        } else if (!dug) {
            // Nothing was covered, yet the floor is not whole: another pass would find nothing either.
            break;
        }
        // Tested after the move to the next floor, so a floor finished with the last shovel still
        // leads on before the session ends.
        if (shovelsHeld() < 1) break;
    }
    endQuickMining();
}

// Closes a session that came to its own end. One stopped by the button or by the popup's closing
// does not pass through here.
void PopupCastleGraveyard::endQuickMining() {
    showInfoToast(GraveyardScreenText::AutoMiningFinish());
    quickMiningRoutine = 0;
    IS_AUTO_MINING = false;
    UpdateButton();
}

void PopupCastleGraveyard::OnClickOpenGraveyardInformation() {
    TutorialScreenCalls::GraveyardGuideShows.callIfAny();
}

void PopupCastleGraveyard::CheckTutHeroLevelup(const DBGameData& gameData) {
    // Nudges the player towards a feature whose material is already in stock. Once the feature is
    // unlocked, no further check is scheduled.
    if (gameData.data && gameData.data->hero_material > 0 &&
        !GameFeaturesUtils::IsUnlockedFeature(GameFeature::HeroLevelup))
        IECheckTut(GameFeature::HeroLevelup);
}

void PopupCastleGraveyard::CheckTutResearch(const DBGameData& gameData) {
    // Works like the hero check, but waits until the souls reach kResearchNudgeSouls instead of
    // starting at the first one.
    if (gameData.data && gameData.data->research_material >= kResearchNudgeSouls &&
        !GameFeaturesUtils::IsUnlockedFeature(GameFeature::Research))
        IECheckTut(GameFeature::Research);
}

void PopupCastleGraveyard::IECheckTut(GameFeature feature) {
    // Only one check waits at a time, and a newer one restarts the delay. Cancelling comes before
    // the visibility test, so a refresh of the hidden popup also drops a check that is still
    // waiting.
    cancelDelayed(kTutCheckName);
    // The check runs with the shown popup only (the refill timer refreshes a hidden one too).
    if (!gameObject().activeInHierarchy()) return;
    callDelayed(
        kTutCheckSeconds, engine::TimeKind::Game,
        [feature] {
            // Asked when the delay ends and not when it starts, since a guide or a tutorial mask
            // may have opened in between and the two would overlap.
            if (GuideShowing.callOr(false) || PopupTutorialMask::m_IsShowing) return;
            TutorialTrigger::TriggerGameFeatureTut(feature);
        },
        kTutCheckName);
}

// The press decides whether the gesture belongs to the board, and the release carries it out. A
// press on a cell or a tool button sets IS_ACTIVE_HOVER; a tool button also selects its tool, so
// one movement can pick the tool and point it at a cell. A press elsewhere leaves the flag as it
// is.
void PopupCastleGraveyard::update() {
    if (engine::Input::getMouseButtonDown(0)) {
        // eventSystem is null until the first Show has filled it.
        engine::GameObject* pressed = eventSystem != nullptr ? eventSystem->selectedObject() : nullptr;
        if (pressed != nullptr) {
            SimpleLog::Log("graveyard_pointer_enter: " + pressed->name());
            if (pressed->getComponentInParent<GraveyardGameplayItem>() != nullptr) {
                IS_ACTIVE_HOVER = true;
            } else if (GraveyardActiveItem* tool = pressed->getComponentInParent<GraveyardActiveItem>()) {
                IS_ACTIVE_HOVER = true;
                SetActiveItem(tool->itemType);
            }
        }
    }
    if (engine::Input::getMouseButtonUp(0)) {
        if (GraveyardBoardUI* board = graveyardBoard.get()) {
            // OnPointUp runs before the flag is cleared, because the board can see the same flag
            // through activeHover. The hover box is hidden on each release, including one whose
            // press began elsewhere.
            if (IS_ACTIVE_HOVER) board->OnPointUp();
            IS_ACTIVE_HOVER = false;
            board->HideHoverItem();
            // The release may have spent the last shovel, which changes the mining button's
            // picture.
            UpdateButton();
        }
    }
}

void PopupCastleGraveyard::UpdateEventBar() {
    if (GraveyardProgressBar* bar = eventProgressBar.get()) bar->UpdateUI();
}

// Does nothing without a board or without a view for the index. The other cell calls below follow
// the same rule, so the caller need not check first.
void PopupCastleGraveyard::FlashCell(int32_t index, bool accepted) {
    GraveyardBoardUI* board = graveyardBoard.get();
    if (GraveyardGameplayItem* view = board != nullptr ? board->ItemAt(index) : nullptr)
        view->ShowSelectedBox(accepted);
}

void PopupCastleGraveyard::PlayToolEffect(CastleGraveyardItemType tool, int32_t index) {
    if (GraveyardBoardUI* board = graveyardBoard.get()) board->PlayAnim(tool, index);
}

void PopupCastleGraveyard::RedrawCell(int32_t index) {
    GraveyardBoardUI* board = graveyardBoard.get();
    GraveyardGameplayItem* view = board != nullptr ? board->ItemAt(index) : nullptr;
    if (view == nullptr) return;
    view->SetGrave(data ? data->Cell(index) : nullptr, true);
}

void PopupCastleGraveyard::PlayUncoverEffect(int32_t index) {
    GraveyardBoardUI* board = graveyardBoard.get();
    GraveyardGameplayItem* view = board != nullptr ? board->ItemAt(index) : nullptr;
    if (view == nullptr) return;
    // Passing false hands the cell over without drawing it and leaves the picture to Dig.
    // RedrawCell passes true; doing so here would show the uncovered cell before its dirt.
    view->SetGrave(data ? data->Cell(index) : nullptr, false);
    view->Dig();
}

void PopupCastleGraveyard::PlayFlyingCount(int32_t index) {
    GraveyardBoardUI* board = graveyardBoard.get();
    if (GraveyardGameplayItem* view = board != nullptr ? board->ItemAt(index) : nullptr)
        view->ShowAnimCount();
}

uint64_t PopupCastleGraveyard::FloorGeneration() const {
    const GraveyardBoardUI* board = graveyardBoard.get();
    return board != nullptr ? board->FloorGeneration() : 0;
}

// The board owns the rules and this pointer is only borrowed. It must not be kept across a wait,
// which is why DoQuickMining asks for it again.
GraveyardBoard* PopupCastleGraveyard::Rules() const {
    const GraveyardBoardUI* board = graveyardBoard.get();
    return board != nullptr ? board->rules.get() : nullptr;
}

namespace {

bool graveyardShowing() {
    const PopupCastleGraveyard* popup = PopupCastleGraveyard::Instance();
    // A popup that exists but is hidden does not count as showing.
    return popup != nullptr && popup->gameObject().activeInHierarchy();
}
void graveyardHide() {
    // Goes through Hide and is therefore refused while auto mining runs, so a caller cannot take
    // the popup as closed afterwards.
    if (PopupCastleGraveyard* popup = PopupCastleGraveyard::Instance()) popup->Hide();
}
void graveyardUpdateUI() {
    if (PopupCastleGraveyard* popup = PopupCastleGraveyard::Instance()) {
        popup->UpdateUI();
        popup->UpdateBoard();
    }
}
// Returned as a handle, so the caller may keep it beyond the popup's life. An empty handle means
// there is no popup.
engine::Handle<engine::GameObject> graveyardObject() {
    PopupCastleGraveyard* popup = PopupCastleGraveyard::Instance();
    return popup != nullptr ? engine::Handle<engine::GameObject>(&popup->gameObject())
                            : engine::Handle<engine::GameObject>();
}

// Constructing these objects connects the functions above to the tutorial's calls when the program
// starts. No other code here refers to them by name, yet removing one would cut its call off from
// the popup.
const UpCallInstall showing(TutorialScreenCalls::GraveyardShowing, graveyardShowing);
const UpCallInstall hiding(TutorialScreenCalls::GraveyardHide, graveyardHide);
const UpCallInstall refreshing(TutorialScreenCalls::GraveyardUpdateUI, graveyardUpdateUI);
const UpCallInstall graveyardObjectCall(TutorialScreenCalls::GraveyardPopupObject, graveyardObject);

}  // namespace
