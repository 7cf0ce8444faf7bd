// A node widget of the research tree.
#include "game/screens/castle/ResearchItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EnumNames.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Level 0 stands both for a node not yet researched and for game data that is not there.
int32_t storedLevel(const std::string& name) {
    const auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data ? gameData->data->GetResearchLevel(name) : 0;
}

}  // namespace

// Builds the node as a button with its pictures as children and stores handles to the parts that
// change later. The widget has no research data until SetResearch is called.
ResearchItem* ResearchItem::Create(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                   float size, bool levelBeside) {
    engine::ui::Button* button =
        engine::ui::createButton(name, parent, ElementOptions::at({0.5f, 0.5f}, position, {size, size}));
    engine::GameObject* root = &button->gameObject();
    // The button's own image is made fully transparent but stays in place to catch taps. The
    // visible children all have raycasts turned off, so they do not cover it.
    if (auto* face = root->getComponent<engine::ui::Image>()) face->setColor(Color::fromRgba8(0, 0, 0, 0));
    auto* item = root->addComponent<ResearchItem>();

    // Created before "bg" so that it lies behind it. Being 14 larger, it shows as a rim 7 wide on
    // each side.
    engine::ui::Image* selected = engine::ui::createImage(
        "bgSelected", root, ElementOptions::at({0.5f, 0.5f}, {}, {size + 14.0f, size + 14.0f}),
        PopupBuilder::kBoxSprite);
    selected->setType(engine::ui::Image::Type::Sliced);
    selected->setColor(Color::fromRgba8(255, 230, 90));
    selected->setRaycastTarget(false);
    selected->gameObject().setActive(false);
    item->bgSelected = &selected->gameObject();

    engine::ui::Image* face = engine::ui::createImage("bg", root, ElementOptions::stretch(), kBgEmpty);
    face->setType(engine::ui::Image::Type::Sliced);
    face->setRaycastTarget(false);
    item->bg = face;
    item->uiEffectBg = face->gameObject().addComponent<UIEffect>();

    engine::ui::Image* picture = engine::ui::createImage(
        "icon", &face->gameObject(),
        ElementOptions::at({0.5f, 0.5f}, {0.0f, size * 0.08f}, {size * 0.72f, size * 0.72f}));
    picture->setPreserveAspect(true);
    picture->setRaycastTarget(false);
    item->icon = picture;
    item->uIEffect = picture->gameObject().addComponent<UIEffect>();

    // The lower limit keeps the bar visible on small nodes: size 46 would give 4.6 and gets 6,
    // while size 90 gives 9.
    const float barHeight = std::max(6.0f, size * 0.1f);
    engine::ui::Image* track = engine::ui::createImage(
        "progressBack", &face->gameObject(),
        ElementOptions::at({0.5f, 0.0f}, {0.0f, barHeight}, {size - 10.0f, barHeight}),
        PopupBuilder::kBoxSprite);
    track->setColor(Color::fromRgba8(20, 20, 30, 220));
    track->setRaycastTarget(false);
    engine::ui::Image* bar = engine::ui::createImage("progressBar", &track->gameObject(),
                                                     ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    bar->setType(engine::ui::Image::Type::Filled);
    bar->setFillMethod(engine::FillMethod::Horizontal);
    bar->setFillAmount(0.0f);
    bar->setColor(Color::fromRgba8(96, 214, 96));
    bar->setRaycastTarget(false);
    item->progressBar = bar;

    const float fontSize = std::max(14.0f, size * 0.3f);
    // Beside a node of size 46 the label is centred at 23 + 26 = 49 and is 52 wide, so it starts
    // right at the node's edge. The other form is centred 10 below the bottom edge.
    engine::ui::Text* level =
        levelBeside
            ? PopupBuilder::Label("txtLevel", root, {size * 0.5f + 26.0f, 0.0f}, {52.0f, 24.0f}, fontSize)
            : PopupBuilder::Label("txtLevel", root, {0.0f, -size * 0.5f - 10.0f}, {size + 40.0f, 22.0f},
                                  std::max(14.0f, size * 0.26f));
    level->setColor(Color::white());
    level->setOutline(Color::fromRgba8(20, 16, 30), 2.0f);
    level->setRaycastTarget(false);
    item->txtLevel = level;

    PopupBuilder::OnClick(button, item, &ResearchItem::OnClickItem);
    return item;
}

// Bundles the widget's current fields for the rule code. It is built anew on each call, so the
// getters below cannot answer from an old level or unlock.
ResearchNodeModel ResearchItem::node() const {
    ResearchNodeModel model;
    model.type = researchType;
    model.rows = dbResearch;
    model.level = current_level;
    model.unlocked = IS_UNLOCK;
    return model;
}

std::string ResearchItem::TypeName() const {
    return EnumToString(researchType);
}

int32_t ResearchItem::RowCount() const {
    return node().GetMaxLevel();
}

float ResearchItem::GetResearchValue(int32_t L) const {
    return node().GetResearchValue(L);
}

int32_t ResearchItem::GetResearchPrice(int32_t L) const {
    return node().GetResearchPrice(L);
}

double ResearchItem::GetResearchTime(int32_t L) const {
    return node().GetResearchTime(L);
}

bool ResearchItem::CanResearch() const {
    return node().CanResearch();
}

void ResearchItem::SetResearch(ResearchType type, int32_t level, bool is_unlock) {
    const std::string name = EnumToString(type);
    RecordList<DBResearch> rows = DBHelper::GetListDBResearchByType(name);
    // Returns before any field is touched, so a type without rows leaves the widget as it was. On
    // a fresh widget dbResearch then stays empty, which the popup reads as not bound.
    if (rows.empty()) return;
    dbResearch = std::move(rows);
    // RowCount works from dbResearch, so the new rows must be in place first. A level of 7 on a
    // node that ends at 5 becomes 5.
    current_level = std::min(level, RowCount());
    researchType = type;
    if (engine::ui::Image* picture = icon.get())
        picture->setSprite(CastleResearchUtils::GetResearchIcon(name).value_or(std::string()));
    IS_UNLOCK = is_unlock;
    UpdateResearch(current_level);
}

// Takes the level from the stored data and keeps the present unlock, which the popup sets
// separately through SetUnlock.
void ResearchItem::SetResearch(ResearchType type) {
    SetResearch(type, storedLevel(EnumToString(type)), IS_UNLOCK);
}

void ResearchItem::UpdateResearch(int32_t level) {
    current_level = std::min(level, RowCount());
    UpdateUI();
}

// Reads the stored level again, whereas the overload with a level trusts its caller. This is the
// one to use after a research has finished.
void ResearchItem::UpdateResearch() {
    current_level = storedLevel(TypeName());
    UpdateUI();
}

void ResearchItem::UpdateUI() {
    UpdateBG();
    const int32_t count = RowCount();
    if (engine::ui::Image* bar = progressBar.get()) {
        // Ends a fill animation still running from an earlier refresh; otherwise two would drive
        // the same bar.
        engine::ui::DOKill(*bar);
        // Level 2 of 5 fills 0.4 of the bar. A node without rows gives 0 and avoids dividing by
        // zero.
        const float share = count > 0 ? static_cast<float>(current_level) / static_cast<float>(count) : 0.0f;
        engine::ui::DOFillAmount(*bar, std::clamp(share, 0.0f, 1.0f), kProgressSeconds);
    }
    PopupBuilder::SetText(txtLevel, fmt::format("{0}/{1}", current_level, count));
    SetLine(current_level >= count);
}

void ResearchItem::setGrey(const engine::Handle<UIEffect>& effect, bool on) {
    if (UIEffect* live = effect.get()) live->setEnabled(on);
}

// Clears the grey first, so an unlocked node loses it. Lock takes precedence over level: a locked
// node looks empty and grey whatever its level. Unlocked with a last level of 5, level 0 is empty,
// 1 to 4 are in progress and 5 is max.
void ResearchItem::UpdateBG() {
    setGrey(uIEffect, false);
    setGrey(uiEffectBg, false);
    std::string sprite;
    if (!IS_UNLOCK) {
        sprite = bgResearchEmpty;
        setGrey(uIEffect, true);
        setGrey(uiEffectBg, true);
    } else if (current_level < RowCount()) {
        sprite = current_level > 0 ? bgResearchIng : bgResearchEmpty;
    } else {
        sprite = bgResearchMax;
    }
    if (engine::ui::Image* face = bg.get()) face->setSprite(sprite);
}

// These are the lines coming in from the tier above, white once this node is at its last level and
// black before that.
void ResearchItem::SetLine(bool active) {
    for (const auto& line : listConditionLine)
        if (engine::ui::Image* image = line.get()) image->setColor(active ? Color::white() : Color::black());
}

void ResearchItem::SetSelected(bool b) {
    if (engine::GameObject* highlight = bgSelected.get()) highlight->setActive(b);
}

// Redraws only the background and the grey effect, as the bar and the level text do not depend on
// the lock.
void ResearchItem::SetUnlock(bool b) {
    IS_UNLOCK = b;
    UpdateBG();
}

void ResearchItem::OnClickItem() {
    // The callback is optional; a widget without one ignores the tap.
    if (onClickItem) onClickItem(this);
}
