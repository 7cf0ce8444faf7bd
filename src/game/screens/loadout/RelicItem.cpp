// The relic slot widget.
#include "game/screens/loadout/RelicItem.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Builds a relic slot and switches its parts to match the relic it shows. Create assembles every
// part once and keeps handles to those that change; the setters afterwards only toggle, recolour
// or relabel them. SetRelic is the main entry: it stores the model, unlocks the slot and then
// draws the level, in that order because the level text is written only while IS_ACTIVE is set.
// ON_TABLE, fixed at creation, decides whether locking also hides the icon and whether the level
// label and class badge appear.
constexpr const char* kLockSprite = "Images/UI/World/icon_lock";

// A part whose handle is empty or whose object is gone is skipped, so the setters work on a slot
// that has only some of its parts.
void showPart(const engine::Handle<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* live = part.get()) live->setActive(shown);
}

}  // namespace

RelicItem* RelicItem::Create(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                             bool onTable) {
    engine::ui::Button* root =
        engine::ui::createButton(name, parent, ElementOptions::at({0.5f, 0.5f}, position, {kSize, kSize}));
    engine::GameObject* object = &root->gameObject();
    auto* item = object->addComponent<RelicItem>();
    // Set before any setter can run, since SetUnlock and SetRelic branch on it.
    item->ON_TABLE = onTable;

    engine::ui::Image* highlight = engine::ui::createImage(
        "selectedHighlight", object, ElementOptions::at({0.5f, 0.5f}, {}, {kSize + 14, kSize + 14}),
        PopupBuilder::kBoxSprite);
    highlight->setType(engine::ui::Image::Type::Sliced);
    highlight->setColor(Color::fromRgba8(255, 214, 64));
    highlight->setRaycastTarget(false);
    highlight->gameObject().setActive(false);
    item->selectedHighlight = &highlight->gameObject();
    // The button's own face is the background.
    if (auto* face = object->getComponent<engine::ui::Image>()) {
        face->setSprite(item->sprBgInactive);
        face->setType(engine::ui::Image::Type::Sliced);
        item->imgBg = face;
    }
    // The highlight frames the background from behind.
    highlight->gameObject().transform().setSiblingIndex(0);

    engine::GameObject* active = engine::ui::createElement("activePanel", object, ElementOptions::stretch());
    item->activePanel = active;
    engine::ui::Image* icon = engine::ui::createImage(
        "imgIcon", active, ElementOptions::at({0.5f, 0.5f}, {0.0f, 6.0f}, {kSize - 30, kSize - 30}));
    icon->setPreserveAspect(true);
    icon->setRaycastTarget(false);
    item->imgIcon = icon;
    engine::ui::Image* mark = engine::ui::createImage(
        "imgLock", active, ElementOptions::at({0.0f, 1.0f}, {18.0f, -18.0f}, {28, 28}));
    mark->setPreserveAspect(true);
    mark->setRaycastTarget(false);
    mark->gameObject().setActive(false);
    item->imgLock = mark;
    // The label hangs on the slot itself, not on activePanel, so hiding the panel for a locked
    // slot does not hide the label with it.
    engine::ui::Text* level =
        PopupBuilder::Label("txtLevel", object, {0.0f, -kSize / 2.0f + 14.0f}, {kSize - 8, 24.0f}, 20.0f);
    level->setColor(Color::white());
    level->setRaycastTarget(false);
    level->gameObject().setActive(false);
    item->txtLevel = level;

    engine::ui::Image* equipped = engine::ui::createImage(
        "panelEquipped", object, ElementOptions::at({1.0f, 1.0f}, {-18.0f, -18.0f}, {30, 30}),
        PopupBuilder::kBoxSprite);
    equipped->setColor(Color::fromRgba8(70, 190, 90));
    equipped->setRaycastTarget(false);
    engine::ui::Text* tick = PopupBuilder::Label("Text", &equipped->gameObject(), {}, {30.0f, 30.0f}, 20.0f);
    tick->setColor(Color::white());
    tick->setText("E");
    equipped->gameObject().setActive(false);
    item->panelEquipped = &equipped->gameObject();

    engine::GameObject* lock = engine::ui::createElement("lockPanel", object, ElementOptions::stretch());
    engine::ui::Image* shade = engine::ui::createImage("Shade", lock, ElementOptions::stretch());
    shade->setColor(Color::fromRgba8(0, 0, 0, 130));
    shade->setRaycastTarget(false);
    engine::ui::Image* padlock = engine::ui::createImage(
        "imgPadlock", lock, ElementOptions::at({0.5f, 0.5f}, {}, {44, 44}), kLockSprite);
    padlock->setPreserveAspect(true);
    padlock->setRaycastTarget(false);
    lock->setActive(false);
    item->lockPanel = lock;

    engine::ui::Image* dot = engine::ui::createImage(
        MyUtils::kNoticeIconName, object, ElementOptions::at({1.0f, 0.0f}, {-12.0f, 12.0f}, {24, 24}),
        MyUtils::kNoticeClaimablePath);
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);

    // The click goes through a handle and is dropped if the slot no longer exists.
    const engine::Handle<RelicItem> self(item);
    root->onClick().addListener([self] {
        if (RelicItem* live = self.get()) live->OnClickItem();
    });
    return item;
}

// Shows a relic as owned. The model is copied first because UpdateUI and later UpdateRelic calls
// read the slot's own copy, so changing the caller's model afterwards has no effect here.
void RelicItem::SetRelic(const RelicModel& _model) {
    model = _model;
    if (engine::ui::Image* icon = imgIcon.get()) {
        const std::string relicClass = EnumToString(model.relic_class);
        // A missing name code is looked up as empty text, and an icon that cannot be found becomes
        // an empty sprite path.
        icon->setSprite(
            GameUtilsLoaders::LoadRelicIcon(model.namecode.value_or(""), relicClass).value_or(std::string()));
    }
    // Must come before UpdateUI, which returns early while IS_ACTIVE is false and would leave the
    // old level on the label.
    SetUnlock(true);
    UpdateUI();
    // Off the table SetUnlock returns before it touches the background, so the active sprite has
    // to be set here for those slots.
    SetBgActive(true);
    // The table's slots carry the class's badge.
    if (engine::ui::Image* mark = imgLock.get()) {
        mark->setSprite(
            GameUtilsLoaders::LoadRelicClassIcon(EnumToString(model.relic_class)).value_or(std::string()));
        mark->gameObject().setActive(ON_TABLE);
    }
}

// Works in two stages: first the state for slots off the table, with content shown, level hidden
// and only the lock changing; then, for table slots, the overrides. For example, locking a table
// slot hides activePanel, shows the level label and sets the inactive background, while locking
// another slot leaves its icon and background alone.
void RelicItem::SetUnlock(bool is_unlock) {
    IS_ACTIVE = is_unlock;
    showPart(activePanel, true);
    if (engine::ui::Text* level = txtLevel.get()) level->gameObject().setActive(false);
    showPart(lockPanel, !is_unlock);
    if (!ON_TABLE) return;
    showPart(activePanel, is_unlock);
    if (engine::ui::Text* level = txtLevel.get()) level->gameObject().setActive(true);
    SetBgActive(is_unlock);
}

void RelicItem::SetEquipped(bool is_equipped) {
    showPart(panelEquipped, is_equipped);
}

void RelicItem::SetSelected(bool is_selected) {
    showPart(selectedHighlight, is_selected);
}

void RelicItem::SetBgActive(bool is_active) {
    if (engine::ui::Image* bg = imgBg.get()) bg->setSprite(is_active ? sprBgActive : sprBgInactive);
}

// Writes the text only; whether the label is visible is decided in SetUnlock.
void RelicItem::UpdateUI() {
    if (!IS_ACTIVE) return;
    PopupBuilder::SetText(txtLevel, fmt::format("Lv {}", model.level));
}

// Changes the level of the relic already shown. With the model at level 3, a call with 5 stores 5,
// recalculates the stats and shows "Lv 5"; a call with 0 takes the stored level instead.
void RelicItem::UpdateRelic(int32_t level) {
    if (!IS_ACTIVE) return;
    if (level < 1) {
        const auto gameData = DBHelper::GetGameData();
        // Without game data the level falls back to 1, and this local value is then treated like
        // one passed in.
        level = gameData && gameData->data ? gameData->data->GetRelicLevel(model.namecode.value_or("")) : 1;
    }
    // An unchanged level skips both the stat calculation and the redraw.
    if (level == model.level) return;
    model.level = level;
    // The stats are recalculated after the level is stored, so that the model does not keep the
    // values of its previous level.
    model.CalcStat();
    UpdateUI();
}

void RelicItem::OnClickItem() {
    if (onClickItem) onClickItem(this);
}
