// One trait card (a slot of the trait tab, an entry of the trait catalogue): the rank badge, the stat's
// description, the lock, and the empty look; it turns over about its vertical axis to show a new trait. And
// the tab's synergy row, covered while its bonus is not active.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/loadout/TraitModel.h"

class TraitItem : public engine::Component {
public:
    static constexpr engine::Vec2 kSize{520.0f, 88.0f};
    static constexpr double kFlipStepSeconds = 0.01;  // real time between two steps of a turn
    static constexpr float kFlipStepDegrees = 10.0f;
    static constexpr const char* kRankSpritePrefix = "Images/UI/Trait/rank_";
    // A card of `size` centred at `position` from the parent's centre; empty until given a trait.
    static TraitItem* Create(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                             engine::Vec2 size = kSize);
    // "Increase ATK by 5%": the localised "trait_desc_" text of the stat, its {0} the value in percent cut to
    // a whole number.
    static std::string Description(const TraitModel& model);

    TraitModel model;
    int32_t index = 0;
    bool IS_ACTIVE = false;
    bool IS_LOCKED = false;
    std::vector<std::string> listRankSprite;  // one per rank, F first
    std::vector<std::string> listBgSprite;    // unlocked, locked
    std::string spriteLocked, spriteUnlocked;
    engine::Handle<engine::ui::Image> imgRank, imgBg, imgLock;
    engine::Handle<engine::ui::Text> txtRank, txtDesc;
    engine::Handle<engine::GameObject> panelEmpty;
    std::function<void(int32_t)> onClickItem;

    void SetTrait(const TraitModel& _model, bool is_lock);
    // Turns the card edge-on, shows the model's rank and text at the half-way point and turns it back;
    // `onDone` (may be empty) runs at the end. A task: start it as a routine of the card's owner.
    engine::Task<void> SetTraitWithFlipAnim(TraitModel _model, bool is_lock, std::function<void()> onDone);
    void SetEmpty();
    void SetLock(bool is_lock);
    void OnClickItem();
    // The turn about the vertical axis, in degrees.
    void SetRotation(float degrees);
    float Rotation() const;
    // The lock icon: shown on the tab's slots, hidden in the catalogue.
    void ShowLockIcon(bool shown);

private:
    void showContent(const TraitModel& shown);
};

class TraitBonusInfoItem : public engine::Component {
public:
    engine::Handle<engine::GameObject> bgDisable;
    engine::Handle<engine::ui::Text> txtDesc;

    void SetActive(bool is_active);
    bool IsActive() const;
};
