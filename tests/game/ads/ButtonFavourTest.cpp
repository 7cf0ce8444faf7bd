// Covers the home favour button on its own: the three pictures it builds, each favour greying and restoring
// only its own picture, vip changing nothing, and a headless screenshot of a mixed state.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/AdPopupFixture.h"
#include "game/screens/ads/ButtonFavour.h"

namespace {

class ButtonFavourTest : public adtest::AdPopupTest {
protected:
    void SetUp() override {
        AdPopupTest::SetUp();
        engine::ui::Canvas* canvas = engine::ui::createCanvas("FavourCanvas");
        engine::GameObject* button =
            engine::ui::createElement("btnFavour", &canvas->gameObject(),
                                      engine::ui::ElementOptions::at({0.5f, 0.5f}, {}, {120.0f, 120.0f}));
        favour = ButtonFavour::Build(button);
        engine.runFrames(1);
    }

    // Whether the gold, attack and skill pictures are grey, in that order.
    std::vector<bool> greys() const {
        std::vector<bool> states;
        for (const auto* group : {&favour->goldIcon, &favour->attackIcon, &favour->skillIcon}) {
            bool grey = !group->empty();
            for (const auto& image : *group)
                grey = grey && image.get() != nullptr && image->grey();
            states.push_back(grey);
        }
        return states;
    }

    ButtonFavour* favour = nullptr;
};

TEST_F(ButtonFavourTest, EachFavourGreysAndRestoresOnlyItsOwnPicture) {
    ASSERT_NE(favour, nullptr);
    ASSERT_EQ(favour->goldIcon.size(), 1u);
    ASSERT_EQ(favour->attackIcon.size(), 1u);
    ASSERT_EQ(favour->skillIcon.size(), 1u);
    EXPECT_EQ(favour->goldIcon[0]->gameObject().name(), "favour_midas");
    EXPECT_EQ(favour->attackIcon[0]->gameObject().name(), "favour_kratos");
    EXPECT_EQ(favour->skillIcon[0]->gameObject().name(), "favour_hestia");
    EXPECT_EQ(greys(), (std::vector<bool>{false, false, false})) << "every buff starts in colour";

    struct Step {
        FavourType type;
        bool isGreyScale;
        std::vector<bool> gold_attack_skill;
    } steps[] = {
        {FavourType::midas, true, {true, false, false}},
        {FavourType::kratos, true, {true, true, false}},
        {FavourType::hestia, true, {true, true, true}},
        {FavourType::vip, false, {true, true, true}},  // vip has no picture
        {FavourType::kratos, false, {true, false, true}},
        {FavourType::midas, false, {false, false, true}},
        {FavourType::hestia, false, {false, false, false}},
        {FavourType::vip, true, {false, false, false}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(EnumToString(step.type) + (step.isGreyScale ? " greyed" : " restored"));
        favour->GreyScaleButtonFavour(step.type, step.isGreyScale);
        EXPECT_EQ(greys(), step.gold_attack_skill);
    }

    // Midas waiting to be claimed, kratos and hestia running.
    favour->GreyScaleButtonFavour(FavourType::midas, true);
    engine.runFrames(1);
    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "favour-button.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 640, 1280, error)) << error;
}

}  // namespace
