// The window backend, where a display exists (skipped headless): it draws a world frame and presents it.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

TEST(SdlWindowTest, DrawsAndPresentsTheWorldFrame) {
    if (!Window::displayAvailable()) GTEST_SKIP() << "no display";
#if defined(__SANITIZE_ADDRESS__)
    // The X11 and D-Bus libraries SDL starts keep a few blocks for the life of the process. The drawing
    // code shared with the headless backend is leak-checked by the software renderer's tests.
    __lsan::ScopedDisabler systemLibraries;
#endif
    std::string error;
    WindowOptions options;
    options.width = 320;
    options.height = 480;
    auto window = Window::open(options, error);
    if (!window) GTEST_SKIP() << "the display cannot be used: " << error;
    Engine engine;
    GameObject::create("Main Camera")->addComponent<Camera>();
    GameObject::create("Hero")->addComponent<SpriteRenderer>("Heroes/FireMage");
    EXPECT_TRUE(window->pumpEvents());
    const ScreenInfo screen = window->renderer().screen();
    EXPECT_GT(screen.width, 0);
    EXPECT_GT(screen.height, 0);
    window->presentFrame(engine.world());
    window->presentFrame(engine.world());
}

}  // namespace
}  // namespace engine
