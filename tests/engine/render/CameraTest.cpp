// The orthographic camera: world and screen points at two screen sizes, the main camera, bad sizes.
#include <gtest/gtest.h>

#include <limits>

#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Checks how an orthographic camera maps between world units and pixels, which camera counts as
// the main one, and which sizes it refuses. Each test gets a fresh engine, and make() adds a named
// object with a camera to that engine's world. The static lookups take no engine, yet must find
// the cameras made there.
class CameraTest : public ::testing::Test {
protected:
    Engine engine;
    Camera* make(const std::string& name, Vec3 position = {}) {
        GameObject* object = GameObject::create(name);
        object->transform().setPosition(position);
        return object->addComponent<Camera>();
    }
};

TEST_F(CameraTest, MapsWorldToScreenAndBackAtTwoSizes) {
    Camera* camera = make("Camera", {2.0f, 3.0f, -10.0f});
    // The size is half the visible height: 4 shows 8 units, so 1280 px gives 160 px per unit and
    // 1080 px gives 135.
    camera->setOrthographicSize(4.0f);
    // The third screen value is depth in front of the camera: world z 1 minus camera z -10 is 11.
    struct Case {
        ScreenInfo screen;
        Vec3 world;
        Vec3 screenPoint;
    } cases[] = {
        {{720, 1280}, {2.0f, 3.0f, 0.0f}, {360.0f, 640.0f, 10.0f}},  // 160 px per unit
        {{720, 1280}, {3.0f, 5.0f, 0.0f}, {520.0f, 320.0f, 10.0f}},  // up is towards the top
        {{720, 1280}, {-0.25f, 7.0f, 0.0f}, {0.0f, 0.0f, 10.0f}},    // the top-left corner
        {{1920, 1080}, {3.0f, 5.0f, 1.0f}, {960.0f + 135.0f, 540.0f - 270.0f, 11.0f}},  // 135 px per unit
    };
    for (const Case& c : cases) {
        const Vec3 screenPoint = camera->worldToScreenPoint(c.world, c.screen);
        EXPECT_FLOAT_EQ(screenPoint.x, c.screenPoint.x);
        EXPECT_FLOAT_EQ(screenPoint.y, c.screenPoint.y);
        EXPECT_FLOAT_EQ(screenPoint.z, c.screenPoint.z);
        // A screen point has no depth of its own, so the wanted world z is passed in and must come
        // back unchanged.
        const Vec3 back = camera->screenToWorldPoint(screenPoint.xy(), c.screen, c.world.z);
        EXPECT_NEAR(back.x, c.world.x, 1e-5f);
        EXPECT_NEAR(back.y, c.world.y, 1e-5f);
        EXPECT_EQ(back.z, c.world.z);
    }
    // Only height counts: 400 px over 8 units is 50.
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit({100, 400}), 50.0f);
}

TEST_F(CameraTest, MainPrefersTheTaggedActiveEnabledCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* inactive = make("Inactive");
    inactive->gameObject().setActive(false);
    Camera* disabled = make("Disabled");
    disabled->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // An untagged camera serves as the fallback, both before a tagged one exists and after it is
    // disabled.
    Camera* first = make("First");
    EXPECT_EQ(Camera::main(), first);
    Camera* tagged = make("Tagged");
    tagged->gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    EXPECT_EQ(Camera::main(engine.world()), tagged);
    tagged->setEnabled(false);
    EXPECT_EQ(Camera::main(), first);
}

TEST_F(CameraTest, RefusesSizesThatCannotMap) {
    Camera* camera = make("Camera");
    log::Capture capture;
    for (const float bad :
         {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        camera->setOrthographicSize(bad);
        // A refused size leaves the default of 5 in place.
        EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
    }
    EXPECT_TRUE(capture.contains("orthographic size"));
}

TEST_F(CameraTest, AspectFollowsTheScreen) {
    Screen::setSize(1080, 2400);
    EXPECT_FLOAT_EQ(Camera::aspect(), 0.45f);
    Screen::setSize(2048, 1536);
    EXPECT_FLOAT_EQ(Camera::aspect(), 2048.0f / 1536.0f);
    Screen::setSize(100, 0);
    EXPECT_FLOAT_EQ(Camera::aspect(), 1.0f) << "no height yet";
    // The screen size is static state, so it is put back for later tests.
    Screen::reset();
}

}  // namespace
}  // namespace engine
