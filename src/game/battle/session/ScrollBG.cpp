// Leapfrogging background copies and scrolling textures.
#include "game/battle/session/ScrollBG.h"

#include <exception>
#include <string>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/session/InGameBase.h"

namespace {

// A copy of a piece's drawing and box, child by child.
engine::GameObject* cloneTree(const engine::GameObject& source, const std::string& name,
                              engine::Transform* parent) {
    // The copy is made under the given parent and takes the source's local pose, so it first lies
    // exactly on top of its source; InitInstances moves it to its slot afterwards.
    engine::GameObject* copy = engine::GameObject::create(name, parent);
    copy->setTag(source.tag());
    copy->setLayer(source.layer());
    copy->transform().setLocalPosition(source.transform().localPosition());
    copy->transform().setLocalRotationZ(source.transform().localRotationZ());
    copy->transform().setLocalScale(source.transform().localScale());
    if (const auto* sprite = source.getComponent<engine::SpriteRenderer>()) {
        auto* made = copy->addComponent<engine::SpriteRenderer>(sprite->sprite());
        made->setColor(sprite->color());
        made->setSize(sprite->size());
        made->setSortingLayer(sprite->sortingLayer());
        made->setSortingOrder(sprite->sortingOrder());
        made->setFlipX(sprite->flipX());
        made->setFlipY(sprite->flipY());
    }
    if (const auto* quad = source.getComponent<engine::QuadRenderer>()) {
        auto* made = copy->addComponent<engine::QuadRenderer>();
        // Taking over the material brings along its current texture offset, which is where
        // ScrollingBG keeps its progress.
        made->material() = quad->material();
        made->setColor(quad->color());
        made->setSize(quad->size());
        made->setSortingLayer(quad->sortingLayer());
        made->setSortingOrder(quad->sortingOrder());
    }
    if (const auto* scrolling = source.getComponent<ScrollingBG>()) {
        // The copy's texture drifts with the source's, from the same offset.
        auto* made = copy->addComponent<ScrollingBG>();
        made->m_VelocityX = scrolling->m_VelocityX;
        made->m_VelocityY = scrolling->m_VelocityY;
        made->m_Order = scrolling->m_Order;
        // Points at the copy's own quad and not at the source's renderer, so the quad has to be
        // added before this block runs.
        made->m_MeshRender = copy->getComponent<engine::QuadRenderer>();
    }
    if (const auto* box = source.getComponent<engine::BoxCollider2D>()) {
        auto* made = copy->addComponent<engine::BoxCollider2D>();
        made->setSize(box->size());
        made->setOffset(box->offset());
        made->setTrigger(box->isTrigger());
        made->setEnabled(box->enabled());
    }
    // Children keep their names; the suffix from copyOf goes to the root alone.
    for (const engine::Transform* child : source.transform().children())
        cloneTree(child->gameObject(), child->gameObject().name(), &copy->transform());
    if (!source.activeSelf()) copy->setActive(false);
    return copy;
}

}  // namespace

// A first measure of the width, taken before the depth scaling; InitBackgroundScale replaces it
// with the scaled one. Without a box on the first piece, m_Range keeps the value it was given.
void ScrollBG::awake() {
    if (engine::GameObject* first = m_Instance0.get())
        if (const auto* box = first->getComponent<engine::BoxCollider2D>()) m_Range = box->bounds().size().x;
}

void ScrollBG::start() {
    StartRolling();
}

// Places the copies and starts the checks from lap zero. The lap must be zero before the first
// check, because Scrolling computes target positions from it and InitInstances lays the copies out
// for lap zero.
void ScrollBG::StartRolling() {
    if (!m_Instance0) return;
    m_LoopIndex = 0;
    InitInstances();
    stopAllRoutines();
    cancelDelayed(kUpdateScroll);
    UpdateScroll();
}

// Fills in camera and hero from the running battle where they are unset, then scales the first
// piece, completes the set of three and lines it up. A layer without a first piece is left as it
// is.
void ScrollBG::InitInstances() {
    if (InGameBase* root = InGameBase::instance.get()) {
        if (!m_MainCamera)
            if (GameCameraController* camera = root->m_CameraController.get())
                m_MainCamera = &camera->gameObject();
        if (!m_Hero)
            if (HeroController* hero = root->m_Hero.get()) m_Hero = &hero->gameObject();
    }
    engine::GameObject* first = m_Instance0.get();
    if (first == nullptr) return;
    // The position and the box have to be stored before InitBackgroundScale, which writes this
    // position back with the layer's depth and measures m_Range on this box.
    m_FirstPos = first->transform().localPosition();
    m_BgCollider2D = first->getComponent<engine::BoxCollider2D>();
    InitBackgroundScale();

    // The order in this list matters: Scrolling and ResetScroll use a copy's index as its slot, 0
    // for the first piece, then 1 and 2.
    m_ListInstance.clear();
    m_ListInstance.emplace_back(first);
    // Copies are made after the scaling, so they inherit the enlarged scale and the new depth. A
    // copy that is already assigned is reused, which keeps a second call from adding more.
    if (!m_Instance1) m_Instance1 = copyOf(*first, "_1");
    if (!m_Instance2) m_Instance2 = copyOf(*first, "_2");
    m_LastInstance = m_Instance2;
    engine::Transform* parent = first->transform().parent();
    int32_t slot = 1;
    for (engine::GameObject* copy : {m_Instance1.get(), m_Instance2.get()}) {
        if (copy == nullptr) continue;
        copy->transform().setParent(parent, false);
        // With a first x of 0 and an m_Range of 20, the copies land at 20 and 40, edge to edge
        // with the first.
        copy->transform().setLocalPosition(
            {m_FirstPos.x + m_Range * static_cast<float>(slot), m_FirstPos.y, m_FirstPos.z});
        m_ListInstance.emplace_back(copy);
        ++slot;
    }
}

engine::GameObject* ScrollBG::copyOf(engine::GameObject& first, const char* suffix) {
    return cloneTree(first, first.name() + suffix, first.transform().parent());
}

void ScrollBG::InitBackgroundScale() {
    engine::GameObject* first = m_Instance0.get();
    if (first == nullptr) return;
    m_FirstPos.z = m_BgZPosition;
    first->transform().setLocalPosition(m_FirstPos);
    // Deeper layers are enlarged in proportion to their depth: z 0 gives factor 1, z 5 gives 1.5
    // and z 10 gives 2.
    const float factor = (m_BgZPosition + 10.0f) / 10.0f;
    const engine::Vec3 scale = first->transform().localScale();
    first->transform().setLocalScale({scale.x * factor, scale.y * factor, scale.z * factor});
    // Bounds follow the transform at once, so this is the scaled width: the copies neither overlap nor gap.
    if (const engine::BoxCollider2D* box = m_BgCollider2D.get()) m_Range = box->bounds().size().x;
}

// Cancels the pending repetition first, so calling this again leaves one running check, then
// checks at once instead of waiting out the first second.
void ScrollBG::UpdateScroll() {
    cancelDelayed(kUpdateScroll);
    Scrolling();
    callRepeating(
        1.0, 1.0,
        [this] {
            try {
                Scrolling();
            } catch (const std::exception& error) {
                // A layer that fails (a copy destroyed meanwhile) stops checking.
                engine::log::error("ScrollBG {}: {}", gameObject().name(), error.what());
                cancelDelayed(kUpdateScroll);
            }
        },
        kUpdateScroll);
}

// Moves at most one copy per call, the first in list order that lies a full width or more behind
// the hero. Without a hero nothing moves, and the lookup is tried again on the next call, so the
// layer may start before the hero exists.
void ScrollBG::Scrolling() {
    if (!m_Hero)
        if (InGameBase* root = InGameBase::instance.get())
            if (HeroController* hero = root->m_Hero.get()) m_Hero = &hero->gameObject();
    engine::GameObject* hero = m_Hero.get();
    if (hero == nullptr) return;
    const float heroX = hero->transform().position().x;
    for (size_t i = 0; i < m_ListInstance.size(); ++i) {
        engine::GameObject& copy = *m_ListInstance[i];
        // The comparison uses world x while the placement below is local, with m_Range as the
        // distance in both; they agree under a parent that is neither scaled nor rotated.
        if (heroX - copy.transform().position().x < m_Range) continue;
        // The lap rises with the first copy alone, so the two behind it reach the same lap when
        // their turn comes.
        if (i == 0) ++m_LoopIndex;
        // Each target is computed from the start position, not from the copy's last one, so
        // rounding does not add up. With first x 0 and m_Range 20, a hero at 20 sends copy 0 to 20
        // * (0 + 3) = 60, and at 40 copy 1 goes to 20 * (1 + 3) = 80.
        copy.transform().setLocalPosition(
            {m_FirstPos.x + m_Range * static_cast<float>(static_cast<int32_t>(i) + 3 * m_LoopIndex),
             m_FirstPos.y, m_FirstPos.z});
        return;
    }
}

void ScrollBG::ResetScroll() {
    for (size_t i = 0; i < m_ListInstance.size(); ++i)
        m_ListInstance[i]->transform().setLocalPosition(
            {m_FirstPos.x + m_Range * static_cast<float>(i), m_FirstPos.y, m_FirstPos.z});
    // Has to go back to zero together with the positions, or the next move would jump whole laps
    // ahead.
    m_LoopIndex = 0;
}

void ScrollingBG::awake() {
    m_Mat = gameObject().getComponent<engine::QuadRenderer>();
    if (engine::QuadRenderer* renderer = m_MeshRender.get()) renderer->setSortingOrder(m_Order);
}

void ScrollingBG::update() {
    // Despite its name, m_Offset holds the velocity. The running offset lives in the material: it
    // is read back each frame and advanced, so a velocity of 0.5 over a frame of 0.02 s adds 0.01.
    m_Offset = {m_VelocityX, m_VelocityY};
    engine::QuadRenderer* own = m_Mat.get();
    if (own == nullptr) return;
    const float dt = engine::Time::deltaTime();
    engine::MaterialProperties& properties = own->material().properties();
    const engine::Vec2 offset = properties.textureOffset(engine::material_property::kMainTexture);
    properties.setTextureOffset(engine::material_property::kMainTexture,
                                {offset.x + m_Offset.x * dt, offset.y + m_Offset.y * dt});
}
