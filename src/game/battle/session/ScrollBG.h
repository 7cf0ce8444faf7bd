// Background layers of a battle map. A `ScrollBG` keeps three copies of one background piece side by side
// and, once a game second, leapfrogs the copy the hero has left behind to the front, so the hero can run
// right without end. A `ScrollingBG` scrolls its own material's texture at a constant velocity.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/QuadRenderer.h"

class ScrollBG : public engine::Component {
public:
    static constexpr const char* kUpdateScroll = "UpdateScroll";

    engine::Vec3 m_FirstPos{};  // the first copy's local position, its z replaced by the depth
    float m_LeftPos = 0.0f;
    float m_Range = 100.0f;      // width of one copy: the loop pitch
    float m_BgZPosition = 0.0f;  // depth of the layer; also sets its scale
    float m_MoveSpeed = 15.0f;
    int32_t m_LoopIndex = 0;  // how many times the first copy has moved to the front
    engine::Handle<engine::GameObject> m_MainCamera;
    engine::Handle<engine::GameObject> m_Hero;  // whose x drives the scrolling
    std::vector<engine::Handle<engine::GameObject>> m_ListInstance;
    engine::Handle<engine::GameObject> m_Instance0, m_Instance1, m_Instance2;
    engine::Handle<engine::GameObject> m_LastInstance;
    engine::Handle<engine::BoxCollider2D> m_BgCollider2D;

    void StartRolling();
    void InitInstances();
    void InitBackgroundScale();
    // The once-a-second check, repeated on the scheduler while the layer lives.
    void UpdateScroll();
    void Scrolling();
    // The three copies back at their starting places.
    void ResetScroll();

protected:
    void awake() override;
    void start() override;

private:
    engine::GameObject* copyOf(engine::GameObject& first, const char* suffix);
};

class ScrollingBG : public engine::Component {
public:
    float m_VelocityX = 0.0f;  // texture offset change per second
    float m_VelocityY = 0.0f;
    int32_t m_Order = 0;
    engine::Handle<engine::QuadRenderer> m_MeshRender;
    engine::Handle<engine::QuadRenderer> m_Mat;  // its own renderer, whose material instance it scrolls
    engine::Vec2 m_Offset{};

protected:
    void awake() override;
    void update() override;
};
