// Covers the trait tab of the loadout screen over the seeded home battle with the real roll rule: empty
// slots and the first roll, prices by locks with the grey buttons and the refusals, locks kept in the file,
// the automatic re-roll to its goal rank and out of material, the flip drawn edge-on half-way and undone by
// hiding the tab, the synergy rows, bad price and synergy texts; the trait catalogue's chances and stat
// rows, the synergy popup; and screenshots of the tab and the catalogue.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SkillTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/home/UILoadout.h"
#include "game/loadout/TraitUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/screens/loadout/PopupTraitCatalogue.h"
#include "game/screens/loadout/PopupTraitSynergyInfo.h"
#include "game/screens/loadout/UILoadoutTrait.h"
#include "game/screens/shop/PopupNotEnoughResource2.h"
#include "game/ui/Toast.h"

namespace {

// Rows of every rank: two of rank F, one of each rank above, stats alternating ATK and HP; one CritDmg row.
RecordList<DBTrait> traitTabRows() {
    RecordList<DBTrait> rows;
    // The id comes from the list size before the push, so ids run from 1 in the order of the
    // calls: atk_f is 1, hp_f is 2, ranks 1 to 8 take 3 to 10 and crit_sss gets 11.
    auto add = [&](const std::string& code, const std::string& stat, int32_t rank, float value) {
        auto row = std::make_shared<DBTrait>();
        row->id = static_cast<int32_t>(rows.size()) + 1;
        row->version = "1";
        row->namecode = code;
        row->trait_type = stat;
        row->rank = rank;
        row->value = value;
        rows.push_back(row);
    };
    add("atk_f", "ATK", 0, 0.03f);
    add("hp_f", "HP", 0, 0.03f);
    // Even ranks are ATK and odd ranks HP, with a value of 0.05 per rank. Rank 1 gives hp_E at
    // 0.05 and rank 8 gives atk_SSS at 0.4. The tests rely on these codes and values.
    for (int32_t rank = 1; rank <= 8; ++rank) {
        const std::string name = EnumToString(static_cast<ItemRank>(rank));
        const bool attack = rank % 2 == 0;
        add(fmt::format("{}_{}", attack ? "atk" : "hp", name), attack ? "ATK" : "HP", rank,
            0.05f * static_cast<float>(rank));
    }
    // A second row of rank SSS with another stat, so a test can tell counting by rank from
    // counting by stat.
    add("crit_sss", "CritDmg", 8, 0.6f);
    return rows;
}

// Seeds the trait rows and unlocks the feature, then leaves opening the tab to each test. Record
// and config changes that the first display should show have to come before openTab().
class UILoadoutTraitTest : public hometest::HomeSceneFixture {
protected:
    // The base set-up runs first because the lines after it write through DBHelper and the feature
    // flags.
    void SetUp() override {
        HomeSceneFixture::SetUp();
        DBHelper::SaveConfigs(traitTabRows());
        GameFeaturesUtils::SetUnlockFeature(GameFeature::Trait);
    }
    // Popups are removed before the base tears the home down. A test may have opened none of them,
    // so each instance is checked first.
    void TearDown() override {
        if (PopupTraitCatalogue* popup = PopupTraitCatalogue::Instance()) popup->RemovePopup();
        if (PopupTraitSynergyInfo* popup = PopupTraitSynergyInfo::Instance()) popup->RemovePopup();
        if (PopupNotEnoughResource2* popup = PopupNotEnoughResource2::Instance()) popup->RemovePopup();
        HomeSceneFixture::TearDown();
    }

    // The record is asked for again on each call rather than kept, so the helpers work on the one
    // DBHelper holds at that moment, also after openDatabase().
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    // Slot i holds codes[i]; the slots in `locked` are locked.
    static void equip(const std::vector<std::string>& codes, const std::vector<int32_t>& locked = {}) {
        // Slots past the end of `codes` are left as they are: with two codes, slots 2 to 4 stay
        // empty on a fresh record.
        for (size_t i = 0; i < codes.size(); ++i)
            data().SetTrait(static_cast<int32_t>(i), codes[i]);
        for (int32_t slot : locked)
            data().SetTraitLock(slot, true);
    }

    // Loads the home, opens the loadout screen and clicks the trait tab's button. A failed step
    // returns null, so the tests assert on the result before they use it.
    UILoadoutTrait* openTab() {
        if (loadHome() == nullptr) return nullptr;
        SceneHome::Instance()->OnClickLoadOut();
        // The loadout screen gets this time to come up, since the tab button is then looked for by
        // name and clicked like a player would.
        run(0.2);
        if (UILoadout::Live() == nullptr || !driver.click("TabNameLoadoutTrait")) return nullptr;
        engine.step(kFrame);
        return UILoadoutTrait::Live();
    }
    // Neither the slot nor the handle is checked; pass 0 to kSlotCount - 1 on a tab that openTab()
    // returned.
    static TraitItem& item(UILoadoutTrait* tab, int32_t slot) {
        return *tab->listTraitItem[static_cast<size_t>(slot)];
    }
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
    // Looks at the whole parent chain: a part that is switched on under a hidden parent counts as
    // not shown.
    static bool shownImage(const engine::Handle<engine::ui::Image>& part) {
        return part.get() != nullptr && part->gameObject().activeInHierarchy();
    }
    // The button sprite path for the green (true) or grey (false) state, taken from the same
    // loader family as the game, for comparison with picture().
    static std::string green(bool on) { return GameUtilsLoaders::LoadButtonGreen(on).value_or(""); }
    static std::string picture(const engine::Handle<engine::ui::Image>& image) {
        return image.get() != nullptr ? image->sprite() : std::string("<none>");
    }
    static std::string toastText() {
        Toast* shown = Toast::getInstance();
        return shown != nullptr && shown->IsShowing() ? text(shown->txt) : std::string("<none>");
    }
    static void clearToasts() {
        if (Toast* shown = Toast::getInstance()) shown->forceHideToast();
    }
    // Returns one entry per slot, in slot order. "-" stands for a slot with nothing equipped,
    // whether the map, the key or the value is missing.
    static std::vector<std::string> equippedCodes() {
        std::vector<std::string> codes;
        for (int32_t slot = 0; slot < UILoadoutTrait::kSlotCount; ++slot) {
            const auto* code = data().equipped_trait ? data().equipped_trait->get(slot) : nullptr;
            codes.push_back(code != nullptr && *code ? **code : std::string("-"));
        }
        return codes;
    }
    // The frame as drawn now: the sprite commands of one path.
    std::vector<engine::RectF> drawn(const std::string& path) {
        // Builds the draw list without stepping the engine, so no time passes and the cards keep
        // the angle they have now.
        engine::DrawList list;
        engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, list);
        std::vector<engine::RectF> rects;
        for (const engine::DrawCommand& command : list.commands())
            if (command.op == engine::DrawOp::Sprite && list.string(command) == path)
                rects.push_back(command.rect);
        return rects;
    }
    // Two ATK traits and a CritDmg trait of rank SSS with two lower ones: rows 0 to 2 lit, the hero's ATK
    // synergy leaf at `atkSynergy`.
    void checkSynergy(double atkSynergy) {
        // Three of the five codes are of rank SSS. atk_SSS is equipped twice and both copies
        // count; hp_SS, one rank lower, doesn't.
        equip({"atk_SSS", "crit_sss", "hp_f", "atk_SSS", "hp_SS"});
        UILoadoutTrait* tab = openTab();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->cur_synergy, 3);
        std::vector<bool> active;
        for (const auto& row : tab->listBonusItem)
            active.push_back(row->IsActive());
        // Rows light from the top, one per SSS trait: a count of 3 lights rows 0, 1 and 2 of the
        // five.
        EXPECT_EQ(active, (std::vector<bool>{true, true, true, false, false}));
        HeroMainStatModel& stats = GameDataManager::getInstance()->m_HeroMainStat;
        // The synergy bonus and the traits' own values sit in separate leaves. The traits' own ATK
        // is 2 x 0.4 = 0.8, whatever the synergy text holds.
        EXPECT_NEAR(stats.atk_trait_synergy->value, atkSynergy, 1e-9);
        EXPECT_NEAR(stats.atk_trait->value, 0.8, 1e-6);
    }
    // Waits three seconds so that opening movements settle, then writes a 360 x 640 picture to the
    // test temp folder. The ASSERT leaves this helper only; the calling test carries on after a
    // failed write.
    void screenshot(const char* name) {
        run(3.0);
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
        std::string error;
        ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    }

    // Built from the base fixture's engine and input, which exist by then because base members are
    // constructed first.
    engine::ui::UiDriver driver{engine, input, kFrame};
};

TEST_F(UILoadoutTraitTest, NoTraitsShowsFiveEmptySlotsAtPriceFiveAndTheFirstRollFillsThemAll) {
    // Set before the tab opens, so the first display already has to show 100 and a green button.
    data().trait_material = 100;
    UILoadoutTrait* tab = openTab();
    ASSERT_NE(tab, nullptr);
    for (int32_t slot = 0; slot < UILoadoutTrait::kSlotCount; ++slot) {
        EXPECT_FALSE(item(tab, slot).IS_ACTIVE) << slot;
        EXPECT_TRUE(item(tab, slot).panelEmpty->activeSelf()) << slot;
    }
    EXPECT_EQ(text(tab->txtChangePrice), "5");
    EXPECT_EQ(text(tab->txtTraitMaterial), "100");
    EXPECT_EQ(picture(tab->imgBtnSummon), green(true));
    for (const auto& row : tab->listBonusItem)
        EXPECT_FALSE(row->IsActive());
    // Tapping an empty slot locks nothing.
    tab->OnClickTraitItem(2);
    // The lock needs a trait in the slot. The tap is ignored, so the price stays at the entry for
    // no locks and the roll below costs 5.
    EXPECT_FALSE(item(tab, 2).IS_LOCKED);

    ASSERT_TRUE(driver.click("BtnSummonTrait"));
    // The charge is taken within the click: 100 - 5 = 95, before a frame of the turn has to pass.
    EXPECT_EQ(data().trait_material, 95);
    EXPECT_EQ(text(tab->txtTraitMaterial), "95");
    // The codes are read back from the record, so the loop checks that each card's model agrees
    // with what was stored, while the cards still turn.
    const std::vector<std::string> codes = equippedCodes();
    for (int32_t slot = 0; slot < UILoadoutTrait::kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(item(tab, slot).IS_ACTIVE);
        EXPECT_FALSE(item(tab, slot).panelEmpty->activeSelf());
        EXPECT_EQ(item(tab, slot).model.namecode.value_or(""), codes[static_cast<size_t>(slot)]);
        EXPECT_EQ(text(item(tab, slot).txtRank), EnumToString(item(tab, slot).model.rank));
    }
    EXPECT_TRUE(tab->IS_PLAYING_ANIM);
    // A second tap while the cards turn does nothing.
    ASSERT_TRUE(driver.click("BtnSummonTrait"));
    // Still 95 and not 90: the running animation blocks a second charge as well as a second roll.
    EXPECT_EQ(data().trait_material, 95);
    // One second is longer than the whole turn, after which the cards must lie flat again at
    // exactly 0 degrees.
    run(1.0);
    EXPECT_FALSE(tab->IS_PLAYING_ANIM);
    for (int32_t slot = 0; slot < UILoadoutTrait::kSlotCount; ++slot)
        EXPECT_FLOAT_EQ(item(tab, slot).Rotation(), 0.0f) << slot;
}

TEST_F(UILoadoutTraitTest, PricesFollowTheLocksAndFiveLockedRefuseBothButtons) {
    equip({"atk_f", "hp_f", "hp_E", "atk_D", "hp_C"}, {0, 1, 2, 3});
    data().trait_material = 100;
    UILoadoutTrait* tab = openTab();
    ASSERT_NE(tab, nullptr);
    // The price is the list entry at the number of locks. Four locks give entry 4, which is 25; no
    // locks give 5 and one lock gives 10.
    EXPECT_EQ(text(tab->txtChangePrice), "25");
    ASSERT_TRUE(driver.click("BtnSummonTrait"));
    EXPECT_EQ(data().trait_material, 75);
    const std::vector<std::string> codes = equippedCodes();
    // The open slot may draw any code, even its old one, so just the four locked slots are
    // compared.
    EXPECT_EQ(std::vector<std::string>(codes.begin(), codes.begin() + 4),
              (std::vector<std::string>{"atk_f", "hp_f", "hp_E", "atk_D"}));
    // Lets the flip finish, so the fifth lock is set on a tab at rest.
    run(1.0);

    // The fifth lock: price entry 5, grey buttons that still answer.
    tab->OnClickTraitItem(4);
    EXPECT_TRUE(item(tab, 4).IS_LOCKED);
    EXPECT_EQ(text(tab->txtChangePrice), "30");
    // The material is 75 and the price 30, so it's the five locks that turn the buttons grey here,
    // not a lack of material.
    EXPECT_EQ(picture(tab->imgBtnSummon), green(false));
    EXPECT_EQ(picture(tab->imgBtnAutoChange), green(false));
    // The cases fix the order of the refusals. The manual roll checks the price before the locks:
    // 29 opens the not-enough popup, while 30 just covers the price and gets the locked message.
    // The automatic roll is tried with plenty of material and gets the locked message too.
    struct Case {
        const char* what;
        // A pointer to the click handler, so the cases share one loop and call the handler
        // directly.
        void (UILoadoutTrait::*press)();
        int32_t material;
        const char* toast;  // empty: the not-enough popup opens
    } cases[] = {
        {"automatic", &UILoadoutTrait::OnClickAutoChange, 100, "All traits are locked"},
        {"manual below the price", &UILoadoutTrait::OnClickSummonTrait, 29, ""},
        {"manual at the price", &UILoadoutTrait::OnClickSummonTrait, 30, "All traits are locked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Toast and popup left by the case before are cleared, and a frame passes, so what is
        // found after the press belongs to this case.
        clearToasts();
        if (PopupNotEnoughResource2* popup = PopupNotEnoughResource2::Instance()) popup->RemovePopup();
        engine.step(kFrame);
        data().trait_material = c.material;
        (tab->*c.press)();
        engine.step(kFrame);
        // A refused press takes no material, whichever refusal it was.
        EXPECT_EQ(data().trait_material, c.material);
        EXPECT_FALSE(tab->is_auto_change);
        // The start button must still be there: a refused automatic roll must not swap it for the
        // stop button.
        EXPECT_TRUE(shownImage(tab->imgBtnAutoChange));
        PopupNotEnoughResource2* popup = PopupNotEnoughResource2::Instance();
        // The popup object can exist while hidden, so its active flag decides and not the pointer
        // alone.
        const bool popupShown = popup != nullptr && popup->gameObject().activeSelf();
        if (std::string(c.toast).empty()) {
            ASSERT_TRUE(popupShown);
            ASSERT_TRUE(popup->Current().has_value());
            EXPECT_EQ(popup->Current()->resourceType, RewardType::trait_material);
            // The expected count is 10, which is neither the price of 30 nor the shortfall of 1.
            EXPECT_EQ(popup->Current()->rewardCount, 10);
            EXPECT_EQ(popup->Current()->targetGameFeature, "TyrantDragon");
            EXPECT_EQ(toastText(), "<none>");
        } else {
            EXPECT_FALSE(popupShown);
            EXPECT_EQ(toastText(), c.toast);
        }
    }
    EXPECT_EQ(equippedCodes()[0], "atk_f");
}

TEST_F(UILoadoutTraitTest, ALockToggledSurvivesReopeningTheDatabaseFile) {
    equip({"atk_f", "hp_f"}, {1});
    UILoadoutTrait* tab = openTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(item(tab, 0).IS_LOCKED);
    EXPECT_TRUE(item(tab, 1).IS_LOCKED);
    EXPECT_EQ(picture(item(tab, 1).imgBg), "Images/UI/Trait/slot_bg_locked");
    // One lock, so entry 1 of the price list applies.
    EXPECT_EQ(text(tab->txtChangePrice), "10");
    // Locks slot 0 through a real click, and the next line unlocks slot 1 through the handler. The
    // tap is a toggle, so the locks move from {1} to {0}.
    ASSERT_TRUE(driver.click("TraitItem0"));
    tab->OnClickTraitItem(1);
    EXPECT_TRUE(item(tab, 0).IS_LOCKED);
    EXPECT_FALSE(item(tab, 1).IS_LOCKED);
    EXPECT_EQ(picture(item(tab, 0).imgLock), "Images/UI/Icon/lock");
    EXPECT_EQ(picture(item(tab, 1).imgLock), "Images/UI/Icon/unlock");
    // The forced save of a pause or a scene change writes the cached record.
    DBHelper::SaveGameData(DBHelper::GetGameData(), true);
    // Opens the database again, so the record read next comes from the file and not from the
    // object edited above.
    openDatabase();
    const auto reread = DBHelper::GetGameData();
    ASSERT_TRUE(reread && reread->data && reread->data->trait_locked);
    // The record keeps the indexes of the locked slots, not one flag per slot. Slot 1 must be gone
    // from the list, not merely marked as open.
    EXPECT_EQ(*reread->data->trait_locked, (std::vector<int32_t>{0}));
}

TEST_F(UILoadoutTraitTest, TheAutomaticReRollStopsAfterThePassThatReachesTheGoalRank) {
    // Only ranks A and S have weight: the first pass reaches the goal in both rolled slots.
    setConfig({{"trait_summon_rarity_rate", "0|0|0|0|0|1|1|0|0"}});
    // Three locks leave slots 3 and 4 to roll, at price entry 3, which is 20.
    equip({"atk_f", "hp_f", "hp_E", "atk_D", "hp_C"}, {0, 1, 2});
    data().trait_material = 100;
    UILoadoutTrait* tab = openTab();
    ASSERT_NE(tab, nullptr);
    // The goal is A without the test setting it, so the weights above can't miss it.
    EXPECT_EQ(tab->auto_change_goal_rank, ItemRank::A);
    clearToasts();
    ASSERT_TRUE(driver.click("BtnAutoChange"));
    engine.step(kFrame);
    // One pass costs the price once, not once per rolled slot: 100 - 20 = 80.
    EXPECT_EQ(data().trait_material, 80);
    EXPECT_FALSE(tab->is_auto_change);
    EXPECT_TRUE(shownImage(tab->imgBtnAutoChange));
    EXPECT_FALSE(shownImage(tab->imgBtnStopAutoChange));
    const ItemRank third = item(tab, 3).model.rank;
    const ItemRank fourth = item(tab, 4).model.rank;
    // Compared as "at least", since an S also satisfies a goal of A.
    EXPECT_GE(third, ItemRank::A);
    EXPECT_GE(fourth, ItemRank::A);
    // One toast per slot, in slot order; no flip for the automatic rolls.
    EXPECT_EQ(toastText(), "You got a rank " + EnumToString(third) + " Trait");
    // The first slot's toast is on screen and the second slot's waits behind it.
    EXPECT_EQ(Toast::getInstance()->WaitingCount(), 1u);
    EXPECT_FALSE(tab->IS_PLAYING_ANIM);
    // Long enough for the first toast to end and the waiting one to take its place.
    run(2.4);
    EXPECT_EQ(toastText(), "You got a rank " + EnumToString(fourth) + " Trait");
    run(1.0);
    // Another second has gone by and the amount hasn't moved, so no further pass was scheduled.
    EXPECT_EQ(data().trait_material, 80);
}

TEST_F(UILoadoutTraitTest, TheAutomaticReRollRunsUntilTheMaterialRunsOut) {
    // All the weight is on rank F, so the goal of A can't be reached and just the material can end
    // the loop.
    setConfig({{"trait_summon_rarity_rate", "1|0|0|0|0|0|0|0|0"}});
    // Enough for two passes at 5: 12, 7, 2. The third pass finds 2, which is less than 5.
    data().trait_material = 12;
    UILoadoutTrait* tab = openTab();
    ASSERT_NE(tab, nullptr);
    clearToasts();
    ASSERT_TRUE(driver.click("BtnAutoChange"));
    EXPECT_TRUE(tab->is_auto_change);
    EXPECT_TRUE(shownImage(tab->imgBtnStopAutoChange));
    EXPECT_FALSE(shownImage(tab->imgBtnAutoChange));
    // The first pass runs inside the click itself; the later ones follow after a delay.
    EXPECT_EQ(data().trait_material, 7);
    // Locks wait while the loop runs.
    tab->OnClickTraitItem(0);
    // The first pass has already filled slot 0, so it's the running loop that refuses the lock and
    // not an empty slot.
    EXPECT_FALSE(item(tab, 0).IS_LOCKED);
    // This wait covers one more pass and the next wait covers the refusal. Changing the delay
    // between passes would shift the amounts checked here.
    run(0.3);
    EXPECT_EQ(data().trait_material, 2);
    EXPECT_TRUE(tab->is_auto_change);
    run(0.3);
    EXPECT_EQ(data().trait_material, 2);
    EXPECT_FALSE(tab->is_auto_change);
    EXPECT_EQ(toastText(), "Not enough material");
    EXPECT_TRUE(shownImage(tab->imgBtnAutoChange));
    EXPECT_FALSE(shownImage(tab->imgBtnStopAutoChange));
    // The value goes back to 0 when the loop ends by itself.
    EXPECT_EQ(tab->ieAutoChange, 0u);
    EXPECT_EQ(picture(tab->imgBtnSummon), green(false));

    // The stop button ends a loop at once.
    data().trait_material = 100;
    ASSERT_TRUE(driver.click("BtnAutoChange"));
    EXPECT_EQ(data().trait_material, 95);
    ASSERT_TRUE(driver.click("BtnStopAutoChange"));
    // The wait spans several pass delays. A pass still pending after the stop would bring the
    // amount below 95.
    run(1.0);
    EXPECT_EQ(data().trait_material, 95);
    EXPECT_TRUE(shownImage(tab->imgBtnAutoChange));
}

TEST_F(UILoadoutTraitTest, TheFlipDrawsTheCardEdgeOnHalfWayAndHidingTheTabUndoesIt) {
    // Four locks leave one card that turns and one card that wears the unlocked background, so
    // drawn(face) returns a single rectangle.
    equip({"atk_f", "hp_f", "hp_E", "atk_D", "hp_C"}, {0, 1, 2, 3});
    data().trait_material = 100;
    UILoadoutTrait* tab = openTab();
    ASSERT_NE(tab, nullptr);
    const std::string face = "Images/UI/Trait/slot_bg";  // only the unlocked slot wears it
    ASSERT_EQ(drawn(face).size(), 1u);
    const float fullWidth = drawn(face)[0].w;
    ASSERT_TRUE(driver.click("BtnSummonTrait"));
    // The record holds the new code as soon as the click returns; the card has to show that same
    // code once it has turned.
    const std::string rolled = equippedCodes()[4];
    TraitItem& card = item(tab, 4);
    // Ten degrees a frame: 60 degrees after six more frames, edge-on at 90.
    float widthAt60 = -1.0f;
    bool sawEdgeOn = false;
    // Samples the card frame by frame. The cap of 40 frames keeps the loop from running forever if
    // the animation never ends.
    for (int frame = 0; frame < 40 && tab->IS_PLAYING_ANIM; ++frame) {
        engine.step(kFrame);
        const float angle = card.Rotation();
        if (std::abs(angle - 60.0f) < 0.01f) widthAt60 = drawn(face).at(0).w;
        // The sign is dropped, so the edge-on position counts whether the turn passes it at 90 or
        // at -90 degrees.
        if (std::abs(std::abs(angle) - 90.0f) < 0.01f) {
            sawEdgeOn = true;
            const auto rects = drawn(face);
            // Edge-on, the renderer may leave the sprite out altogether or draw it as a sliver;
            // both are accepted.
            EXPECT_TRUE(rects.empty() || rects[0].w < 0.5f);
        }
    }
    EXPECT_TRUE(sawEdgeOn);
    // A card turned by 60 degrees shows cos(60) = 0.5 of its width. The starting value of -1 fails
    // this check if no frame was sampled at 60.
    EXPECT_NEAR(widthAt60, fullWidth * 0.5f, 1.0f);
    EXPECT_FALSE(tab->IS_PLAYING_ANIM);
    EXPECT_EQ(card.model.namecode.value_or(""), rolled);
    EXPECT_EQ(text(card.txtRank), EnumToString(card.model.rank));
    EXPECT_NEAR(drawn(face).at(0).w, fullWidth, 0.5f);

    // Hidden mid-turn, shown again: no card stays turned.
    data().trait_material = 100;
    ASSERT_TRUE(driver.click("BtnSummonTrait"));
    // Two frames bring the card into the turn but nowhere near its end.
    engine.step(kFrame);
    engine.step(kFrame);
    EXPECT_NE(card.Rotation(), 0.0f);
    // Leaving the loadout hides the tab while the card is still turned, which must end the
    // animation and reset the angles.
    SceneHome::Instance()->OnChangeHomeTab(HomeSubScreen::None);
    run(0.5);
    SceneHome::Instance()->OnClickLoadOut();
    run(0.2);
    // The same tab object is shown again rather than a new one, so any leftover angle would still
    // be on its cards.
    EXPECT_TRUE(tab->gameObject().activeInHierarchy());
    EXPECT_FALSE(tab->IS_PLAYING_ANIM);
    EXPECT_FALSE(tab->is_auto_change);
    for (int32_t slot = 0; slot < UILoadoutTrait::kSlotCount; ++slot)
        EXPECT_FLOAT_EQ(item(tab, slot).Rotation(), 0.0f) << slot;
    // Hiding drops the animation, not the roll: the card shows the code that was stored at the
    // click.
    EXPECT_EQ(card.model.namecode.value_or(""), equippedCodes()[4]);
}

TEST_F(UILoadoutTraitTest, ThreeSssTraitsLightThreeSynergyRowsAndAddTheFirstThreeBonuses) {
    // Entry i belongs to row i. Three lit rows add entries 0 to 2, so ATK gets 0.05 + 0.1 = 0.15
    // and the 0.05 for HP goes to another stat. The fourth entry is large on purpose: counting it
    // would give 1.15.
    setConfig({{"trait_synergy_bonus", R"([{"ATK":0.05},{"HP":0.05},{"ATK":0.1},{"ATK":1}])"}});
    checkSynergy(0.15);
}

TEST_F(UILoadoutTraitTest, AnUnreadableSynergyTextLightsTheRowsButAddsNoBonus) {
    // Broken JSON reads as an empty list. The rows light by the number of SSS traits, so they
    // don't depend on this text.
    setConfig({{"trait_synergy_bonus", "{"}});
    EXPECT_TRUE(TraitUtils::GetTraitSynergyData().empty());
    checkSynergy(0.0);
}

TEST_F(UILoadoutTraitTest, APriceListWithoutTheEntryShowsADashAndTheRefusalChargesNothing) {
    // Entries exist for zero and one lock only; the three locks below ask for entry 3.
    setConfig({{"trait_change_price", "5|10"}});
    equip({"atk_f", "hp_f", "hp_E", "atk_D", "hp_C"}, {0, 1, 2});
    data().trait_material = 100;
    UILoadoutTrait* tab = openTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(text(tab->txtChangePrice), "-");
    // The missing price is kept as "no value" and not as 0, which would make the roll free.
    EXPECT_FALSE(tab->change_price.has_value());
    EXPECT_EQ(picture(tab->imgBtnSummon), green(false));
    EXPECT_EQ(picture(tab->imgBtnAutoChange), green(false));
    for (const char* button : {"BtnSummonTrait", "BtnAutoChange"}) {
        SCOPED_TRACE(button);
        clearToasts();
        ASSERT_TRUE(driver.click(button));
        // Long enough for an automatic pass to come round, so a loop started by mistake would show
        // up.
        run(0.5);
        EXPECT_EQ(data().trait_material, 100);
        EXPECT_EQ(toastText(), "This re-roll is not available");
        EXPECT_TRUE(shownImage(tab->imgBtnAutoChange));
        EXPECT_FALSE(tab->IS_PLAYING_ANIM);
    }
    EXPECT_EQ(equippedCodes(), (std::vector<std::string>{"atk_f", "hp_f", "hp_E", "atk_D", "hp_C"}));
    // One lock left: the list has its price again.
    tab->OnClickTraitItem(2);
    // Two locks ask for entry 2, which the list of two doesn't have either.
    EXPECT_EQ(text(tab->txtChangePrice), "-");
    tab->OnClickTraitItem(1);
    EXPECT_EQ(text(tab->txtChangePrice), "10");
    EXPECT_EQ(picture(tab->imgBtnSummon), green(true));
}

TEST_F(UILoadoutTraitTest, AnEquippedNameCodeWithoutARowShowsAnEmptySlotAndIsLogged) {
    equip({"atk_f", "gone_trait"});
    std::vector<std::string> warnings;
    // The sink writes into a local vector, so it's removed right after the tab opens and before
    // the ASSERT, which could leave the test with the sink still registered.
    const int sink = engine::log::addSink([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Warn) warnings.emplace_back(line);
    });
    UILoadoutTrait* tab = openTab();
    engine::log::removeSink(sink);
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(item(tab, 0).IS_ACTIVE);
    EXPECT_FALSE(item(tab, 1).IS_ACTIVE);
    // Looks for one warning that names both the code and the slot; other warnings may be logged
    // beside it.
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& line) {
        return line.find("gone_trait") != std::string::npos && line.find("slot 1") != std::string::npos;
    }));
    // The bad slot doesn't disturb its neighbour: the value 0.03 is shown as 3%.
    EXPECT_EQ(text(item(tab, 0).txtDesc), "Increase ATK by 3%");
}

TEST_F(UILoadoutTraitTest, TheCatalogueShowsTheRankChancesAndEveryTraitOfAStat) {
    UILoadoutTrait* tab = openTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(driver.click("BtnCatalogue"));
    engine.step(kFrame);
    PopupTraitCatalogue* popup = PopupTraitCatalogue::Instance();
    ASSERT_NE(popup, nullptr);
    TraitSummonRateItem& rates = *popup->summonRateItem.get();
    ASSERT_EQ(rates.listDetailItem.size(), 9u);
    EXPECT_EQ(text(rates.listDetailItem.front()->txtRate), "18.8982%");
    EXPECT_EQ(text(rates.listDetailItem.back()->txtRate), "0.0378%");
    EXPECT_EQ(text(rates.listDetailItem.back()->txtRank), "SSS");

    TraitCatalogueItem* attack = popup->listItem[0].get();
    ASSERT_EQ(attack->heroMainStat, HeroMainStat::ATK);
    std::vector<std::string> codes;
    for (const auto& entry : attack->listDetailItem)
        if (entry->gameObject().activeSelf()) codes.push_back(entry->model.namecode.value_or(""));
    // The ATK rows sit at the even ranks and come in rising rank order; crit_sss is left out
    // because its stat differs.
    EXPECT_EQ(codes, (std::vector<std::string>{"atk_f", "atk_D", "atk_B", "atk_S", "atk_SSS"}));
    // Opening a row lays the list out again; opening it twice does not.
    int relayouts = 0;
    // This replaces the row's callback, so the popup is no longer told to lay itself out. That's
    // why UpdateScrollView() is called by hand before the screenshot.
    attack->onClickDetail = [&] { ++relayouts; };
    attack->ShowDetail(true);
    attack->ShowDetail(true);
    EXPECT_EQ(relayouts, 1);
    EXPECT_TRUE(attack->panelDetail->activeSelf());
    rates.ShowDetail(true);
    // A stat without rows shows its header and an empty list.
    const auto boss = std::find_if(popup->listItem.begin(), popup->listItem.end(), [](const auto& row) {
        return row->heroMainStat == HeroMainStat::BossDmg;
    });
    ASSERT_NE(boss, popup->listItem.end());
    EXPECT_TRUE((*boss)->listDetailItem.empty());
    popup->UpdateScrollView();
    screenshot("trait-catalogue.png");
    // Later shows keep the rows as they were.
    popup->Hide();
    engine.step(kFrame);
    popup->Show();
    engine.step(kFrame);
    // Hiding and showing doesn't rebuild the rows: the one opened above is still open.
    EXPECT_TRUE(attack->is_show_detail);

    ASSERT_TRUE(driver.click("BtnClose"));
    run(0.5);
    tab->OnClickShowSnergyInfo();
    engine.step(kFrame);
    PopupTraitSynergyInfo* info = PopupTraitSynergyInfo::Instance();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->gameObject().activeSelf());
    EXPECT_EQ(info->listSynergyItem.size(), 4u);
}

TEST_F(UILoadoutTraitTest, AShortWeightListShowsOnlyItsRanksOutOfTheirOwnSum) {
    // Five weights with a sum of 8: the first four get 1/8 = 12.5% each and the fifth 4/8 = 50%.
    // Ranks past the list get no row, not a row with 0%.
    setConfig({{"trait_summon_rarity_rate", "1|1|1|1|4"}});
    ASSERT_NE(openTab(), nullptr);
    ASSERT_TRUE(driver.click("BtnCatalogue"));
    engine.step(kFrame);
    TraitSummonRateItem& rates = *PopupTraitCatalogue::Instance()->summonRateItem.get();
    std::vector<std::string> shown;
    for (const auto& row : rates.listDetailItem)
        shown.push_back(text(row->txtRank) + " " + text(row->txtRate));
    EXPECT_EQ(shown, (std::vector<std::string>{"F 12.5000%", "E 12.5000%", "D 12.5000%", "C 12.5000%",
                                               "B 50.0000%"}));
}

TEST_F(UILoadoutTraitTest, ScreenshotOfTheTab) {
    setConfig(
        {{"trait_synergy_bonus", R"([{"ATK":0.05},{"HP":0.05},{"CritDmg":0.1},{"ATK":0.1,"HP":0.1}])"}});
    // A mix for the picture: slots 0 and 2 locked, the others open, and two traits of rank SSS
    // among the five.
    equip({"atk_SSS", "atk_S", "crit_sss", "hp_f", "atk_B"}, {0, 2});
    data().trait_material = 1234;
    ASSERT_NE(openTab(), nullptr);
    screenshot("trait-tab.png");
}

}  // namespace
