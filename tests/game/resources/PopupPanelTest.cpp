// Covers the popups' panels over the home scene: every popup template whose body is a panel draws it as
// the nine-sliced panel picture (a picture with borders, not a plain rectangle or a placeholder), and a
// screenshot of each popup is written beside the test's temp files to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpritePictures.h"
#include "engine/ui/Image.h"
#include "game/home/HomePopupFixture.h"
#include "game/templates/PopupTemplates.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupMessage.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPanelWidth = 360;
constexpr int kPanelHeight = 640;

class PopupPanelTest : public hometest::HomePopupFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        ASSERT_NE(loadHome(), nullptr);
    }
};

TEST_F(PopupPanelTest, EveryPopupPanelIsTheSlicedPanelPicture) {
    const fs::path shots = fs::path(::testing::TempDir()) / "popup-panels";
    fs::create_directories(shots);
    int panels = 0;
    for (const PopupTemplates::Entry& entry : PopupTemplates::All()) {
        SCOPED_TRACE(entry.path);
        const engine::Handle<engine::GameObject> popup = open(entry.path);
        if (!popup) continue;  // an overlay the home scene holds under another name
        const std::string name = popup->name();
        if (const engine::GameObject* body = popup->findDescendant("Popup")) {
            const engine::ui::Image* image = body->getComponent<engine::ui::Image>();
            ASSERT_NE(image, nullptr) << "the panel is an image";
            ++panels;
            EXPECT_TRUE(image->sprite() == PopupBuilder::kPanelSprite ||
                        image->sprite() == PopupBuilder::kPlainPanelSprite)
                << image->sprite();
            EXPECT_EQ(image->type(), engine::ui::Image::Type::Sliced);
            const std::shared_ptr<const engine::Sprite> picture =
                engine::spritePictures().find(image->sprite());
            ASSERT_NE(picture, nullptr) << "no picture for " << image->sprite();
            EXPECT_FALSE(picture->border.empty()) << "the panel picture has borders";
            // The frame draws the picture, sliced, where the panel stands.
            engine::DrawList frame;
            engine::FrameRenderer::main().buildFrame(engine.world(), {kPanelWidth, kPanelHeight}, frame);
            bool drawn = false;
            for (const engine::DrawCommand& command : frame.commands())
                drawn = drawn ||
                        (command.op == engine::DrawOp::Sprite && frame.string(command) == image->sprite() &&
                         frame.spriteOptions(command).sliced);
            EXPECT_TRUE(drawn) << "the panel is not drawn as its picture";
        }
        std::string error;
        EXPECT_TRUE(
            engine::writeScreenshot(engine, shots / (name + ".png"), kPanelWidth, kPanelHeight, error))
            << error;
        if (engine::GameObject* left = popup.get()) engine::destroy(left);
        PopupMessage::ClearPending();
        engine.step(kFrame);
    }
    EXPECT_GT(panels, 20) << "the popups built on a panel";
}

}  // namespace
