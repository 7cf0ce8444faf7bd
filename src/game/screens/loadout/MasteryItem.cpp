// The mastery node widget, its line and their templates.
#include "game/screens/loadout/MasteryItem.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/loadout/MasteryUtils.h"
#include "game/player/GameUtils.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Builds the node and line widgets of a mastery tree and repaints them from the player's stored
// mastery levels. SetMastery gives a node its row and icon and then runs UpdateUI, which settles
// the unlock flag first, the level next and the background last, because UpdateBg reads both. A
// line works on its own: SetLine places it between two points, and UpdateLineActive colours it
// from the required node's stored level. Nodes and lines read levels through the same lookup,
// which gives 0 when the game data or the mastery id is absent.
int32_t storedLevel(const std::optional<std::string>& masteryId) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !masteryId) return 0;
    return gameData->data->GetMasteryLevel(*masteryId);
}

// A look is only a store for a sprite and a colour: it is switched off here, and showBackground
// copies both onto the node's own face.
engine::ui::Image* look(const char* name, engine::GameObject* parent, Color color) {
    engine::ui::Image* image =
        engine::ui::createImage(name, parent, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    image->setType(engine::ui::Image::Type::Sliced);
    image->setColor(color);
    image->setRaycastTarget(false);
    image->gameObject().setActive(false);
    return image;
}

}  // namespace

// ---- the line ----

engine::GameObject* MasteryLineCondition::BuildTemplate() {
    // Anchored at the holder's bottom centre, where the nodes are; the pivot at the start of the line.
    ElementOptions place = ElementOptions::at({0.5f, 0.0f}, {}, {1.0f, kThickness});
    place.pivot = {0.0f, 0.5f};
    engine::ui::Image* image = engine::ui::createImage("LineCondition", nullptr, place);
    image->setColor(Color::black());
    image->setRaycastTarget(false);
    auto* condition = image->gameObject().addComponent<MasteryLineCondition>();
    condition->line = image;
    return &image->gameObject();
}

// From (0, 0) to (30, 40) the line becomes 50 long and turns by about 53.13 degrees. The turn is
// about the template's pivot at the line's start, so that end stays on `pos1` whatever the angle.
// Two equal points give a line of length 0.
void MasteryLineCondition::SetLine(engine::Vec2 pos1, engine::Vec2 pos2) {
    engine::ui::RectTransform& rect = engine::ui::ensureRect(gameObject());
    rect.setAnchoredPosition(pos1);
    const float dx = pos2.x - pos1.x;
    const float dy = pos2.y - pos1.y;
    // atan2 takes the signs of both differences, so lines that run left or down also point the
    // right way; its radians are turned into degrees here.
    gameObject().transform().setLocalRotationZ(std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>);
    rect.setSizeDelta({std::sqrt(dx * dx + dy * dy), kThickness});
}

bool MasteryLineCondition::UpdateLineActive() {
    // With a max level of 5, a stored level of 4 leaves the line black and 5 turns it white.
    // Without a condition row the line counts as not reached.
    const bool reached =
        dbMastery_condition && storedLevel(dbMastery_condition->mastery_id) >= dbMastery_condition->max_level;
    if (engine::ui::Image* image = line.get()) image->setColor(reached ? Color::white() : Color::black());
    return reached;
}

// ---- the node ----

engine::GameObject* MasteryItem::BuildTemplate() {
    // Placed by its centre from the holder's bottom centre.
    ElementOptions place = ElementOptions::at({0.5f, 0.0f}, {}, {kSize, kSize});
    place.pivot = {0.5f, 0.5f};
    engine::ui::Button* button = engine::ui::createButton("MasteryItem", nullptr, place);
    engine::GameObject* root = &button->gameObject();
    auto* item = root->addComponent<MasteryItem>();
    engine::ui::Image* face = root->getComponent<engine::ui::Image>();
    face->setSprite(PopupBuilder::kBoxSprite);
    face->setType(engine::ui::Image::Type::Sliced);
    face->setColor(Color::fromRgba8(20, 22, 34));
    item->bg = face;
    item->bgEmpty = look("BgEmpty", root, Color::fromRgba8(70, 72, 84));
    item->bgActive1 = look("BgActive1", root, Color::fromRgba8(62, 110, 170));
    item->bgActive2 = look("BgActive2", root, Color::fromRgba8(60, 160, 110));

    // The frame of a node at its max level: over the background, under the icon.
    engine::ui::Image* frame =
        engine::ui::createImage("BgMaxLevel", root, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    frame->setType(engine::ui::Image::Type::Sliced);
    frame->setColor(Color::fromRgba8(236, 178, 40));
    frame->setRaycastTarget(false);
    engine::ui::RectTransform& frameRect = engine::ui::ensureRect(frame->gameObject());
    // The offsets push the frame 6 points past the node on each side, so a node of 112 gets a
    // frame of 124 and the rim shows round it.
    frameRect.setOffsetMin({-6.0f, -6.0f});
    frameRect.setOffsetMax({6.0f, 6.0f});
    frame->gameObject().setActive(false);
    item->bgMaxLevel = &frame->gameObject();

    engine::ui::Image* icon = engine::ui::createImage(
        "Icon", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 4.0f}, {kSize - 48, kSize - 48}));
    icon->setPreserveAspect(true);
    icon->setRaycastTarget(false);
    item->icon = icon;

    engine::ui::Text* levelText = engine::ui::createText(
        "TxtLevel", root, "", ElementOptions::at({0.5f, 0.0f}, {0.0f, 16.0f}, {kSize, 30.0f}));
    levelText->setFontSize(24.0f);
    levelText->setBold(true);
    levelText->setColor(Color::white());
    levelText->setOutline(Color::black(), 2.0f);
    levelText->setAlignment(engine::ui::Alignment::MiddleCenter);
    levelText->setWrap(false);
    levelText->setRaycastTarget(false);
    item->txtLevel = levelText;

    engine::ui::Text* maxText = engine::ui::createText(
        "TxtMaxLevel", root, "MAX", ElementOptions::at({0.5f, 1.0f}, {0.0f, -10.0f}, {kSize, 24.0f}));
    maxText->setFontSize(20.0f);
    maxText->setBold(true);
    maxText->setColor(Color::fromRgba8(255, 220, 90));
    maxText->setOutline(Color::black(), 2.0f);
    maxText->setAlignment(engine::ui::Alignment::MiddleCenter);
    maxText->setRaycastTarget(false);
    maxText->gameObject().setActive(false);
    item->txtMaxLevel = &maxText->gameObject();

    // The grey effect starts switched off; UpdateBg turns it on for a locked node and off again
    // for an unlocked one.
    auto* grey = root->addComponent<UIEffect>();
    grey->setEnabled(false);
    item->uIEffect = grey;
    // The handle is resolved at each click, so the listener does nothing once the item it names is
    // gone.
    const engine::Handle<MasteryItem> self(item);
    button->onClick().addListener([self] {
        if (MasteryItem* live = self.get()) live->OnClickItem();
    });
    return root;
}

void MasteryItem::SetMastery(std::shared_ptr<DBMastery> mastery) {
    dbMastery = std::move(mastery);
    // A missing row, a missing boost and a boost name the enum does not know all end as None, and
    // the icon is then looked up under that name.
    m_Type = dbMastery
                 ? EnumFromName<MasteryBoost>(dbMastery->boost.value_or("")).value_or(MasteryBoost::None)
                 : MasteryBoost::None;
    if (engine::ui::Image* picture = icon.get())
        picture->setSprite(GameUtils::LoadMasteryIcon(EnumToString(m_Type)).value_or(std::string()));
    // Forced, because IS_UNLOCK may still be true from an earlier row, and an unforced update
    // would keep it without testing the new one.
    UpdateUI(true);
}

void MasteryItem::UpdateUI(bool force_check_unlock) {
    if (force_check_unlock || !IS_UNLOCK) CheckUnlock();
    level = dbMastery ? storedLevel(dbMastery->mastery_id) : 0;
    const int32_t max = MaxLevel();
    const bool maxed = level >= max;
    if (engine::ui::Text* text = txtLevel.get()) {
        // Level 3 of 10 reads "3/10"; with a max level of 10001 the same node reads just "3".
        text->setText(max <= kShownMaxLevel ? std::to_string(level) + "/" + std::to_string(max)
                                            : std::to_string(level));
        // Only the outline's colour changes with the max level; its present width is read back and
        // passed in again.
        text->setOutline(maxed ? Color::fromRgba8(220, 30, 30) : Color::black(), text->outlineWidth());
    }
    if (engine::GameObject* label = txtMaxLevel.get()) label->setActive(maxed);
    UpdateBg();
}

void MasteryItem::CheckUnlock() {
    // The tests run left to right, so the row and its id are known to exist before the id is read.
    // A node without either counts as locked.
    IS_UNLOCK = dbMastery && dbMastery->mastery_id && MasteryUtils::IsMasteryUnlock(*dbMastery->mastery_id);
}

void MasteryItem::UpdateBg() {
    // The frame is hidden before any branch, so a node that is no longer maxed or has become
    // locked loses it; only the max level branch shows it again.
    if (engine::GameObject* frame = bgMaxLevel.get()) frame->setActive(false);
    UIEffect* grey = uIEffect.get();
    if (!IS_UNLOCK) {
        if (grey != nullptr) grey->setEnabled(true);
        showBackground(bgEmpty);
        return;
    }
    if (grey != nullptr) grey->setEnabled(false);
    // The test against 0 keeps an unlocked node whose max level is 0 out of this branch; it takes
    // bgActive1 instead.
    if (level > 0 && level >= MaxLevel()) {
        if (engine::GameObject* frame = bgMaxLevel.get()) frame->setActive(true);
        // The frame lies over the background, so the look beneath it is left as it was.
        return;
    }
    showBackground(level > 0 ? bgActive2 : bgActive1);
}

void MasteryItem::OnClickItem() {
    // The listener gets the node's position in its tree's list, not the mastery id of its row.
    if (onClickItem) onClickItem(id);
}

void MasteryItem::showBackground(const engine::Handle<engine::ui::Image>& look) {
    engine::ui::Image* shown = bg.get();
    const engine::ui::Image* from = look.get();
    // If either image is gone, the face keeps the look it had.
    if (shown == nullptr || from == nullptr) return;
    shown->setSprite(from->sprite());
    shown->setColor(from->color());
}
