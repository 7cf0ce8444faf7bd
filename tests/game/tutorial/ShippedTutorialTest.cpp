// Covers the shipped tutorials of the home screen: every step's target names an object of the headless
// home, and the upgrade tutorial shows its first step on the attack row's button with its text clear of it
// (screenshot tutorial-main-upgrade.png in the test temp folder) instead of closing for a missing target.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/TutorialFixture.h"

namespace {

using ShippedTutorialTest = tutorialtest::TutorialFixture;

std::string shippedTutorialTable(const char* table) {
    std::ifstream file(std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" / "db" /
                       (std::string(table) + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(ShippedTutorialTest, HomeStepsPointAtObjectsOfTheHomeScreen) {
    const nlohmann::json steps =
        nlohmann::json::parse(shippedTutorialTable("DBTutorialAction"), nullptr, false);
    ASSERT_TRUE(steps.is_array());
    int checked = 0;
    for (const nlohmann::json& step : steps) {
        if (step.value("scene", "") != "SceneHome") continue;
        const std::string target = step.value("target_name", "");
        if (target.empty()) continue;
        EXPECT_NE(driver.find(target), nullptr) << "step " << step.value("id", 0) << " points at " << target;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ShippedTutorialTest, TheUpgradeTutorialShowsOnTheAttackButton) {
    tutorialtest::saveTutorials(shippedTutorialTable("DBTutorial"), shippedTutorialTable("DBTutorialAction"));
    ASSERT_TRUE(TutorialMgr::ShowTutorial("MainUpgrade"));
    run(0.5);
    EXPECT_TRUE(TutorialMgr::IsRunning()) << "a missing target would have closed it";
    ASSERT_NE(mask(), nullptr);
    ASSERT_TRUE(mask()->Action());
    EXPECT_EQ(mask()->Action()->target_name.value_or(""), "btnLevelUpATK");
    engine::GameObject* button = driver.find("btnLevelUpATK");
    engine::GameObject* text = driver.find("TextHolder");
    ASSERT_TRUE(button != nullptr && text != nullptr);
    const engine::ui::Rect buttonRect = engine::ui::rectOf(*button)->worldRect();
    EXPECT_GT(engine::ui::rectOf(*text)->worldRect().y, buttonRect.y + buttonRect.height)
        << "the text box stands clear above the button it speaks of";
    std::string error;
    EXPECT_TRUE(engine::writeScreenshot(
        engine, std::filesystem::path(::testing::TempDir()) / "tutorial-main-upgrade.png", 360, 640, error))
        << error;
}

}  // namespace
