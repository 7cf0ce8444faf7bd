// Covers the clipboard: the stand-in keeps the last text copied, an installed form replaces it until it is
// taken back, and the window form hands texts to SDL's clipboard (on SDL's dummy video driver).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ResetRegistry.h"
#include "platform/clipboard/Clipboard.h"

namespace {

class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override { engine::resetProcessState(); }
    void TearDown() override { engine::resetProcessState(); }
};

TEST_F(ClipboardTest, TheStandInKeepsTheLastTextAndCountsTheCopies) {
    EXPECT_EQ(&platform::clipboard(), &platform::clipboardStandIn());
    EXPECT_EQ(platform::clipboard().text(), "");
    EXPECT_TRUE(platform::clipboard().setText("first"));
    EXPECT_TRUE(platform::clipboard().setText("Player ID: 42"));
    EXPECT_EQ(platform::clipboardStandIn().text(), "Player ID: 42");
    EXPECT_EQ(platform::clipboardStandIn().copies(), 2);
    engine::resetProcessState();
    EXPECT_EQ(platform::clipboardStandIn().text(), "");
    EXPECT_EQ(platform::clipboardStandIn().copies(), 0);
}

TEST_F(ClipboardTest, AnInstalledFormTakesTheTextsUntilItIsTakenBack) {
    auto other = std::make_shared<platform::ClipboardStandIn>();
    platform::installClipboard(other);
    platform::clipboard().setText("to the other");
    EXPECT_EQ(other->text(), "to the other");
    EXPECT_EQ(platform::clipboardStandIn().copies(), 0);
    platform::installClipboard(nullptr);
    platform::clipboard().setText("back");
    EXPECT_EQ(platform::clipboardStandIn().text(), "back");
    EXPECT_EQ(other->text(), "to the other");
}

// SDL's video subsystem on its dummy driver for the life of the scope; the driver choice is put back.
class ScopedDummyVideo {
public:
    ScopedDummyVideo() {
        if (const char* set = std::getenv("SDL_VIDEODRIVER")) previous_ = set;
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    ~ScopedDummyVideo() {
        if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (previous_) {
            ::setenv("SDL_VIDEODRIVER", previous_->c_str(), 1);
        } else {
            ::unsetenv("SDL_VIDEODRIVER");
        }
    }
    bool ok() const { return ok_; }

private:
    std::optional<std::string> previous_;
    bool ok_ = false;
};

TEST_F(ClipboardTest, TheWindowFormHandsTheTextToSdl) {
    ScopedDummyVideo video;
    if (!video.ok()) GTEST_SKIP() << "SDL has no dummy video driver here";
    platform::installClipboard(std::make_shared<platform::SdlClipboard>());
    EXPECT_TRUE(platform::clipboard().setText("1.0.0 (1)"));
    EXPECT_EQ(platform::clipboard().text(), "1.0.0 (1)");
    char* held = SDL_GetClipboardText();
    ASSERT_NE(held, nullptr);
    EXPECT_STREQ(held, "1.0.0 (1)");
    SDL_free(held);
    EXPECT_EQ(platform::clipboardStandIn().copies(), 0);
    platform::installClipboard(nullptr);
}

}  // namespace
