// A level's lesson trigger: the hero walking into its box starts or ends an in-battle lesson, at most once
// per load of the level. A start trigger stores "show_tut_" + its lesson in the device preferences; once
// that is stored a trigger that does not loop is collapsed (scale 0) when it is made, so it cannot be
// touched, until the lesson's controller re-arms the level's triggers.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/battle/combatants/HeroController.h"
#include "game/core/EnumNames.h"
#include "game/core/UpCall.h"

// The in-battle lessons.
enum class TutCode : int32_t { None = -1, Move = 0 };
// What a lesson trigger does.
enum class TriggerPhase : int32_t { StartTut = 0, EndTut = 1 };

template <>
struct EnumNames<TutCode> {
    static constexpr EnumName<TutCode> entries[] = {{TutCode::None, "None"}, {TutCode::Move, "Move"}};
};

template <>
struct EnumNames<TriggerPhase> {
    static constexpr EnumName<TriggerPhase> entries[] = {{TriggerPhase::StartTut, "StartTut"},
                                                         {TriggerPhase::EndTut, "EndTut"}};
};

// What the level triggers ask of the lesson controller above the fight. While a slot is empty a trigger
// reaches nobody and a hint has no text.
namespace LevelTutorialCalls {

// A lesson trigger reached by a live hero.
inline constinit UpCall<void(HeroController* hero, TutCode code, TriggerPhase phase, float delayTime,
                             bool lockControl)>
    TriggerReached;
// The first step text of the tutorial of that name code; empty when it has none.
inline constinit UpCall<std::string(const std::string& name_code)> HintText;

}  // namespace LevelTutorialCalls

class TutTrigger : public engine::Component, public engine::ContactHandler {
public:
    static constexpr const char* kSeenPrefix = "show_tut_";

    TutCode m_TutCode = TutCode::Move;
    TriggerPhase m_TriggerPhase = TriggerPhase::StartTut;
    engine::Handle<engine::BoxCollider2D> m_Collider;  // its own box when unset
    // Seconds of game time between the contact and the lesson's start.
    float m_DelayTime = 0;
    // Fires also when the lesson was seen before.
    bool CAN_LOOP = true;
    // A start trigger hides the hero's control buttons and stops its control.
    bool m_IsLockControl = false;
    engine::Handle<HeroController> m_Hero;
    // Fired since the level was loaded.
    bool m_Triggered = false;

    // "show_tut_" + the lesson's name.
    static std::string SeenKey(TutCode code);
    // "Tut_" + lesson + "_" + phase, as the object's name.
    void UpdateName();
    // Full size, or collapsed to nothing.
    void SetArmed(bool armed);

    void onTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void awake() override;
};
