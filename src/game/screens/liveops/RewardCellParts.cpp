// The shared parts of the reward track cells and rows.
#include "game/screens/liveops/RewardCellParts.h"

#include <utility>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace RewardCellParts {

using engine::Color;
using engine::ui::ElementOptions;

// Builds the pieces of a reward cell and its row and hands back raw pointers for the caller to
// wire up and toggle; nothing is remembered between calls. A row starts at RowRoot and takes
// Holder boxes and a level marker as children, while a cell's face takes the reward icon and then
// the state marks, which have to lie over it. Decorative pictures have raycasts off so taps reach
// what is beneath them, but the lock is a button and keeps its taps. Marks come out inactive, so
// showing a state means activating its object.
engine::GameObject* Mark(const char* name, engine::GameObject* parent, const char* sprite, Color color,
                         engine::Vec2 position, engine::Vec2 size) {
    engine::ui::Image* image =
        engine::ui::createImage(name, parent, ElementOptions::at({0.5f, 0.5f}, position, size), sprite);
    image->setColor(color);
    image->setRaycastTarget(false);
    image->setPreserveAspect(true);
    image->gameObject().setActive(false);
    return &image->gameObject();
}

engine::ui::Image* Face(const char* name, engine::GameObject* parent, engine::Vec2 position, float size) {
    engine::ui::Image* face = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 0.5f}, position, {size, size}), "Images/UI/btn_gray");
    face->setType(engine::ui::Image::Type::Sliced);
    return face;
}

ItemReward* Reward(engine::GameObject* face, std::function<void()> onTap) {
    ItemReward* item = ItemReward::Create(face);
    // With no item there is nothing to tap, so `onTap` is dropped and the caller has to cope with
    // null.
    if (item == nullptr) return nullptr;
    item->gameObject().transform().setLocalScale({0.78f, 0.78f, 1.0f});
    // The item owns the moved callback, so whatever it captures must stay valid as long as the
    // item can be tapped. An empty `onTap` makes a tap do nothing, where calling it would throw.
    item->OnClickAction = [onTap = std::move(onTap)](ItemReward*) {
        if (onTap) onTap();
    };
    return item;
}

StateMarks AddStateMarks(engine::GameObject* face, float size) {
    StateMarks marks;
    // Offsets count from the face's centre, so the notice follows the top right corner: a face of
    // 120 puts it at (46, 46).
    marks.notiClaim = Mark("notiClaim", face, MyUtils::kNoticeClaimablePath, Color::white(),
                           {size / 2 - 14.0f, size / 2 - 14.0f}, {26.0f, 26.0f});
    // Claimed: the reward dimmed under a check.
    engine::ui::Image* claimed =
        engine::ui::createImage("objClaim", face, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    claimed->setType(engine::ui::Image::Type::Sliced);
    // Alpha 140 of 255 is about 55 percent black, so the reward stays recognisable underneath.
    claimed->setColor(Color::fromRgba8(0, 0, 0, 140));
    // Taps pass through the claimed sheet, so a claimed reward still runs its `onTap`.
    claimed->setRaycastTarget(false);
    // Mark returns its picture hidden, so the check is switched on here and from then on shows and
    // hides with objClaim alone.
    Mark("check", &claimed->gameObject(), "Images/UI/Icon/check", Color::white(), {}, {64.0f, 64.0f})
        ->setActive(true);
    claimed->gameObject().setActive(false);
    marks.objClaim = &claimed->gameObject();
    // Locked: a lock over the reward that answers taps itself.
    engine::ui::Button* lock = engine::ui::createButton("objLock", face, ElementOptions::stretch());
    // Raycasts are left on here, unlike on the claimed sheet, because the lock has to catch the
    // tap before the reward does. A button without an Image just goes undimmed.
    if (auto* dim = lock->gameObject().getComponent<engine::ui::Image>()) {
        dim->setSprite(PopupBuilder::kBoxSprite);
        dim->setType(engine::ui::Image::Type::Sliced);
        dim->setColor(Color::fromRgba8(0, 0, 0, 110));
    }
    // Bottom right corner, clear of the check in the middle: a face of 120 gives (36, -36).
    Mark("lock", &lock->gameObject(), "Images/UI/Icon/lock", Color::white(),
         {size / 2 - 24.0f, -size / 2 + 24.0f}, {36.0f, 36.0f})
        ->setActive(true);
    lock->gameObject().setActive(false);
    marks.lock = lock;
    return marks;
}

const char* ButtonSprite(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Exotic:
        case ItemRarity::Mythic:
            return "Images/UI/btn_red";
        case ItemRarity::Legendary:
            return "Images/UI/btn_yellow";
        case ItemRarity::Epic:
            return "Images/UI/btn_purple";
        case ItemRarity::Rare:
            return "Images/UI/btn_blue";
        case ItemRarity::UnCommon:
            return "Images/UI/btn_green";
        // A rarity without a case of its own, including one added to the enum later, ends up gray.
        default:
            return "Images/UI/btn_gray";
    }
}

engine::GameObject* RowRoot(const char* name, float width, float height) {
    engine::ui::Image* bg = engine::ui::createImage(
        name, nullptr, ElementOptions::at({0.5f, 1.0f}, {}, {width, height}), PopupBuilder::kBoxSprite);
    // Clear, so the list's level bar shows behind the level marker.
    bg->setColor(Color::fromRgba8(0, 0, 0, 0));
    // An invisible picture would still catch taps, so raycasts are turned off as well.
    bg->setRaycastTarget(false);
    engine::GameObject* root = &bg->gameObject();
    // A layout group that controls its children's size goes by preferred sizes, not by the rect
    // set above, so both carry the same numbers.
    auto* layout = root->addComponent<engine::ui::LayoutElement>();
    layout->setPreferredWidth(width);
    layout->setPreferredHeight(height);
    return root;
}

engine::GameObject* Holder(const char* name, engine::GameObject* row, float x, float width, float height,
                           Color tint) {
    engine::ui::Image* cellBg = engine::ui::createImage(
        name, row, ElementOptions::at({0.5f, 0.5f}, {x, 0.0f}, {width, height}), PopupBuilder::kBoxSprite);
    cellBg->setType(engine::ui::Image::Type::Sliced);
    cellBg->setColor(tint);
    cellBg->setRaycastTarget(false);
    return &cellBg->gameObject();
}

LevelMarker AddLevelMarker(engine::GameObject* row, const char* markerName, const char* labelName, float x,
                           float markerSize, const char* sprite) {
    LevelMarker parts;
    parts.marker = engine::ui::createImage(
        markerName, row, ElementOptions::at({0.5f, 0.5f}, {x, 0.0f}, {markerSize, markerSize}), sprite);
    parts.marker->setPreserveAspect(true);
    parts.marker->setRaycastTarget(false);
    // The label is a sibling of the marker, not its child: hiding or moving one leaves the other
    // as it is. It is created second to lie on top.
    parts.label = PopupBuilder::Label(labelName, row, {x, -2.0f}, {90.0f, 36.0f}, 26.0f);
    parts.label->setColor(Color::white());
    parts.label->setBold(true);
    parts.label->setOutline(Color::fromRgba8(0, 0, 0), 2.0f);
    return parts;
}

}  // namespace RewardCellParts
