// Covers the defeat popup over a running fight as it is drawn: damage numbers, health bars and flying coins
// stay beneath it, and so does the fight's toast of the defeat, the next fight waits while it is open,
// a second defeat then adds nothing, and its texts stand out from what is drawn beneath them. A new player's
// first seen defeat (the rating prompt closed by its X or the back key before it, or open at a loss that
// then shows nothing, no prompt, the dungeon screen open, double speed) opens the popup once and holds the
// next fight, at the frame steps of a window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/PopupDefeated.h"
#include "game/battle/skills/TextDMGEffect.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/home/UIHeader.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/startup/PopupRate.h"
#include "game/ui/TextContrast.h"

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

// The screen rectangle of a widget, as the draw list holds it (origin top-left).
engine::RectF drawnRect(const engine::GameObject& object) {
    const auto corners = engine::ui::rectOf(object)->worldCorners();
    return {corners[0].x, static_cast<float>(kHeight) - corners[1].y, corners[2].x - corners[0].x,
            corners[1].y - corners[0].y};
}

bool overlaps(const engine::RectF& a, const engine::RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class PopupDefeatedSeenTest : public hometest::HomeSceneFixture {
protected:
    engine::DrawList frame() {
        engine::DrawList list;
        engine::FrameRenderer::main().buildFrame(engine.world(), {kWidth, kHeight}, list);
        return list;
    }
    void keepScreenshot(const char* name) {
        const std::filesystem::path shot = folder / name;
        std::string error;
        ASSERT_TRUE(engine::writeScreenshot(engine, shot, kWidth, kHeight, error)) << error;
        if (const char* keep = std::getenv("VEXBOLT_KEEP_SCREENSHOTS"))
            std::filesystem::copy_file(shot, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(PopupDefeatedSeenTest, TheFightBehindTheOpenPopupDrawsBeneathItAndWaitsForIt) {
    gameData->data->SetUnlockedFeature(GameFeature::Defeat);
    ASSERT_NE(loadHome(), nullptr);
    ASSERT_TRUE(killUntil([&] { return !controller->listAliveEnemy.empty(); }, 20));
    // One enemy falls (its coins fly), then the hero does.
    EnemyController* enemy = controller->listAliveEnemy.front().get();
    ASSERT_NE(enemy, nullptr);
    enemy->DoDie();
    controller->OnHeroDie();
    PopupDefeated* popup = PopupDefeated::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameObject().activeSelf());
    // A damage number right in the middle of the view, under the popup.
    const engine::Camera* camera = engine::Camera::main(engine.world());
    ASSERT_NE(camera, nullptr);
    const engine::Vec3 middle = camera->transform().position();
    ASSERT_NE(TextDMGEffect::Spawn({middle.x, middle.y, 0.0f}, -98765, false, false, false), nullptr);
    run(0.5);

    const engine::DrawList list = frame();
    const engine::GameObject* panel = popup->gameObject().findDescendant("Popup");
    ASSERT_NE(panel, nullptr);
    const engine::RectF panelRect = drawnRect(*panel);
    // The popup's own commands start with its dimmer, which covers the screen.
    size_t popupStart = list.commands().size();
    size_t index = 0;
    for (const engine::DrawCommand& command : list.commands()) {
        if (command.op == engine::DrawOp::Sprite && command.rect.w >= kWidth - 1 &&
            command.rect.h >= kHeight - 1 && command.color.a > 0.7f && command.color.r == 0.0f)
            popupStart = index;
        ++index;
    }
    ASSERT_LT(popupStart, list.commands().size()) << "the popup's dimmer";
    int32_t beneath = 0;
    index = 0;
    for (const engine::DrawCommand& command : list.commands()) {
        const std::string drawn(list.string(command));
        const bool number = command.op == engine::DrawOp::Text && drawn == "98765";
        const bool coin = command.op == engine::DrawOp::Sprite && drawn == "Images/UI/CountFX/Gold";
        const bool bar = command.op == engine::DrawOp::Sprite && command.color.g == 1.0f &&
                         command.color.r == 49.0f / 255.0f && command.rect.h < 20;
        if ((number || coin || bar) && overlaps(command.rect, panelRect)) {
            EXPECT_LT(index, popupStart) << drawn << " drawn over the popup";
            ++beneath;
        }
        ++index;
    }
    EXPECT_GT(beneath, 0) << "nothing of the fight under the popup's rectangle";

    // The toast of the defeat is the fight's: it is up, drawn under the popup.
    size_t toastAt = list.commands().size();
    index = 0;
    for (const engine::DrawCommand& command : list.commands()) {
        if (command.op == engine::DrawOp::Text && list.string(command) == "Your hero is defeated!!!")
            toastAt = index;
        ++index;
    }
    ASSERT_LT(toastAt, list.commands().size()) << "the defeat's toast is drawn";
    EXPECT_LT(toastAt, popupStart) << "the fight's toast draws over the popup";
    keepScreenshot("defeat_over_fight.png");

    // While it is open the fight stays where it ended, and a second defeat adds nothing.
    run(8.0);
    EXPECT_TRUE(controller->END_GAME);
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    const int32_t count = SceneHome::Instance()->GetPopupCount();
    popup->Show();
    controller->OnHeroDie();
    EXPECT_EQ(SceneHome::Instance()->GetPopupCount(), count);

    // Closed, the next fight starts.
    const engine::GameObject* button = popup->gameObject().findDescendant("BtnClose");
    ASSERT_NE(button, nullptr);
    button->getComponent<engine::ui::Button>()->onClick().invoke();
    run(5.0);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    EXPECT_FALSE(controller->END_GAME);
    EXPECT_EQ(SceneHome::Instance()->GetPopupCount(), count - 1);
}

// Each text of the popup and of the skill bar against what is drawn beneath its centre: the frame drawn
// without its texts, so pictures show their own colours.
TEST_F(PopupDefeatedSeenTest, EveryTextOfThePopupAndTheSkillBarStandsOutFromWhatIsBehindIt) {
    gameData->data->SetUnlockedFeature(GameFeature::Defeat);
    ASSERT_NE(loadHome(), nullptr);
    controller->DoBattleFail("die");
    run(0.5);
    const engine::DrawList list = frame();
    engine::DrawList beneath;
    for (const engine::DrawCommand& command : list.commands()) {
        switch (command.op) {
            case engine::DrawOp::FillRect:
                beneath.fillRect(command.rect, command.color);
                break;
            case engine::DrawOp::Sprite:
                beneath.sprite(command.rect, list.string(command), command.color,
                               list.spriteOptions(command));
                break;
            case engine::DrawOp::PushClip:
                beneath.pushClip(command.rect);
                break;
            case engine::DrawOp::PopClip:
                beneath.popClip();
                break;
            case engine::DrawOp::Line:
                beneath.line({command.rect.x, command.rect.y}, {command.rect.right(), command.rect.bottom()},
                             command.width, command.color);
                break;
            case engine::DrawOp::Text:
                break;
        }
    }
    std::string error;
    const std::unique_ptr<engine::SoftwareRenderer> renderer =
        engine::SoftwareRenderer::create(kWidth, kHeight, error);
    ASSERT_TRUE(renderer) << error;
    renderer->clear(engine::Color::black());
    renderer->draw(beneath);
    int32_t checked = 0;
    for (const engine::DrawCommand& text : list.commands()) {
        const std::string drawn(list.string(text));
        if (text.op != engine::DrawOp::Text) continue;
        if (drawn != "DEFEATED" && drawn != "Grow stronger and try again!" && drawn != "OK" &&
            drawn != "AUTO OFF" && drawn != "LOCKED")
            continue;
        const int x = static_cast<int>(text.rect.x + text.rect.w / 2);
        const int y = static_cast<int>(text.rect.y + text.rect.h / 2);
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
        EXPECT_GE(ContrastRatio(text.color, engine::Color::fromHex(renderer->pixelRgba8(x, y))), 4.5f)
            << drawn;
        ++checked;
    }
    EXPECT_GE(checked, 3);
}

// ---- the first defeat a new player sees ----

enum class RatingPrompt { ClosedByX, ClosedByBackKey, OpenAtTheLoss, None };

struct FirstDefeatCase {
    const char* name;
    RatingPrompt prompt;
    double frame;              // seconds per frame
    bool doubleSpeed = false;  // the header's double speed runs, so the next fight starts before 2 real s
    bool dungeonOpen = false;  // the dungeon screen is open at the loss
};

class DefeatFirstSeenTest : public hometest::HomeSceneFixture,
                            public testing::WithParamInterface<FirstDefeatCase> {
protected:
    void runFrames(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += GetParam().frame)
            engine.step(GetParam().frame);
    }
};

// The saved chapter 1-2-6 prompts for a rating as its fight starts; Defeat is still locked.
TEST_P(DefeatFirstSeenTest, TheFirstDefeatOpensThePopupAndHoldsTheNextFight) {
    const FirstDefeatCase& c = GetParam();
    saveCurrentChapter(1, 2, 6);
    if (c.prompt == RatingPrompt::None) GamePlayerPrefs::SetInt(PopupRate::kPrefClickRate, 1);
    ASSERT_NE(loadHome(), nullptr);
    ASSERT_FALSE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Defeat));
    SceneHome* home = SceneHome::Instance();
    engine::ui::UiDriver driver(engine, input, c.frame);
    const PopupRate* rate = PopupRate::Instance();
    const bool prompted = rate != nullptr && rate->IsShowing();
    ASSERT_EQ(prompted, c.prompt != RatingPrompt::None);
    if (c.prompt == RatingPrompt::ClosedByX) {
        ASSERT_TRUE(driver.click("BtnClose"));
    } else if (c.prompt == RatingPrompt::ClosedByBackKey) {
        driver.pressKey(engine::Key::Escape);
    }
    runFrames(1.0);
    const bool promptAtLoss = c.prompt == RatingPrompt::OpenAtTheLoss;
    ASSERT_EQ(prompted && rate->IsShowing(), promptAtLoss);
    ASSERT_EQ(home->GetPopupCount(), promptAtLoss ? 1 : 0);
    ASSERT_FALSE(InGameManager::IS_PAUSE);
    if (c.dungeonOpen) home->OnClickDungeon();
    if (c.doubleSpeed) {
        DBHelper::GetGameData()->data->SetUnlockedFeature(GameFeature::X2Speed);
        UIHeader* header = UIHeader::Instance();
        ASSERT_NE(header, nullptr);
        header->ClickSpeedX2();
        ASSERT_TRUE(header->isX2Speed);
    }

    int32_t lost = 6;  // the chapter of the first seen defeat
    if (promptAtLoss) {
        // A loss under the prompt shows nothing and leaves Defeat locked; the next one is the first seen.
        controller->OnHeroDie();
        runFrames(1.0);
        driver.pressKey(engine::Key::Escape);
        runFrames(3.0);
        ASSERT_FALSE(rate->IsShowing());
        ASSERT_FALSE(PopupDefeated::Instance() != nullptr &&
                     PopupDefeated::Instance()->gameObject().activeSelf());
        ASSERT_FALSE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Defeat));
        ASSERT_EQ(controller->m_Chapter, 5);
        ASSERT_FALSE(controller->END_GAME);
        lost = 5;
    }
    controller->OnHeroDie();
    runFrames(2.5);
    const PopupDefeated* popup = PopupDefeated::Instance();
    ASSERT_TRUE(popup != nullptr && popup->gameObject().activeSelf()) << "no defeat popup";
    EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Defeat));
    EXPECT_EQ(home->GetPopupCount(), 1);
    // At double speed the previous chapter has started when the popup opens; it holds from then on.
    const int32_t heldChapter = c.doubleSpeed ? lost - 1 : lost;
    EXPECT_EQ(controller->m_Chapter, heldChapter);
    runFrames(8.0);
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    if (!c.doubleSpeed) {
        EXPECT_TRUE(controller->END_GAME) << "a later fight ran behind the popup";
    }
    EXPECT_EQ(controller->m_Chapter, heldChapter) << "a later fight ran behind the popup";

    // Closed, the previous chapter's fight starts.
    ASSERT_TRUE(driver.click("BtnClose"));
    runFrames(5.0);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    EXPECT_FALSE(controller->END_GAME);
    EXPECT_EQ(controller->m_Chapter, lost - 1);
    EXPECT_EQ(home->GetPopupCount(), 0);
    EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Defeat));

    // The next loss opens the popup at once, as every later one does, and it is the only popup.
    if (c.dungeonOpen) home->OnChangeHomeTab(HomeSubScreen::None);
    controller->OnHeroDie();
    runFrames(0.1);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(home->GetPopupCount(), 1);
    runFrames(3.0);
    EXPECT_EQ(home->GetPopupCount(), 1) << "the first defeat's check opened a second popup";
    ASSERT_TRUE(driver.click("BtnClose"));
    runFrames(1.0);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(home->GetPopupCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , DefeatFirstSeenTest,
    testing::Values(FirstDefeatCase{"promptClosedByX", RatingPrompt::ClosedByX, 1.0 / 50.0},
                    FirstDefeatCase{"promptClosedByBackKey", RatingPrompt::ClosedByBackKey, 1.0 / 50.0},
                    FirstDefeatCase{"promptClosedByBackKeyAtSlowFrames", RatingPrompt::ClosedByBackKey, 0.07},
                    FirstDefeatCase{"promptOpenAtTheLoss", RatingPrompt::OpenAtTheLoss, 1.0 / 50.0},
                    FirstDefeatCase{"noPrompt", RatingPrompt::None, 1.0 / 50.0},
                    FirstDefeatCase{"noPromptAtDoubleSpeed", RatingPrompt::None, 1.0 / 50.0, true},
                    FirstDefeatCase{"dungeonScreenOpen", RatingPrompt::None, 1.0 / 50.0, false, true}),
    [](const testing::TestParamInfo<FirstDefeatCase>& param) { return std::string(param.param.name); });

}  // namespace
