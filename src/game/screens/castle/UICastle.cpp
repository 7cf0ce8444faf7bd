// The castle hub and the layout of its cells.
#include "game/screens/castle/UICastle.h"

#include <string>

#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/castle/graveyard/CastleGraveyardUtils.h"
#include "game/core/EnumNames.h"
#include "game/core/LanguageCategory.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/castle/CastleFeaturePopups.h"
#include "game/screens/castle/PopupCastleResearch.h"
#include "game/screens/castle/UICastleGraveyardItem.h"
#include "game/screens/castle/UICastleResearchItem.h"
#include "game/ui/HomePageBuilder.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Lays out the castle hub in code and routes its taps. Create builds the page, stacks a graveyard,
// a research and an alchemy cell down it through buildCell, adds a timer row to the first two, and
// wakes the cells once their fields are set. The hub's first enabling runs the shovel refill,
// refreshes the cells and gives each a click callback leading back to OnClickCastleItem, which
// shows the popup for the cell's mode. The cells are held by handle in listCastleItem, so one that
// has gone is skipped.
constexpr float kCellWidth = 580.0f;
constexpr float kCellHeight = 200.0f;
constexpr const char* kLockSprite = "Images/UI/World/icon_lock";

// Text that takes no part in hit testing, so the button it lies on stays the target of the tap.
engine::ui::Text* castleWhiteLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                   engine::Vec2 size, float fontSize) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, position, size, fontSize);
    text->setColor(Color::white());
    text->setRaycastTarget(false);
    return text;
}

engine::ui::Image* picture(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                           float size, const std::string& sprite) {
    engine::ui::Image* image = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 0.5f}, position, {size, size}), sprite);
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    return image;
}

// What differs between cells. The texts are bare pointers that the struct does not own, so they
// must outlive the buildCell call; the literals passed by Create do.
struct CellLook {
    CastleMode mode;
    GameFeature feature;
    const char* titleKey;
    const char* title;
    const char* currency;  // the icon beside the count; none for a cell that writes no count
    Color colour;
};

// Cell must derive from CastleItem, as the click bindings cast to it, and is returned inactive:
// the caller adds its own rows and then activates it. y is the offset from the top edge of column,
// negative going down.
template <class Cell>
Cell* buildCell(engine::GameObject* column, const CellLook& look, float y) {
    engine::ui::Button* button =
        engine::ui::createButton("CastleItem_" + EnumToString(look.mode), column,
                                 ElementOptions::at({0.5f, 1.0f}, {0.0f, y}, {kCellWidth, kCellHeight}));
    engine::GameObject* row = &button->gameObject();
    if (auto* face = row->getComponent<engine::ui::Image>()) {
        face->setSprite(PopupBuilder::kBoxSprite);
        face->setType(engine::ui::Image::Type::Sliced);
        face->setColor(look.colour);
    }
    row->setActive(false);  // the cell's fields are set before it wakes
    auto* cell = row->addComponent<Cell>();
    cell->castleMode = look.mode;
    cell->gameFeature = look.feature;

    cell->castleIcon = &picture("castleIcon", row, {-190.0f, 0.0f}, 130.0f,
                                "Images/GameFeatureIcon/icFeature_" + EnumToString(look.feature))
                            ->gameObject();
    castleWhiteLabel("txtName", row, {90.0f, 56.0f}, {360.0f, 56.0f}, 40.0f)
        ->setText(LanguageUtils::GetLocalizeString(look.titleKey, look.title, LanguageCategory::Castle));
    // Without a currency item_count is left unset, so a cell's refresh has to test the handle
    // before writing to it.
    if (look.currency != nullptr) {
        picture("imgCurrency", row, {-20.0f, 0.0f}, 48.0f, look.currency);
        engine::ui::Text* count = castleWhiteLabel("item_count", row, {90.0f, 0.0f}, {180.0f, 48.0f}, 34.0f);
        count->setAlignment(engine::ui::Alignment::MiddleLeft);
        cell->item_count = count;
    }

    // Over the cell, taking its taps while the feature is locked; the title shows through.
    engine::ui::Button* lock = engine::ui::createButton("bgLock", row, ElementOptions::stretch());
    if (auto* cover = lock->gameObject().getComponent<engine::ui::Image>()) {
        cover->setSprite(PopupBuilder::kBoxSprite);
        cover->setType(engine::ui::Image::Type::Sliced);
        cover->setColor(Color::fromRgba8(16, 14, 24, 160));
    }
    // Same centre as castleIcon, so the 80-unit padlock lands in the middle of the 130-unit
    // feature icon.
    picture("imgLock", &lock->gameObject(), {-190.0f, 0.0f}, 80.0f, kLockSprite);
    cell->bgLock = &lock->gameObject();
    lock->gameObject().setActive(false);

    // Bound through the base so that both taps reach CastleItem's handlers whatever Cell is. While
    // the cover is shown it lies in front of the button, so a tap runs OnClickLock and not
    // OnClickItem.
    PopupBuilder::OnClick(button, static_cast<CastleItem*>(cell), &CastleItem::OnClickItem);
    PopupBuilder::OnClick(lock, static_cast<CastleItem*>(cell), &CastleItem::OnClickLock);
    return cell;
}

// The running research's node and its time, under the count.
void buildResearchRow(UICastleResearchItem* cell) {
    engine::GameObject* row = &cell->gameObject();
    cell->researchItem = ResearchItem::Create("researchItem", row, {-60.0f, -52.0f}, 56.0f, true);
    // Stays hidden until UpdateResearching finds a running research whose node it can show.
    cell->researchItem->gameObject().setActive(false);
    engine::GameObject* holder = engine::ui::createElement(
        "timeHolder", row, ElementOptions::at({0.5f, 0.5f}, {136.0f, -56.0f}, {300.0f, 44.0f}));
    cell->timeHolder = holder;
    engine::ui::Text* time = castleWhiteLabel("txtTime", holder, {}, {300.0f, 44.0f}, 26.0f);
    time->setColor(Color::fromRgba8(255, 226, 120));
    cell->txtTime = time;
}

// The time to the next shovel, under the count.
void buildGraveyardRow(UICastleGraveyardItem* cell) {
    engine::ui::Text* time =
        castleWhiteLabel("txtTime", &cell->gameObject(), {90.0f, -56.0f}, {300.0f, 44.0f}, 26.0f);
    time->setColor(Color::fromRgba8(255, 226, 120));
    cell->txtTime = time;
}

}  // namespace

UICastle* UICastle::Create(int32_t sortingOrder, float bottomInset, float topInset) {
    const HomePageBuilder::Page page =
        HomePageBuilder::Build("UICastle", sortingOrder, bottomInset, topInset, Color::fromRgba8(44, 36, 58));
    engine::GameObject* root = page.root;
    engine::GameObject* panel = page.panel;
    auto* hub = root->addComponent<UICastle>();

    engine::ui::Text* title = castleWhiteLabel("TxtTitle", panel, {}, {400.0f, 56.0f}, 40.0f);
    engine::ui::RectTransform& titleRect = engine::ui::ensureRect(title->gameObject());
    titleRect.setAnchorMin({0.5f, 1.0f});
    titleRect.setAnchorMax({0.5f, 1.0f});
    titleRect.setAnchoredPosition({0.0f, -50.0f});
    title->setText(LanguageUtils::GetLocalizeString("castle_title", "CASTLE", LanguageCategory::Castle));

    const CellLook graveyard{
        CastleMode::Graveyard, GameFeature::Graveyard,       "graveyard",
        "Graveyard",           "Images/UI/graveyard_shovel", Color::fromRgba8(70, 84, 72)};
    const CellLook research{
        CastleMode::Research, GameFeature::Research,         "research",
        "Research",           "Images/UI/research_material", Color::fromRgba8(62, 70, 118)};
    const CellLook alchemy{CastleMode::Alchemy, GameFeature::Alchemy, "alchemy",
                           "Alchemy",           "Images/UI/luminous", Color::fromRgba8(104, 66, 112)};
    // The offset points at a cell's middle: -110 - 200 / 2 = -210 for the first. A step of 200 +
    // 20 puts the next two at -430 and -650, leaving 20 units between cells.
    const float top = -110.0f - kCellHeight / 2.0f;
    const float step = kCellHeight + 20.0f;
    UICastleGraveyardItem* grave = buildCell<UICastleGraveyardItem>(panel, graveyard, top);
    buildGraveyardRow(grave);
    UICastleResearchItem* researchCell = buildCell<UICastleResearchItem>(panel, research, top - step);
    buildResearchRow(researchCell);
    CastleItem* luminous = buildCell<UICastleAlchemyItem>(panel, alchemy, top - 2 * step);
    // Activation comes last, when the timer rows are in place as well, because a cell may use
    // those handles as soon as it is shown. The order of this list is the order in which onEnable
    // and UpdateUI refresh.
    for (CastleItem* cell :
         {static_cast<CastleItem*>(grave), static_cast<CastleItem*>(researchCell), luminous}) {
        hub->listCastleItem.emplace_back(cell);
        cell->gameObject().setActive(true);
    }
    return hub;
}

// Null when nothing answers HomeCastlePanel, when the answer is no panel, or when the panel's
// object does not itself carry a UICastle.
UICastle* UICastle::Live() {
    engine::GameObject* panel = ScreenOpens::HomeCastlePanel.callOr(nullptr);
    return panel != nullptr ? panel->getComponent<UICastle>() : nullptr;
}

void UICastle::onEnable() {
    if (started_) return;
    started_ = true;
    // Ahead of the loop, since the graveyard cell prints the stored shovel count and would
    // otherwise show it as it was before the refill.
    CastleGraveyardUtils::CheckLoadGraveyardShovel();
    // The callbacks outlive this call, so they hold a handle instead of the raw pointer: once the
    // hub is destroyed, get gives null and the tap does nothing.
    const engine::Handle<UICastle> self(this);
    for (const auto& handle : listCastleItem) {
        CastleItem* cell = handle.get();
        if (cell == nullptr) continue;
        cell->UpdateUI();
        cell->onClickItem = [self](CastleMode mode) {
            if (UICastle* live = self.get()) live->OnClickCastleItem(mode);
        };
    }
}

void UICastle::OnClickCastleItem(CastleMode mode) {
    switch (mode) {
        case CastleMode::Alchemy:
            if (PopupCastleAlchemy* popup = PopupCastleAlchemy::getInstance()) popup->Show();
            break;
        case CastleMode::Research:
            if (PopupCastleResearch* popup = PopupCastleResearch::getInstance()) popup->Show();
            break;
        case CastleMode::Graveyard:
            if (PopupCastleGraveyard* popup = PopupCastleGraveyard::getInstance()) popup->Show();
            break;
        default:
            break;
    }
}

void UICastle::UpdateUI() {
    for (const auto& handle : listCastleItem)
        if (CastleItem* cell = handle.get()) cell->UpdateUI();
}
