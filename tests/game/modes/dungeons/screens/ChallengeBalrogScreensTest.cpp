// Covers the challenge dungeon's screens over the headless home scene: the lobby's party and ladder and the
// step a run takes along, the wave markers, glove badge and bonus lines, the bonus wheel before each wave
// (its seeded slots, spins, ad spin, confirmations and the paused fight), the prize glove granted at the
// result and stored in the database file with its upload, and screenshots of the lobby and the wheel.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/DrawPass.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDriver.h"
#include "game/ads/AdStandIn.h"
#include "game/battle/modes/ChallengeBalrogWidgets.h"
#include "game/battle/modes/PanelCoverChallengeBalrog.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameManager.h"
#include "game/database/DBHelperPlayerGloves.h"
#include "game/database/DBService.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/SideModeTables.h"
#include "game/gear/GlovesUtils.h"
#include "game/hero/HeroRoster.h"
#include "game/hero/HeroTestSupport.h"
#include "game/home/HomeSceneFixture.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/screens/hero/ItemHero.h"
#include "game/screens/modes/dungeons/DungeonScreenCalls.h"
#include "game/screens/modes/dungeons/PopupChallengeBalrogGloveBonus.h"
#include "game/screens/modes/dungeons/PopupChallengeBalrogLobby.h"
#include "game/screens/modes/dungeons/PopupChallengeBalrogResult.h"
#include "game/screens/modes/dungeons/PopupChallengeBalrogSpin.h"

namespace {

namespace fs = std::filesystem;

// Drives the challenge dungeon from its lobby through the wheel to the result screen, with ladder
// and boost rows that each test saves itself. The ladder rows and the owned heroes decide the
// bonus a run starts with, the wheel adds grades or stats to that run between waves, and the
// result turns level, grade and stats into a glove. The helpers at the top build rows and read
// labels, while the fixture starts runs, spins the wheel and takes screenshots. Rows have to be
// saved before the lobby or the run opens, because that is when they are read. Fights stand still
// while the wheel is open, so a test has to spin and confirm before it can expect enemies.
std::shared_ptr<DBChallengeBalrogBonus> balrogScreenStep(int32_t id, int32_t heroes, const char* bonus) {
    auto row = std::make_shared<DBChallengeBalrogBonus>();
    row->id = id;
    row->level = heroes;
    row->bonus = bonus;
    return row;
}

// The value is a text and not a number, because it can be a formula such as "level+2" that depends
// on the glove's level.
std::shared_ptr<DBChallengeBalrogBoost> balrogScreenBoost(int32_t id, const std::string& code,
                                                          const char* stat, const char* value) {
    auto row = std::make_shared<DBChallengeBalrogBoost>();
    row->id = id;
    row->namecode = code;
    row->stat = stat;
    row->fn_value = value;
    return row;
}

// `count` stat bonuses "boost_1".. over the stats below, value level + index.
RecordList<DBChallengeBalrogBoost> balrogScreenPool(int32_t count) {
    // Seven stats, used in turn: a pool of up to seven entries has no stat twice, so its slot
    // texts can be told apart.
    static const char* const stats[] = {"ATK", "HP", "CritDmg", "SkillDmg", "ASPD", "BossDmg", "CritChance"};
    RecordList<DBChallengeBalrogBoost> rows;
    for (int32_t i = 0; i < count; ++i)
        rows.push_back(balrogScreenBoost(i + 1, "boost_" + std::to_string(i + 1), stats[i % 7],
                                         ("level+" + std::to_string(i)).c_str()));
    return rows;
}

std::string balrogScreenText(const engine::Handle<engine::ui::Text>& label) {
    const engine::ui::Text* text = label.get();
    return text != nullptr ? text->text() : "<none>";
}

// Needs the parents to be active as well, so a panel inside a closed popup counts as hidden; null
// does too.
bool balrogScreenShown(const engine::Component* component) {
    return component != nullptr && component->gameObject().activeInHierarchy();
}

bool balrogScreenShown(const engine::Handle<engine::ui::Image>& image) {
    return image.get() != nullptr && image->gameObject().activeInHierarchy();
}

// The home scene is not loaded by the set-up. Each test calls loadHome itself, so heroes can be
// saved before the scene reads them.
class ChallengeBalrogScreensTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        auto row = std::make_shared<DBDungeon>();
        row->id = 1;
        row->name_code = "DungeonChallengeBalrog";
        row->daily_key = 2;
        row->max_level = 20;
        row->time = 180;
        DBHelper::SaveConfigs(RecordList<DBDungeon>{row});
        RecordList<DBGloves> kinds;
        // Kinds exist for rarity 0 to 4, named gloves_r0 to gloves_r4 with ids 1 to 5. The tests
        // rely on rarity 4 being the highest, and on the name telling the rarity.
        for (int32_t rarity = 0; rarity <= 4; ++rarity) {
            auto kind = std::make_shared<DBGloves>();
            kind->id = rarity + 1;
            kind->namecode = "gloves_r" + std::to_string(rarity);
            kind->rarity = rarity;
            kinds.push_back(kind);
        }
        DBHelper::SaveConfigs(kinds);
    }
    void TearDown() override {
        // A test may end with the wheel still open and the fight paused, so normal time is
        // restored before the base class takes the scene down.
        engine::Time::setTimeScale(1.0f);
        HomeSceneFixture::TearDown();
    }

    // The player owns these heroes of the roster (its config rows, in this order).
    void ownHeroes(const std::vector<std::string>& roster, const std::vector<std::string>& owned) {
        std::vector<std::shared_ptr<DBHeroConfig>> configs;
        // Ids follow the position in the roster, starting at 1, so the order of the names is the
        // order of the config rows.
        for (size_t i = 0; i < roster.size(); ++i)
            configs.push_back(herotest::heroConfig(static_cast<int32_t>(i) + 1, roster[i]));
        DBHelper::SaveHeroConfigs(configs);
        RecordList<DBPlayerHero> rows;
        for (const std::string& code : owned)
            rows.push_back(herotest::playerHero("uid-" + code, code, 1));
        // The rows go to the database service and to the memory cache alike, and the hero caches
        // are then cleared, so no later read can answer with the heroes of an earlier call.
        DBService::getInstance().ReplaceItems(rows);
        DBHelper::memoryCache.ReplaceItems(rows);
        DBHelper::ClearHeroCaches();
    }
    void setKeys(int32_t keys) {
        auto current = DBHelper::GetGameData();
        current->data->SetDungeonKey(GameMode::DungeonChallengeBalrog, keys);
        DBHelper::SetDungeonActiveDay();
        DBHelper::SaveGameData(current, false);
    }
    // Opens the lobby at the given level and waits half a second before handing it back, so the
    // checks see it settled.
    PopupChallengeBalrogLobby* openLobby(int32_t level) {
        PopupChallengeBalrogLobby* lobby = PopupChallengeBalrogLobby::getInstance();
        lobby->Show(level);
        run(0.5);
        return lobby;
    }
    // A challenge run of `level` started from the lobby, up to its wheel (if any) before wave 0.
    void startRun(int32_t level) {
        // Keys are set before the lobby opens, so every run starts with two of them whatever the
        // test did earlier.
        setKeys(2);
        openLobby(level)->OnClickEnter();
        // The fight starts a second later and its first wave 0.75 s after that.
        run(1.9);
        // A failed ASSERT returns from this helper alone, so the test that called it still runs
        // on.
        ASSERT_EQ(controller->m_GameMode, GameMode::DungeonChallengeBalrog);
    }
    static PopupChallengeBalrogSpin* wheel() { return PopupChallengeBalrogSpin::Instance(); }
    // Spins (free or ad) and waits, in real time, for the spin animation to end.
    void spinAndWait(bool ad = false) {
        // Both ways end in the same spin; the ad way first waits for the ad, which is why the loop
        // below also looks at IsAdPending.
        if (ad)
            wheel()->OnClickWatchAd();
        else
            wheel()->OnClickSpin();
        // The wait is capped at 400 frames, so a spin that never stops shows up as a failure below
        // and not as a hanging test.
        for (int32_t i = 0; i < 400 && (wheel()->IS_SPINNING || wheel()->IsAdPending()); ++i)
            run(kFrame);
        ASSERT_FALSE(wheel()->IS_SPINNING);
    }
    // The texts come in slot order, and a slot without a bonus gives an empty text, so positions
    // stay meaningful.
    std::vector<std::string> slotTexts() const {
        std::vector<std::string> texts;
        for (const auto& item : wheel()->listSpinReward)
            texts.push_back(balrogScreenText(item->txtReward));
        return texts;
    }
    // Writes the screen to a PNG under the test folder and answers the texts drawn.
    std::vector<std::string> shot(const std::string& name) {
        const fs::path file = fs::path(::testing::TempDir()) / (name + ".png");
        std::string error;
        EXPECT_TRUE(engine::writeScreenshot(engine, file, 360, 640, error)) << error;
        // Reading the file back proves that the picture can be decoded, not merely that something
        // was written.
        EXPECT_TRUE(engine::readImage(file, error)) << error;
        engine::DrawList frame;
        engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, frame);
        std::vector<std::string> texts;
        // Only text more than half opaque counts as drawn, so leftovers of a fade are ignored.
        for (const engine::DrawCommand& command : frame.commands())
            if (command.op == engine::DrawOp::Text && command.color.a > 0.5f)
                texts.emplace_back(frame.string(command));
        return texts;
    }
    // Compares whole texts: looking for "1" does not match "Heroes: 4/5" or a longer number.
    static bool drawn(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(ChallengeBalrogScreensTest, TheLobbyTakesTheLastUnlockedStepAndTheCurrentHeroLeads) {
    ownHeroes({"Knight", "Archer", "Wizard", "Pirate", "Ninja"}, {"Knight", "Archer", "Wizard", "Pirate"});
    ASSERT_NE(loadHome(), nullptr);
    // The current hero is set after the home has loaded and before the lobby opens. Pirate is last
    // among the owned heroes, so its first place in the party must come from being current.
    GameDataManager::getInstance()->m_CurHero = DBHelper::GetHeroFromPlayerHeroId("uid-Pirate");
    ASSERT_TRUE(GameDataManager::getInstance()->m_CurHero);
    // The steps need 1, 3 and 5 heroes. With four owned, the first two unlock and the third does
    // not.
    DBHelper::SaveConfigs(RecordList<DBChallengeBalrogBonus>{balrogScreenStep(1, 1, "IncreaseLevel"),
                                                             balrogScreenStep(2, 3, "IncreaseGrade"),
                                                             balrogScreenStep(3, 5, "IncreaseLevel")});
    PopupChallengeBalrogLobby* lobby = openLobby(4);
    ASSERT_TRUE(balrogScreenShown(lobby));
    std::vector<std::string> party;
    for (const auto& hero : lobby->listAllOwnedHeroModel)
        party.push_back(hero->m_NameCode);
    EXPECT_EQ(party, (std::vector<std::string>{"Pirate", "Knight", "Archer", "Wizard"}));
    ASSERT_EQ(lobby->listBonusItem.size(), 3u);
    EXPECT_TRUE(lobby->listBonusItem[0]->IsActive());
    EXPECT_TRUE(lobby->listBonusItem[1]->IsActive());
    EXPECT_FALSE(lobby->listBonusItem[2]->IsActive());
    EXPECT_EQ(lobby->active_bonus, 2);
    // Two of three steps are reached, so the bar is filled by steps and not by heroes, which would
    // give 4/5.
    EXPECT_FLOAT_EQ(lobby->bonusFillbar->fillAmount(), 2.0f / 3.0f);
    // The step in force carries the sums of all unlocked steps: one level from the first row and
    // one grade from the second.
    EXPECT_EQ(lobby->selected_bonus, (ChallengeBalrogBonusModel{"IncreaseGrade", 3, 1, 1}));
    // The owned count is set against the roster of five, the selected count on the next line
    // against four.
    EXPECT_EQ(balrogScreenText(lobby->txtOwnedHeroCount), "Heroes: 4/5");
    EXPECT_EQ(balrogScreenText(lobby->txtSelectedHeroCount), "Heroes: 4/4");
    EXPECT_EQ(balrogScreenText(lobby->txtBonusGrade), "Grade Increase: D");
    EXPECT_EQ(balrogScreenText(lobby->txtBonusLevel), "Glove Lv. <color=yellow>+1</color>");
    ChallengeBalrogLobbyBonusItem& item = *lobby->listBonusItem[1];
    // The palette is cut to five colours with a marked last one; grade 9 has no colour of its own
    // and must take index 4.
    item.colorGlove.resize(5);
    item.colorGlove[4] = engine::Color::fromRgba8(1, 2, 3);
    item.SetUI(ChallengeBalrogBonusModel{"IncreaseGrade", 3, 0, 9});
    EXPECT_EQ(item.imgGlove->color(), item.colorGlove[4]) << "a grade past the colours takes the last";
    EXPECT_EQ(lobby->listBonusItem[0]->TooltipText(), "Level + 1");
    // The tooltip still says + 1 although the item was just given grade 9, so it names what the
    // step adds and not the running total.
    EXPECT_EQ(lobby->listBonusItem[1]->TooltipText(), "Grade + 1");

    const auto texts = shot("challenge-lobby");
    // The last three texts are the hero counts at which the steps unlock, including the step that
    // is still locked.
    for (const char* text : {"Heroes: 4/5", "Heroes: 4/4", "Grade Increase: D", "1", "3", "5"})
        EXPECT_TRUE(drawn(texts, text)) << text;
    lobby->OnClickClose();
    EXPECT_FALSE(balrogScreenShown(lobby));
}

TEST_F(ChallengeBalrogScreensTest, TheRosterRowShowsAnItemPerHeroInOrderAndReopeningReplacesThem) {
    ownHeroes({"Knight", "Archer", "Wizard"}, {"Knight", "Archer"});
    ASSERT_NE(loadHome(), nullptr);
    PopupChallengeBalrogLobby* lobby = openLobby(1);
    // Collects the models of the row's children and skips children without an ItemHero, so other
    // decoration in the row does not matter.
    const auto rowHeroes = [lobby] {
        std::vector<std::shared_ptr<HeroModel>> shown;
        const engine::GameObject* row = lobby->heroListRow.get();
        if (row == nullptr) return shown;
        for (const engine::Transform* child : row->transform().children())
            if (const auto* item = child->gameObject().getComponent<ItemHero>())
                shown.push_back(item->m_HeroData);
        return shown;
    };
    // Two empty lists would also be equal, so the comparison below is worth something only when
    // there are heroes.
    ASSERT_FALSE(lobby->listAllHeroModel.empty());
    // Compares shared pointers, so the row has to show the very same model objects in the same
    // order, not merely equal ones.
    EXPECT_EQ(rowHeroes(), lobby->listAllHeroModel);
    lobby->OnClickClose();
    run(0.5);
    // Items left over from the first opening would make the row longer than the list, and the
    // comparison would fail.
    lobby = openLobby(1);
    EXPECT_EQ(rowHeroes(), lobby->listAllHeroModel) << "the first opening's items are gone";
}

TEST_F(ChallengeBalrogScreensTest, TheHubsEntryOpensTheLobbyAtItsLevelAndTheBackKeyClosesBoth) {
    ASSERT_NE(loadHome(), nullptr);
    setKeys(1);
    engine::ui::UiDriver driver{engine, input, kFrame};
    // callOr(false) answers false when nothing is attached to the call, so this also checks that
    // the popup has hooked itself up.
    ASSERT_TRUE(DungeonScreenCalls::ChallengeBalrogPopupShows.callOr(false));
    PopupChallengeBalrog* frame = PopupChallengeBalrog::Instance();
    ASSERT_TRUE(balrogScreenShown(frame));
    run(0.5);
    driver.pressKey(engine::Key::Escape);
    run(0.3);
    EXPECT_FALSE(balrogScreenShown(frame));

    frame->Show();
    run(0.5);
    ASSERT_TRUE(balrogScreenShown(frame));
    EXPECT_EQ(frame->popupEntry->level, 1);
    // The fight id is noted before entering: here Enter leads to the lobby and must not start a
    // fight yet.
    const int64_t story = controller->fightId();
    frame->popupEntry->OnClickEnter();
    run(0.3);
    PopupChallengeBalrogLobby* lobby = PopupChallengeBalrogLobby::Instance();
    ASSERT_TRUE(balrogScreenShown(lobby));
    EXPECT_EQ(lobby->level, 1);
    EXPECT_FALSE(balrogScreenShown(frame)) << "the entry closes its frame";
    EXPECT_EQ(controller->fightId(), story);
    driver.pressKey(engine::Key::Escape);
    run(0.3);
    EXPECT_FALSE(balrogScreenShown(lobby));
    EXPECT_EQ(controller->fightId(), story) << "closing the lobby starts nothing";
    // Opening the lobby and leaving it again costs nothing, so the single key is still there.
    EXPECT_EQ(DBHelper::GetGameData()->data->GetDungeonKey(GameMode::DungeonChallengeBalrog), 1);
}

TEST_F(ChallengeBalrogScreensTest, LadderRowsOutOfOrderPutTheLaterUnlockedRowInForce) {
    struct Case {
        std::vector<std::string> owned;
        std::vector<bool> active;
        int32_t inForce;  // -1: the empty step
    } cases[] = {
        {{"Knight", "Archer"}, {false, true}, 1},
        {{"Knight", "Archer", "Wizard", "Pirate", "Ninja"}, {true, true}, 1},
    };
    ownHeroes({"Knight", "Archer", "Wizard", "Pirate", "Ninja"}, cases[0].owned);
    ASSERT_NE(loadHome(), nullptr);
    DBHelper::SaveConfigs(RecordList<DBChallengeBalrogBonus>{balrogScreenStep(1, 5, "IncreaseGrade"),
                                                             balrogScreenStep(2, 1, "IncreaseLevel")});
    for (const Case& c : cases) {
        // The owned heroes change between the cases while the scene stays loaded, so reopening the
        // lobby must read them afresh.
        ownHeroes({"Knight", "Archer", "Wizard", "Pirate", "Ninja"}, c.owned);
        PopupChallengeBalrogLobby* lobby = openLobby(1);
        ASSERT_EQ(lobby->listBonusItem.size(), 2u);
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ(lobby->listBonusItem[i]->IsActive(), c.active[i]) << i;
        EXPECT_EQ(lobby->selected_bonus, lobby->listChallengeBonusModel[static_cast<size_t>(c.inForce)]);
        // Taken from the last row, which needs 1 hero, and not from the largest need, which is 5.
        EXPECT_EQ(lobby->max_hero_bonus, 1) << "the last row's heroes";
        // Closes the lobby so that the next case opens it anew and works out the ladder again.
        lobby->Hide();
    }
    DBHelper::SaveConfigs(RecordList<DBChallengeBalrogBonus>{});
}

TEST_F(ChallengeBalrogScreensTest, WaveMarkersBadgesAndBonusLinesFollowTheirValues) {
    ASSERT_NE(loadHome(), nullptr);
    // A bare element outside the home's own screens that carries the three widgets, so they can be
    // tested without a run.
    engine::GameObject* holder = engine::ui::createElement("Holder", nullptr);
    ChallengeBalrogProgress* bar = ChallengeBalrogProgress::Build(holder, {}, 400.0f, 10);
    // Wave index 5 is the current one: indexes 0 to 4 count as done, and 6 to 9 are still to come.
    bar->SetUI(5, true);
    ASSERT_EQ(bar->listBarItem.size(), 10u);
    const auto on = [](const engine::Handle<engine::GameObject>& object) { return object->activeSelf(); };
    for (int32_t wave = 0; wave < 10; ++wave) {
        const ChallengeBalrogProgressBarItem& item = *bar->listBarItem[static_cast<size_t>(wave)];
        // The first, fifth and tenth waves have the large marker, and the others the small one.
        const bool big = wave == 0 || wave == 4 || wave == 9;
        EXPECT_EQ(item.type, big ? 1 : 0) << wave;
        EXPECT_EQ(on(item.bigSphere), big) << wave;
        EXPECT_EQ(on(item.smallSphere), !big) << wave;
        EXPECT_EQ(on(item.activeBar), wave < 5) << wave;
        EXPECT_EQ(on(big ? item.activeBigSphere : item.activeSmallSphere), wave < 5) << wave;
        // The current mark is on exactly one wave, in the size that this wave uses; the done marks
        // stop just before it.
        EXPECT_EQ(on(big ? item.curBigSphere : item.curSmallSphere), wave == 5) << wave;
    }

    ChallengeBalrogGloveStatus* status = ChallengeBalrogGloveStatus::Build(holder, {}, 80.0f);
    status->listRankSprite = {"r0", "r1", "r2", "r3", "r4", "r5", "r6"};
    // Rank 9 lies past the seven sprites, r0 to r6, so the badge has to stop at the last sprite
    // and the last colour.
    status->SetGloveRank(static_cast<ItemRarity>(9));
    EXPECT_EQ(status->iconRank->sprite(), "r6");
    EXPECT_EQ(status->iconGlove->color(), status->rankColor.back());

    PanelDungeonGloveBonus* panel = PanelDungeonGloveBonus::Build(holder, {}, {300.0f, 300.0f});
    GloveBonusModel bonus;
    bonus.stat = "ATK";
    std::vector<GloveBonusModel> four(4, bonus);
    for (size_t i = 0; i < 4; ++i)
        four[i].value = static_cast<double>(i + 1);
    panel->LoadGloveBonus(four);
    EXPECT_EQ(panel->ShownTexts().size(), 4u);
    // Passes the third and fourth bonuses, so the lines being reused must be given new text; old
    // text would read +1% and +2%.
    panel->LoadGloveBonus({four[2], four[3]});
    EXPECT_EQ(panel->ShownTexts(), (std::vector<std::string>{"ATK +3%", "ATK +4%"}));
    EXPECT_EQ(panel->listBonusItem.size(), 4u) << "the other two lines kept for reuse";
    panel->LoadGloveBonus({});
    EXPECT_TRUE(panel->ShownTexts().empty());
    // Removes the three widgets together with their holder.
    engine::destroy(holder);
}

TEST_F(ChallengeBalrogScreensTest, TheWheelOffersEveryEntryOfAFullPoolAndHoldsTheFightUntilABonusIsChosen) {
    ASSERT_NE(loadHome(), nullptr);
    adtest::startAds();
    // Six entries for six slots, so the wheel must use each of them once and leave no slot empty.
    DBHelper::SaveConfigs(balrogScreenPool(6));
    startRun(3);
    PopupChallengeBalrogSpin* spin = wheel();
    ASSERT_TRUE(balrogScreenShown(spin));
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    // The wheel's slots are worked out with the layout's glove level and not with the run's level,
    // which is 3 here.
    EXPECT_EQ(spin->level, ChallengeBalrogLayout::WheelGloveLevel());
    std::set<std::string> codes;
    for (const auto& bonus : spin->listSelectedGloveBonus)
        codes.insert(bonus.namecode.value_or(""));
    EXPECT_EQ(codes.size(), 6u) << "every pool entry once";
    const auto texts = slotTexts();
    // Six different texts are possible because the entries differ both in stat and in value.
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), 6u);
    EXPECT_TRUE(balrogScreenShown(spin->imgBtnSpin));
    EXPECT_FALSE(balrogScreenShown(spin->imgBtnOK));

    // Hide is refused while no bonus is chosen; otherwise the fight would go on without the player
    // having spun.
    spin->Hide();
    EXPECT_TRUE(balrogScreenShown(spin)) << "no bonus chosen yet";
    EXPECT_TRUE(InGameManager::IS_PAUSE);

    spinAndWait();
    ASSERT_TRUE(spin->selectedGloveBonus);
    const std::string first = spin->selectedGloveBonus->namecode.value_or("");
    EXPECT_TRUE(balrogScreenShown(spin->imgBtnAds));
    EXPECT_TRUE(balrogScreenShown(spin->imgBtnOK));

    // A skipped ad changes nothing.
    adtest::queueRewarded({false});
    spinAndWait(true);
    EXPECT_EQ(spin->cur_ads_spin, 1);
    EXPECT_TRUE(balrogScreenShown(spin->imgBtnAds));
    EXPECT_EQ(spin->selectedGloveBonus->namecode, first);

    // The ad spin: a second tap while the ad is pending is ignored; a spin replaces the first result.
    adtest::queueRewarded({true, true});
    // Two taps here and one more inside spinAndWait make three, yet the list of shown ads may grow
    // by one.
    spin->OnClickWatchAd();
    spin->OnClickWatchAd();
    spinAndWait(true);
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded),
              (std::vector<std::string>{PopupChallengeBalrogSpin::kAdPlacement,
                                        PopupChallengeBalrogSpin::kAdPlacement}))
        << "the skipped ad and one more";
    // The single ad spin is used up by the watched ad; the skipped one before had left it at 1.
    EXPECT_EQ(spin->cur_ads_spin, 0);
    EXPECT_FALSE(balrogScreenShown(spin->imgBtnAds));
    ASSERT_TRUE(spin->selectedGloveBonus);
    // A copy, so the later checks do not depend on what the wheel does with its own result after
    // OK.
    const GloveBonusModel second = *spin->selectedGloveBonus;

    const size_t enemiesBefore = controller->listAliveEnemy.size();
    // Confirming closes the wheel, releases the pause and hands the bonus to the run, in one call.
    spin->OnClickOK();
    EXPECT_FALSE(balrogScreenShown(spin));
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    ASSERT_EQ(controller->challengeBalerogGloveBonusModel.size(), 1u) << "only the second spin's bonus";
    EXPECT_EQ(controller->challengeBalerogGloveBonusModel[0].namecode, second.namecode);
    // Stops just short of the second that passes between the wheel's closing and the wave.
    run(0.9);
    EXPECT_EQ(controller->listAliveEnemy.size(), enemiesBefore) << "no enemy before a second has passed";
    run(2.0);
    EXPECT_GT(controller->listAliveEnemy.size(), enemiesBefore);

    // The cover's badge lists the run's bonuses; the next wheel puts the list away.
    PanelCoverChallengeBalrog* panel = PanelCoverChallengeBalrog::instance.get();
    ASSERT_TRUE(balrogScreenShown(panel));
    EXPECT_EQ(panel->progress->current_wave, 0);
    panel->gloveStatus->ShowGloveStats();
    PopupChallengeBalrogGloveBonus* list = PopupChallengeBalrogGloveBonus::Instance();
    ASSERT_TRUE(balrogScreenShown(list));
    EXPECT_EQ(list->panelGloveBonus->ShownTexts(),
              (std::vector<std::string>{GlovesUtils::GetGloveBonusDesc(second)}));
    const auto cover = shot("challenge-cover");
    EXPECT_TRUE(drawn(cover, GlovesUtils::GetGloveBonusDesc(second)));
    // Jumps to the second wave without killing the first; the index is set before StartWave, which
    // shows the wheel again.
    controller->current_wave_index = 1;
    controller->StartWave(1);
    EXPECT_FALSE(balrogScreenShown(list));
    EXPECT_TRUE(balrogScreenShown(spin));
    EXPECT_EQ(panel->cur_wave, 1);
}

TEST_F(ChallengeBalrogScreensTest, GradeBonusesRaiseTheRunsGradeOnlyAndAPoolSmallerThanTheWheelStillCloses) {
    ASSERT_NE(loadHome(), nullptr);
    DBHelper::SaveConfigs(RecordList<DBChallengeBalrogBoost>{
        balrogScreenBoost(1, PopupChallengeBalrogSpin::kGradeIncrease, "GradeIncrease", "1")});
    // A step for one hero, which the run starts with, so the run's grade begins at 1.
    DBHelper::SaveConfigs(RecordList<DBChallengeBalrogBonus>{balrogScreenStep(1, 1, "IncreaseGrade")});
    startRun(2);
    PopupChallengeBalrogLobby* lobby = PopupChallengeBalrogLobby::Instance();
    ASSERT_TRUE(controller->challengeBalerogBonusModel);
    // Compares addresses: the run must hold its own copy, because the wheel raises the grade
    // during the run and the lobby's ladder must not follow.
    EXPECT_NE(controller->challengeBalerogBonusModel.get(), &lobby->selected_bonus);
    EXPECT_EQ(controller->challengeBalerogBonusModel->bonus_grade, 1);
    for (int32_t round = 0; round < 2; ++round) {
        PopupChallengeBalrogSpin* spin = wheel();
        ASSERT_TRUE(balrogScreenShown(spin)) << round;
        const auto texts = slotTexts();
        EXPECT_FALSE(texts[0].empty());
        EXPECT_TRUE(std::all_of(texts.begin() + 1, texts.end(), [](const std::string& t) {
            return t.empty();
        })) << "one entry for six slots leaves five empty";
        // The spin has to stop on the one filled slot; landing on one of the five empty slots
        // would leave no bonus to confirm.
        spinAndWait();
        ASSERT_TRUE(spin->selectedGloveBonus);
        EXPECT_EQ(spin->selectedGloveBonus->namecode, PopupChallengeBalrogSpin::kGradeIncrease);
        spin->OnClickOK();
        EXPECT_FALSE(balrogScreenShown(spin));
        // After the second round no wave is started, so the wheel stays closed for the checks
        // below.
        if (round == 0) {
            // The next wave opens the wheel again.
            controller->current_wave_index = 1;
            controller->StartWave(1);
        }
    }
    // The ladder's 1 plus one grade from each of the two spins.
    EXPECT_EQ(controller->challengeBalerogBonusModel->bonus_grade, 3);
    // Grade wins go into the run's grade and not into its list of stat bonuses, so that list stays
    // empty.
    EXPECT_TRUE(controller->challengeBalerogGloveBonusModel.empty());
    EXPECT_EQ(PanelCoverChallengeBalrog::instance->gloveStatus->rarity, static_cast<ItemRarity>(3));
    EXPECT_EQ(lobby->selected_bonus.bonus_grade, 1) << "the lobby's ladder is not the run's";
}

TEST_F(ChallengeBalrogScreensTest, AnEmptyPoolNeverHoldsTheFight) {
    ASSERT_NE(loadHome(), nullptr);
    DBHelper::SaveConfigs(RecordList<DBChallengeBalrogBoost>{});
    // With nothing to offer, the wheel must stay closed, since it can't be left without a bonus
    // and would hold the fight for good.
    startRun(1);
    EXPECT_FALSE(balrogScreenShown(wheel()));
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    run(2.5);
    EXPECT_FALSE(controller->listAliveEnemy.empty()) << "the wave comes without a bonus";
}

TEST_F(ChallengeBalrogScreensTest, TheResultGrantsTheWorkedExamplesGloveAndStoresItWithItsUpload) {
    ownHeroes({"Knight", "Archer"}, {"Knight", "Archer"});
    ASSERT_NE(loadHome(), nullptr);
    // The steps need 1, 2 and 2 heroes, so the two owned heroes unlock all three: two levels and
    // one grade, with the last row in force.
    DBHelper::SaveConfigs(RecordList<DBChallengeBalrogBonus>{balrogScreenStep(1, 1, "IncreaseLevel"),
                                                             balrogScreenStep(2, 2, "IncreaseLevel"),
                                                             balrogScreenStep(3, 2, "IncreaseGrade")});
    // Without boosts no wheel opens, so the run is not held, and the bonuses below can be set by
    // hand.
    DBHelper::SaveConfigs(RecordList<DBChallengeBalrogBoost>{});
    startRun(12);
    ASSERT_EQ(*controller->challengeBalerogBonusModel, (ChallengeBalrogBonusModel{"IncreaseGrade", 2, 2, 1}));
    // One grade and two stats won on the wheel, then the run is lost at wave 6.
    controller->challengeBalerogBonusModel->bonus_grade += 1;
    GloveBonusModel atk;
    atk.namecode = "boost_atk";
    atk.stat = "ATK";
    atk.value = 11;
    GloveBonusModel hp = atk;
    hp.namecode = "boost_hp";
    hp.stat = "HP";
    hp.value = 7.5;
    // Replaces the run's list outright, so the glove must carry exactly these two stats in this
    // order.
    controller->challengeBalerogGloveBonusModel = {atk, hp};
    controller->current_wave_index = 6;
    // Counted before the run is lost, so that uploads queued by the result can be told from
    // earlier ones.
    const size_t tasksBefore = DBService::getInstance().GetPendingUpdateTask(1000).size();
    controller->DoBattleFail("die");

    PopupChallengeBalrogResult* result = PopupChallengeBalrogResult::Instance();
    ASSERT_TRUE(balrogScreenShown(result));
    EXPECT_EQ(result->progress->current_wave, 6);
    // The label rounds 7.5 to 8%, but the stored glove further down keeps 7.5.
    EXPECT_EQ(result->panelGloveBonus->ShownTexts(), (std::vector<std::string>{"ATK +11%", "HP +8%"}));
    ASSERT_TRUE(result->m_Reward);
    ASSERT_EQ(result->m_Reward->gloves.size(), 1u);
    const std::string uid = result->m_Reward->gloves[0]->uid.value_or("");
    EXPECT_EQ(balrogScreenText(result->txtGlovesName), "gloves_r2");
    EXPECT_GT(DBService::getInstance().GetPendingUpdateTask(1000).size(), tasksBefore) << "uploads queued";
    const auto tasks = DBService::getInstance().GetPendingUpdateTask(1000);
    // Looks for the new glove's uid in the queued data, because a larger count alone could come
    // from other saves.
    EXPECT_TRUE(std::any_of(tasks.begin(), tasks.end(), [&uid](const auto& task) {
        return task->data && task->data->find(uid) != std::string::npos;
    })) << "the new glove's upload";

    // The database is opened again before the lookup, so the answer has to come from the file.
    openDatabase();
    const auto stored = DBHelper::GetDBPlayerGlovesByUid(uid);
    ASSERT_TRUE(stored) << "the glove is in the file";
    // The run's level 12 plus the ladder's two levels.
    EXPECT_EQ(stored->level, 14);
    // The ladder's one grade plus the one added above gives rarity 2, whose kind is gloves_r2.
    EXPECT_EQ(stored->rarity, 2);
    EXPECT_EQ(stored->name_code, "gloves_r2");
    EXPECT_EQ(*stored->bonus_stat, (std::vector<DBPlayerGloves::BonusStat>{{"ATK", 11.0}, {"HP", 7.5}}));

    // Confirming the result brings back both the dungeon's entry and the story fight.
    result->OnClickOK();
    run(0.5);
    EXPECT_FALSE(balrogScreenShown(result));
    EXPECT_TRUE(balrogScreenShown(PopupChallengeBalrog::Instance())) << "the entry again";
    EXPECT_EQ(controller->m_GameMode, GameMode::StoryMode);
    PopupChallengeBalrog::Instance()->Hide();
    // Opened at the same level again: the grade won during the run would raise the text beyond D
    // if it had leaked into the ladder.
    PopupChallengeBalrogLobby* lobby = openLobby(12);
    EXPECT_EQ(balrogScreenText(lobby->txtBonusGrade), "Grade Increase: D")
        << "the ladder's grade, not the run's";
}

TEST_F(ChallengeBalrogScreensTest, AGradePastEveryGloveKindStillGrantsTheHighestRarityWithAKind) {
    ASSERT_NE(loadHome(), nullptr);
    PopupChallengeBalrogResult* result = PopupChallengeBalrogResult::getInstance();
    // The screen is shown directly, without a run: level 3, grade 9 and no stats. Grade 9 has no
    // kind, so it must come down to rarity 4, while the level stays 3.
    result->Show(0, 3, 9, {});
    ASSERT_TRUE(result->m_Reward);
    ASSERT_EQ(result->m_Reward->gloves.size(), 1u);
    EXPECT_EQ(result->m_Reward->gloves[0]->rarity, 4) << "the shipped kinds stop at rarity 4";
    EXPECT_EQ(result->m_Reward->gloves[0]->level, 3);
    result->OnClickOK();
}

TEST_F(ChallengeBalrogScreensTest, AScreenshotOfTheWheelOverARunningChallengeShowsItsSlots) {
    ASSERT_NE(loadHome(), nullptr);
    DBHelper::SaveConfigs(balrogScreenPool(6));
    startRun(1);
    ASSERT_TRUE(balrogScreenShown(wheel()));
    // The wheel has paused the fight, but frames still run, which gives the popup time to settle
    // before the picture.
    run(0.5);
    const auto texts = shot("challenge-wheel");
    // Each slot's text is looked for in the drawn frame, so a text that is set but hidden or
    // covered by a fade does not pass.
    for (const std::string& slot : slotTexts())
        EXPECT_TRUE(drawn(texts, slot)) << slot;
    EXPECT_TRUE(drawn(texts, "Spin"));
    EXPECT_TRUE(drawn(texts, "Glove Bonus"));
}

}  // namespace
