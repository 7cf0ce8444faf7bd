// Covers the random-sprite slideshow: every entry can be drawn, an empty entry keeps the sprite, an empty
// list changes nothing, it runs in real time while hidden, and it stops rescheduling once destroyed.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "engine/ui/UiFixture.h"
#include "game/ui/RandomImage.h"

namespace {

using namespace engine::ui;

// Runs the slideshow on simulated time and checks which sprite the image holds or how many delayed
// calls wait in the scheduler. slideshow() builds an image with the component on it, and run()
// turns seconds into whole frames. A frame of 1/64 s is exact in binary, so long runs add up
// without drift.
constexpr double kFrame = 1.0 / 64.0;

class RandomImageTest : public engine::ui::testing::UiTest {
protected:
    // A fixed seed makes the draws the same on each run.
    void SetUp() override { engine::random().reseed(20240611); }
    void TearDown() override { engine::Time::setTimeScale(1.0f); }
    RandomImage* slideshow(std::vector<std::string> sprites) {
        image = createImage("Banner", &canvas()->gameObject(), {}, "start");
        engine::GameObject& object = image->gameObject();
        // Inactive while the component is added, so that it cannot start before its image and list
        // are set.
        object.setActive(false);
        auto* show = object.addComponent<RandomImage>();
        show->m_Img = image;
        show->m_ListImages = std::move(sprites);
        object.setActive(true);
        return show;
    }
    // Adding 0.5 rounds to the nearest frame: 5 s is 320 frames.
    void run(double seconds) { engine.runFrames(static_cast<int64_t>(seconds / kFrame + 0.5), kFrame); }
    Image* image = nullptr;
};

TEST_F(RandomImageTest, EveryEntryComesUpAndTheSlideshowGoesOnWhileHiddenAndPaused) {
    slideshow({"a", "b", "c"});
    run(kFrame);  // its first frame draws the first sprite
    std::set<std::string> seen{image->sprite()};
    engine::Time::setTimeScale(0.0f);  // real time: pausing the game does not stop it
    image->gameObject().setActive(false);
    for (int i = 0; i < 40; ++i) {
        run(5.0);
        seen.insert(image->sprite());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(RandomImageTest, OneSpriteIsAlwaysShownAndAnEmptyEntryKeepsTheCurrentOne) {
    slideshow({"only"});
    run(kFrame);
    EXPECT_EQ(image->sprite(), "only");
    slideshow({""});
    run(12.0);
    EXPECT_EQ(image->sprite(), "start");
}

TEST_F(RandomImageTest, AnEmptyListNeverChangesTheImageNorSchedules) {
    const size_t before = engine.scheduler().pendingDelayedCalls();
    slideshow({});
    run(kFrame);
    EXPECT_EQ(engine.scheduler().pendingDelayedCalls(), before);
    run(11.0);
    EXPECT_EQ(image->sprite(), "start");
}

TEST_F(RandomImageTest, DestroyedItStopsRescheduling) {
    image = createImage("Banner", &canvas()->gameObject(), {}, "start");
    // Kept apart from the image, which must outlive the slideshow to be checked.
    engine::GameObject* holder = engine::GameObject::create("Slideshow");
    holder->setActive(false);
    auto* show = holder->addComponent<RandomImage>();
    show->m_Img = image;
    show->m_ListImages = {"a", "b"};
    show->m_Duration = 1.0f;
    holder->setActive(true);
    run(3.5);
    const size_t pendingAlive = engine.scheduler().pendingDelayedCalls();
    EXPECT_GE(pendingAlive, 1u);
    engine::destroy(holder);
    // Set after the destroy, so a later draw would show up by replacing it.
    image->setSprite("kept");
    run(10.0);
    EXPECT_EQ(image->sprite(), "kept");
    // The call that was waiting is used up and no new one takes its place.
    EXPECT_EQ(engine.scheduler().pendingDelayedCalls(), pendingAlive - 1);
}

}  // namespace
