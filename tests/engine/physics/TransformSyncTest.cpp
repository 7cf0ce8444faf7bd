// Colliders follow every kind of transform write at any depth above them (local and world position,
// rotation and scale, re-parenting either way), on their own objects, on bodies and below bodies, whether
// the sync comes from a step or is asked for; colliders nothing moved stay where they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/PhysicsFixture.h"
#include "engine/random/Random.h"

namespace engine {
namespace {

using testing::PhysicsTest;

class TransformSyncTest : public PhysicsTest {
protected:
    struct Made {
        Collider2D* collider = nullptr;
        float radius = 0.0f;  // circles
        Vec2 size;            // boxes
    };

    // The collider's reach from its centre, as its transform places it now.
    static float reachOf(const Made& m) {
        const Vec3 s = m.collider->transform().lossyScale();
        const float sx = std::abs(s.x);
        const float sy = std::abs(s.y);
        if (m.radius > 0.0f) return m.radius * std::max(sx, sy);
        return 0.5f * std::hypot(m.size.x * sx, m.size.y * sy);
    }

    bool finds(Vec2 at, const Collider2D* collider) {
        const auto found = physics.overlapPointAll(at);
        return std::find(found.begin(), found.end(), collider) != found.end();
    }
};

TEST_F(TransformSyncTest, CollidersFollowEveryWriteAboveThemAndOnlyThose) {
    Random random(57);
    // Four trees of three levels; two roots are kinematic bodies (their colliders below them ride along).
    std::vector<GameObject*> nodes;
    std::vector<Made> made;
    for (int r = 0; r < 4; ++r) {
        std::string name = "Root";
        name += std::to_string(r);
        GameObject* root = object(name, {random.Range(-10.0f, 10.0f), random.Range(-10.0f, 10.0f)});
        if (r < 2) body(root, BodyType::Kinematic);
        nodes.push_back(root);
        for (int c = 0; c < 2; ++c) {
            GameObject* mid = object(name + "m", {random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f)},
                                     &root->transform());
            GameObject* leaf =
                object(name + "l", {random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f)}, &mid->transform());
            nodes.push_back(mid);
            nodes.push_back(leaf);
        }
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        Made m;
        if (i % 2 == 0) {
            m.radius = 0.3f;
            m.collider = circle(nodes[i], m.radius, i % 4 == 0);
        } else {
            m.size = {0.6f, 0.3f};
            m.collider = box(nodes[i], m.size, i % 3 == 0);
        }
        made.push_back(m);
    }

    const auto check = [&] {
        for (const Made& m : made) {
            SCOPED_TRACE(m.collider->gameObject().name());
            const Vec2 at = m.collider->transform().position().xy();
            EXPECT_TRUE(finds(at, m.collider));
            const float beyond = reachOf(m) + 0.05f;
            EXPECT_FALSE(finds(at + Vec2{beyond, 0.0f}, m.collider));
            EXPECT_FALSE(finds(at + Vec2{0.0f, -beyond}, m.collider));
        }
    };
    step();
    check();

    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        Transform& t =
            nodes[static_cast<size_t>(random.Range(0, static_cast<int>(nodes.size())))]->transform();
        const Vec3 place{random.Range(-10.0f, 10.0f), random.Range(-10.0f, 10.0f), 0.0f};
        const float turn = random.Range(-180.0f, 180.0f);
        const float grow = random.Range(0, 5) == 0 ? -random.Range(0.5f, 2.0f) : random.Range(0.5f, 2.0f);
        switch (random.Range(0, 8)) {
            case 0:
                t.setLocalPosition(place * 0.3f);
                break;
            case 1:
                t.setLocalRotationZ(turn);
                break;
            case 2:
                t.setLocalScale({grow, random.Range(0.5f, 2.0f), 1.0f});
                break;
            case 3:
                t.setPosition(place);
                break;
            case 4:
                t.setRotationZ(turn);
                break;
            case 5: {
                // Under another node outside its subtree, or to the top.
                Transform* parent = nullptr;
                GameObject* pick =
                    nodes[static_cast<size_t>(random.Range(0, static_cast<int>(nodes.size())))];
                if (!pick->transform().isChildOf(t)) parent = &pick->transform();
                t.setParent(parent, random.Range(0, 2) == 0);
                break;
            }
            default:
                break;  // nothing moves
        }
        if (round % 3 == 0)
            physics.syncTransforms();
        else
            step();
        check();
    }
}

}  // namespace
}  // namespace engine
