// The trait card and the synergy row.
#include "game/screens/loadout/TraitItem.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/tasks/Awaitables.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/loadout/RelicUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Builds and drives the trait card, and switches the cover of a synergy row. Create lays out the
// card's parts, wires the tap and leaves the card empty. SetTrait fills it at once, while
// SetTraitWithFlipAnim fills it halfway through a turn; both draw through showContent and SetLock.
// SetEmpty puts the empty panel back. The item holds handles to its parts, and the methods that
// draw pass over a part that is gone.
void showTraitPart(const engine::Handle<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* live = part.get()) live->setActive(shown);
}

}  // namespace

TraitItem* TraitItem::Create(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                             engine::Vec2 size) {
    engine::ui::Button* root =
        engine::ui::createButton(name, parent, ElementOptions::at({0.5f, 0.5f}, position, size));
    engine::GameObject* object = &root->gameObject();
    auto* item = object->addComponent<TraitItem>();
    // showContent indexes this list by the numeric value of the rank, so the enum entries must run
    // from 0 upwards without gaps.
    for (const auto& entry : EnumNames<ItemRank>::entries)
        item->listRankSprite.push_back(std::string(kRankSpritePrefix) + std::string(entry.name));
    item->listBgSprite = {"Images/UI/Trait/slot_bg", "Images/UI/Trait/slot_bg_locked"};
    item->spriteLocked = "Images/UI/Icon/lock";
    item->spriteUnlocked = "Images/UI/Icon/unlock";
    // The button's own face is the background.
    if (auto* face = object->getComponent<engine::ui::Image>()) {
        face->setSprite(item->listBgSprite[0]);
        face->setType(engine::ui::Image::Type::Sliced);
        item->imgBg = face;
    }
    const float badge = size.y - 20.0f;
    engine::ui::Image* rank = engine::ui::createImage(
        "imgRank", object, ElementOptions::at({0.0f, 0.5f}, {12.0f, 0.0f}, {badge, badge}));
    rank->setPreserveAspect(true);
    rank->setRaycastTarget(false);
    item->imgRank = rank;
    engine::ui::Text* letter =
        PopupBuilder::Label("txtRank", &rank->gameObject(), {0.0f, 0.0f}, {badge, badge}, badge * 0.42f);
    letter->setColor(Color::white());
    letter->setOutline(Color::black(), 2.0f);
    letter->setBold(true);
    letter->setRaycastTarget(false);
    item->txtRank = letter;

    const float lockSize = size.y - 40.0f;
    const float descLeft = 24.0f + badge;
    // The text gets what the badge and the lock leave over. For a card of 600 by 100 the badge is
    // 80 and the lock 60, so the text starts at 104 and is 600 - 104 - 60 - 28 = 408 wide, ending
    // 14 short of the lock.
    const float descWidth = size.x - descLeft - lockSize - 28.0f;
    engine::ui::Text* desc = engine::ui::createText(
        "txtDesc", object, "",
        ElementOptions::at({0.0f, 0.5f}, {descLeft, 0.0f}, {descWidth, size.y - 12.0f}));
    desc->setFontSize(22.0f);
    desc->setColor(Color::white());
    desc->setAlignment(engine::ui::Alignment::MiddleLeft);
    desc->setWrap(true);
    desc->setRaycastTarget(false);
    item->txtDesc = desc;
    engine::ui::Image* lock = engine::ui::createImage(
        "imgLock", object, ElementOptions::at({1.0f, 0.5f}, {-14.0f, 0.0f}, {lockSize, lockSize}),
        item->spriteUnlocked);
    lock->setPreserveAspect(true);
    lock->setRaycastTarget(false);
    item->imgLock = lock;

    engine::ui::Image* empty =
        engine::ui::createImage("panelEmpty", object, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    empty->setType(engine::ui::Image::Type::Sliced);
    empty->setColor(Color::fromRgba8(40, 44, 70));
    // The empty panel covers the whole card, so it must pass taps on for an empty slot to stay
    // clickable.
    empty->setRaycastTarget(false);
    engine::ui::Text* emptyText = PopupBuilder::Label("txtEmpty", &empty->gameObject(), {}, size, 22.0f);
    emptyText->setColor(Color::fromRgba8(150, 156, 186));
    emptyText->setText(
        LanguageUtils::GetLocalizeString("trait_empty", "Empty slot", LanguageCategory::Default));
    emptyText->setRaycastTarget(false);
    item->panelEmpty = &empty->gameObject();

    const engine::Handle<TraitItem> self(item);
    root->onClick().addListener([self] {
        if (TraitItem* live = self.get()) live->OnClickItem();
    });
    // This comes last because it sets the lock and background sprites, which needs the sprite
    // lists and the image handles filled in above.
    item->SetEmpty();
    return item;
}

std::string TraitItem::Description(const TraitModel& model) {
    const std::string stat = EnumToString(model.type);
    const std::string text = LanguageUtils::GetLocalizeString(
        "trait_desc_" + stat, "Increase " + stat + " by {0}%", LanguageCategory::Default);
    // The cast drops the fraction: a value of 0.125 becomes 12.5 and is shown as 12.
    const auto percent = static_cast<int32_t>(model.value * 100.0f);
    return RelicUtils::FormatPositional(text, {std::to_string(percent)});
}

void TraitItem::SetTrait(const TraitModel& _model, bool is_lock) {
    IS_ACTIVE = true;
    showTraitPart(panelEmpty, false);
    model = _model;
    showContent(model);
    SetLock(is_lock);
}

void TraitItem::showContent(const TraitModel& shown) {
    const auto rank = static_cast<size_t>(shown.rank);
    // A negative rank turns into a huge size_t, so the one comparison covers both ends of the
    // list; a rank outside it gets an empty sprite name.
    if (engine::ui::Image* picture = imgRank.get())
        picture->setSprite(rank < listRankSprite.size() ? listRankSprite[rank] : std::string());
    PopupBuilder::SetText(txtRank, EnumToString(shown.rank));
    PopupBuilder::SetText(txtDesc, Description(shown));
}

// The trait and the callback are taken by value because the coroutine goes on after the caller's
// arguments are gone. The held model and IS_ACTIVE change before the first wait, but the picture,
// texts and lock change at the half turn. After a wait the handle is tested before the item is
// touched again, and a card destroyed in mid-turn ends the flip without calling onDone.
engine::Task<void> TraitItem::SetTraitWithFlipAnim(TraitModel _model, bool is_lock,
                                                   std::function<void()> onDone) {
    const engine::Handle<TraitItem> self(this);
    IS_ACTIVE = true;
    showTraitPart(panelEmpty, false);
    model = _model;
    float angle = 0.0f;
    SetRotation(angle);
    co_await engine::delay(kFlipStepSeconds, engine::TimeKind::Real);
    // The step must divide 90 evenly. With 15 the card turns 15 to 90, then -75 to 0, and ends
    // flat; with 20 it would stop at 80 and later rest at -10.
    for (angle += kFlipStepDegrees; angle <= 90.0f; angle += kFlipStepDegrees) {
        if (!self) co_return;
        SetRotation(angle);
        co_await engine::delay(kFlipStepSeconds, engine::TimeKind::Real);
    }
    if (!self) co_return;
    // Edge-on: the far side comes round with the new content.
    SetRotation(-90.0f);
    // At 90 and at -90 the card is seen edge-on, so neither the jump nor the new content shows.
    // Turning on past 90 instead would bring the content round mirrored.
    showContent(model);
    SetLock(is_lock);
    angle = -90.0f;
    co_await engine::delay(kFlipStepSeconds, engine::TimeKind::Real);
    for (angle += kFlipStepDegrees; angle <= 0.0f; angle += kFlipStepDegrees) {
        if (!self) co_return;
        SetRotation(angle);
        co_await engine::delay(kFlipStepSeconds, engine::TimeKind::Real);
    }
    if (onDone) onDone();
}

// The held model is left as it was, so IS_ACTIVE, not the model, tells whether the card has a
// trait.
void TraitItem::SetEmpty() {
    IS_ACTIVE = false;
    showTraitPart(panelEmpty, true);
    SetLock(false);
}

void TraitItem::SetLock(bool is_lock) {
    IS_LOCKED = is_lock;
    if (engine::ui::Image* lock = imgLock.get()) lock->setSprite(is_lock ? spriteLocked : spriteUnlocked);
    // Index 0 is the open background and 1 the locked one, so both must be present before either
    // is used.
    if (engine::ui::Image* bg = imgBg.get())
        if (listBgSprite.size() >= 2) bg->setSprite(listBgSprite[is_lock ? 1 : 0]);
}

void TraitItem::OnClickItem() {
    if (onClickItem) onClickItem(index);
}

void TraitItem::SetRotation(float degrees) {
    gameObject().transform().setLocalRotationY(degrees);
}

float TraitItem::Rotation() const {
    return gameObject().transform().localRotationY();
}

// This hides just the icon; IS_LOCKED and the background stay as SetLock left them.
void TraitItem::ShowLockIcon(bool shown) {
    if (engine::ui::Image* lock = imgLock.get()) lock->gameObject().setActive(shown);
}

void TraitBonusInfoItem::SetActive(bool is_active) {
    showTraitPart(bgDisable, !is_active);
}

bool TraitBonusInfoItem::IsActive() const {
    const engine::GameObject* cover = bgDisable.get();
    // A row without a cover counts as active. The cover's own flag is read, so hiding a parent
    // panel does not change the answer.
    return cover == nullptr || !cover->activeSelf();
}
