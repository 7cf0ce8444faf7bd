// Covers the small battle widgets: the fight banner (its action after the "fight" animation and 0.25 s of
// real time, one instance), the star quest row's marks and its own copy of the quest, and the speech
// bubble's timed and untimed hides, and the bubble as it is drawn: its picture, its text inside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SpritePictures.h"
#include "engine/render/TextMetrics.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/skills/CharacterBubbleChat.h"
#include "game/battle/skills/ItemRewardModel.h"
#include "game/battle/skills/StarInGame.h"
#include "game/battle/skills/UIFight.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/OfferData.h"
#include "game/templates/BuiltInResources.h"
#include "support/TestFolders.h"

namespace {

class InGameWidgetsTest : public gamerules::GameRulesTest {
protected:
    static constexpr double kFrame = 0.02;

    // The base fixture comes first because the data path is built from its folder. Templates and
    // asset folders must be in place before a test asks for a widget.
    void SetUp() override {
        GameRulesTest::SetUp();
        BuiltInResources::Register(engine.resources());
        // The shipped figures ("fight" of the banner) come from the source tree's assets.
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
    }
    void TearDown() override {
        // The time scale is static, so a test that ends with the game paused would otherwise
        // freeze the tests after it.
        engine::Time::setTimeScale(1.0f);
        GameRulesTest::TearDown();
    }
    // Runs whole frames until the time is used up; 0.1 s is five. The small margin keeps rounding
    // in the summed 0.02 steps from adding one frame too many.
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            engine.step(kFrame);
    }

    // Declared before the input and UI systems because both are built on it. Members are destroyed
    // in reverse order, so the engine also outlives them.
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};
};

TEST_F(InGameWidgetsTest, TheFightBannerRunsItsActionAQuarterSecondAfterTheAnimation) {
    UIFight* banner = UIFight::getInstance();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->gameObject().name(), "UIFight");
    int finished = 0;
    banner->Show([&] { ++finished; });
    EXPECT_TRUE(banner->gameObject().activeSelf());
    ASSERT_TRUE(banner->m_Anim);
    EXPECT_EQ(banner->m_Anim->state().getCurrent(0).animationName(), "fight");
    // "fight" lasts 1 s; the action follows 0.25 s later.
    run(1.2);
    // At 1.2 s the animation is over but the action is not due until 1.25 s, so the banner must
    // still be up.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(banner->gameObject().activeSelf());
    // Brings the total to 1.3 s, a little past the due time.
    run(0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(banner->gameObject().activeSelf());

    // Shown again, the animation restarts and the action runs once more.
    banner->Show([&] { finished += 10; });
    run(1.3);
    // 1 from the first action and 10 from the second. A first action run again would give 12, and
    // a second one run twice would give 21.
    EXPECT_EQ(finished, 11);
}

TEST_F(InGameWidgetsTest, TheFightBannerWaitsInRealTimeAfterItsAnimation) {
    UIFight* banner = UIFight::getInstance();
    ASSERT_NE(banner, nullptr);
    int finished = 0;
    banner->Show([&] { ++finished; });
    // Just past the 1 s animation, so the pause below falls inside the wait and not inside the
    // animation.
    run(1.02);
    engine::Time::setTimeScale(0.0f);
    // At time scale 0 these frames add no game time, but their 0.3 real seconds are more than the
    // 0.25 s wait.
    run(0.3);
    EXPECT_EQ(finished, 1) << "the 0.25 s wait ignores the paused game";
}

TEST_F(InGameWidgetsTest, ASecondFightBannerDestroysItself) {
    UIFight* banner = UIFight::getInstance();
    ASSERT_NE(banner, nullptr);
    // An empty action is accepted. Showing the first banner and running a frame settles it as the
    // instance before the copy appears.
    banner->Show(nullptr);
    engine.step(kFrame);
    engine::GameObject* copy = engine.resources().instantiate(UIFight::kTemplatePath);
    ASSERT_NE(copy, nullptr);
    // The raw pointer is of no use once the copy destroys itself; the handle can still be asked.
    const engine::Handle<engine::GameObject> handle(copy);
    copy->setActive(true);
    engine.step(kFrame);
    EXPECT_FALSE(handle) << "the copy is gone";
    // The copy's end must not clear or replace the registered instance.
    EXPECT_EQ(UIFight::getInstance(), banner);
}

TEST_F(InGameWidgetsTest, StarMarksFollowTheQuestState) {
    StarInGame* row = StarInGame::Create(&engine::ui::createCanvas("Battle")->gameObject());
    engine.step(kFrame);
    EXPECT_EQ(row->m_State, StarInGame::QuestState::Able);
    EXPECT_FALSE(row->m_ToggleStar->isOn());

    using State = StarInGame::QuestState;
    struct Case {
        State state;
        bool toggle, check, cross;
    };
    // Each step starts from the one before: Finish and Fail leave the other mark as it was.
    const Case steps[] = {
        {State::Fail, false, false, true},
        {State::Finish, true, true, true},
        {State::Able, false, false, false},
        {State::Finish, true, true, false},
    };
    // The row is shared by all steps, so their order is part of the expected values: Finish after
    // Fail still shows the cross, while Finish after Able does not.
    for (const Case& step : steps) {
        row->SetQuestState(step.state);
        // Adds the number of the state to each failure message, as the checks themselves do not
        // tell which step they belong to.
        SCOPED_TRACE(static_cast<int>(step.state));
        EXPECT_EQ(row->m_State, step.state);
        EXPECT_EQ(row->m_ToggleStar->isOn(), step.toggle);
        EXPECT_EQ(row->m_StarCheck->activeSelf(), step.check);
        EXPECT_EQ(row->m_StarUnCheck->activeSelf(), step.cross);
    }
}

TEST_F(InGameWidgetsTest, AStarRowShowsItsOwnCopyOfTheQuest) {
    StarInGame* row = StarInGame::Create(&engine::ui::createCanvas("Battle")->gameObject());
    ItemRewardModel quest;
    quest.m_RewardId = 3;
    quest.m_RequirementType = "hp";
    quest.m_RequirementValue = 50;
    quest.m_RequirementDesc = "Finish with half your health";
    quest.reward_normal = std::make_shared<OfferData>();
    // The row takes a shallow copy: text and numbers become its own, while the reward pointer
    // still leads to the same OfferData.
    row->SetQuestData(quest);
    EXPECT_EQ(row->m_LbQuest->text(), "Finish with half your health");

    quest.m_RequirementDesc = "changed later";
    ASSERT_NE(row->m_QuestData, nullptr);
    EXPECT_EQ(row->m_QuestData->m_RequirementDesc, "Finish with half your health");
    EXPECT_EQ(row->m_QuestData->m_RewardId, 3);
    EXPECT_FLOAT_EQ(row->m_QuestData->m_RequirementValue, 50.0f);
    EXPECT_EQ(row->m_QuestData->reward_normal, quest.reward_normal) << "the rewards are shared";
    // Fills the label again from the stored quest. Without this call the old text could remain
    // merely because nothing had redrawn it.
    row->UpdateUI();
    EXPECT_EQ(row->m_LbQuest->text(), "Finish with half your health");
}

TEST_F(InGameWidgetsTest, ABubbleHidesAfterItsTimeOrStaysUntilHidden) {
    engine::GameObject* hero = engine::GameObject::create("Hero");
    CharacterBubbleChat* chat = CharacterBubbleChat::Create(hero, 2.0f);
    EXPECT_FALSE(chat->IsShowing());

    // A time of 0 starts no hide at all, so the bubble is still up after 5 s and goes only through
    // Hide.
    chat->ShowChatBubble("Hello", 0.0f);
    EXPECT_TRUE(chat->IsShowing());
    EXPECT_EQ(chat->m_BubbleText->text(), "Hello");
    run(5.0);
    EXPECT_TRUE(chat->IsShowing()) << "a bubble of no time life stays";
    chat->Hide();
    EXPECT_FALSE(chat->IsShowing());

    chat->ShowChatBubble("One", 1.0f);
    run(0.6);
    // Shown 0.6 s into the first bubble's 1 s. A new text does not cancel the pending hide, so the
    // bubble goes at 1.0 s although this one asked for 2 s; the check below falls at 1.1 s.
    chat->ShowChatBubble("Two", 2.0f);
    EXPECT_EQ(chat->m_BubbleText->text(), "Two");
    run(0.5);
    EXPECT_FALSE(chat->IsShowing()) << "the first bubble's pending hide takes the second";
}

TEST_F(InGameWidgetsTest, ABubbleCountsGameTime) {
    CharacterBubbleChat* chat = CharacterBubbleChat::Create(engine::GameObject::create("Hero"), 2.0f);
    chat->ShowChatBubble("Wait", 0.5f);
    engine::Time::setTimeScale(0.0f);
    // Twice the bubble's time passes in real seconds, but none in game time. Unlike the fight
    // banner's wait, this one stops with the game.
    run(1.0);
    EXPECT_TRUE(chat->IsShowing()) << "no game time passed";
    engine::Time::setTimeScale(1.0f);
    // One frame more than the 0.5 s the bubble still has in full.
    run(0.52);
    EXPECT_FALSE(chat->IsShowing());
}

// 64 pixels per unit on a 640x1280 screen: the bubble (2.6 x 0.7 units) is 166 x 45 pixels.
TEST_F(InGameWidgetsTest, ABubbleIsDrawnAsItsPictureWithItsTextInsideIt) {
    engine::GameObject* camera = engine::GameObject::create("Main Camera");
    camera->setTag("MainCamera");
    // The size is half the view height: 20 units over 1280 pixels give 64 pixels per unit, so the
    // bubble is 2.6 x 64 = 166 pixels wide.
    camera->addComponent<engine::Camera>()->setOrthographicSize(10.0f);
    camera->transform().setPosition({0.0f, 0.0f, -10.0f});
    CharacterBubbleChat* chat = CharacterBubbleChat::Create(engine::GameObject::create("Enemy"), 2.0f);
    chat->ShowChatBubble("Go", 0.0f);
    engine.step(kFrame);
    engine::DrawList list;
    engine::FrameRenderer::main().buildFrame(engine.world(), {640, 1280}, list);
    const engine::DrawCommand* picture = nullptr;
    // The width limit of 100 pixels picks out the 166 pixel bubble from smaller sprites. If
    // several matched, the last one drawn would be kept.
    for (const engine::DrawCommand& command : list.commands())
        if (command.op == engine::DrawOp::Sprite && command.rect.w > 100.0f) picture = &command;
    ASSERT_NE(picture, nullptr) << "the bubble is not drawn";
    const std::string sprite(list.string(*picture));
    ASSERT_FALSE(sprite.empty()) << "a plain box, not a bubble picture";
    // A name alone is not enough: a sprite name without a registered picture would pass the check
    // above.
    EXPECT_NE(engine::spritePictures().find(sprite), nullptr) << "no picture for " << sprite;
    const engine::DrawCommand* text = list.findText("Go");
    ASSERT_NE(text, nullptr);
    // Measured at the font size of the draw command itself. With a bubble about 45 pixels high,
    // the ink must be taller than about 13.5 pixels and lower than 45.
    const engine::TextMetrics ink = engine::measureText("Go", list.textStyle(*text).fontSize);
    EXPECT_LT(ink.height, picture->rect.h) << "the text is taller than its bubble";
    EXPECT_GT(ink.height, picture->rect.h * 0.3f) << "the text is too small to read in its bubble";
    // Ink height alone would also pass for text drawn beside the bubble, so its rectangle must lie
    // between the picture's top and bottom too.
    EXPECT_GE(text->rect.y, picture->rect.y);
    EXPECT_LE(text->rect.bottom(), picture->rect.bottom());
}

}  // namespace
