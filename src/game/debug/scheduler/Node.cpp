// The node's scheduler side: its frame step, the event pass and the clock operations.
#include "game/debug/scheduler/Node.h"

#include <exception>
#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/pool/ObjectPools.h"
#include "engine/tasks/ExceptionText.h"
#include "game/battle/session/InGameManager.h"

namespace ActionSystem {

// Drives a node's frame: nodeUpdate lets runAction through while the node operates, and that
// advances the clock, walks the event list, then applies motion. Delayed clock operations are
// queued through later and schedule as events on the same list, so they come due only while the
// frame step runs. The step and hero position are statics shared by the nodes and refreshed by
// UpdateNodeTime. A snapshot taken in awake lets a pooled node start over with its presets.
float Node::deltaTime = 1.0f / 60.0f;
engine::Vec3 Node::playerPos{};

namespace {

// The statics outlive any single node, so this entry puts them back to the values they are defined
// with above; keep the two in step.
const engine::ResetEntry kReset("scheduler node time", engine::ResetStage::Settings, [] {
    Node::deltaTime = 1.0f / 60.0f;
    Node::playerPos = {};
});

}  // namespace

float Node::nodeStep() const {
    return timeSlowSensitive ? deltaTime : engine::Time::fixedDeltaTime();
}

void Node::nodeUpdate() {
    if (operating) runAction();
}

void Node::runAction() {
    // Returning here freezes the clock, events and motion together. A pause menu node gets past,
    // but if it is time-sensitive its step is still 0 during the pause.
    if (InGameManager::IS_PAUSE && !pauseMenuItem) return;
    // The flag gates only localTime; the events below advance even when the node clock is stopped.
    if (tick) localTime += nodeStep();
    checkEvent();
    if (moveByNode) move();
    if (rotateByNode) turn();
    scale();
}

void Node::schedule(NodeEvent evnt) {
    // Refusing here is what lets checkEvent dereference the condition and callback untested.
    if (!evnt.valid()) {
        engine::log::error("Node {}: refused an event without a condition or callback", gameObject().path());
        return;
    }
    events.push_back(std::move(evnt));
}

// The list's length is read before every visit, so events appended by a callback get their first step in
// this same pass.
void Node::checkEvent() {
    // The index moves on only past an event that stays. With A, B, C and B ended at index 1, C
    // slides into index 1 and is visited next.
    for (size_t i = 0; i < events.size();) {
        Condition& condition = *events[i].condition;
        bool ended = false;
        try {
            // Tested before the step, so an event that finishes by firing leaves the list on the
            // next pass.
            ended = condition.Delete();
        } catch (...) {
            engine::log::error("Node {}: an event's exit test failed: {}", gameObject().path(),
                               engine::describeException(std::current_exception()));
            // The event stays listed but neither advances nor fires this frame; its test runs
            // again next frame.
            ++i;
            continue;
        }
        if (ended) {
            removeEvent(events[i]);
            continue;
        }
        condition.updateFrame(nodeStep());
        if (condition.excutable()) {
            // Held here: the callback may grow, shrink or clear the list.
            const NodeEvent fired = events[i];
            try {
                (*fired.func)(*this);
            } catch (...) {
                engine::log::error("Node {}: an event failed: {}", gameObject().path(),
                                   engine::describeException(std::current_exception()));
            }
            // Counted even when the callback threw, so a failing event still uses up its run.
            fired.condition->executedOnce();
        }
        ++i;
    }
}

void Node::removeEvent(const NodeEvent& evnt) {
    const NodeEvent key = evnt;  // `evnt` may live in the list
    for (auto it = events.begin(); it != events.end(); ++it) {
        if (it->sameAs(key)) {
            events.erase(it);
            return;
        }
    }
}

void Node::later(float delay, NodeCallback action) {
    schedule(Actions::callFunc(std::move(action), delay, 1, 0.0f));
}

void Node::UpdateNodeTime() {
    deltaTime = InGameManager::IS_PAUSE ? 0.0f : engine::Time::deltaTime();
    // Without a hero the last known position stays.
    if (HeroController* hero = InGameManager::getInstance()->m_Hero.get())
        playerPos = hero->transform().position();
}

float Node::FrameToTime(float fr) {
    // Uses the current frame's length: 30 frames at 0.02 s give 0.6 s.
    return fr * engine::Time::deltaTime();
}

void Node::beginTick(float delay) {
    if (delay != 0.0f) {
        later(delay, [](Node& node) { node.tick = true; });
        return;
    }
    tick = true;
}

void Node::pauseTick(float delay, bool keepOperating) {
    // Even a delay of 0 goes through the list, so the node must be operating for the stop to
    // happen.
    later(delay, [keepOperating](Node& node) {
        node.tick = false;
        if (!keepOperating) node.operating = false;
    });
}

void Node::resetTick(float delay) {
    if (delay != 0.0f) {
        later(delay, [](Node& node) { node.localTime = 0.0f; });
        return;
    }
    localTime = 0.0f;
}

void Node::tempTick(float time, bool keepOperating) {
    operating = true;
    tick = true;
    // The stop is queued ahead of the reset. Clearing operating does not cut the running event
    // pass short, so the reset can still fire in it.
    pauseTick(time, keepOperating);
    resetTick(time);
}

void Node::retainTick(float time, float delay) {
    // Both delays count from this call: time 2 and delay 0.5 set the flag at 0.5 and clear it at
    // 2.5.
    later(delay, [](Node& node) { node.bRetainTick = true; });
    later(time + delay, [](Node& node) { node.bRetainTick = false; });
}

void Node::setAwake(bool dir) {
    // Queued events are kept and stand still until the node operates again.
    operating = dir;
    tick = dir;
}

void Node::removeSelf(float delay) {
    if (delay != 0.0f) {
        schedule(Actions::removeSelf(delay));
        return;
    }
    engine::GameObject& object = gameObject();
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools == nullptr || !pools->despawn(&object)) object.setActive(false);
}

// ---- lives ----

void Node::awake() {
    nodeTransform = &transform();
    angle = transform().localRotationZ();
    keepBuilt();
    // Bound here so that an onEnable following in the same life keeps the state as it is.
    life_ = engine::Handle<engine::Component>::bound(this);
}

// A pool handing the object out again starts a new life: nothing of the last one carries over.
void Node::onEnable() {
    if (life_) return;
    startNewLife();
    life_ = engine::Handle<engine::Component>::bound(this);
}

void Node::keepBuilt() {
    // Filled by position, so the order must match the fields of Built; two swapped flags would
    // still compile. A new preset also needs a line in startNewLife.
    built_ = Built{m_ParticleImpact,    m_SpineHolder,  m_AnimFly,         m_AnimDam,
                   m_AnimImpact,        m_SprFly,       m_ParticleIdle,    m_ImpactParticle,
                   m_VisualizeParticle, m_BulletSprite, velocity,          acceleration,
                   accelerationNotZero, checkRotate,    checkRotateOffset, palstance,
                   angularAcceleration, localTime,      moveByDelegate,    scaleByDelegate,
                   rotateByDelegate,    moveByNode,     rotateByNode,      tick,
                   timeSlowSensitive,   pauseMenuItem,  bRetainTick,       operating};
}

void Node::startNewLife() {
    const Built& b = built_;
    m_ParticleImpact = b.m_ParticleImpact;
    m_SpineHolder = b.m_SpineHolder;
    m_AnimFly = b.m_AnimFly;
    m_AnimDam = b.m_AnimDam;
    m_AnimImpact = b.m_AnimImpact;
    m_SprFly = b.m_SprFly;
    m_ParticleIdle = b.m_ParticleIdle;
    m_ImpactParticle = b.m_ImpactParticle;
    m_VisualizeParticle = b.m_VisualizeParticle;
    m_BulletSprite = b.m_BulletSprite;
    velocity = b.velocity;
    acceleration = b.acceleration;
    events.clear();
    // The snapshot holds no callbacks, so they go back to the neutral defaults.
    moveBy = stillVelocity;
    scaleWith = unitScale;
    rotateBy = noTurn;
    accelerationNotZero = b.accelerationNotZero;
    checkRotate = b.checkRotate;
    checkRotateOffset = b.checkRotateOffset;
    // Read from the transform as it stands now, so turn sees no difference to write until the
    // heading changes.
    angle = transform().localRotationZ();
    palstance = b.palstance;
    angularAcceleration = b.angularAcceleration;
    localTime = b.localTime;
    moveByDelegate = b.moveByDelegate;
    scaleByDelegate = b.scaleByDelegate;
    rotateByDelegate = b.rotateByDelegate;
    moveByNode = b.moveByNode;
    rotateByNode = b.rotateByNode;
    tick = b.tick;
    timeSlowSensitive = b.timeSlowSensitive;
    pauseMenuItem = b.pauseMenuItem;
    bRetainTick = b.bRetainTick;
    operating = b.operating;
}

}  // namespace ActionSystem
