// The ad boost item, its reel motion and its parts.
#include "game/screens/ads/ItemAdBoost.h"

#include <fmt/format.h>

#include "engine/random/Random.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/records/AdTables.h"
#include "game/resources/LanguageUtils.h"
#include "game/resources/ResourceStore.h"
#include "game/ui/PopupBuilder.h"

using engine::ui::ElementOptions;

// Builds a masked window over a vertical strip of pictures and spins it like a reel whose result
// is known beforehand. SetAdBoost fixes the boost, then AnimSpin lays random pictures below it,
// lifts the strip and, after a short wait, DoAnimSpin scrolls it back to rest on the boost.
// EndSpinLater reveals the name and reports the end. The counter spin_ ties the delayed steps to
// the latest AnimSpin, and handles let them outlive the item.
ItemAdBoost* ItemAdBoost::Build(const std::string& name, engine::GameObject* parent, bool withCover) {
    engine::GameObject* root = engine::ui::createElement(
        name, parent, ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {kCellSize, kCellSize + 40.0f}));
    auto* item = root->addComponent<ItemAdBoost>();
    engine::ui::Image* frame = engine::ui::createImage(
        "Frame", root, ElementOptions::at({0.5f, 1.0f}, {0.0f, 0.0f}, {kCellSize, kCellSize}));
    frame->setSprite(PopupBuilder::kBoxSprite);
    frame->setType(engine::ui::Image::Type::Sliced);
    frame->setColor(engine::Color::fromRgba8(40, 46, 70));
    // Clips the strip to one cell; during a spin it is many cells tall and would otherwise cover
    // the rest of the popup.
    frame->gameObject().addComponent<engine::ui::RectMask>();
    // The strip hangs from the window's top; a spin moves it from far above back to 0.
    engine::GameObject* strip =
        engine::ui::createElement("Strip", &frame->gameObject(),
                                  ElementOptions::at({0.5f, 1.0f}, {0.0f, 0.0f}, {kCellSize, kCellSize}));
    item->m_Strip = strip;
    engine::ui::Image* picture = engine::ui::createImage(
        "imgBoost", strip, ElementOptions::at({0.5f, 1.0f}, {0.0f, 0.0f}, {kCellSize, kCellSize}));
    picture->setRaycastTarget(false);
    item->imgBoost = picture;
    item->txtName =
        PopupBuilder::Label("txtName", root, {0.0f, -kCellSize / 2.0f}, {kCellSize + 40.0f, 36.0f}, 20.0f);
    item->txtName->setColor(engine::Color::fromRgba8(236, 238, 246));
    if (withCover) {
        // The cover is a child of the frame, not of the strip, so it stays put when the strip
        // moves and survives AnimSpin's removal of old pictures.
        engine::ui::Image* cover =
            engine::ui::createImage("m_UnknowHolder", &frame->gameObject(), ElementOptions::stretch());
        cover->setColor(engine::Color::fromRgba8(58, 64, 96));
        engine::ui::Text* mark =
            PopupBuilder::Label("Mark", &cover->gameObject(), {0.0f, 0.0f}, {kCellSize, kCellSize}, 72.0f);
        mark->setText("?");
        mark->setBold(true);
        mark->setColor(engine::Color::fromRgba8(250, 214, 90));
        item->m_UnknowHolder = &cover->gameObject();
    }
    return item;
}

// With the short name ATK and the value 5, the separator " " gives "ATK 5" and " +" gives "ATK
// +5". A missing name code is looked up as an empty one.
std::string ItemAdBoost::NameWithValue(const DBAdBoost& adBoost, const char* separator, int32_t world) {
    return fmt::format(
        "{}{}{}", LanguageUtils::GetLocalizeShort(adBoost.name_code.value_or(""), LanguageCategory::Default),
        separator, adBoost.GetValue(world));
}

void ItemAdBoost::SetAdBoost(const std::shared_ptr<DBAdBoost>& adBoost, int32_t world) {
    _adBoost = adBoost;
    // Kept for the text written when a spin ends; UpdateUI itself doesn't read it.
    worldId = world;
    UpdateUI();
}

void ItemAdBoost::UpdateUI() {
    if (!_adBoost) return;
    if (engine::ui::Image* picture = imgBoost.get()) {
        const auto sprite = ResourceStore::LoadSprite(kImageFolder + _adBoost->name_code.value_or(""));
        picture->setSprite(sprite.value_or(std::string()));
        // A missing picture is switched off, and comes back on when a later boost has a sprite.
        picture->setEnabled(sprite.has_value());
    }
    if (engine::ui::Text* name = txtName.get()) {
        name->setText(NameWithValue(*_adBoost, " ", 1));
        // The name would give the boost away, so it is hidden for as long as the cover is shown.
        name->gameObject().setActive(!m_UnknowBoost);
    }
    if (engine::GameObject* cover = m_UnknowHolder.get()) cover->setActive(m_UnknowBoost);
    transform().setLocalScale({1.1f, 1.1f, 1.0f});
}

void ItemAdBoost::AnimSpin() {
    // Replaces the field's default of 15: an m_Number of 1 gives 20 pictures, 2 gives 30.
    numberFakeImage = m_Number * 10 + 10;
    if (engine::GameObject* strip = m_Strip.get()) {
        // Clears the pictures of the previous spin, inactive ones included, and keeps the boost's
        // own.
        for (engine::ui::Image* old : strip->getComponentsInChildren<engine::ui::Image>(true))
            if (old != imgBoost.get()) engine::destroy(&old->gameObject());
        // Pictures of other boosts under the boost's own, drawn from the cosmetic stream.
        const auto rows = DBHelper::GetListAdBoost();
        // Slot 0 is the boost's own picture, so the others start at 1, one cell lower each time.
        // The check on rows avoids drawing an index from an empty list.
        for (int32_t i = 1; i <= numberFakeImage && !rows.empty(); ++i) {
            const auto& row = rows[static_cast<size_t>(
                engine::random().cosmetic().Range(0, static_cast<int>(rows.size())))];
            engine::ui::Image* fake = engine::ui::createImage(
                "FakeImage", strip,
                ElementOptions::at({0.5f, 1.0f}, {0.0f, -imgHeigh * static_cast<float>(i)},
                                   {imgWidth, imgHeigh}));
            fake->setRaycastTarget(false);
            const auto sprite =
                row ? ResourceStore::LoadSprite(kImageFolder + row->name_code.value_or("")) : std::nullopt;
            fake->setSprite(sprite.value_or(std::string()));
            fake->setEnabled(sprite.has_value());
        }
        if (auto* rect = strip->getComponent<engine::ui::RectTransform>()) {
            rect->setSizeDelta({imgWidth, imgHeigh * static_cast<float>(numberFakeImage + 1)});
            // With 20 pictures of 150 units the strip is 3150 tall and is raised by 3000, which
            // brings the last one into the window. Moving back to 0 ends on the boost's picture in
            // slot 0.
            rect->setAnchoredPosition({0.0f, imgHeigh * static_cast<float>(numberFakeImage)});
        }
    }
    // Raising spin_ makes delayed steps of an earlier spin return without effect, so they can't
    // end this one early.
    engine::spawn(SpinLater(engine::Handle<ItemAdBoost>(this), ++spin_));
}

engine::Task<void> ItemAdBoost::SpinLater(engine::Handle<ItemAdBoost> self, int32_t spin) {
    co_await engine::delay(0.01f, engine::TimeKind::Real);
    ItemAdBoost* item = self.get();
    if (item != nullptr && item->spin_ == spin) item->DoAnimSpin();
}

void ItemAdBoost::DoAnimSpin() {
    isSpinning = true;
    if (engine::ui::Text* name = txtName.get()) name->gameObject().setActive(false);
    // Twenty pictures at 15 a second take about 1.33 s.
    const float seconds = static_cast<float>(numberFakeImage) / spinSpeed;
    engine::GameObject* strip = m_Strip.get();
    if (auto* rect = strip != nullptr ? strip->getComponent<engine::ui::RectTransform>() : nullptr) {
        engine::TweenHandle move = engine::ui::DOAnchorPosY(*rect, 0.0f, seconds);
        // The back ease runs a little past both ends of the path; easeSpin sets by how much.
        move.setEase(engine::Ease::InOutBack, easeSpin);
        move.setIgnoreTimeScale(ignoreTimeScale);
        move.setTarget(&gameObject(), aliveCheck());
    }
    if (m_OnSpinStart) m_OnSpinStart(this);
    // The extra 0.05 s lets the strip come to rest before the end is reported. This runs even
    // without a strip, so the end callback still comes.
    engine::spawn(EndSpinLater(engine::Handle<ItemAdBoost>(this), spin_, seconds + 0.05f));
}

engine::Task<void> ItemAdBoost::EndSpinLater(engine::Handle<ItemAdBoost> self, int32_t spin, float seconds) {
    const ItemAdBoost* started = self.get();
    // The clock is chosen before the wait and matches the tween's, so that both keep step when
    // game time is slowed or stopped.
    const bool real = started != nullptr && started->ignoreTimeScale;
    co_await engine::delay(seconds, real ? engine::TimeKind::Real : engine::TimeKind::Game);
    ItemAdBoost* item = self.get();
    if (item == nullptr || item->spin_ != spin) co_return;
    item->m_LastImage = item->imgBoost;
    item->isSpinning = false;
    engine::ui::Text* name = item->txtName.get();
    if (name != nullptr) name->gameObject().setActive(true);
    // The item is used again after this call, so the callback must not delete it.
    if (item->m_OnSpinEnd) item->m_OnSpinEnd(item);
    if (name != nullptr && item->_adBoost) name->setText(NameWithValue(*item->_adBoost, " +", item->worldId));
}
