// The animated chest of the reward reveal, the shop's chest cards and the ruby confirmation: idle and
// opening animations by chest kind, and the moment of an opening at which the rewards appear. The chest's
// pictures follow its animations' "picture" events.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "game/database/records/ItemRewardData.h"

class ChestAnimation : public engine::Component {
public:
    static constexpr const char* kSkeleton = "ChestAnimation";
    static constexpr const char* kChestSlot = "chest";
    static constexpr const char* kPictureEvent = "picture";

    engine::Handle<engine::SkeletonGraphic> skelGraphic;
    // The event of an opening at which OnAnimEvent runs.
    std::string eventName = "item";
    // Replaced by each opener.
    std::function<void()> OnAnimEvent;
    // The kind last shown idle.
    std::string m_ChestType = "ChestWood";

    // A chest figure of `size` points at `position` under `parent`, idle as the default kind.
    static ChestAnimation* Create(engine::GameObject* parent, const char* name, engine::Vec2 position,
                                  engine::Vec2 size);

    static std::string IdleAnimation(std::string_view chestType);
    static std::string OpenAnimation(std::string_view chestType);

    // Loops the idle animation of the kind.
    void ShowAnim(const std::string& chestType);
    // Plays the opening of the kind once; the rarity plays no part.
    void ShowOpenAnim(const std::string& chestType, ItemRarity rarity);
    // Keeps the chest's colour and sets its opacity.
    void ChangeAlpha(float alpha);

    // Lets the figure's "picture" events switch the attachment of `slot` to the picture they name (an empty
    // name clears it). Call once per figure.
    static void FollowPictures(engine::SkeletonGraphic& figure, std::string slot);

protected:
    void awake() override;

private:
    void play(const std::string& animation, bool loop);
    void listen();

    bool listening_ = false;
};
