// The reward tooltip and its template.
#include "game/ui/PopupTooltipItemReward.h"

#include <cstdint>
#include <utility>

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/Constants.h"
#include "game/core/MyUtilsLayout.h"
#include "game/core/SimpleLog.h"
#include "game/ui/BackButton.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupTooltip.h"

namespace {

using engine::ui::ElementOptions;

// Distance between the centres of the panel and `objectCenter`, in canvas units. PlacePanel puts
// this height back on every call before it keeps the panel inside the screen.
constexpr float kPanelOffset = 140.0f;  // above the target
// The 490 is 24 of side padding, two gaps of 8 and three cells, which gives 150 for a cell. A
// fourth column would add 158 and make 648, wider than the canvas.
constexpr int32_t kColumns = 3;         // 490 units wide: inside the 640-unit canvas

void Log(const char* line) {
    if (Constants::SHOW_LOG) SimpleLog::Log(line);
}

}  // namespace

// Builds the popup inactive, with a clear button over the whole parent and the panel above it in
// sibling order. A tap that lands on the button hides the popup. Moving `objectCenter` carries the
// panel along, because the panel is its child.
engine::GameObject* PopupTooltipItemReward::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupTooltipItemReward", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupTooltipItemReward>();
    popup->itemRewardPrefabs = engine::Template(ItemReward::kTemplatePath, &ItemReward::BuildTemplate);
    engine::ui::Button* close = PopupBuilder::CaptionButton("BtnClose", root, {0.0f, 0.0f}, {640.0f, 1280.0f},
                                                            engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    close->gameObject().addComponent<Utils::BackButton>();
    // Stretching replaces the fixed 640 by 1280 given above, so the close area follows the
    // parent's real size.
    close->gameObject().getComponent<engine::ui::RectTransform>()->stretchToParent();
    engine::GameObject* center =
        engine::ui::createElement("ObjectCenter", root, ElementOptions::at({0.5f, 0.5f}, {}, {1.0f, 1.0f}));
    popup->objectCenter = center;
    engine::ui::Image* panel = engine::ui::createImage(
        "ItemInfo", center, ElementOptions::at({0.5f, 0.5f}, {0.0f, kPanelOffset}, {300.0f, 120.0f}),
        PopupBuilder::kTooltipSprite);
    panel->setType(engine::ui::Image::Type::Sliced);
    panel->setColor(engine::Color{1.0f, 1.0f, 1.0f, 0.92f});
    auto* grid = panel->gameObject().addComponent<engine::ui::GridLayoutGroup>();
    grid->setPadding({12.0f, 12.0f, 12.0f, 12.0f});
    grid->setCellSize({ItemReward::kSize, ItemReward::kSize});
    grid->setSpacing({8.0f, 8.0f});
    grid->setConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(kColumns);
    // The fitter takes the panel's size from the grid, so the 300 by 120 above is only a start
    // value. Two rows need 24 of padding, one gap of 8 and two cell heights.
    auto* fit = panel->gameObject().addComponent<engine::ui::ContentSizeFitter>();
    fit->setHorizontalFit(engine::ui::ContentSizeFitter::Fit::PreferredSize);
    fit->setVerticalFit(engine::ui::ContentSizeFitter::Fit::PreferredSize);
    popup->itemInfo = &panel->gameObject();
    // The panel is both what PlacePanel moves and the parent of the reward widgets, so adding
    // widgets changes the size that has to be kept on screen.
    popup->m_RewardContainer = &panel->gameObject();
    engine::Handle<PopupTooltipItemReward> self(popup);
    // The listener keeps a handle and checks it at the click, so a click after the popup is gone
    // does nothing.
    close->onClick().addListener([self] {
        if (PopupTooltipItemReward* live = self.get()) live->Hide();
    });
    root->setActive(false);
    return root;
}

// Empties the widget list and the container together. ShowReturnList reuses widgets by their index
// in the list, so the two have to start out in agreement.
void PopupTooltipItemReward::awake() {
    if (engine::ui::EventSystem::current() != nullptr) Log("eventsystem: ok");
    m_ListItemReward.clear();
    MyUtils::RemoveAllChildrenObject(m_RewardContainer.get());
}

void PopupTooltipItemReward::onEnable() {
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current()) {
        events->setSelectedObject(&gameObject());
        Log("eventsystem: enable");
    }
}

// Fills the panel at once but places it a moment later, when the grid has a size. Clearing
// `openedAt_` matters if the target is destroyed while the panel is open: PlacePanel then leaves
// the panel alone and does not jump to the point of an earlier show.
void PopupTooltipItemReward::ShowInfo(const OfferData& rewards, engine::GameObject* _forObject) {
    Show();
    forObject = _forObject;
    openedAt_.reset();
    ShowReturnList(rewards, false, nullptr);
    const engine::Handle<PopupTooltipItemReward> self(this);
    CallFuncDelay::CallFunc(
        TooltipPlacement::kLayoutDelay, false,
        [self] {
            // The popup can be destroyed during the delay, so the handle is resolved again here.
            PopupTooltipItemReward* live = self.get();
            if (live == nullptr) return;
            // The rebuild has to come before PlacePanel, which reads the panel's width and world
            // rectangle to keep it inside the screen.
            if (engine::GameObject* panel = live->itemInfo.get())
                if (auto* rect = engine::ui::rectOf(*panel)) MyUtils::ForceRebuildLayoutImmediate(*rect);
            live->PlacePanel();
        },
        aliveCheck());
}

// Anchors the panel at a point without a delayed callback. The centre moves now, and the next
// lateUpdate keeps the panel inside the edges by way of `openedAt_`.
void PopupTooltipItemReward::ShowInfo(const OfferData& rewards, engine::Vec2 pos) {
    Show();
    ShowReturnList(rewards, false, nullptr);
    // An earlier target would pull the panel back to it at the next frame.
    forObject.reset();
    openedAt_ = engine::Vec3{pos.x, pos.y, 1.0f};
    if (engine::GameObject* center = objectCenter.get()) center->transform().setPosition(*openedAt_);
    if (engine::GameObject* panel = itemInfo.get())
        if (auto* rect = engine::ui::rectOf(*panel)) MyUtils::ForceRebuildLayoutImmediate(*rect);
}

// Item i goes to widget i, and new widgets are made only past the end of the list. With five
// widgets and two items, all five are hidden and the first two shown again; with two widgets and
// four items, two are reused and two made.
void PopupTooltipItemReward::ShowReturnList(const OfferData& data, bool hide_text,
                                            std::function<void(ItemReward*)> clickItemAction) {
    for (const engine::Handle<ItemReward>& widget : m_ListItemReward)
        if (ItemReward* live = widget.get()) live->gameObject().setActive(false);
    // Dead handles must go before the indexing below. With one dead entry at 0, item 0 would
    // append its new widget at 1, and item 1 would then find that widget at index 1 and overwrite
    // it.
    std::erase_if(m_ListItemReward, [](const engine::Handle<ItemReward>& widget) { return !widget; });
    const std::vector<ItemRewardData> items = OfferData::GetListItemRewardData(&data);
    engine::GameObject* container = m_RewardContainer.get();
    for (size_t i = 0; i < items.size(); ++i) {
        ItemReward* widget = i < m_ListItemReward.size() ? m_ListItemReward[i].get() : nullptr;
        if (widget != nullptr) {
            widget->gameObject().setActive(true);
        } else {
            // Without a template or container the loop ends here; items already given a widget
            // stay shown.
            if (!itemRewardPrefabs || container == nullptr) return;
            engine::GameObject* made = itemRewardPrefabs->instantiate(&container->transform());
            widget = made != nullptr ? made->getComponent<ItemReward>() : nullptr;
            if (widget == nullptr) return;
            m_ListItemReward.emplace_back(widget);
        }
        // Works on a copy because the two flags set next belong to this show and the list is
        // const.
        ItemRewardData item = items[i];
        item.hide_count = hide_text;
        if (item.type == RewardType::skin) item.random_item = data.EnableRandom;
        widget->data = std::move(item);
        // Set on every pass, so a reused widget drops the action of an earlier call; ShowInfo
        // passes null.
        widget->OnClickAction = clickItemAction;
        widget->UpdateUI(false);
    }
}

// Runs every frame from lateUpdate and once from the delayed callback. The height goes back to
// `kPanelOffset` each time, since the vertical shift of the last call would otherwise stay in the
// panel's position.
void PopupTooltipItemReward::PlacePanel() {
    engine::GameObject* center = objectCenter.get();
    engine::GameObject* panel = itemInfo.get();
    if (center == nullptr || panel == nullptr) return;
    engine::ui::RectTransform* rect = engine::ui::rectOf(*panel);
    if (rect == nullptr) return;
    // Above its target as laid out, moved down under the top edge or up over the bottom one.
    rect->setAnchoredPosition({rect->anchoredPosition().x, kPanelOffset});
    // A live target wins over a stored point. With neither, the panel keeps its place beside the
    // last anchor.
    if (engine::GameObject* target = forObject.get()) {
        TooltipPlacement::Place(*center, *panel, target->transform().position(), kRightMargin);
    } else if (openedAt_) {
        TooltipPlacement::Place(*center, *panel, *openedAt_, kRightMargin);
    } else {
        return;
    }
    // The edge margin is in points and the screen height in pixels, so the canvas scale converts
    // it. At scale 1.5 the margin is 7.5, and a screen 1920 high leaves the band from 7.5 to
    // 1912.5.
    const engine::ui::Canvas* canvas = rect->canvas();
    const float margin = TooltipPlacement::kEdgeMargin * (canvas != nullptr ? canvas->scaleFactor() : 1.0f);
    TooltipPlacement::KeepInsideVertically(*panel, margin,
                                           static_cast<float>(engine::Screen::height()) - margin);
}
