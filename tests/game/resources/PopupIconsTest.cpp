// Covers the icons of the shop-token popup, the applied-perk banner and the hero upgrade result over the home
// scene: opened from their templates nothing is drawn as an empty white rectangle, and shown with their data
// each icon draws a picture of the package, with no resource missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpritePictures.h"
#include "engine/ui/Image.h"
#include "game/battle/skills/UIApplyPerkInGame.h"
#include "game/database/DBHelper.h"
#include "game/hero/HeroModel.h"
#include "game/hero/PerkModel.h"
#include "game/home/HomePopupFixture.h"
#include "game/screens/hero/ItemHero.h"
#include "game/screens/hero/PopupUpgradeHeroResult.h"
#include "game/screens/shop/PopupShopToken.h"

namespace {

// Builds frames of the home scene with a popup or banner over it and inspects the draw commands
// instead of the pixels. SetUp loads the home scene and counts its white sprites without a path;
// each later count must equal that number, so one extra means an icon that was never given a
// picture. The second test also follows each icon from its component to the picture store and on
// to the frame. Popups share one scene, so each has to be gone before the next is measured. These
// two sizes serve the frames, the screenshots and the on-screen test alike.
constexpr int kWidth = 360;
constexpr int kHeight = 640;

class PopupIconsTest : public hometest::HomePopupFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test compares against a
        // count taken without a home scene.
        ASSERT_NE(loadHome(), nullptr);
        // The home screen's own (covered by what is drawn over them) are counted apart.
        homeWhites = emptyWhiteRectangles();
    }

    // The white rectangles of images without a picture path in the frame.
    int32_t emptyWhiteRectangles() {
        engine::DrawList list;
        engine::FrameRenderer::main().buildFrame(engine.world(), {kWidth, kHeight}, list);
        int32_t count = 0;
        // Sprites hidden under others still have a command, so covering the home screen does not
        // lower the count. The colour limits leave out dark or faint covers: black fails on red,
        // and white at alpha 0.4 fails on alpha.
        for (const engine::DrawCommand& command : list.commands())
            if (command.op == engine::DrawOp::Sprite && list.string(command).empty() &&
                command.color.a > 0.5f && command.color.r > 0.9f && command.color.g > 0.9f &&
                command.color.b > 0.9f)
                ++count;
        return count;
    }

    int32_t homeWhites = 0;

    void keepScreenshot(const std::string& name) {
        const std::filesystem::path shot = folder / name;
        std::string error;
        ASSERT_TRUE(engine::writeScreenshot(engine, shot, kWidth, kHeight, error)) << error;
        // The folder named by the variable must already exist, because copy_file does not create
        // it and throws. Overwriting lets a later run replace the earlier picture.
        if (const char* keep = std::getenv("VEXBOLT_KEEP_SCREENSHOTS"))
            std::filesystem::copy_file(shot, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    // The icon has a picture of the package and the frame draws it whole on the screen.
    void expectPicture(const engine::ui::Image* icon) {
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->gameObject().activeInHierarchy() && icon->enabled()) << "the icon is shown";
        // Has to stop here: an empty path would match any sprite command without a path in the
        // loop below.
        ASSERT_FALSE(icon->sprite().empty()) << "no sprite set";
        EXPECT_NE(engine::spritePictures().find(icon->sprite()), nullptr)
            << "no picture for " << icon->sprite();
        engine::DrawList list;
        engine::FrameRenderer::main().buildFrame(engine.world(), {kWidth, kHeight}, list);
        bool onScreen = false;
        // One matching command wholly inside the frame is enough. An icon at x 300 with width 80
        // ends at 380, past 360, and does not count.
        for (const engine::DrawCommand& command : list.commands())
            if (command.op == engine::DrawOp::Sprite && list.string(command) == icon->sprite() &&
                command.color.a > 0.5f)
                onScreen = onScreen || (command.rect.x >= 0 && command.rect.y >= 0 &&
                                        command.rect.right() <= kWidth && command.rect.bottom() <= kHeight);
        EXPECT_TRUE(onScreen) << icon->sprite() << " is not drawn on the screen";
    }
};

TEST_F(PopupIconsTest, OpenedFromTheirTemplatesNothingIsAnEmptyWhiteRectangle) {
    for (const char* path : {UI::Shop::PopupShopToken::kTemplatePath, UIApplyPerkInGame::kTemplatePath,
                             PopupUpgradeHeroResult::kTemplatePath}) {
        SCOPED_TRACE(path);
        const engine::Handle<engine::GameObject> popup = open(path);
        ASSERT_TRUE(popup);
        EXPECT_EQ(emptyWhiteRectangles(), homeWhites);
        // The popup is destroyed and a frame stepped before the next template opens, so each count
        // sees the home scene plus one popup.
        if (engine::GameObject* left = popup.get()) engine::destroy(left);
        engine.step(kFrame);
    }
}

TEST_F(PopupIconsTest, ShownWithTheirDataEachIconIsAPictureOfThePackage) {
    // Spans all three blocks, so a resource missed while showing or hiding any of them reaches the
    // check at the end.
    engine::log::Capture capture;
    {
        UI::Shop::PopupShopToken* popup = UI::Shop::PopupShopToken::getInstance();
        ASSERT_NE(popup, nullptr);
        popup->Show("Images/Shop/shop_token", "shop_token");
        // Time passes before the icon is examined, since expectPicture needs it more than half
        // opaque and wholly on the screen.
        run(0.5);
        SCOPED_TRACE("shop token");
        expectPicture(popup->img.get());
        keepScreenshot("shop_token.png");
        EXPECT_EQ(emptyWhiteRectangles(), homeWhites);
        popup->Hide();
        run(0.5);
    }
    {
        UIApplyPerkInGame* banner = UIApplyPerkInGame::getInstance();
        ASSERT_NE(banner, nullptr);
        auto perk = std::make_shared<PerkModel>();
        perk->m_NameCode = "MagicBall";
        perk->m_Name = "Magic Ball";
        perk->m_Desc = "Throws a ball";
        banner->Show(perk, 2.0f);
        run(0.5);
        SCOPED_TRACE("applied perk");
        expectPicture(banner->m_ImgPerk.get());
        keepScreenshot("applied_perk.png");
        EXPECT_EQ(emptyWhiteRectangles(), homeWhites);
        // The banner gets no Hide call; 0.5 + 2.5 = 3.0 runs past the 2.0 given to Show before the
        // next popup is measured.
        run(2.5);
    }
    {
        PopupUpgradeHeroResult* popup = PopupUpgradeHeroResult::getInstance();
        ASSERT_NE(popup, nullptr);
        const std::shared_ptr<HeroModel> hero = DBHelper::GetHeroByNameCode("Knight");
        ASSERT_NE(hero, nullptr);
        // The same hero is passed for both arguments, so this covers the avatar picture and not a
        // difference between two heroes.
        popup->Show(hero, hero);
        run(0.5);
        SCOPED_TRACE("upgrade result");
        const ItemHero* item = popup->m_ItemHero.get();
        ASSERT_NE(item, nullptr);
        expectPicture(item->avatarHeroImg.get());
        keepScreenshot("upgrade_result.png");
        EXPECT_EQ(emptyWhiteRectangles(), homeWhites);
        popup->Hide();
        run(0.5);
    }
    for (const std::string& line : capture.lines())
        EXPECT_EQ(line.find("Resource not found"), std::string::npos) << line;
}

}  // namespace
