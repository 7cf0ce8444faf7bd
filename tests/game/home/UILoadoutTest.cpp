// Covers the loadout hero panel of the home scene: it shows the current hero, a tap on its change-hero
// button opens the hero change popup, an enhance there redraws it, and it sits clear of the home
// screen's other widgets (with a screenshot).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "game/database/DBService.h"
#include "game/hero/screens/PopupChangeHero.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/home/UILoadout.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GamePlayerPrefs.h"

namespace {

class UILoadoutTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        DBHelper::SaveHeroConfigs(
            {herotest::heroConfig(1, "Knight", {{5, "ATK", 0.1f}, {10, "HP", 0.1f}, {20, "CritDmg", 0.2f}}, 2,
                                  std::string("knight_slash")),
             herotest::heroConfig(2, "Archer")});
        RecordList<DBHeroUpgrade> levels;
        for (int32_t level = 2; level <= 130; ++level) {
            auto row = std::make_shared<DBHeroUpgrade>();
            row->id = level;
            row->level = level;
            row->exp = 100;
            levels.push_back(row);
        }
        DBHelper::SaveConfigs(levels);
        auto knight = herotest::playerHero("uid-Knight", "Knight", 4);
        knight->exp = 90;
        const RecordList<DBPlayerHero> rows{knight, herotest::playerHero("uid-Archer", "Archer", 3)};
        DBService::getInstance().ReplaceItems(rows);
        DBHelper::memoryCache.ReplaceItems(rows);
        DBHelper::ClearHeroCaches();
        GamePlayerPrefs::SaveCurHeroID("uid-Knight");
        ASSERT_NE(loadHome(), nullptr);
        GameFeaturesUtils::SetUnlockFeature(GameFeature::HeroLevelup);
        run(0.1);
    }

    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
    static engine::ui::Rect screenRect(const engine::GameObject* object) {
        const auto* rect = object != nullptr ? object->getComponent<engine::ui::RectTransform>() : nullptr;
        return rect != nullptr ? rect->screenRect() : engine::ui::Rect{};
    }

    engine::ui::UiDriver driver{engine, input, kFrame};
};

TEST_F(UILoadoutTest, ThePanelShowsTheCurrentHeroAndItsButtonOpensTheHeroChangePopup) {
    SceneHome* home = SceneHome::Instance();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->panelLoadout.get(), nullptr);
    home->OnClickLoadOut();
    engine.step(kFrame);
    UILoadoutHero* panel = UILoadout::HeroPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel->txtHeroName), "Knight name");
    EXPECT_EQ(text(panel->txtHeroLevel), "Lv 4");
    size_t active = 0;
    for (const auto& item : panel->listOwnedEffect)
        active += item && item->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 4u);

    EXPECT_TRUE(driver.click("BtnChangeHero"));
    run(0.2);
    PopupChangeHero* popup = PopupChangeHero::getInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(home->GetPopupCount(), 1);
    ASSERT_NE(popup->m_CurSelectedHero, nullptr);
    EXPECT_EQ(popup->m_CurSelectedHero->m_NameCode, "Knight");

    // One material lifts the hero from 90 to 120 EXP, one level up: the panel shows the new level.
    DBHelper::GetGameData()->data->hero_material = 1;
    popup->OnClickEnhance();
    EXPECT_EQ(text(panel->txtHeroLevel), "Lv 5");
}

TEST_F(UILoadoutTest, ThePanelSitsClearOfTheHeader) {
    SceneHome::Instance()->OnClickLoadOut();
    engine.step(kFrame);
    UILoadoutHero* panel = UILoadout::HeroPanel();
    ASSERT_NE(panel, nullptr);
    const engine::ui::Rect mine = screenRect(&panel->gameObject());
    ASSERT_GT(mine.width, 0.0f);
    for (const char* name : {"m_LbLevel", "m_LbGold", "m_LbRuby", "btnX2", "btnSetting"}) {
        SCOPED_TRACE(name);
        const engine::ui::Rect other = screenRect(driver.find(name));
        const bool apart = mine.xMax() <= other.xMin() || other.xMax() <= mine.xMin() ||
                           mine.yMax() <= other.yMin() || other.yMax() <= mine.yMin();
        EXPECT_TRUE(apart) << mine.x << "," << mine.y << " " << mine.width << "x" << mine.height << " vs "
                           << other.x << "," << other.y << " " << other.width << "x" << other.height;
    }
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "home-loadout-hero.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
