// Covers the icon switcher: the plain icon with its loaded picture, and showing one animated icon by exact
// name (none when no name matches).
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "LivePart.h"
#include "engine/log/Log.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiFixture.h"
#include "game/ui/ImageAnim.h"
#include "support/TestFolders.h"

namespace {

using namespace engine::ui;

// Builds a price slot by hand, with one plain image and two named child elements as animated
// icons, and checks which of them are active after each call. The plain icon and the animated ones
// exclude each other: ShowAnim() hides the image and LoadImages() hides the animations. The asset
// folder and the log setting are global, so SetUp() changes them and TearDown() puts them back.
class ImageAnimTest : public engine::ui::testing::UiTest {
protected:
    void SetUp() override {
        // Saved before the override, because TearDown() restores from it and the new setting
        // reuses its dataDir.
        previous = engine::folders();
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", previous.dataDir});
        engine::log::setStderrEnabled(false);
        engine::GameObject* slot = createElement("Price", &canvas()->gameObject());
        icons = slot->addComponent<UI::Common::ImageAnim>();
        icons->img = createImage("Icon", slot, {}, "Images/UI/btn_gray");
        // The order fixes the positions in animsShown(): key first, ruby second.
        for (const char* name : {"anim_key", "anim_ruby"})
            icons->anims.emplace_back(createElement(name, slot));
    }
    void TearDown() override {
        engine::setFolders(previous);
        engine::log::setStderrEnabled(true);
    }
    // Reads each object's own active flag, in the order of the list.
    std::vector<bool> animsShown() const {
        std::vector<bool> shown;
        for (const auto& anim : icons->anims)
            shown.push_back(gameui::live(anim).activeSelf());
        return shown;
    }

    engine::Folders previous;
    UI::Common::ImageAnim* icons = nullptr;
};

TEST_F(ImageAnimTest, ShowsOneAnimatedIconByItsExactName) {
    icons->ShowAnim("anim_ruby");
    EXPECT_FALSE(gameui::live(icons->img).gameObject().activeSelf());
    EXPECT_EQ(animsShown(), (std::vector<bool>{false, true}));
    // The plain icon is not brought back either way; only the animated icons are checked here.
    icons->ShowAnim("Anim_Key");  // no exact match: everything hidden
    EXPECT_EQ(animsShown(), (std::vector<bool>{false, false}));
}

TEST_F(ImageAnimTest, LoadImagesShowsTheIconWithItsPicture) {
    // Starts with an animated icon showing, so the checks below prove that LoadImages() hides it.
    icons->ShowAnim("anim_key");
    icons->LoadImages("star_active", "Images/UI/star_active");
    EXPECT_TRUE(gameui::live(icons->img).gameObject().activeSelf());
    EXPECT_EQ(gameui::live(icons->img).sprite(), "Images/UI/star_active");
    EXPECT_EQ(animsShown(), (std::vector<bool>{false, false}));
    icons->LoadImages("any", "");  // no path: the picture stays
    EXPECT_EQ(gameui::live(icons->img).sprite(), "Images/UI/star_active");
}

}  // namespace
