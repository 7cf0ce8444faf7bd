// The hidden-treasure reel card and its cells.
#include "game/battle/modes/ItemTreasure.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/modes/DBHelperTreasure.h"
#include "game/battle/skills/ItemPerk.h"
#include "game/shop/GachaManager.h"
#include "game/shop/OfferMgr.h"
#include "game/ui/ItemReward.h"

namespace {

using engine::ui::ElementOptions;

// Builds the treasure card and its cell in code and runs the card's reel spin. SetTreasure stores
// the result and fills the card's own cell; AnimSpin then builds a strip of cells under
// itemHolder, the first showing the stored result and the rest random ones, and startSpin rolls
// the holder back to y 0. Three tween handles carry the start delay, the roll and the end
// callback, and killSpin stops them together. SetTreasure must come before AnimSpin, because the
// strip reads the stored result while it is built.
constexpr float kSpinStartDelay = 0.01f;
constexpr float kSpinEndDelay = 0.05f;
constexpr float kNameHeight = 36.0f;

using engine::ui::setShown;

engine::ui::RectTransform* rectOf(engine::GameObject* object) {
    return object != nullptr ? object->getComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

// ---- cell ----

engine::GameObject* ItemTreasureSmall::BuildTemplate() {
    engine::GameObject* root = engine::ui::createElement(
        "ItemTreasureSmall", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kSize, kSize}));
    auto* cell = root->addComponent<ItemTreasureSmall>();

    // The reward icon and the perk card both start inactive, so a new cell is blank until
    // SetTreasure picks one.
    engine::GameObject* reward = ItemReward::BuildTemplate();
    reward->transform().setParent(&root->transform(), false);
    if (auto* rect = rectOf(reward)) rect->setAnchoredPosition({});
    reward->setActive(false);
    cell->itemReward = reward->getComponent<ItemReward>();

    // The perk card scaled to the cell's height (the card keeps its own scale at 1).
    engine::GameObject* perkHolder = engine::ui::createElement(
        "PerkHolder", root, ElementOptions::at({0.5f, 0.5f}, {}, {ItemPerk::kWidth, ItemPerk::kHeight}));
    const float scale = kSize / ItemPerk::kHeight;
    perkHolder->transform().setLocalScale({scale, scale, 1.0f});
    engine::GameObject* perk = ItemPerk::BuildTemplate();
    perk->transform().setParent(&perkHolder->transform(), false);
    if (auto* rect = rectOf(perk)) rect->setAnchoredPosition({});
    perk->setActive(false);
    cell->itemPerk = perk->getComponent<ItemPerk>();
    return root;
}

// An offer wins when a result carries both an offer and a perk. SetReward and SetPerk each hide
// the other child first, so a reused cell does not show the two together.
void ItemTreasureSmall::SetTreasure(const std::shared_ptr<TreasureResult>& result) {
    if (result && result->offer) {
        SetReward(result->offer);
    } else if (result && result->perk) {
        SetPerk(result->perk);
    } else {
        setShown(itemReward ? &itemReward->gameObject() : nullptr, false);
        setShown(itemPerk ? &itemPerk->gameObject() : nullptr, false);
    }
}

void ItemTreasureSmall::SetReward(const std::shared_ptr<OfferData>& offer) {
    setShown(itemPerk ? &itemPerk->gameObject() : nullptr, false);
    ItemReward* icon = itemReward.get();
    if (icon == nullptr) return;
    const bool hasItem = !OfferData::GetListItemRewardData(offer).empty();
    icon->gameObject().setActive(hasItem);
    if (hasItem) OfferMgr::ShowOneItem(offer, icon, false);
}

void ItemTreasureSmall::SetPerk(const std::shared_ptr<PerkModel>& perk) {
    setShown(itemReward ? &itemReward->gameObject() : nullptr, false);
    ItemPerk* card = itemPerk.get();
    if (card == nullptr) return;
    card->gameObject().setActive(perk != nullptr);
    if (!perk) return;
    // The card gets its own clone, so it does not share the PerkModel object with the treasure
    // result.
    card->m_PerkData = perk->Clone();
    card->UpdateUI();
}

// ---- card ----

engine::GameObject* ItemTreasure::BuildTemplate() {
    const float size = ItemTreasureSmall::kSize;
    engine::GameObject* root = engine::ui::createElement(
        "ItemTreasure", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {size, size + kNameHeight}));
    auto* card = root->addComponent<ItemTreasure>();

    engine::ui::Image* frame = engine::ui::createImage(
        "Frame", root, ElementOptions::at({0.5f, 1.0f}, {0.0f, 4.0f}, {size + 8.0f, size + 8.0f}));
    frame->setColor(engine::Color::fromRgba8(30, 34, 52));
    frame->setRaycastTarget(false);

    // The window the strip rolls behind.
    engine::GameObject* window =
        engine::ui::createElement("Window", root, ElementOptions::at({0.5f, 1.0f}, {}, {size, size}));
    // Clips the strip to one cell; without the mask the neighbouring cells would show above and
    // below the card.
    window->addComponent<engine::ui::RectMask>();

    engine::GameObject* own = ItemTreasureSmall::BuildTemplate();
    own->transform().setParent(&window->transform(), false);
    card->itemTreasureSmall = own->getComponent<ItemTreasureSmall>();

    card->itemHolder =
        engine::ui::createElement("ItemHolder", window, ElementOptions::at({0.5f, 0.5f}, {}, {size, size}));

    engine::ui::Image* lock = engine::ui::createImage("LockHolder", window, ElementOptions::stretch());
    lock->setColor(engine::Color::fromRgba8(20, 22, 34));
    engine::ui::Text* mark =
        engine::ui::createText("TxtLock", &lock->gameObject(), "?", ElementOptions::stretch());
    mark->setFontSize(72.0f);
    mark->setColor(engine::Color::fromRgba8(230, 200, 90));
    mark->setAlignment(engine::ui::Alignment::MiddleCenter);
    lock->gameObject().setActive(false);
    card->lockHolder = &lock->gameObject();

    engine::ui::Text* name = engine::ui::createText(
        "TxtName", root, "", ElementOptions::at({0.5f, 0.0f}, {}, {size + 60.0f, kNameHeight}));
    name->setFontSize(20.0f);
    name->setColor(engine::Color::fromRgba8(240, 240, 246));
    name->setAlignment(engine::ui::Alignment::MiddleCenter);
    name->gameObject().setActive(false);
    card->txtName = name;
    return root;
}

// Set isUnknown before this call: the lock cover is switched only here. A strip that is already
// built keeps its old first cell until the next AnimSpin.
void ItemTreasure::SetTreasure(const std::shared_ptr<TreasureResult>& result, int32_t worldId) {
    _treasureResult = result;
    _worldId = worldId;
    setShown(lockHolder.get(), isUnknown);
    UpdateName();
    if (ItemTreasureSmall* own = itemTreasureSmall.get()) own->SetTreasure(result);
}

void ItemTreasure::UpdateName() {
    engine::ui::Text* name = txtName.get();
    if (name == nullptr) return;
    const bool known = !isUnknown && _treasureResult && _treasureResult->perk;
    if (known) name->setText(_treasureResult->perk->m_NameCode);
    name->gameObject().setActive(known);
}

void ItemTreasure::rebuildStrip() {
    engine::GameObject* holder = itemHolder.get();
    engine::ui::RectTransform* holderRect = rectOf(holder);
    if (holderRect == nullptr) return;
    // Walks a copy of the child list, since destroying children may change the live one.
    for (engine::Transform* child : std::vector<engine::Transform*>(holder->transform().children()))
        engine::destroy(&child->gameObject());
    // The random cells change no gameplay, economy or gacha draw.
    const GachaManager::PreviewDraws preview;
    engine::Random& draws = engine::random().cosmetic();
    // Makes numberFakeImage + 1 cells: index 0 is the real treasure and takes no random draw, the
    // others are random.
    for (int32_t i = 0; i <= numberFakeImage; ++i) {
        engine::GameObject* made =
            PrefabItemTreasureSmall ? PrefabItemTreasureSmall() : ItemTreasureSmall::BuildTemplate();
        // A factory that returns null leaves a gap in the strip, because positions come from the
        // index and not from the cells made.
        if (made == nullptr) continue;
        made->transform().setParent(&holder->transform(), false);
        if (auto* rect = rectOf(made)) {
            rect->setAnchors(holderRect->anchorMin(), holderRect->anchorMax());
            rect->setAnchoredPosition(holderRect->anchoredPosition());
            rect->setSizeDelta(holderRect->sizeDelta());
            made->transform().setLocalScale(holder->transform().localScale());
            // Keeps the holder's x but stacks the cells downwards: with a height of 150, cell 1
            // sits at -150 and cell 20 at -3000.
            rect->setAnchoredPosition({rect->anchoredPosition().x, -imgHeigh * static_cast<float>(i)});
        }
        if (auto* cell = made->getComponent<ItemTreasureSmall>())
            cell->SetTreasure(i == 0 ? _treasureResult : DBHelper::GetRandomTreasure(_worldId, draws));
    }
    // Lifts the holder by the strip's length so the last random cell starts in the window: 20
    // cells give 150 x 20 = 3000, which cancels that cell's -3000.
    holderRect->setAnchoredPosition(
        {holderRect->anchoredPosition().x, imgHeigh * static_cast<float>(numberFakeImage)});
}

void ItemTreasure::AnimSpin() {
    // A request during the start delay finds isSpinning still false, so the waiting spin is
    // dropped without an end callback; it had not reported a start either.
    const bool wasSpinning = isSpinning;
    killSpin();
    if (wasSpinning) {
        endSpin();
        killSpin();  // a spin the end listener started gives way to this one
    }
    // Must be set before rebuildStrip, which uses it for the cell count and the start position. An
    // m_Number of 1 gives 20, and 3 gives 40.
    numberFakeImage = m_Number * 10 + 10;
    rebuildStrip();
    // The callbacks hold a handle instead of the raw pointer, so one that fires after the card is
    // gone does nothing.
    const engine::Handle<ItemTreasure> self(this);
    delay_ = engine::TweenManager::current().sequence();
    delay_.appendInterval(kSpinStartDelay)
        .appendCallback([self] {
            if (ItemTreasure* live = self.get()) live->startSpin();
        })
        .setIgnoreTimeScale(true);
}

void ItemTreasure::startSpin() {
    engine::ui::RectTransform* holderRect = rectOf(itemHolder.get());
    isSpinning = true;
    // At 15 cells a second, 20 cells take about 1.33 seconds. A speed of zero or less gives a
    // duration of 0 and avoids the division.
    const float duration = spinSpeed > 0.0f ? static_cast<float>(numberFakeImage) / spinSpeed : 0.0f;
    if (holderRect != nullptr)
        move_ = engine::ui::DOAnchorPosY(*holderRect, 0.0f, duration)
                    .setEase(engine::Ease::InOutBack, easeSpin)
                    .setIgnoreTimeScale(ignoreTimeScale);
    const engine::Handle<ItemTreasure> self(this);
    // The end has its own timer and does not hang on the roll, so endSpin still runs when the
    // holder is missing and no roll was made.
    end_ = engine::TweenManager::current().sequence();
    end_.appendInterval(duration)
        .appendInterval(kSpinEndDelay)
        .appendCallback([self] {
            if (ItemTreasure* live = self.get()) live->endSpin();
        })
        .setIgnoreTimeScale(ignoreTimeScale);
    // Called last, when the flag and all handles are set, so a listener that calls AnimSpin again
    // ends this spin properly.
    if (m_OnSpinStart) m_OnSpinStart(this);
}

void ItemTreasure::endSpin() {
    // Cleared before the listener runs; otherwise a listener that starts a new spin would make
    // AnimSpin end this one a second time.
    isSpinning = false;
    UpdateName();
    if (m_OnSpinEnd) m_OnSpinEnd(this);
}

// Leaves isSpinning alone and calls no listener; a caller that must report the end calls endSpin
// itself.
void ItemTreasure::killSpin() {
    delay_.kill();
    move_.kill();
    end_.kill();
    delay_ = move_ = end_ = {};
}

void ItemTreasure::onDestroy() {
    killSpin();
}
