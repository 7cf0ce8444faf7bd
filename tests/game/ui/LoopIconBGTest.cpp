// Covers the scrolling pattern: its colour, a material of its own when the image had none, a shared material
// scrolling for every image that holds it, and the offset following game time.
#include <gtest/gtest.h>

#include <memory>

#include "engine/loop/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/UiFixture.h"
#include "game/ui/LoopIconBG.h"

namespace {

using namespace engine::ui;

// Steps frames and reads the texture offset that LoopIconBG writes into an image's material. A
// frame of 1/64 s has an exact binary form, so adding frames up brings no rounding drift. One test
// follows a single image through running and stopped time, the other looks at two images holding
// one material. TearDown puts the global time scale back, since the first test leaves it at 0.
constexpr double kFrame = 1.0 / 64.0;

class LoopIconBGTest : public engine::ui::testing::UiTest {
protected:
    void TearDown() override { engine::Time::setTimeScale(1.0f); }
    engine::Vec2 offset(const engine::Material& material) const {
        return material.properties().textureOffset(engine::material_property::kMainTexture);
    }
};

TEST_F(LoopIconBGTest, ScrollsWithGameTime) {
    Image* pattern = createImage("Pattern", &canvas()->gameObject(), ElementOptions::stretch());
    Image* other = createImage("Other", &canvas()->gameObject());
    auto* loop = pattern->gameObject().addComponent<LoopIconBG>();
    loop->m_ScrollSpeed = 2.0f;
    engine.runFrames(64, kFrame);
    EXPECT_EQ(pattern->color(), engine::Color::white().withAlpha(0.06f));
    ASSERT_NE(pattern->material(), nullptr);
    EXPECT_EQ(other->material(), nullptr);  // the default look is left alone
    const double t = engine::Time::time();
    // Time times speed 2 times 0.5 for each axis: at 1 s both offsets stand at 1.
    EXPECT_NEAR(offset(*pattern->material()).x, t * 2.0 * 0.5, 1e-4);
    EXPECT_NEAR(offset(*pattern->material()).y, t * 2.0 * 0.5, 1e-4);
    engine::Time::setTimeScale(0.0f);
    const engine::Vec2 held = offset(*pattern->material());
    engine.runFrames(32, kFrame);
    EXPECT_EQ(offset(*pattern->material()), held);
}

TEST_F(LoopIconBGTest, ASharedMaterialScrollsForEveryImageThatHoldsIt) {
    auto shared = std::make_shared<engine::Material>("UI/Pattern");
    Image* a = createImage("A", &canvas()->gameObject());
    Image* b = createImage("B", &canvas()->gameObject());
    a->setMaterial(shared);
    b->setMaterial(shared);
    // Only A gets the component. B moves because it holds the same material, and y stays at
    // exactly 0 because the direction has no y part.
    a->gameObject().addComponent<LoopIconBG>()->m_ScrollDirect = {1.0f, 0.0f};
    engine.runFrames(32, kFrame);
    EXPECT_GT(offset(*b->material()).x, 0.0f);
    EXPECT_EQ(offset(*b->material()).y, 0.0f);
    EXPECT_EQ(b->material(), shared);
}

}  // namespace
