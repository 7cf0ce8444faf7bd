// Covers the defeat popup: the first suggestion that holds (summon, gear, skill or pet upgrade, favour) with
// its group, text and button target, no box when none holds, and the real-time hide.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/FavourUtils.h"
#include "game/battle/skills/PopupDefeated.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/SkillTables.h"
#include "game/gear/EquipmentUtils.h"
#include "game/templates/BuiltInResources.h"

namespace {

// Puts one weapon, one skill and one pet into the config tables of a guest player, then opens the
// defeat popup and reads back which suggestion it chose. The tests steer that choice by writing
// unlocked features, ruby, levels, shards and favour state into the game data that DBHelper hands
// out. The popup and the upgrade and favour checks read that data when they are called, so it has
// to be written before Show. Time passes only where a test steps the engine itself.
class PopupDefeatedTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest();
        BuiltInResources::Register(engine.resources());
        // The type string ties this row to EquipmentType::weapon. With no armor row in the table,
        // a check for armor finds nothing, however many shards the sword has.
        auto sword = std::make_shared<DBEquipment>();
        sword->id = 1;
        sword->name_code = "sword";
        sword->type = "weapon";
        sword->rarity = 1;
        sword->rank = 1;
        DBHelper::SaveConfigs(RecordList<DBEquipment>{sword});
        // The name codes of the skill and the pet are the keys under which the tests set levels
        // and shards, so renaming a row here means renaming it there too.
        auto axe = std::make_shared<DBSkill>();
        axe->id = 1;
        axe->namecode = "axe";
        DBHelper::SaveConfigs(RecordList<DBSkill>{axe});
        auto chicken = std::make_shared<DBPet>();
        chicken->id = 1;
        chicken->namecode = "white_chicken";
        DBHelper::SaveConfigs(RecordList<DBPet>{chicken});
    }

    // Looks the record up again on each call, so a caller gets the current player's data. There is
    // no null check: makeGuest must have run first.
    DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    void unlock(GameFeature feature) { data().SetUnlockedFeature(feature); }
    // The favours as taken and running, so none waits.
    void takeFavours() {
        // Writes through the pointers that GetFavourData returns, so the stored records change
        // without a save call.
        for (FavourType type : {FavourType::midas, FavourType::kratos, FavourType::hestia}) {
            auto favour = data().GetFavourData(type);
            favour->first_time = false;
            // Any time left counts as running. The favour walk test sets this to zero to make a
            // taken favour wait again.
            favour->timeRemain = engine::TimeSpan::FromSeconds(600);
        }
    }

    // The order of these members matters: input and ui take references to the engine, so it must
    // be built before them and destroyed after them.
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};
    std::shared_ptr<DBGameData> gameData;
};

TEST_F(PopupDefeatedTest, TheFirstSuggestionThatHoldsIsShown) {
    // One row of player state with the expected result. An empty target means that no redirect box
    // shows, and a null text leaves the label unchecked.
    struct Case {
        const char* name;
        std::vector<GameFeature> unlocked;
        double ruby;
        bool weapon, skill, pet, favourWaits;
        std::optional<GameFeature> target;
        const char* text;
    };
    // The rows pin the order summon, gear, skill, pet, favour. The first two differ by a single
    // ruby: 500 still suggests a summon, 499 falls through to the gear. In "gear locked" every
    // upgrade is ready, but without Loadout the choice goes on to the favour. In "nothing" the
    // player has enough of everything and no unlocked feature, so no suggestion holds.
    const std::vector<Case> cases{
        {"summon before gear",
         {GameFeature::Summon, GameFeature::Loadout},
         500,
         true,
         false,
         false,
         false,
         GameFeature::Summon,
         "popup_defeated_summon"},
        {"summon too dear",
         {GameFeature::Summon, GameFeature::Loadout},
         499,
         true,
         false,
         false,
         false,
         GameFeature::Loadout,
         "popup_defeated_levelup_gear"},
        {"gear before skill",
         {GameFeature::Loadout},
         0,
         true,
         true,
         true,
         false,
         GameFeature::Loadout,
         "popup_defeated_levelup_gear"},
        {"skill before pet",
         {GameFeature::Loadout},
         0,
         false,
         true,
         true,
         false,
         GameFeature::Skill,
         "popup_defeated_levelup_gear"},
        {"only a pet",
         {GameFeature::Loadout},
         0,
         false,
         false,
         true,
         false,
         GameFeature::Pet,
         "popup_defeated_levelup_gear"},
        {"gear locked",
         {GameFeature::Favour},
         900,
         true,
         true,
         true,
         true,
         GameFeature::Favour,
         "popup_defeated_favour"},
        {"favour taken",
         {GameFeature::Favour, GameFeature::Loadout},
         0,
         false,
         false,
         false,
         false,
         std::nullopt,
         nullptr},
        {"nothing", {}, 900, true, true, true, true, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from no unlocked feature and fresh favour records.
        data().list_features_unlock.emplace();
        data().favour_data.emplace();
        for (GameFeature feature : c.unlocked)
            unlock(feature);
        DBHelper::GetGameData()->ruby = c.ruby;
        // All three stay at level 1, so the shard count alone decides. Five shards are enough for
        // the next level and four are one short, which makes the sword's false case a check of the
        // boundary.
        data().SetEquipmentLevel("sword", 1);
        data().SetEquipmentShard("sword", c.weapon ? 5 : 4);
        data().SetSkillLevel("axe", 1);
        data().SetSkillShard("axe", c.skill ? 5 : 0);
        data().SetPetLevel("white_chicken", 1);
        data().SetPetShard("white_chicken", c.pet ? 5 : 0);
        // Fresh favour records count as waiting, so a case that expects a waiting favour needs no
        // setup and the others must mark the favours as taken.
        if (!c.favourWaits) takeFavours();

        PopupDefeated* popup = PopupDefeated::getInstance();
        ASSERT_NE(popup, nullptr);
        popup->Show();
        EXPECT_EQ(popup->m_RedirectFeature, c.target);
        EXPECT_EQ(popup->redirectBox->activeSelf(), c.target.has_value());
        EXPECT_EQ(static_cast<bool>(popup->ONClickRedirect), c.target.has_value());
        const bool summon = c.target == GameFeature::Summon, favour = c.target == GameFeature::Favour;
        EXPECT_EQ(popup->summonGroup->activeSelf(), summon);
        EXPECT_EQ(popup->favourGroup->activeSelf(), favour);
        // Gear, skill and pet share one group, so the target tells them apart and the visible
        // group does not.
        EXPECT_EQ(popup->levelGearGroup->activeSelf(), c.target.has_value() && !summon && !favour);
        if (c.text != nullptr) {
            EXPECT_EQ(popup->txtRedirect->text(), c.text) << "no translation: the key";
        }
        // Ends the showing directly. The loop never steps the engine, so a hide that waits for
        // time to pass would leave the popup open for the next case.
        popup->OnHideFinish();
    }
}

TEST_F(PopupDefeatedTest, UpgradeChecksNeedTheNextLevelsShardsUpToLevelNinetyNine) {
    EXPECT_FALSE(EquipmentUtils::CanUpgradeEquipment(EquipmentType::weapon)) << "nothing owned";
    data().SetEquipmentLevel("sword", 99);
    data().SetEquipmentShard("sword", 5);
    EXPECT_TRUE(EquipmentUtils::CanUpgradeEquipment(EquipmentType::weapon));
    EXPECT_FALSE(EquipmentUtils::CanUpgradeEquipment(EquipmentType::armor)) << "another type";
    // The shards stay at five, so the level alone turns the answer from true to false.
    data().SetEquipmentLevel("sword", 100);
    EXPECT_FALSE(EquipmentUtils::CanUpgradeEquipment(EquipmentType::weapon)) << "past level 99";
}

// The first value of the pair reports a taken favour whose time has run out, the second a favour
// never taken.
TEST_F(PopupDefeatedTest, TheFavourWalkStopsAtTheFirstFavourNeverTaken) {
    takeFavours();
    EXPECT_EQ(FavourUtils::HasUnclaimedFavour(), std::make_pair(false, false));
    data().GetFavourData(FavourType::hestia)->timeRemain = engine::TimeSpan::FromSeconds(0);
    EXPECT_EQ(FavourUtils::HasUnclaimedFavour(), std::make_pair(true, false));
    takeFavours();
    data().GetFavourData(FavourType::midas)->first_time = true;
    // Hestia alone would give (true, false), as above. Midas comes earlier in the walk and was
    // never taken, so the walk ends there with (false, true).
    data().GetFavourData(FavourType::hestia)->timeRemain = engine::TimeSpan::FromSeconds(0);
    EXPECT_EQ(FavourUtils::HasUnclaimedFavour(), std::make_pair(false, true)) << "hestia is not reached";
}

TEST_F(PopupDefeatedTest, HideEndsATenthOfARealSecondLaterEvenWhilePaused) {
    PopupDefeated* popup = PopupDefeated::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    // At scale zero game time stands still, so a hide that counted scaled time would never end.
    engine::Time::setTimeScale(0.0f);
    popup->Hide();
    engine.step(0.05);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    // The two steps add up to 0.11 seconds, just past the tenth of a second; the first one alone
    // stops at 0.05.
    engine.step(0.06);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    // The time scale is static and outlives this test, so it goes back to normal for the next one.
    engine::Time::setTimeScale(1.0f);
}

}  // namespace
