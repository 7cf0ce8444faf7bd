// Covers the fusion popups of per-item gear: the fuse-all merge with its colour by the best new item and one
// reward presentation per show, the fusion result's colour, level caps and hint, and the upgrade result.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/PlayerTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/screens/gear/PopupFusionAll.h"
#include "game/screens/gear/PopupFusionResult.h"
#include "game/screens/gear/PopupUpgradeEquipmentResult.h"

namespace {

// Makes one item per rarity, in the order given, since a colour walk over the list may depend on
// that order. The uids differ by index ("fused-0", "fused-1"), and an empty vector gives a reward
// with no equipment at all.
std::shared_ptr<BaseRewardData> fusionReward(const std::vector<int32_t>& rarities) {
    auto reward = std::make_shared<BaseRewardData>();
    for (size_t i = 0; i < rarities.size(); ++i) {
        auto item = std::make_shared<DBPlayerEquipmentItem>();
        item->uid = "fused-" + std::to_string(i);
        item->e_name_code = "Crossbow";
        item->level = 1;
        item->rarity = rarities[i];
        reward->equipments.push_back(item);
    }
    return reward;
}

// All models share one uid and name code, so rarity and level are the only things that can change
// what a popup shows.
std::shared_ptr<EquipmentModel> fusionModel(ItemRarity rarity, int32_t level) {
    auto model = std::make_shared<EquipmentModel>();
    model->m_Uid = "item";
    model->m_NameCode = "Crossbow";
    model->m_Rarity = rarity;
    model->m_Level = level;
    return model;
}

class PopupFusionTest : public hometest::HomeSceneFixture {
protected:
    // The base fixture has to be set up before the home can load. A failed ASSERT here is fatal,
    // so gtest skips the test body instead of running it without a scene.
    void SetUp() override {
        HomeSceneFixture::SetUp();
        ASSERT_NE(loadHome(), nullptr);
    }
    // Reads the animation on track 0. The two bracketed values keep a hidden or missing figure
    // apart from an active one that plays nothing, and a mismatch prints them.
    static std::string playing(engine::SkeletonGraphic* figure) {
        if (figure == nullptr || !figure->gameObject().activeInHierarchy()) return "<hidden>";
        const engine::TrackEntry entry = figure->state().getCurrent(0);
        return entry ? entry.animationName() : std::string("<none>");
    }
};

TEST_F(PopupFusionTest, TheMergeColourFollowsTheWalkOverTheNewItems) {
    struct Case {
        std::vector<int32_t> rarities;
        const char* colour;
    };
    // The highest rarity alone doesn't decide the colour: {2, 3, 4} gives purple while {1, 4},
    // with the same maximum, gives green. An empty reward still gets green.
    const Case cases[] = {
        {{}, "green"},         {{0, 1}, "green"}, {{1, 2}, "blue"},
        {{2, 3, 4}, "purple"}, {{1, 4}, "green"}, {{4, 3}, "green"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopupFusionAll::GetAnimResult(*fusionReward(c.rarities)), c.colour) << c.rarities.size();
}

TEST_F(PopupFusionTest, AMergeCarryingItemAppearPresentsTheRewardOnce) {
    PopupFusionAll* popup = PopupFusionAll::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show(fusionReward({1, 2}));
    // Show doesn't start the merge figure at once; it is still hidden here and plays only after
    // the first frames below.
    EXPECT_EQ(playing(popup->animFuseAll.get()), "<hidden>");
    run(0.3);
    EXPECT_EQ(playing(popup->animFuseAll.get()), "merge_all");
    EXPECT_EQ(popup->rewardsPresented(), 0);
    run(1.0);  // past "merge_effect"
    EXPECT_EQ(playing(popup->animFXFuse.get()), "blue");
    run(0.8);  // past "item_appear"
    EXPECT_EQ(popup->rewardsPresented(), 1);
    // About 3.1 seconds after Show the merge is over: the count has not risen again and the popup
    // has deactivated itself, with no Hide call.
    run(1.0);  // past the merge's end
    EXPECT_EQ(popup->rewardsPresented(), 1);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    // A second show presents its own reward, once.
    popup->Show(fusionReward({3}));
    // One run longer than the 3.1 seconds above covers the whole show. The counter isn't reset by
    // Show, so the expected value is 1 + 1.
    run(3.2);
    EXPECT_EQ(popup->rewardsPresented(), 2);
}

TEST_F(PopupFusionTest, TheFusionResultShowsItsColourCapsAndHint) {
    struct Case {
        ItemRarity rarity;
        const char* colour;
    };
    const Case cases[] = {{ItemRarity::Common, "green"}, {ItemRarity::Rare, "blue"},
                          {ItemRarity::Epic, "purple"},  {ItemRarity::Legendary, "green"},
                          {ItemRarity::Mythic, "green"}, {ItemRarity::Exotic, "orange"}};
    PopupFusionResult* popup = PopupFusionResult::getInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameObject().name(), "PopupFusion");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        // The same model fills the last three arguments. Its rarity and level differ from the
        // first model's, so a label that reads the wrong argument shows a wrong number.
        const auto made = fusionModel(ItemRarity::UnCommon, 5);
        popup->Show(fusionModel(c.rarity, 1), made, made, made);
        EXPECT_EQ(popup->GetColorName(), c.colour);
        EXPECT_EQ(playing(popup->m_AnimFuse.get()), c.colour);
        EXPECT_EQ(popup->m_LbStatOldLevel->text(), "20");
        // A cap is the rarity value times 10 plus 10, so a value of 2 gives 30. The old cap stays
        // 20 in each round because it comes from the unchanged model.
        EXPECT_EQ(popup->m_LbStatLevelResult->text(),
                  std::to_string(static_cast<int32_t>(c.rarity) * 10 + 10));
        EXPECT_TRUE(popup->m_LbStat->gameObject().activeSelf());
        EXPECT_FALSE(popup->m_LbDesc->gameObject().activeSelf());
        // The popup isn't hidden between rounds, so from the second round on this also proves that
        // Show turns off the hint left on by the round before.
        EXPECT_FALSE(popup->m_LbTapToContinue->activeSelf());
        // The two runs bracket the hint's delay: still off at 0.9 seconds after Show, on by 1.1.
        run(0.9);
        EXPECT_FALSE(popup->m_LbTapToContinue->activeSelf());
        run(0.2);
        EXPECT_TRUE(popup->m_LbTapToContinue->activeSelf());
    }
    // The colour's end turns to its idle loop.
    run(1.0);
    // The last case was Exotic, so the loop to expect is the orange one.
    EXPECT_EQ(playing(popup->m_AnimFuse.get()), "orange_idle");
    popup->Hide();
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(PopupFusionTest, TheUpgradeResultShowsTheItemAndItsHintSoonAfter) {
    PopupUpgradeEquipmentResult* popup = PopupUpgradeEquipmentResult::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show(fusionModel(ItemRarity::Epic, 12));
    EXPECT_TRUE(popup->gameObject().activeSelf());
    ASSERT_NE(popup->m_ItemResult->equipmentModel, nullptr);
    EXPECT_EQ(popup->m_ItemResult->equipmentModel->m_Level, 12);
    EXPECT_TRUE(popup->m_LbStat->gameObject().activeSelf());
    EXPECT_FALSE(popup->m_LbTapToContinue->activeSelf());
    // The hint comes much sooner here than in the fusion result, where it is still off after 0.9
    // seconds.
    run(0.2);
    EXPECT_TRUE(popup->m_LbTapToContinue->activeSelf());
    popup->Hide();
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

}  // namespace
