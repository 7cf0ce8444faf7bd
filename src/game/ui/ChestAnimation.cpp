// The animated chest.
#include "game/ui/ChestAnimation.h"

#include <utility>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

// Shows a chest figure and plays its idle and opening animations by chest kind. Create puts the
// skeleton and this component on one element, and ShowAnim and ShowOpenAnim both go through play,
// which subscribes to the figure's events before it starts an animation. Two listeners share those
// events: one swaps the chest picture, the other runs OnAnimEvent when the event named by
// eventName arrives. Every use of skelGraphic checks the handle first, so calls without a figure
// do nothing.
ChestAnimation* ChestAnimation::Create(engine::GameObject* parent, const char* name, engine::Vec2 position,
                                       engine::Vec2 size) {
    using engine::ui::ElementOptions;
    engine::GameObject* object =
        engine::ui::createElement(name, parent, ElementOptions::at({0.5f, 0.5f}, position, size));
    auto* figure = object->addComponent<engine::SkeletonGraphic>(kSkeleton);
    figure->setFigureSize(size);
    // Unscaled time keeps the chest moving while game time is slowed or paused.
    figure->setUseUnscaledTime(true);
    // The pictures are drawn at 100 pixels a skeleton unit, 256 pixels a chest: the node's scale fits
    // the chest to the element.
    const float scale = size.y / 2.56f;
    // Only the height sets the scale: an element 128 points high gives 128 / 2.56 = 50 on both
    // axes.
    object->transform().setLocalScale({scale, scale, 1.0f});
    auto* chest = object->addComponent<ChestAnimation>();
    chest->skelGraphic = figure;
    return chest;
}

// Kinds without an idle of their own share idle_chest_1, so "craft" idles like a plain chest
// although OpenAnimation gives it open_craft.
std::string ChestAnimation::IdleAnimation(std::string_view chestType) {
    return chestType == "ChestGold" ? "idle_chest_2" : "idle_chest_1";
}

std::string ChestAnimation::OpenAnimation(std::string_view chestType) {
    if (chestType == "ChestGold") return "open_chest_2";
    if (chestType == "craft") return "open_craft";
    return "open_chest_1";
}

void ChestAnimation::awake() {
    listen();
}

void ChestAnimation::ShowAnim(const std::string& chestType) {
    m_ChestType = chestType;
    play(IdleAnimation(chestType), true);
}

void ChestAnimation::ShowOpenAnim(const std::string& chestType, ItemRarity /*rarity*/) {
    play(OpenAnimation(chestType), false);
}

void ChestAnimation::ChangeAlpha(float alpha) {
    engine::SkeletonGraphic* figure = skelGraphic.get();
    if (figure == nullptr) return;
    figure->setColor(figure->color().withAlpha(alpha));
}

void ChestAnimation::play(const std::string& animation, bool loop) {
    // Repeated here because skelGraphic may still be unset when awake runs; once subscribed, the
    // call returns at once.
    listen();
    engine::SkeletonGraphic* figure = skelGraphic.get();
    if (figure == nullptr) return;
    figure->state().setAnimation(0, animation, loop);
    // The first picture shows at once, not a frame later.
    figure->advance(0.0);
}

void ChestAnimation::listen() {
    if (listening_) return;
    engine::SkeletonGraphic* figure = skelGraphic.get();
    if (figure == nullptr) return;
    // Set only after a figure is found, so an early call can be retried, and a second subscription
    // would run OnAnimEvent twice per event.
    listening_ = true;
    FollowPictures(*figure, kChestSlot);
    const engine::Handle<ChestAnimation> self(this);
    figure->state().onEvent([self](engine::TrackEntry, const engine::AnimationEvent& event) {
        ChestAnimation* chest = self.get();
        if (chest == nullptr || event.name != chest->eventName || !chest->OnAnimEvent) return;
        // The opener may replace the action from inside it.
        const std::function<void()> action = chest->OnAnimEvent;
        action();
    });
}

void ChestAnimation::FollowPictures(engine::SkeletonGraphic& figure, std::string slot) {
    // The callback holds a handle, not the reference, so an event arriving after the figure is
    // gone is ignored.
    const engine::Handle<engine::SkeletonGraphic> owner(&figure);
    figure.state().onEvent(
        [owner, slot = std::move(slot)](engine::TrackEntry, const engine::AnimationEvent& event) {
            engine::SkeletonGraphic* shown = owner.get();
            if (shown == nullptr || event.name != kPictureEvent) return;
            shown->skeleton().setAttachment(slot, event.stringValue);
        });
}
