// Covers the Tyrant Dragon's entry popup and reward reveal in the home scene, headless over a real database
// file: the record, best-chest and key texts, the enter and watch-ad buttons (grey and dead once the day's
// ads are used, one ad at a time), the reveal's texts and its one widget per shard code popping in on real
// time, a show while shown, the close action, and a screenshot of the reveal.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "game/ads/AdStandIn.h"
#include "game/battle/session/InGameManager.h"
#include "game/database/records/DBDungeon.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/screens/modes/dungeons/PopupRewardTyrantDragon.h"
#include "game/screens/modes/dungeons/PopupTyrantDragon.h"
#include "game/ui/ItemReward.h"

namespace {

// Seeds one config row, writes the player's progress, then calls the popups' show and click
// methods directly and lets time pass with run(). Progress has to be written before Show, because
// the entry popup reads it while opening. What follows is checked in three places: the labels and
// buttons, the battle controller that the home scene shares, and the texts that reach the draw
// list. The reveal needs no saved progress, since its grant, score and close action are passed in
// with the call.
bool dragonPopupShown(const engine::Component* popup) {
    return popup != nullptr && popup->gameObject().activeSelf();
}

// Leaves out widgets that are marked for destruction but still found under the list. After a
// refill the count then covers the new grant alone: one widget, whatever remains of the two before
// it.
std::vector<ItemReward*> dragonRevealWidgets(PopupRewardTyrantDragon* reveal) {
    std::vector<ItemReward*> widgets;
    for (ItemReward* widget : reveal->listItems->getComponentsInChildren<ItemReward>(true))
        if (!widget->gameObject().isDestroyPending()) widgets.push_back(widget);
    return widgets;
}

// A label can hold the right text and still not be visible, so this builds a frame of the same 360
// by 640 size as the picture and returns what that frame draws. A failed screenshot marks the test
// as failed, but the texts are still collected.
std::vector<std::string> dragonDrawnTexts(engine::Engine& engine, const std::string& name) {
    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / (name + ".png");
    std::string error;
    EXPECT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
    engine::DrawList frame;
    engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, frame);
    std::vector<std::string> texts;
    // Text at half alpha or less counts as not drawn, so a label that is still faint is not
    // matched.
    for (const engine::DrawCommand& command : frame.commands())
        if (command.op == engine::DrawOp::Text && command.color.a > 0.5f)
            texts.emplace_back(frame.string(command));
    return texts;
}

// Builds a grant with one entry per shard code. dragonGrant(3, {{"skill_axe", 2}, {"skill_burn",
// 1}}) holds trait material 3 and two entries with counts 2 and 1.
std::shared_ptr<BaseRewardData> dragonGrant(int32_t traitMaterial,
                                            const std::vector<std::pair<std::string, int32_t>>& shards) {
    auto grant = std::make_shared<BaseRewardData>();
    grant->trait_material = traitMaterial;
    for (const auto& [code, count] : shards) {
        ShardEntry entry;
        entry.Item1 = "skill";
        entry.Item2 = count;
        entry.Item3 = static_cast<int32_t>(ItemRarity::Rare);
        grant->shards.set(code, entry);
    }
    return grant;
}

// The row's two daily keys and single ad are the limits behind the expected values: "2/2" and
// "1/2" for the keys, and a grey ad button once one ad is watched.
class TyrantDragonPopupsTest : public hometest::HomeLoadedFixture {
protected:
    void SetUp() override {
        HomeLoadedFixture::SetUp();
        adtest::startAds();
        auto row = std::make_shared<DBDungeon>();
        row->id = 1;
        row->name_code = "TyrantDragon";
        row->daily_key = 2;
        row->ads_key = 1;
        row->max_level = 30;
        row->time = 120;
        DBHelper::SaveConfigs(RecordList<DBDungeon>{row});
        popup = PopupTyrantDragon::getInstance();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests use
        // popup without checking it again.
        ASSERT_NE(popup, nullptr);
    }
    // Writes all four values each time: leaving out the score and chest sets them back to zero. A
    // popup that is already open keeps its old labels until the next Show.
    void setProgress(int32_t keys, int32_t adsWatched, double score = 0, int32_t bestChest = 0) {
        auto current = DBHelper::GetGameData();
        current->data->SetDungeonKey(GameMode::TyrantDragon, keys);
        current->data->SetDungeonAdsTime(GameMode::TyrantDragon, adsWatched);
        current->data->tyrant_dragon_highest_score = score;
        current->data->tyrant_dragon_best_chest_reward = bestChest;
        DBHelper::SaveGameData(current, false);
    }

    PopupTyrantDragon* popup = nullptr;
};

TEST_F(TyrantDragonPopupsTest, TheEntryShowsTheRecordTheBestChestAndTheKeys) {
    setProgress(2, 0, 1234567, 7);
    popup->Show();
    // 1,234,567 is shown in millions with two decimals as 1.23B, while 999 further down stays a
    // plain number.
    EXPECT_EQ(popup->txtHighestScore->text(), "Highest record: 1.23B");
    EXPECT_EQ(popup->txtBestChest->text(), "7");
    EXPECT_EQ(popup->txtKeys->text(), "2/2");
    EXPECT_TRUE(popup->btnEnter->gameObject().activeSelf());
    EXPECT_FALSE(popup->btnAds->gameObject().activeSelf());
    EXPECT_EQ(popup->imgBtnEnter->sprite(), "Images/UI/btn_green");
    run(0.5);
    const std::vector<std::string> drawn = dragonDrawnTexts(engine, "tyrant-dragon-entry");
    for (const std::string text : {"Highest record: 1.23B", "7", "2/2", "Enter"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), text), drawn.end()) << text;

    // Records are read again at every show.
    popup->Hide();
    // Lets the hide finish, so that the next Show opens a closed popup.
    run(0.15);
    setProgress(1, 0, 999, 0);
    popup->Show();
    EXPECT_EQ(popup->txtHighestScore->text(), "Highest record: 999");
    EXPECT_EQ(popup->txtKeys->text(), "1/2");
}

TEST_F(TyrantDragonPopupsTest, EnterStartsTheRunAtLevelOneAndSpendsNoKey) {
    setProgress(1, 0);
    popup->Show();
    popup->OnClickEnter();
    run(1.1);
    EXPECT_FALSE(dragonPopupShown(popup));
    EXPECT_EQ(controller->m_GameMode, GameMode::TyrantDragon);
    EXPECT_EQ(controller->m_Level, 1);
    // The key is still there after the run has started, so entering must not deduct it.
    EXPECT_EQ(DBHelper::GetGameData()->data->GetDungeonKey(GameMode::TyrantDragon), 1);
}

TEST_F(TyrantDragonPopupsTest, WithoutKeysTheAdButtonIsOrangeWhileAdsAreLeftAndGreyAndDeadOnceUsed) {
    // Every ad of the day used: grey, and a tap does nothing.
    setProgress(0, 1);
    popup->Show();
    EXPECT_FALSE(popup->btnEnter->gameObject().activeSelf());
    EXPECT_TRUE(popup->btnAds->gameObject().activeSelf());
    EXPECT_EQ(popup->imgBtnAds->sprite(), "Images/UI/btn_gray");
    // The fight id goes up when a run starts, so an unchanged id later proves that neither tap
    // started one.
    const int64_t story = controller->fightId();
    // This answer must stay unused here, since a grey button shows no ad. It is still queued for
    // the orange button further down, which is why nothing is queued again there.
    adtest::queueRewarded({true});
    popup->OnClickAds();
    EXPECT_FALSE(popup->IsAdPending());
    popup->OnClickEnter();
    // Waits longer than an ad plus the start of a run would take, so a late effect of either tap
    // would be caught.
    run(adtest::kRewardedCloseSeconds + 1.2);
    EXPECT_TRUE(adtest::shownPlacements(adtest::AdFormat::Rewarded).empty());
    EXPECT_TRUE(dragonPopupShown(popup));
    EXPECT_EQ(controller->fightId(), story);
    EXPECT_EQ(DBHelper::GetGameData()->data->GetDungeonKey(GameMode::TyrantDragon), 0);

    // An ad left: orange; a watched ad adds a key and an ad, and the run starts at once. A second tap while
    // the ad shows is ignored.
    popup->Hide();
    run(0.15);
    setProgress(0, 0);
    popup->Show();
    EXPECT_EQ(popup->imgBtnAds->sprite(), "Images/UI/btn_orange");
    popup->OnClickAds();
    EXPECT_TRUE(popup->IsAdPending());
    popup->OnClickAds();
    run(adtest::kRewardedCloseSeconds + 0.2);
    // Comparing the whole list also proves that the second tap showed no second ad.
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded),
              (std::vector<std::string>{"dungeon_ads_TyrantDragon"}));
    auto current = DBHelper::GetGameData();
    EXPECT_EQ(current->data->GetDungeonKey(GameMode::TyrantDragon), 1);
    EXPECT_EQ(current->data->GetDungeonAdsTime(GameMode::TyrantDragon), 1);
    run(1.1);
    EXPECT_FALSE(dragonPopupShown(popup));
    EXPECT_EQ(controller->m_GameMode, GameMode::TyrantDragon);
    EXPECT_EQ(controller->m_Level, 1);
}

TEST_F(TyrantDragonPopupsTest,
       TheRevealListsOneWidgetPerShardCodeWithoutTheTraitMaterialAndPopsThemInOnRealTime) {
    PopupRewardTyrantDragon* reveal = PopupRewardTyrantDragon::getInstance();
    ASSERT_NE(reveal, nullptr);
    const auto grant = dragonGrant(3, {{"skill_axe", 2}, {"skill_burn", 1}});
    int closed = 0;
    // With the game paused, a pop-in that ran on game time would stay stuck below full size and
    // fail the scale check.
    InGameManager::PauseGame();
    reveal->ShowAnimRevealAsync(grant, 1234567, 1000, [&closed] { ++closed; });
    EXPECT_TRUE(dragonPopupShown(reveal));
    EXPECT_EQ(reveal->txtTraitmaterial->text(), "x3");
    EXPECT_EQ(reveal->txtRecord->text(), "1.23B");
    EXPECT_EQ(grant->trait_material, 3) << "the grant itself stays whole";
    // One per shard code, not per shard: the count of 2 for skill_axe stays inside a single
    // widget.
    EXPECT_EQ(reveal->_queueRewardCount, 2);
    EXPECT_FALSE(reveal->listItems->activeSelf()) << "the items come on the next frame";

    run(kFrame);
    ASSERT_TRUE(reveal->listItems->activeSelf());
    std::vector<ItemReward*> widgets = dragonRevealWidgets(reveal);
    // Also guards the indexing of widgets[0] and widgets[1] below.
    ASSERT_EQ(widgets.size(), 2u) << "no widget for the trait material";
    EXPECT_EQ(widgets[0]->data.e_name_code, std::optional<std::string>("skill_axe"));
    EXPECT_EQ(widgets[0]->txtCount->text(), "2");
    // A count of 1 leaves the label empty; a number appears from 2 up.
    EXPECT_EQ(widgets[1]->txtCount->text(), "");
    // One frame in, the second widget is still growing, so the full scale checked later is the end
    // of an animation and not its starting value.
    EXPECT_LT(widgets[1]->gameObject().transform().localScale().x, 1.0f);
    run(0.5);  // paused game: the pop-in runs on real time
    for (ItemReward* widget : widgets)
        EXPECT_FLOAT_EQ(widget->gameObject().transform().localScale().x, 1.0f);
    InGameManager::ResumeGame(0);

    const std::vector<std::string> drawn = dragonDrawnTexts(engine, "tyrant-dragon-reveal");
    for (const std::string text : {"x3", "1.23B", "2"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), text), drawn.end()) << text;

    // A show while shown refills without showing again.
    const int32_t popups = home->GetPopupCount();
    int closedSecond = 0;
    reveal->ShowAnimRevealAsync(dragonGrant(9, {{"skill_axe", 1}}), 50, 1000,
                                [&closedSecond] { ++closedSecond; });
    EXPECT_EQ(home->GetPopupCount(), popups);
    EXPECT_EQ(reveal->txtTraitmaterial->text(), "x9");
    run(kFrame);
    EXPECT_EQ(dragonRevealWidgets(reveal).size(), 1u);

    reveal->OnClickOK();
    EXPECT_FALSE(dragonPopupShown(reveal));
    EXPECT_EQ(closed, 0) << "the later show's action replaced the first";
    EXPECT_EQ(closedSecond, 1);
    // Hiding a popup that is already closed must not run its action a second time.
    reveal->Hide();
    EXPECT_EQ(closedSecond, 1) << "the close action runs once";
}

}  // namespace
