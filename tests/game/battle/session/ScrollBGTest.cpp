// Covers the background layers: three copies that leapfrog once a game second as the hero runs right,
// never back, one gap closed per second after a jump, the reset, depth scaling, an inert layer without a
// first copy, the map root's layer list, and texture scrolling in game time.
#include <gtest/gtest.h>

#include <vector>

#include "CameraRigFixture.h"
#include "engine/loop/Time.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/session/MapBgController.h"
#include "game/battle/session/ScrollBG.h"

namespace {

using engine::Vec3;

// Builds background layers by hand, moves the hero along x and advances game time in fixed steps,
// then compares where the copies stand. A layer sets itself up on its first frame, so the tests
// run one frame before they read its range or its copies. From then on a check falls due once per
// game second and moves at most one copy, which is why the tests place their readings between
// checks. The texture tests use the same clock to compare scrolling offsets.
class ScrollBGTest : public camerarig::CameraRigTest {
protected:
    // A map root with one layer whose first copy is `width` wide, at depth `depth`.
    ScrollBG* buildLayer(float width, float depth, bool withFirstCopy = true) {
        engine::World::ConstructionScope scope(engine.world());
        hero = engine::GameObject::create("Hero");
        root = engine::GameObject::create("map");
        map = root->addComponent<MapBgController>();
        engine::GameObject* layer = engine::GameObject::create("Layer", &root->transform());
        auto* scroll = layer->addComponent<ScrollBG>();
        scroll->m_BgZPosition = depth;
        scroll->m_Hero = hero;
        if (withFirstCopy) {
            engine::GameObject* piece = engine::GameObject::create("piece", &layer->transform());
            piece->addComponent<engine::SpriteRenderer>("Map/piece")->setSize({width, 4.0f});
            auto* box = piece->addComponent<engine::BoxCollider2D>();
            box->setSize({width, 4.0f});
            box->setEnabled(false);
            scroll->m_Instance0 = piece;
        }
        return scroll;
    }

    // The positions are in list order, not from left to right: once copy 0 has leapt ahead, the
    // first value is the largest.
    std::vector<float> places(const ScrollBG& scroll) const {
        std::vector<float> xs;
        for (const auto& copy : scroll.m_ListInstance)
            xs.push_back(copy->transform().localPosition().x);
        return xs;
    }

    void heroAt(float x) { hero->transform().setPosition({x, 0.0f, 0.0f}); }
    // The 0.5 rounds to the nearest step, because the cast alone would cut off a quotient that
    // falls just short of a whole number. 0.6 s gives 30 steps and 1.0 s gives 50.
    void seconds(double s) { fixedSteps(static_cast<int>(s / 0.02 + 0.5)); }

    engine::GameObject* hero = nullptr;
    engine::GameObject* root = nullptr;
    MapBgController* map = nullptr;
};

TEST_F(ScrollBGTest, CopiesLeapfrogOncePerGameSecondAndOnlyForward) {
    ScrollBG* scroll = buildLayer(20.0f, 0.0f);
    heroAt(0.0f);
    frames(1);
    EXPECT_EQ(scroll->m_Range, 20.0f);
    ASSERT_EQ(map->listScrollBG.size(), 1u);
    EXPECT_EQ(places(*scroll), (std::vector<float>{0.0f, 20.0f, 40.0f}));
    EXPECT_EQ(scroll->m_ListInstance[1]->name(), "piece_1");
    EXPECT_EQ(scroll->m_ListInstance[2]->name(), "piece_2");
    EXPECT_EQ(scroll->m_LastInstance, scroll->m_ListInstance[2]);
    ASSERT_NE(scroll->m_ListInstance[2]->getComponent<engine::SpriteRenderer>(), nullptr);
    // The half second shifts all later readings, so each full second below contains one check with
    // a margin on both sides.
    seconds(0.5);  // between two checks

    struct Step {
        float heroX;
        std::vector<float> places;
        int loops;
    };
    // The expected places fit x = index * range + loops * 3 * range. At hero x 20, copy 0 is a
    // full range behind and goes to 0 + 1 * 60 = 60. The loop count rises when copy 0 leaps, not
    // when copies 1 and 2 follow, so it reaches 2 when copy 0 goes to 120.
    const Step steps[] = {
        {20.0f, {60.0f, 20.0f, 40.0f}, 1},
        {40.0f, {60.0f, 80.0f, 40.0f}, 1},
        {60.0f, {60.0f, 80.0f, 100.0f}, 1},
        {80.0f, {120.0f, 80.0f, 100.0f}, 2},
    };
    for (const Step& step : steps) {
        heroAt(step.heroX);
        seconds(1.0);
        EXPECT_EQ(places(*scroll), step.places) << step.heroX;
        EXPECT_EQ(scroll->m_LoopIndex, step.loops) << step.heroX;
    }

    heroAt(-50.0f);  // walking left brings none back
    seconds(3.0);
    EXPECT_EQ(places(*scroll), (std::vector<float>{120.0f, 80.0f, 100.0f}));

    // The reset goes through the map root, so it also shows that the layer entered itself in the
    // root's list.
    map->ResetMapBg();
    EXPECT_EQ(places(*scroll), (std::vector<float>{0.0f, 20.0f, 40.0f}));
    EXPECT_EQ(scroll->m_LoopIndex, 0);
}

TEST_F(ScrollBGTest, AJumpBeyondTheRangeClosesOneGapPerSecondAndNothingMovesAtTimeScaleZero) {
    ScrollBG* scroll = buildLayer(20.0f, 0.0f);
    heroAt(0.0f);
    frames(1);
    seconds(0.5);
    heroAt(100.0f);
    engine::Time::setTimeScale(0.0f);
    // The hero is already far past the first copy, yet 120 frames change nothing, because the
    // check waits in game time and not in frames.
    frames(120);
    EXPECT_EQ(places(*scroll), (std::vector<float>{0.0f, 20.0f, 40.0f}));
    engine::Time::setTimeScale(1.0f);
    // One copy a second, each the first in list order that the hero is a range past.
    const std::vector<std::vector<float>> expected = {{60.0f, 20.0f, 40.0f},
                                                      {120.0f, 20.0f, 40.0f},
                                                      {120.0f, 140.0f, 40.0f},
                                                      {120.0f, 140.0f, 160.0f},
                                                      {120.0f, 140.0f, 160.0f}};
    // With the hero at 100, copy 0 leaps twice, to 60 and then 120, because 60 is still more than
    // a range behind. The loop count is then 2, so copy 1 goes from 20 straight to 20 + 2 * 60 =
    // 140 without stopping at 80. In the last round the nearest copy is at 120, ahead of the hero,
    // and nothing moves.
    for (const auto& want : expected) {
        seconds(0.6);  // the check falls due half a second after the pause
        EXPECT_EQ(places(*scroll), want);
        seconds(0.4);
    }
}

TEST_F(ScrollBGTest, DepthScalesTheFirstCopyAndTheLoopUsesTheScaledWidth) {
    // The expected scales fit 1 + depth / 10: depth -5 gives 0.5 and a range of 10, and depth 10
    // below gives 2 and a range of 40.
    ScrollBG* near = buildLayer(20.0f, -5.0f);
    heroAt(0.0f);
    frames(1);
    EXPECT_EQ(near->m_ListInstance[0]->transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(near->m_Range, 10.0f);
    EXPECT_EQ(near->m_FirstPos.z, -5.0f);
    EXPECT_EQ(places(*near), (std::vector<float>{0.0f, 10.0f, 20.0f}));
    EXPECT_EQ(near->m_ListInstance[1]->transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
    heroAt(10.0f);
    // Copy 0 leaps three scaled ranges, from 0 to 30. A further check would move nothing, since
    // copy 1 at 10 is level with the hero.
    seconds(1.5);
    EXPECT_EQ(places(*near), (std::vector<float>{30.0f, 10.0f, 20.0f}));

    // This call replaces `hero`, `root` and `map` in the fixture; the first layer stays in the
    // world with its own hero.
    ScrollBG* far = buildLayer(20.0f, 10.0f);
    frames(1);
    EXPECT_EQ(far->m_Range, 40.0f);
    EXPECT_EQ(places(*far), (std::vector<float>{0.0f, 40.0f, 80.0f}));
}

TEST_F(ScrollBGTest, ALayerWithoutAFirstCopyStaysInertAndAFailingLayerStopsTheReset) {
    ScrollBG* inert = buildLayer(20.0f, 0.0f, false);
    // The count is taken before the layer's first frame, so an unchanged count afterwards means
    // that the layer scheduled no check.
    const size_t pending = engine.scheduler().pendingDelayedCalls();
    frames(1);
    EXPECT_TRUE(inert->m_ListInstance.empty());
    EXPECT_EQ(inert->gameObject().transform().childCount(), 0);
    EXPECT_EQ(engine.scheduler().pendingDelayedCalls(), pending);
    EXPECT_NO_THROW(map->ResetMapBg());

    ScrollBG* broken = buildLayer(20.0f, 0.0f);
    heroAt(0.0f);
    frames(1);
    // The list still holds its entry for the destroyed copy. Using that entry is what raises
    // AbsentObjectError in the reset.
    engine::destroy(broken->m_ListInstance[0].get());
    frames(1);
    EXPECT_THROW(map->ResetMapBg(), engine::AbsentObjectError);
    heroAt(40.0f);
    seconds(2.0);  // the failing check is logged and ends
    // The hero stands two ranges past the start, so a working layer would have counted a loop by
    // now.
    EXPECT_EQ(broken->m_LoopIndex, 0);
}

TEST_F(ScrollBGTest, TheTextureScrollsInGameTimeAndStandsStillAtTimeScaleZero) {
    engine::QuadRenderer* quad = nullptr;
    ScrollingBG* scrolling = nullptr;
    {
        engine::World::ConstructionScope scope(engine.world());
        engine::GameObject* water = engine::GameObject::create("Water");
        quad = water->addComponent<engine::QuadRenderer>("Map/water");
        scrolling = water->addComponent<ScrollingBG>();
        scrolling->m_VelocityX = 0.1f;
        scrolling->m_Order = -40;
        scrolling->m_MeshRender = quad;
    }
    frames(1);
    EXPECT_EQ(quad->sortingOrder(), -40);
    const auto offset = [&] {
        return quad->material().properties().textureOffset(engine::material_property::kMainTexture);
    };
    const float start = offset().x;
    // 50 steps of 0.02 s make one game second, and at a velocity of 0.1 the offset grows by 0.1.
    // It is measured from `start` because the first frame may already have scrolled.
    fixedSteps(50);
    EXPECT_NEAR(offset().x - start, 0.1f, 1e-5f);
    EXPECT_EQ(offset().y, 0.0f);
    EXPECT_EQ(scrolling->m_Offset, (engine::Vec2{0.1f, 0.0f}));
    engine::Time::setTimeScale(0.0f);
    const float paused = offset().x;
    frames(60);
    EXPECT_EQ(offset().x, paused);
}

TEST_F(ScrollBGTest, CopiesOfAScrollingQuadDriftWithIt) {
    ScrollBG* scroll = nullptr;
    {
        engine::World::ConstructionScope scope(engine.world());
        hero = engine::GameObject::create("Hero");
        engine::GameObject* layer = engine::GameObject::create("Sky");
        scroll = layer->addComponent<ScrollBG>();
        scroll->m_Hero = hero;
        engine::GameObject* piece = engine::GameObject::create("sky", &layer->transform());
        auto* quad = piece->addComponent<engine::QuadRenderer>("Map/sky");
        quad->setSize({30.0f, 6.0f});
        auto* scrolling = piece->addComponent<ScrollingBG>();
        scrolling->m_VelocityX = 0.05f;
        scrolling->m_MeshRender = quad;
        piece->addComponent<engine::BoxCollider2D>()->setSize({30.0f, 6.0f});
        scroll->m_Instance0 = piece;
    }
    frames(1);
    // One game second at velocity 0.05 gives an offset of about 0.05, so the bound of 0.04 below
    // shows real movement with some slack.
    fixedSteps(50);
    ASSERT_EQ(scroll->m_ListInstance.size(), 3u);
    const auto offsetOf = [](const engine::GameObject& copy) {
        return copy.getComponent<engine::QuadRenderer>()->material().properties().textureOffset(
            engine::material_property::kMainTexture);
    };
    const engine::Vec2 first = offsetOf(*scroll->m_ListInstance[0]);
    EXPECT_GT(first.x, 0.04f);
    // At this velocity one 0.02 s step is worth 0.05 * 0.02 = 0.001, which is the tolerance.
    for (const auto& copy : scroll->m_ListInstance)  // at most a frame apart
        EXPECT_NEAR(offsetOf(*copy).x, first.x, 1e-3f);
}

}  // namespace
