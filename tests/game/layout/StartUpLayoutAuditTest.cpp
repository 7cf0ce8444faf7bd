// Covers the layout of the start-up screens a new player passes before the home screen: the splash with its
// loading bar as it first shows, and the story intro over it, laid out headless at 720x1280 from a fresh data
// folder offline and audited against the baseline of findings still to mend.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneManager.h"
#include "game/layout/LayoutBaseline.h"
#include "game/resources/LocalizationTable.h"
#include "game/scene/SceneConfig.h"
#include "game/startup/SceneFlowFixture.h"
#include "game/startup/SceneSplash.h"
#include "game/tutorial/PopupStoryIntro.h"

namespace {

using layoutbaseline::ScreenFinding;
using sceneflow::findLive;

constexpr const char* kStartUp = "start";

class StartUpLayoutAuditTest : public sceneflow::SceneFlowTest {
protected:
    StartUpLayoutAuditTest()
        : SceneFlowTest({.screenWidth = layoutbaseline::kAuditWidth,
                         .screenHeight = layoutbaseline::kAuditHeight,
                         .seed = 20261230}) {}

    // The screen as it shows now: a picture of it beside the test's temp files, and its findings.
    void moment(const std::string& name) {
        const std::string screen = std::string(kStartUp) + "/" + name;
        std::string file = screen;
        std::ranges::replace(file, '/', '-');
        std::string error;
        EXPECT_TRUE(engine::writeScreenshot(
            *engineLoop, std::filesystem::path(::testing::TempDir()) / ("layout-" + file + ".png"),
            layoutbaseline::kAuditWidth, layoutbaseline::kAuditHeight, error))
            << error;
        std::vector<const engine::GameObject*> roots;
        for (engine::GameObject* root : engineLoop->world().roots())
            if (root != nullptr && root->activeInHierarchy()) roots.push_back(root);
        std::optional<engine::RgbImage> backdrop;
        for (ScreenFinding& f : layoutbaseline::audit(engineLoop->world(), screen, roots, backdrop))
            findings.push_back(std::move(f));
    }

    std::vector<ScreenFinding> findings;
};

TEST_F(StartUpLayoutAuditTest, TheSplashAndTheStoryIntroHaveNoFindingBeyondTheBaseline) {
    LocalizationTable::getInstance().EnsureLoaded();
    engineLoop->scenes().loadSceneAsync(SceneConfig::SCENE_SPLASH);
    ASSERT_TRUE(runUntil([] { return findLive<SceneSplash>() != nullptr; }, 2));
    run(0.2);
    moment("splash");
    ASSERT_TRUE(runUntil([] { return findLive<PopupStoryIntro>() != nullptr; }, 5));
    run(1.0);
    moment("story-intro");
    layoutbaseline::compare(findings, kStartUp);
}

}  // namespace
