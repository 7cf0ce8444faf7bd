// A scene object that runs its own timed events: once per frame, while operating, it advances its clock
// and every event's, fires the events that are due, drops the ended ones, then moves, turns and scales
// itself from its velocity, acceleration and angular speed or from callbacks of its clock.
#pragma once

#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/debug/scheduler/Actions.h"
#include "game/debug/scheduler/NodeEvent.h"

namespace ActionSystem {

class Node : public engine::Component {
public:
    // Shared node step of time-sensitive nodes, refreshed by UpdateNodeTime.
    static float deltaTime;
    // The hero's world position as UpdateNodeTime last saw it.
    static engine::Vec3 playerPos;

    // Visuals of a projectile, parts of the node's own tree; only setOpacity reads one (m_SprFly).
    bool m_ParticleImpact = false;
    engine::Handle<engine::GameObject> m_SpineHolder;
    engine::Handle<engine::SkeletonAnimation> m_AnimFly;
    engine::Handle<engine::SkeletonAnimation> m_AnimDam;
    engine::Handle<engine::SkeletonAnimation> m_AnimImpact;
    engine::Handle<engine::SpriteRenderer> m_SprFly;
    engine::Handle<engine::ParticleSystem> m_ParticleIdle;
    engine::Handle<engine::ParticleSystem> m_ImpactParticle;
    engine::Handle<engine::ParticleSystem> m_VisualizeParticle;
    engine::Handle<engine::GameObject> m_BulletSprite;

    engine::Vec3 velocity;                       // units per second, applied to the local position
    engine::Vec3 acceleration;                   // units per second per second
    engine::Transform* nodeTransform = nullptr;  // its own transform, cached at creation
    std::vector<NodeEvent> events;               // in scheduling order
    Actions::Move moveBy = stillVelocity;
    Actions::Scale scaleWith = unitScale;
    Actions::Rotate rotateBy = noTurn;
    bool accelerationNotZero = false;  // set only by setAcceleration
    bool checkRotate = false;          // the heading follows the velocity while accelerating
    float checkRotateOffset = 0.0f;
    float angle = 0.0f;      // heading in degrees, kept in [-180, 180] by the turn step
    float palstance = 0.0f;  // degrees per node step
    float angularAcceleration = 0.0f;
    float localTime = 0.0f;  // the node clock
    bool moveByDelegate = false;
    bool scaleByDelegate = false;
    bool rotateByDelegate = false;
    bool moveByNode = true;
    bool rotateByNode = true;
    bool tick = false;              // the node clock runs
    bool timeSlowSensitive = true;  // steps by deltaTime, else by the engine's fixed step
    bool pauseMenuItem = false;     // keeps running while the battle is paused
    bool bRetainTick = true;
    bool operating = false;  // runs its frame step

    // The time every clock of this node advances per frame step.
    float nodeStep() const;

    void nodeUpdate();
    // The frame step: clock, events, then move, turn and scale.
    void runAction();
    // Appends a copy; an event without a condition or callback is refused with an error line.
    void schedule(NodeEvent evnt);

    // The shared step (0 while the battle is paused, else the frame time) and the hero's position.
    static void UpdateNodeTime();
    static float FrameToTime(float fr);

    // Each of these with a delay acts from a one-shot event of that delay on the node's own list; a delay of
    // exactly 0 acts now where the operation allows.
    void beginTick(float delay);
    void pauseTick(float delay, bool keepOperating);
    void resetTick(float delay);
    // Runs the node for `time`, then stops its clock and sets it back to 0.
    void tempTick(float time, bool keepOperating);
    void retainTick(float time, float delay);
    void setAwake(bool dir);
    void setTimeSensitive(bool dir) { timeSlowSensitive = dir; }

    // Per-frame motion, in this order.
    void move();
    void turn();
    void scale();

    void setVelocity(Actions::Move move, float delay);
    void setVelocity(engine::Vec3 vel, float delay);
    void addVelocity(engine::Vec3 vel, float delay);
    void releaseMoveDelegate(float delay, float ratio);
    void setAcceleration(engine::Vec3 acc, float delay);
    // Along the velocity (angleOffset 0) or at angle + angleOffset, taken now even when applied later.
    void setAcceleration(float acc, float delay, float angleOffset);
    void setPalstance(float newPals) { palstance = newPals; }
    void setCheckRotate(float offSet);

    // Overridable, in this order. setOpacity changes the flying sprite's alpha (nothing without one);
    // removeSelf hands the object back to its pool (deactivates it when it has none).
    virtual void setOpacity(float opc);
    virtual void removeSelf(float delay);

    float getAngle() const { return angle; }
    // The world z rotation - 90 + offSet.
    float getRotation(float offSet) const;
    // The unit vector at angle - 90 + offSet degrees from +x.
    engine::Vec3 getDirection(float offSet) const;
    // Degrees from +x toward the cached hero position.
    float getPlayerDirection() const;

protected:
    void awake() override;
    void onEnable() override;
    void update() override { nodeUpdate(); }

private:
    static engine::Vec3 stillVelocity(float) { return {}; }
    static engine::Vec3 unitScale(float) { return {1.0f, 1.0f, 1.0f}; }
    static float noTurn(float) { return 0.0f; }

    // What the node was built with (the template's presets), restored when its pool hands it out again.
    struct Built {
        bool m_ParticleImpact = false;
        engine::Handle<engine::GameObject> m_SpineHolder;
        engine::Handle<engine::SkeletonAnimation> m_AnimFly, m_AnimDam, m_AnimImpact;
        engine::Handle<engine::SpriteRenderer> m_SprFly;
        engine::Handle<engine::ParticleSystem> m_ParticleIdle, m_ImpactParticle, m_VisualizeParticle;
        engine::Handle<engine::GameObject> m_BulletSprite;
        engine::Vec3 velocity, acceleration;
        bool accelerationNotZero = false, checkRotate = false;
        float checkRotateOffset = 0.0f, palstance = 0.0f, angularAcceleration = 0.0f, localTime = 0.0f;
        bool moveByDelegate = false, scaleByDelegate = false, rotateByDelegate = false;
        bool moveByNode = true, rotateByNode = true, tick = false, timeSlowSensitive = true;
        bool pauseMenuItem = false, bRetainTick = true, operating = false;
    };

    void checkEvent();
    void removeEvent(const NodeEvent& evnt);
    void later(float delay, NodeCallback action);
    void keepBuilt();
    void startNewLife();

    Built built_;
    engine::Handle<engine::Component> life_;  // reads absent once the life it was taken in has ended
};

}  // namespace ActionSystem
