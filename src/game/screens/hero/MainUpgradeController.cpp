// The gold stat upgrade panel, its template and its tutorial hand.
#include "game/screens/hero/MainUpgradeController.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "engine/tasks/Awaitables.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/GameEvent.h"
#include "game/core/LanguageCategory.h"
#include "game/core/MyUtilsLayout.h"
#include "game/database/GameDataStore.h"
#include "game/database/OrderedMap.h"
#include "game/hero/HeroStatTexts.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/hero/MainUpgradeItem.h"
#include "game/tutorial/HandTutorial.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ScreenCalls.h"

namespace {

using StatMap = OrderedMap<HeroMainStat, double>;

// Canvas points: the panel's bottom clears the skill bar and its auto button (up to 186 points), its top
// stays this far below the middle of the screen, where the fight's ground runs.
constexpr float kPanelBottom = 194.0f;
constexpr float kPanelGapBelowFight = 12.0f;
// The power box across the panel's top.
constexpr float kPowerTop = 8.0f;
constexpr float kPowerHeight = 56.0f;

// 0 when the element lies wholly inside the scroll view's viewport, 1 when it reaches above it, -1 below
// it; -2 when the content is laid out neither as a vertical list nor as a grid (whose rows run downwards).
// Without `use_height` the element's centre decides.
int32_t IsVerticalScrollViewElementVisible(engine::ui::ScrollRect& scrollView, engine::GameObject& element,
                                           bool use_height) {
    // The check needs a content whose rows run downwards, so the layout group on the content
    // decides whether an answer is possible at all.
    engine::ui::RectTransform* content = scrollView.content();
    if (content == nullptr ||
        (content->gameObject().getComponent<engine::ui::VerticalLayoutGroup>() == nullptr &&
         content->gameObject().getComponent<engine::ui::GridLayoutGroup>() == nullptr))
        return -2;
    // Corner 0 serves as the bottom edge and corner 1 as the top. With a viewport from 100 to 400,
    // a row from 350 to 410 has centre 380 and half height 30: by height its top at 410 passes
    // 400.5 and the result is 1, by centre 380 is inside and the result is 0.
    const auto view = scrollView.viewport().worldCorners();
    const auto* rect = element.getComponent<engine::ui::RectTransform>();
    if (rect == nullptr) return 0;
    const auto corners = rect->worldCorners();
    const float centre = (corners[0].y + corners[1].y) * 0.5f;
    const float half = use_height ? (corners[1].y - corners[0].y) * 0.5f : 0.0f;
    constexpr float kEdge = 0.5f;  // an element flush with an edge is inside
    // The top is tested first, so an element that overhangs both edges counts as above.
    if (centre + half > view[1].y + kEdge) return 1;
    if (centre - half < view[0].y - kEdge) return -1;
    return 0;
}

// Reads 0 when no session is running, so the panel can be built without one.
double currentPower() {
    GameDataManager* run = GameDataManager::GetRunning();
    return run != nullptr ? run->m_HeroMainStat.CalcPower() : 0.0;
}

}  // namespace

engine::GameObject* MainUpgradeController::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::ui::Canvas* canvas = engine::ui::createCanvas("UIMainUpgrade", {.sortingOrder = 60});
    engine::GameObject* root = &canvas->gameObject();
    // Added before the parts are built, so each part can be stored in its handle as soon as it
    // exists.
    auto* panel = root->addComponent<MainUpgradeController>();
    // Between the fight's skill bar at the bottom and the fight, whose ground runs across the middle of
    // the screen: the panel stretches with the screen's height and never covers either.
    engine::GameObject* area = engine::ui::createElement("PanelUpgrade", root);
    engine::ui::RectTransform& areaRect = engine::ui::ensureRect(*area);
    // The anchors span the lower half of the canvas and the offsets cut into it. On a canvas 1280
    // points high the panel runs from 194 to 640 - 12 = 628, which is 434 high, and its width is
    // fixed at 620.
    areaRect.setAnchorMin({0.5f, 0.0f});
    areaRect.setAnchorMax({0.5f, 0.5f});
    areaRect.setOffsetMin({-310.0f, kPanelBottom});
    areaRect.setOffsetMax({310.0f, -kPanelGapBelowFight});
    engine::ui::Image* bg =
        engine::ui::createImage("BG", area, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    bg->setType(engine::ui::Image::Type::Sliced);
    bg->setColor(Color::fromRgba8(24, 28, 44, 246));
    bg->setRaycastTarget(false);

    // The power box: its name and the figure side by side.
    engine::ui::Image* power = engine::ui::createImage(
        "PowerHolder", area, ElementOptions::at({0.5f, 1.0f}, {0.0f, -kPowerTop}, {360.0f, kPowerHeight}));
    power->setColor(Color::fromRgba8(70, 56, 120));
    // Builds one half of the power box. A positive anchorMin marks the right half, which mirrors
    // the margins: 8 points at the outer edge and 6 at the middle. In the 360 wide box each half
    // is 180, which leaves 180 - 8 - 6 = 166 for the text.
    const auto half = [&](const char* name, float anchorMin, float anchorMax,
                          engine::ui::Alignment alignment) {
        engine::ui::Text* text =
            engine::ui::createText(name, &power->gameObject(), "", ElementOptions::stretch());
        engine::ui::RectTransform& rect = engine::ui::ensureRect(text->gameObject());
        rect.setAnchorMin({anchorMin, 0.0f});
        rect.setAnchorMax({anchorMax, 1.0f});
        rect.setOffsetMin({anchorMin > 0.0f ? 6.0f : 8.0f, 0.0f});
        rect.setOffsetMax({anchorMin > 0.0f ? -8.0f : -6.0f, 0.0f});
        text->setColor(Color::white());
        text->setAlignment(alignment);
        // Without wrapping, best fit shrinks a long text to its half instead of breaking it onto a
        // second line.
        text->setWrap(false);
        text->setBestFit(14.0f);
        return text;
    };
    engine::ui::Text* powerTitle = half("TxtPowerTitle", 0.0f, 0.5f, engine::ui::Alignment::MiddleRight);
    powerTitle->setFontSize(22.0f);
    powerTitle->setText(LanguageUtils::GetLocalizeShort("Power", LanguageCategory::Stats));
    engine::ui::Text* powerLabel = half("TxtPower", 0.5f, 1.0f, engine::ui::Alignment::MiddleLeft);
    powerLabel->setFontSize(26.0f);
    powerLabel->setBold(true);
    panel->txtPower = powerLabel;
    panel->powerHolder = &engine::ui::ensureRect(power->gameObject());

    // The six rows in two columns under the power box, all in view on a phone; a shorter screen scrolls.
    constexpr float kSpacing = 4.0f;
    engine::ui::ScrollViewOptions options;
    // Three rows and the two gaps between them come from six stats in two columns. A seventh stat
    // would need a fourth row, so this height, the column count below and the list in start() have
    // to change together.
    options.contentSize = {0.0f, 3 * MainUpgradeItem::kCellHeight + 2 * kSpacing};
    engine::ui::ScrollRect* scroll =
        engine::ui::createScrollView("ScrollUpgrade", area, ElementOptions::stretch(), options);
    engine::ui::RectTransform& scrollRect = engine::ui::ensureRect(scroll->gameObject());
    scrollRect.setOffsetMin({6.0f, 3.0f});
    // The list starts under the power box: 8 above the box, 56 for the box and 8 below it put its
    // top 72 points under the panel's top.
    scrollRect.setOffsetMax({-6.0f, -(kPowerTop + kPowerHeight + 8.0f)});
    panel->scrollRect = scroll;
    engine::GameObject* content = &scroll->content()->gameObject();
    // The tutorial depends on this group: with neither a grid nor a vertical list on the content,
    // the visibility check returns -2 and no hand is shown.
    auto* layout = content->addComponent<engine::ui::GridLayoutGroup>();
    layout->setCellSize({MainUpgradeItem::kCellWidth, MainUpgradeItem::kCellHeight});
    layout->setSpacing({kSpacing, kSpacing});
    layout->setConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->setConstraintCount(2);
    panel->upgradeHolder = content;

    // These two empty objects mark the ends of the sliding hand's path, 120 points above and below
    // the middle of the panel's right edge. DoLoopHandSlide reads their positions on every pass.
    engine::GameObject* up = engine::ui::createElement("HandSlideUpPos", area,
                                                       ElementOptions::at({1, 0.5f}, {-20, 120}, {10, 10}));
    engine::GameObject* down = engine::ui::createElement(
        "HandSlideDownPos", area, ElementOptions::at({1, 0.5f}, {-20, -120}, {10, 10}));
    panel->handSliedUpPos = up;
    panel->handSlideDownPos = down;
    engine::ui::Image* slide = engine::ui::createImage(
        "HandSlide", area, ElementOptions::at({1, 0.5f}, {-20, 0}, {60, 60}), "Images/UI/hand_tutorial");
    // The hand lies over the panel while it slides, so it must not catch the drag it asks for.
    slide->setRaycastTarget(false);
    slide->gameObject().setActive(false);
    panel->handSlide = slide;

    panel->HandTut = HandTutorial::Create("HandTut", area, {6.0f, 6.0f});
    return root;
}

// Registers for both events and keeps the observers, which onDestroy needs to remove them. The
// callbacks go through a handle, so an event that comes after the panel is gone does nothing.
// Until start() has built the rows, the row loops in the handlers run over an empty list.
void MainUpgradeController::awake() {
    IngameNotificationCenter& bus = IngameNotificationCenter::DefaultCenter();
    bus_ = &bus;
    engine::Handle<MainUpgradeController> self(this);
    headerObserver_ = bus.AddObserver(GameConstants::GameEvent::EVENT_UI_HEADER_UPDATE,
                                      [self](const IngameNotificationCenter::Values* data) {
                                          if (MainUpgradeController* panel = self.get())
                                              panel->OnUIHeaderUpdate(data);
                                      });
    statObserver_ = bus.AddObserver(GameConstants::GameEvent::EVENT_HERO_MAIN_STAT_CHANGED,
                                    [self](const IngameNotificationCenter::Values* data) {
                                        if (MainUpgradeController* panel = self.get())
                                            panel->OnHeroMainStatChanged(data);
                                    });
}

void MainUpgradeController::onDestroy() {
    // The bus is held by a handle because it may be destroyed before the panel, and then there is
    // nothing to unregister from.
    if (IngameNotificationCenter* bus = bus_.get()) {
        bus->RemoveObserver(GameConstants::GameEvent::EVENT_UI_HEADER_UPDATE, headerObserver_);
        bus->RemoveObserver(GameConstants::GameEvent::EVENT_HERO_MAIN_STAT_CHANGED, statObserver_);
    }
}

void MainUpgradeController::start() {
    // This order is the order of the rows until maxed ones move to the end.
    listStatUpgrade = {HeroMainStat::ATK,  HeroMainStat::HP,         HeroMainStat::HPRecovery,
                       HeroMainStat::ASPD, HeroMainStat::CritChance, HeroMainStat::CritDmg};
    InitListUpgrade();
}

// Observers stay registered while the panel is hidden, so both handlers ask this first and drop
// events that arrive in that time.
bool MainUpgradeController::listening() const {
    return isActiveAndEnabled();
}

// Objects and handles go together; the handles are cleared even when the holder is gone.
void MainUpgradeController::ClearListUpgrade() {
    if (engine::GameObject* holder = upgradeHolder.get()) MyUtils::RemoveAllChildrenObject(holder);
    listUpgradeItems.clear();
}

// Builds the rows from scratch and can be called again, since it first removes the ones from the
// last call. Without a holder the list stays empty.
void MainUpgradeController::InitListUpgrade() {
    ClearListUpgrade();
    engine::GameObject* holder = upgradeHolder.get();
    if (holder == nullptr) return;
    const engine::Template rowTemplate = mainUpgradeItem_Pref.value_or(
        engine::Template(MainUpgradeItem::kTemplatePath, &MainUpgradeItem::BuildTemplate));
    for (HeroMainStat stat : listStatUpgrade) {
        engine::GameObject* object = rowTemplate.instantiate(&holder->transform());
        MainUpgradeItem* row = object != nullptr ? object->getComponent<MainUpgradeItem>() : nullptr;
        if (row == nullptr) continue;
        // Set before SetStatUpgrade, so the row already knows its panel when it is given its stat.
        row->mainUpgradeController = this;
        row->SetStatUpgrade(stat);
        // The stat in the name lets each row's button be told from the others.
        if (HoldUpgradeButton* button = row->btnUpgrade.get())
            button->gameObject().setName(fmt::format("btnLevelUp{0}", EnumToString(stat)));
        listUpgradeItems.emplace_back(row);
    }
    // Walks a copy, because MoveToEndIfMaxed erases from and appends to the member list. With A,
    // B, C where A and B are maxed, the list becomes B, C, A and then C, A, B, so maxed rows keep
    // their order among themselves.
    const std::vector<engine::Handle<MainUpgradeItem>> rows = listUpgradeItems;
    for (const auto& row : rows)
        if (MainUpgradeItem* live = row.get(); live != nullptr && live->IsMaxShown()) MoveToEndIfMaxed(live);
    // Keeps the hand last among its siblings, so that it is drawn over the panel's other parts.
    if (HandTutorial* hand = HandTut.get()) hand->transform().setAsLastSibling();
    if (engine::ui::Text* label = txtPower.get()) label->setText(HeroPowerText(currentPower()));
    if (engine::ui::RectTransform* box = powerHolder.get()) MyUtils::ForceRebuildLayoutImmediate(*box);
}

// Changes the handle list and the child order together, so the two keep matching. A row that shows
// no max marker or isn't in the list is left alone.
void MainUpgradeController::MoveToEndIfMaxed(MainUpgradeItem* item) {
    if (item == nullptr || !item->IsMaxShown()) return;
    auto it = std::find_if(listUpgradeItems.begin(), listUpgradeItems.end(),
                           [item](const engine::Handle<MainUpgradeItem>& row) { return row.get() == item; });
    if (it == listUpgradeItems.end()) return;
    // Copied out first, as erase() invalidates the iterator.
    engine::Handle<MainUpgradeItem> moved = *it;
    listUpgradeItems.erase(it);
    listUpgradeItems.push_back(moved);
    item->transform().setAsLastSibling();
}

void MainUpgradeController::OnHeroMainStatChanged(const IngameNotificationCenter::Values* data) {
    if (!listening() || data == nullptr) return;
    // Both keys are optional. The pointer form of any_cast gives null for another type, so "power"
    // counts only when stored as a double, and an int there is ignored; the stat map must likewise
    // be exactly a StatMap.
    if (auto it = data->find("power"); it != data->end())
        if (const double* power = std::any_cast<double>(&it->second))
            if (engine::ui::Text* label = txtPower.get()) label->setText(HeroPowerText(*power));
    const StatMap* stats = nullptr;
    if (auto it = data->find("list_update_stat"); it != data->end())
        stats = std::any_cast<StatMap>(&it->second);
    if (stats != nullptr) {
        // A copy again, since a row that reaches its maximum is moved within the member list
        // during the loop.
        const std::vector<engine::Handle<MainUpgradeItem>> rows = listUpgradeItems;
        for (const auto& [stat, value] : *stats) {
            for (const auto& row : rows) {
                MainUpgradeItem* live = row.get();
                if (live == nullptr || live->statUpgrade != stat) continue;
                live->value = value;
                live->UpdateUI();
                if (live->IsMaxShown()) MoveToEndIfMaxed(live);
            }
        }
    }
    // Runs for every event that passes the first check, even one that carries neither key.
    ScreenCalls::HeaderUpdates.callIfAny();
}

void MainUpgradeController::OnUIHeaderUpdate(const IngameNotificationCenter::Values* /*data*/) {
    if (!listening()) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData) return;
    // This loop walks the member list itself, so a row's OnUIHeaderUpdate must not add, remove or
    // move rows.
    for (const auto& row : listUpgradeItems)
        if (MainUpgradeItem* live = row.get()) live->OnUIHeaderUpdate(*gameData);
}

// ---- tutorial hand --------------------------------------------------------------------------------------

void MainUpgradeController::ShowHandTut(MainUpgradeItem* item) {
    // Only records the target; fixedUpdate does the showing at its next step.
    currentTutItem = item;
    // Resets the remembered status, so the next check acts on 0, 1 or -1 even if the row lies
    // where the last one did.
    current_status = -2;
    is_scrollTut = true;
}

// Ends the tutorial: with no target and the flag off, fixedUpdate stops checking, and both hands
// are hidden.
void MainUpgradeController::HideHandTut() {
    currentTutItem = nullptr;
    current_status = -2;
    is_scrollTut = false;
    if (HandTutorial* hand = HandTut.get()) hand->Hide();
    HideSlideHandTut();
}

// Only an upgrade of the row being pointed at ends the tutorial; upgrading another row leaves the
// hand in place.
void MainUpgradeController::OnUpgradeMainStat(MainUpgradeItem* item) {
    if (item != nullptr && currentTutItem.get() == item) HideHandTut();
}

void MainUpgradeController::fixedUpdate() {
    if (currentTutItem && is_scrollTut) CheckHandTutViewPos();
}

void MainUpgradeController::CheckHandTutViewPos() {
    MainUpgradeItem* item = currentTutItem.get();
    engine::ui::ScrollRect* scroll = scrollRect.get();
    if (item == nullptr) {
        HideHandTut();
        return;
    }
    // Height counts here, so a row cut off by the viewport's edge still asks for scrolling.
    const int32_t status =
        scroll != nullptr ? IsVerticalScrollViewElementVisible(*scroll, item->gameObject(), true) : -2;
    // Acts only when the status changes, otherwise each fixed step would restart the hand and its
    // slide. For a row below the view the status goes from -2 to -1 and the sliding hand starts;
    // once scrolling brings the row wholly inside it becomes 0, and the hand points at the button.
    if (status == current_status) return;
    current_status = status;
    HandTutorial* hand = HandTut.get();
    switch (status) {
        case 0:
            HideSlideHandTut();
            if (hand != nullptr) {
                HoldUpgradeButton* button = item->btnUpgrade.get();
                hand->ShowHand(button != nullptr ? &button->gameObject() : &item->gameObject(), "bottom");
            }
            break;
        case 1:
            if (hand != nullptr) hand->Hide();
            // The row is above the view, and dragging downwards brings it in, so the hand slides
            // from the upper marker to the lower one. The case below is the reverse.
            ShowSlideHandTut(false);
            break;
        case -1:
            if (hand != nullptr) hand->Hide();
            ShowSlideHandTut(true);
            break;
        default:
            HideSlideHandTut();
            break;
    }
}

void MainUpgradeController::ShowSlideHandTut(bool is_up) {
    is_scrollTut = true;
    // Must come before the routine starts, because the loop ends itself when it finds the image
    // inactive.
    if (engine::ui::Image* slide = handSlide.get()) slide->gameObject().setActive(true);
    // Stops the loop for the former direction, or two loops would move the same image.
    if (IESlideTut != 0) stopRoutine(IESlideTut);
    // An id of 0 means no loop is running, which is also the result while the panel is inactive.
    IESlideTut = isActiveAndEnabled() ? startRoutine(DoLoopHandSlide(is_up)) : 0;
}

void MainUpgradeController::HideSlideHandTut() {
    if (engine::ui::Image* slide = handSlide.get()) slide->gameObject().setActive(false);
    if (IESlideTut != 0) stopRoutine(IESlideTut);
    IESlideTut = 0;
}

// Repeats the gesture until it is stopped or its image is hidden or gone. One pass takes 0.05 +
// 0.5 + 1.0 = 1.55 seconds: a short wait, a rest at the start marker, then the slide. All of it
// runs on real time, so the hand keeps moving while the game is paused.
engine::Task<void> MainUpgradeController::DoLoopHandSlide(bool is_up) {
    while (true) {
        co_await engine::delay(0.05, engine::TimeKind::Real);
        // The handles are resolved on each pass, since the objects may be destroyed during the
        // waits.
        engine::ui::Image* slide = handSlide.get();
        engine::GameObject* from = (is_up ? handSlideDownPos : handSliedUpPos).get();
        engine::GameObject* to = (is_up ? handSliedUpPos : handSlideDownPos).get();
        if (slide == nullptr || !slide->gameObject().activeSelf() || from == nullptr || to == nullptr)
            co_return;
        slide->transform().setPosition(from->transform().position());
        const engine::Vec3 end = to->transform().position();
        co_await engine::delay(0.5, engine::TimeKind::Real);
        // Resolved again after the half second of rest, because the pointer taken before the wait
        // may no longer be valid.
        if (engine::ui::Image* live = handSlide.get())
            engine::DOMove(live->gameObject(), end, 1.0f).setIgnoreTimeScale();
        // As long as the slide itself, so the next pass doesn't put the hand back before it
        // arrives.
        co_await engine::delay(1.0, engine::TimeKind::Real);
    }
}
