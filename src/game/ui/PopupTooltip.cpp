// The text and owned-effect tooltip, its template and the placement both tooltips share.
#include "game/ui/PopupTooltip.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/loop/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/MyUtilsLayout.h"
#include "game/core/SimpleLog.h"
#include "game/ui/PopupBuilder.h"

namespace TooltipPlacement {

// Moves a centre x so the panel stays between the side margins. At scale 1 with x 700, width 300,
// screen 720 and right margin 10, the right edge 850 passes 710, so x becomes 700 - (10 + 130) =
// 560 and the edge lands on 710. Both tests use the original x, so when both sides overflow the
// right one decides.
float KeepInside(float x, float width, float scale, float screenWidth, float rightMargin) {
    const float left = x - width / 2.0f;
    const float right = x + width / 2.0f;
    float placed = x;
    if (left < kLeftMargin) placed = x - (scale * left - kLeftMargin);
    if (right > screenWidth - rightMargin) placed = x - (rightMargin + scale * (right - screenWidth));
    return placed;
}

// Returns the move that brings the span from bottom to top into the band. With a band of 10 to
// 1000, a span of 950 to 1050 gives -50 and one of -20 to 80 gives 30. A span taller than the band
// is aligned at its top and runs out below.
float ShiftIntoBand(float bottom, float top, float low, float high) {
    if (top > high || top - bottom > high - low) return high - top;
    if (bottom < low) return low - bottom;
    return 0.0f;
}

void KeepInsideVertically(engine::GameObject& panel, float low, float high) {
    engine::ui::RectTransform* rect = engine::ui::rectOf(panel);
    // Corners are in world units and the anchored position is not, so the shift is divided by the
    // scale: 30 at a scale of 1.5 becomes 20. A scale of 0 or less returns early, which also rules
    // out a division by zero.
    const float units = panel.transform().lossyScale().y;
    if (rect == nullptr || units <= 0.0f) return;
    const auto corners = rect->worldCorners();
    const float shift = ShiftIntoBand(corners[0].y, corners[1].y, low, high);
    if (shift != 0.0f)
        rect->setAnchoredPosition({rect->anchoredPosition().x, rect->anchoredPosition().y + shift / units});
}

void Place(engine::GameObject& objectCenter, engine::GameObject& panel, engine::Vec3 anchor,
           float rightMargin) {
    objectCenter.transform().setPosition({anchor.x, anchor.y, 1.0f});
    engine::Transform& moved = panel.transform();
    // Read after the centre has moved: the panel is its child in the template and has moved along,
    // so this keeps the new height and depth. Setting x to the centre's drops the sideways shift
    // of an earlier placement.
    const engine::Vec3 before = moved.position();
    moved.setPosition({objectCenter.transform().position().x, before.y, before.z});
    const engine::ui::RectTransform* rect = engine::ui::rectOf(panel);
    const float x = moved.position().x;
    const float width = rect != nullptr ? rect->size().x : 0.0f;
    const float scale = moved.lossyScale().x;
    const float placed =
        KeepInside(x, width, scale, static_cast<float>(engine::Screen::width()), rightMargin);
    if (placed != x) moved.setPosition({placed, before.y, before.z});
    const engine::Vec3 now = moved.position();
    SimpleLog::Log("Rect width 2", scale != 0.0f ? x / scale : x,
                   fmt::format("({:.2f}, {:.2f}, {:.2f})", now.x, now.y, now.z), x - width / 2.0f);
}

}  // namespace TooltipPlacement

namespace UI::Common {

namespace {

using engine::ui::ElementOptions;

// A text line is 268 wide: 300 less the 16 of padding on each side.
constexpr float kPanelWidth = 300.0f;
constexpr float kPanelOffset = 110.0f;   // above the target
constexpr float kHeaderHeight = 140.0f;  // the currency header's counters, from the top

// A panel above the centre whose height follows its content.
engine::GameObject* Panel(const char* name, engine::GameObject* center, float height) {
    // The caller gives only the starting height; the fitter then follows the preferred height of
    // the column's lines.
    engine::ui::Image* image = engine::ui::createImage(
        name, center, ElementOptions::at({0.5f, 0.5f}, {0.0f, kPanelOffset}, {kPanelWidth, height}),
        PopupBuilder::kTooltipSprite);
    image->setType(engine::ui::Image::Type::Sliced);
    // The panel and its lines take no raycasts, so PointerOn can find an icon beneath them.
    image->setRaycastTarget(false);
    auto* column = image->gameObject().addComponent<engine::ui::VerticalLayoutGroup>();
    column->setPadding({16.0f, 16.0f, 12.0f, 12.0f});
    column->setSpacing(6.0f);
    column->setChildControlHeight(true);
    column->setChildControlWidth(true);
    column->setChildForceExpandHeight(false);
    image->gameObject().addComponent<engine::ui::ContentSizeFitter>()->setVerticalFit(
        engine::ui::ContentSizeFitter::Fit::PreferredSize);
    return &image->gameObject();
}

engine::ui::Text* Line(const char* name, engine::GameObject* panel, float fontSize) {
    engine::ui::Text* text =
        engine::ui::createText(name, panel, "", ElementOptions::at({0.5f, 0.5f}, {}, {268.0f, 30.0f}));
    text->setFontSize(fontSize);
    text->setColor(engine::Color::white());
    text->setAlignment(engine::ui::Alignment::MiddleCenter);
    text->setRaycastTarget(false);
    return text;
}

// A press and its release can fall in one frame: the press still counts.
bool PointerHeld() {
    return engine::Input::getMouseButton(0) || engine::Input::getMouseButtonDown(0) ||
           engine::Input::touchCount() > 0;
}

bool PointerOn(const engine::GameObject& target) {
    engine::ui::RaycastHit hit;
    if (!engine::ui::Canvas::raycastAll(engine::Input::mousePosition(), hit) || hit.object == nullptr)
        return false;
    // Climbs from the object hit to its parents, so a press on a picture or text inside the target
    // counts as on the target.
    for (const engine::Transform* at = &hit.object->transform(); at != nullptr; at = at->parent())
        if (&at->gameObject() == &target) return true;
    return false;
}

}  // namespace

// No back-key binding: the tooltip has no close button; it closes on a tap outside it.
engine::GameObject* PopupTooltip::BuildTemplate() {
    // Both panels hang from ObjectCenter, which TooltipPlacement::Place moves to the target, and
    // ShowPanel keeps one of them active at a time.
    engine::GameObject* root = PopupBuilder::Root("PopupTooltip", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupTooltip>();
    engine::GameObject* center =
        engine::ui::createElement("ObjectCenter", root, ElementOptions::at({0.5f, 0.5f}, {}, {1.0f, 1.0f}));
    popup->objectCenter = center;

    engine::GameObject* text = Panel("ItemInfo", center, 80.0f);
    popup->itemInfo = text;
    popup->txtInfo = Line("TxtInfo", text, 22.0f);

    engine::GameObject* owned = Panel("OwnedEffectInfo", center, 140.0f);
    popup->owned_effect_info = owned;
    auto* info = owned->addComponent<TooltipHeroOwnedInfo>();
    info->txtStat = Line("TxtStat", owned, 24.0f);
    info->txtLevelUnlock = Line("TxtLevelUnlock", owned, 20.0f);
    info->txtApply = Line("TxtApply", owned, 20.0f);
    info->txtApply->setText("APPLY");
    engine::ui::Text* lock = Line("LabelLock", owned, 20.0f);
    lock->setText("LOCKED");
    info->labelLock = &lock->gameObject();
    engine::ui::Text* special = Line("LabelSpecialUnlock", owned, 20.0f);
    special->setText("PROMOTION");
    info->labelSpecialUnlock = &special->gameObject();
    popup->heroOwnedInfo = info;
    root->setActive(false);
    return root;
}

void PopupTooltip::awake() {
    if (engine::ui::EventSystem::current() != nullptr) SimpleLog::Log("eventsystem: ok");
}

void PopupTooltip::onEnable() {
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current()) {
        events->setSelectedObject(&gameObject());
        SimpleLog::Log("eventsystem: enable");
    }
}

void PopupTooltip::update() {
    // The press that opened the tooltip must not close it in the same frame.
    if (engine::Time::frameCount() == m_ShownFrame || !PointerHeld()) return;
    SimpleLog::Log("eventsystem: click");
    engine::GameObject* target = forObject.get();
    // Remembers the icon this press landed on, so that the click which follows does not open the
    // tooltip again: a second tap on an icon closes it. A press elsewhere clears the memory.
    m_ClosedOnTarget = target != nullptr && PointerOn(*target) ? target : nullptr;
    Hide();
}

// Places the active panel again each frame, so it follows a target that moves or a panel whose
// height changes.
void PopupTooltip::lateUpdate() {
    engine::GameObject* text = itemInfo.get();
    engine::GameObject* owned = owned_effect_info.get();
    if (text != nullptr && text->activeInHierarchy()) {
        PlacePanel(text);
    } else if (owned != nullptr && owned->activeInHierarchy()) {
        PlacePanel(owned);
    }
}

void PopupTooltip::PlacePanel(engine::GameObject* panel) {
    engine::GameObject* target = forObject.get();
    engine::GameObject* center = objectCenter.get();
    if (target == nullptr || center == nullptr || panel == nullptr) return;
    engine::ui::RectTransform* rect = engine::ui::rectOf(*panel);
    if (rect == nullptr) return;
    // Above its icon, unless it would then reach the header's counters or the top of the screen: then below.
    rect->setAnchoredPosition({rect->anchoredPosition().x, kPanelOffset});
    // Place may shift x, so the steps below read x again and change only y. The panel starts from
    // the upper offset, not from last frame's result, so the choice of side does not carry over.
    TooltipPlacement::Place(*center, *panel, target->transform().position(), kRightMargin);
    const engine::ui::Canvas* canvas = rect->canvas();
    const float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
    // World y grows upwards: on a 1280 high screen at scale 1 the header ends at 1280 - 140 =
    // 1140, and a panel top above that flips the offset from 110 to -110.
    const float headerBottom = static_cast<float>(engine::Screen::height()) - kHeaderHeight * scale;
    if (rect->worldCorners()[1].y > headerBottom)
        rect->setAnchoredPosition({rect->anchoredPosition().x, -kPanelOffset});
    // Below an icon near the bottom edge, or on a short screen, it then moves up into view, still under
    // the header.
    TooltipPlacement::KeepInsideVertically(*panel, TooltipPlacement::kEdgeMargin * scale, headerBottom);
}

void PopupTooltip::ShowPanel(engine::GameObject* target, bool text) {
    // The remembered icon absorbs one show at most, since it is cleared whether or not this call
    // returns early. Another target, or a null one, opens as usual.
    const bool closedOnIt = target != nullptr && m_ClosedOnTarget.get() == target;
    m_ClosedOnTarget = {};
    if (closedOnIt && !gameObject().activeSelf()) return;
    // A tap on its icon whose click comes before the tooltip has seen the press.
    if (target != nullptr && gameObject().activeSelf() && forObject.get() == target &&
        engine::Input::getMouseButtonDown(0)) {
        Hide();
        return;
    }
    m_ShownFrame = engine::Time::frameCount();
    Show();
    forObject = target;
    engine::GameObject* shown = text ? itemInfo.get() : owned_effect_info.get();
    if (engine::GameObject* hidden = text ? owned_effect_info.get() : itemInfo.get())
        hidden->setActive(false);
    if (shown != nullptr) shown->setActive(true);
    const engine::Handle<PopupTooltip> self(this);
    const engine::Handle<engine::GameObject> panel(shown);
    // The panel's final size is known only after layout, so it is rebuilt and placed again a
    // little later; lateUpdate covers the frames between. Either object can be gone by then, hence
    // the two handles.
    CallFuncDelay::CallFunc(
        TooltipPlacement::kLayoutDelay, false,
        [self, panel] {
            PopupTooltip* live = self.get();
            engine::GameObject* laid = panel.get();
            if (live == nullptr || laid == nullptr) return;
            if (auto* rect = engine::ui::rectOf(*laid)) MyUtils::ForceRebuildLayoutImmediate(*rect);
            live->PlacePanel(laid);
        },
        aliveCheck());
}

// The text is written first, so it is in place before layout measures the panel; it changes even
// when ShowPanel then closes the tooltip.
void PopupTooltip::ShowInfo(const std::string& textInfo, engine::GameObject* _forObject) {
    if (engine::ui::Text* label = txtInfo.get()) label->setText(textInfo);
    ShowPanel(_forObject, true);
}

// Passes false, level 0 and Common for the promotion values; promotion_level is not used.
void PopupTooltip::ShowHeroOwnedEffect(engine::GameObject* target,
                                       const std::optional<HeroOwnedEffect>& owned_effect, bool is_active,
                                       int32_t /*promotion_level*/) {
    if (TooltipHeroOwnedInfo* info = heroOwnedInfo.get())
        info->SetEffectData(owned_effect, is_active, false, 0, ItemRarity::Common);
    ShowPanel(target, false);
}

// The promotion form of the same panel: it passes an empty effect along with the rarity and level.
void PopupTooltip::ShowHeroOwnedEffectPromotion(engine::GameObject* target, bool is_active, ItemRarity rarity,
                                                int32_t level) {
    if (TooltipHeroOwnedInfo* info = heroOwnedInfo.get())
        info->SetEffectData(std::nullopt, is_active, true, level, rarity);
    ShowPanel(target, false);
}

}  // namespace UI::Common
