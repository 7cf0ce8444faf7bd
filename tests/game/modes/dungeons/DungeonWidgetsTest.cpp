// Covers the side-mode widgets: the treasure reel (strip size, real-time spin, listeners per spin, the
// unknown card's hidden name, no effect on the gameplay or economy draws), the treasure cell by result,
// the tower card's price and toast, the endless label, the lucky-wheel slot backgrounds and the result
// card's stars, new mark and keys, and a headless screenshot of them placed together.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Time.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Folders.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/modes/DungeonWidgets.h"
#include "game/battle/modes/ItemTreasure.h"
#include "game/battle/modes/LuckyWheel.h"
#include "game/battle/modes/TreasureUtils.h"
#include "game/battle/session/RunStateFixture.h"
#include "game/battle/skills/DBHelperPerks.h"
#include "game/core/EconomyRandom.h"
#include "game/database/JsonForm.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/ProgressionTables.h"
#include "game/modes/dungeons/ItemTower.h"
#include "game/player/UserData.h"
#include "game/ui/Toast.h"
#include "support/TestFolders.h"

namespace {

// Builds a table record straight from JSON text, so a test can write just the fields it cares
// about.
template <class T>
std::shared_ptr<T> widgetRecord(const char* json) {
    auto record = std::make_shared<T>();
    JsonForm::ReadTextInto(json, *record);
    return record;
}

// Looks at the object's own active flag and not at its parents', so a widget inside a hidden
// parent still counts as shown. A null object counts as hidden.
bool widgetShown(const engine::GameObject* object) {
    return object != nullptr && object->activeSelf();
}

// Widgets are built from their registered templates under one canvas and driven by fixed frames of
// 0.02 s. The perk list and the hero come from the run-state fixture; input, UI system and click
// driver are added here so that taps reach the widgets.
class DungeonWidgetsTest : public runstate::RunStateTest {
protected:
    // The screen size is global state. It is set before SetUp creates the canvas, matches the size
    // of the screenshot taken in the last test, and is put back in the destructor.
    DungeonWidgetsTest() { engine::Screen::setSize(640, 1280); }
    ~DungeonWidgetsTest() override { engine::Screen::reset(); }

    void SetUp() override {
        RunStateTest::SetUp();
        // Assets are read from the source tree, while data goes to a folder of the test's own.
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
        // This has to come before the first call of place(), which instantiates the templates by
        // path.
        DungeonWidgets::RegisterTemplates(engine.resources());
        // DeadlyArrow names MagicBall and Crossbow in its last column and is the super perk of the
        // result card tests. HermesWings has 5 in its fourth column, the number of stars its card
        // stops at.
        setPerks({
            {"MagicBall", "ActiveSkill"},
            {"Crossbow", "Weapon"},
            {"HermesWings", "PassiveSkill", 0, 5},
            {"DeadlyArrow", "Weapon", 5, 0, "MagicBall,Crossbow"},
            {"PerkHeal", "Supply", 0},
        });
        makeHero();
        manager->RefreshListPerks();
        DBHelper::SaveConfigs(RecordList<DBTreasure>{
            widgetRecord<DBTreasure>(R"({"id":1,"item":"Gold","weight":5,"worlds":[100,200]})"),
            widgetRecord<DBTreasure>(R"({"id":2,"item":"Perk","weight":3})"),
            widgetRecord<DBTreasure>(R"({"id":3,"item":"Material","weight":2,"worlds":[3,3]})")});
        canvas = engine::ui::createCanvas("Canvas");
        engine.step(0.02);
    }
    void TearDown() override {
        // Several tests stop the game by setting the global time scale to 0; without this line the
        // next test would start with game time frozen.
        engine::Time::setTimeScale(1);
        RunStateTest::TearDown();
    }

    // Instantiates a template under the canvas and returns the wanted component. A missing
    // template fails the test and gives null; EXPECT is used because the ASSERT macros cannot
    // return from a function with a result.
    template <class T>
    T* place(const char* path, engine::Vec2 at = {}) {
        engine::GameObject* made = engine.resources().instantiate(path, &canvas->transform());
        EXPECT_NE(made, nullptr) << path;
        if (made == nullptr) return nullptr;
        if (auto* rect = made->getComponent<engine::ui::RectTransform>()) rect->setAnchoredPosition(at);
        return made->getComponent<T>();
    }
    // An unknown name fails the test but still returns null, so the caller keeps running with an
    // empty perk.
    static std::shared_ptr<PerkModel> perkOf(const std::string& name, int32_t stacking = 0) {
        auto model = DBHelper::GetPerkModelByNameCode(name);
        EXPECT_TRUE(model) << name;
        if (model) model->currentStacking = stacking;
        return model;
    }
    static std::shared_ptr<TreasureResult> perkResult(const std::string& name) {
        auto result = std::make_shared<TreasureResult>();
        result->perk = perkOf(name);
        return result;
    }
    // Destroyed cells can remain among the children while their removal is pending. They are
    // skipped, or a restarted reel would count the old strip together with the new one.
    static int32_t stripCells(const ItemTreasure& card) {
        int32_t cells = 0;
        for (const engine::Transform* child : card.itemHolder->transform().children())
            if (!child->gameObject().isDestroyPending()) ++cells;
        return cells;
    }
    // Runs whole frames of unscaled time; how much of it reaches game time depends on the time
    // scale. The small slack stops an extra frame when the summed steps end a hair below the
    // target, so 0.1 s is five frames.
    void stepReal(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.02)
            engine.step(0.02);
    }

    // The UI system and the driver keep hold of the input system given to them here, so it must
    // stay declared above them: members are built in this order and destroyed in reverse.
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};
    engine::ui::UiDriver driver{engine, input};
    engine::ui::Canvas* canvas = nullptr;
};

// ignoreTimeScale makes the reel run on real time, so it must finish although the time scale is 0.
// Both listeners are set before AnimSpin, and each must fire once.
TEST_F(DungeonWidgetsTest, TheReelSpinsThroughItsCellsOnRealTimeWhileTheGameIsStopped) {
    ItemTreasure* card = place<ItemTreasure>(ItemTreasure::kTemplatePath);
    ASSERT_NE(card, nullptr);
    card->m_Number = 2;
    card->ignoreTimeScale = true;
    int starts = 0;
    int ends = 0;
    card->m_OnSpinStart = [&](ItemTreasure* spun) {
        EXPECT_EQ(spun, card);
        ++starts;
    };
    card->m_OnSpinEnd = [&](ItemTreasure*) { ++ends; };
    card->SetTreasure(perkResult("MagicBall"), 1);
    engine::Time::setTimeScale(0);

    card->AnimSpin();
    EXPECT_EQ(card->numberFakeImage, 30);
    // The 30 filler cells and the one real result make 31.
    EXPECT_EQ(stripCells(*card), 31);
    auto* strip = card->itemHolder->getComponent<engine::ui::RectTransform>();
    // A cell is 150 units high, so the strip starts 4500 units away and rolls back to 0, where the
    // real result sits.
    EXPECT_FLOAT_EQ(strip->anchoredPosition().y, 150.0f * 30);
    stepReal(0.1);
    EXPECT_TRUE(card->isSpinning);
    EXPECT_EQ(starts, 1);
    // 30 cells at 15 a second take 2 s, so the reel is still rolling at 1.9 s and has stopped by
    // 2.2 s.
    stepReal(1.8);  // 1.9 s in: still rolling
    EXPECT_TRUE(card->isSpinning);
    EXPECT_EQ(ends, 0);
    stepReal(0.3);  // 30 cells at 15 a second, and the short waits around them
    EXPECT_FALSE(card->isSpinning);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(strip->anchoredPosition().y, 0.0f, 0.01f);
    EXPECT_TRUE(widgetShown(&card->txtName->gameObject()));
    EXPECT_EQ(card->txtName->text(), "MagicBall");
}

// ignoreTimeScale is left at its default here, so the spin follows game time: three real seconds
// at scale 0 do not end it.
TEST_F(DungeonWidgetsTest, OnGameTimeTheReelWaitsWhileTheGameIsStopped) {
    ItemTreasure* card = place<ItemTreasure>(ItemTreasure::kTemplatePath);
    card->SetTreasure(perkResult("MagicBall"), 0);
    engine::Time::setTimeScale(0);
    card->AnimSpin();
    stepReal(3.0);
    EXPECT_TRUE(card->isSpinning);
    engine::Time::setTimeScale(1);
    // 20 / 15 is about 1.33 s, so 1.5 s of running game time is enough for the whole spin.
    stepReal(1.5);  // 20 cells at 15 a second
    EXPECT_FALSE(card->isSpinning);
}

// A second AnimSpin ends the running spin at once, calling its end listener, and then builds a new
// strip. Two starts must be matched by exactly two ends.
TEST_F(DungeonWidgetsTest, ASpinStartedDuringAnotherRestartsTheReelAndEachSpinEndsOnce) {
    ItemTreasure* card = place<ItemTreasure>(ItemTreasure::kTemplatePath);
    int starts = 0;
    int ends = 0;
    card->m_OnSpinStart = [&](ItemTreasure*) { ++starts; };
    card->m_OnSpinEnd = [&](ItemTreasure*) { ++ends; };
    card->SetTreasure(perkResult("MagicBall"), 0);
    card->AnimSpin();
    stepReal(0.6);
    ASSERT_TRUE(card->isSpinning);
    card->AnimSpin();  // the running spin ends here
    EXPECT_EQ(ends, 1);
    // 20 filler cells and the result, with the cells of the first strip already gone or marked for
    // removal.
    EXPECT_EQ(stripCells(*card), 21);
    // The first spin had about 0.73 s left when it was cut off. Still spinning after a full second
    // shows that the new spin does not inherit the old one's end time.
    stepReal(1.0);
    EXPECT_TRUE(card->isSpinning);  // the new spin runs its whole time
    stepReal(1.0);
    EXPECT_FALSE(card->isSpinning);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 2);
    // Further time would bring out a late end call left over from the first spin; the count has to
    // stay at 2.
    stepReal(2.0);
    EXPECT_EQ(ends, 2);
}

// The end listener calls AnimSpin while the outer AnimSpin is still in the middle of its restart.
// The two requests must merge into one new spin, or two reels would run on one strip.
TEST_F(DungeonWidgetsTest, AnEndListenerThatSpinsAgainDuringARestartStartsOneSpin) {
    ItemTreasure* card = place<ItemTreasure>(ItemTreasure::kTemplatePath);
    int starts = 0;
    int ends = 0;
    card->m_OnSpinStart = [&](ItemTreasure*) { ++starts; };
    card->m_OnSpinEnd = [&](ItemTreasure* spun) {
        // Only the first end asks for another spin; without the condition each end would start the
        // next and the reel would not come to rest.
        if (++ends == 1) spun->AnimSpin();
    };
    card->SetTreasure(perkResult("MagicBall"), 0);
    card->AnimSpin();
    stepReal(0.6);
    card->AnimSpin();  // ends the running spin, whose listener asks for another
    stepReal(3.0);
    // One start for the original spin and one for the restart. A third would mean that the nested
    // and the outer request had each started their own.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(stripCells(*card), 21);
}

// An unknown card keeps its cover on and its perk name hidden, both when the treasure is set and
// after the spin, the moment at which a known card reveals the name.
TEST_F(DungeonWidgetsTest, AnUnknownCardNeverShowsTheName) {
    ItemTreasure* card = place<ItemTreasure>(ItemTreasure::kTemplatePath);
    card->isUnknown = true;
    card->SetTreasure(perkResult("MagicBall"), 0);
    EXPECT_TRUE(widgetShown(card->lockHolder.get()));
    EXPECT_FALSE(widgetShown(&card->txtName->gameObject()));
    card->AnimSpin();
    stepReal(2.0);
    EXPECT_FALSE(card->isSpinning);
    EXPECT_FALSE(widgetShown(&card->txtName->gameObject()));

    // A known card names a perk, never a reward.
    card->isUnknown = false;
    // Index 0 of the worlds list gives a bundle of 9 gold. The cover goes away, but the result
    // holds no perk, so there is no name to show.
    card->SetTreasure(
        TreasureUtils::OpenTreasure(*widgetRecord<DBTreasure>(R"({"item":"Gold","worlds":[9]})"), 0), 0);
    EXPECT_FALSE(widgetShown(card->lockHolder.get()));
    EXPECT_FALSE(widgetShown(&card->txtName->gameObject()));
}

// The reel may pick its filler cells at random but must not take numbers from the gameplay or
// economy streams, or merely showing it would change later drops.
TEST_F(DungeonWidgetsTest, AReelChangesNoGameplayOrEconomyDraw) {
    const auto nextDraws = [&](bool spin) {
        // Both runs start from the same seed, so the next number of each stream is equal unless
        // something drew from it in between.
        engine::random().reseed(77);
        if (spin) {
            ItemTreasure* card = place<ItemTreasure>(ItemTreasure::kTemplatePath);
            card->m_Number = 3;
            card->SetTreasure(perkResult("MagicBall"), 1);
            card->AnimSpin();
            stepReal(3.0);
        }
        return std::pair{engine::random().gameplay().NextU64(), EconomyRandom::Stream().NextU64()};
    };
    const auto without = nextDraws(false);
    EXPECT_EQ(nextDraws(true), without);
}

// A cell holds a reward view and a perk view and switches between them by what the result
// contains.
TEST_F(DungeonWidgetsTest, ACellShowsARewardAPerkOrNothing) {
    ItemTreasureSmall* cell = place<ItemTreasureSmall>(ItemTreasureSmall::kTemplatePath);
    ASSERT_NE(cell, nullptr);
    // The second argument is a zero-based index into the worlds list: 1 picks 200 from [100,200].
    cell->SetTreasure(
        TreasureUtils::OpenTreasure(*widgetRecord<DBTreasure>(R"({"item":"Gold","worlds":[100,200]})"), 1));
    EXPECT_TRUE(widgetShown(&cell->itemReward->gameObject()));
    EXPECT_FALSE(widgetShown(&cell->itemPerk->gameObject()));
    EXPECT_EQ(cell->itemReward->data.count, 200);

    cell->SetTreasure(perkResult("HermesWings"));
    EXPECT_FALSE(widgetShown(&cell->itemReward->gameObject()));
    EXPECT_TRUE(widgetShown(&cell->itemPerk->gameObject()));
    EXPECT_EQ(cell->itemPerk->m_PerkData->m_NameCode, "HermesWings");

    // Nothing to show: a bundle of 0 gold, an empty result, no result.
    for (const auto& empty :
         {TreasureUtils::OpenTreasure(*widgetRecord<DBTreasure>(R"({"item":"Gold","worlds":[100]})"), 5),
          std::make_shared<TreasureResult>(), std::shared_ptr<TreasureResult>()}) {
        // The perk view was left on by the step before, so the cell has to switch it off actively.
        // Index 5 lies past the one-entry list and gives 0 gold, which counts as nothing to show;
        // a null result is accepted as well.
        cell->SetTreasure(empty);
        EXPECT_FALSE(widgetShown(&cell->itemReward->gameObject()));
        EXPECT_FALSE(widgetShown(&cell->itemPerk->gameObject()));
    }
}

// The account holds no gold keys and the tower asks for 3, so the label marks the 0 in red and a
// tap brings up a toast.
TEST_F(DungeonWidgetsTest, TheTowerCardShowsNoKeysHeldInRedAndATapSaysSo) {
    ItemTower* tower = place<ItemTower>(ItemTower::kTemplatePath);
    ASSERT_NE(tower, nullptr);
    tower->SetTower(widgetRecord<DBTower>(
        R"({"id":1,"name_code":"ice_tower","price_unit":"gold","price":3,"floor":12,"data":{"enemy_v":2}})"));
    EXPECT_EQ(tower->txtKey->text(), "<color='#FF0000'>0</color>/3");
    EXPECT_EQ(tower->txtFloor->text(), "12 floors with 20 rooms");
    EXPECT_EQ(tower->txtName->text(), "ice_tower");  // no text of that key: the key itself
    // The picture's number is the row's enemy_v, 2; in the same way the key picture below takes
    // its name from price_unit.
    EXPECT_EQ(tower->imgElement->sprite(), "Images/Pyrewisp/Element/element_2");
    EXPECT_TRUE(widgetShown(&tower->imgElement->gameObject()));
    EXPECT_FALSE(widgetShown(&tower->imgTower->gameObject()));  // no picture stored for the tower
    EXPECT_EQ(tower->imgKey->sprite(), "Images/Pyrewisp/Common/key_gold");
    EXPECT_TRUE(widgetShown(&tower->imgKey->gameObject()));

    ASSERT_TRUE(driver.click("ItemTower"));
    // The toast may be destroyed once it has faded. A handle then reads as empty where a raw
    // pointer would dangle, which is why the last check accepts both a missing toast and a hidden
    // one.
    const engine::Handle<Toast> toast(Toast::getInstance());
    ASSERT_TRUE(toast);
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_EQ(toast->txt->text(), "Not enough keys");
    // With game time stopped, the toast must still count down: it is up at 1.5 s and gone by 1.9
    // s.
    engine::Time::setTimeScale(0);  // shown on real time
    stepReal(1.5);
    EXPECT_TRUE(toast->IsShowing());
    stepReal(0.4);  // its time and the fade
    EXPECT_TRUE(!toast || !toast->IsShowing());
}

// The label reads the stored level when SetUp is called, so a changed level shows after the next
// SetUp.
TEST_F(DungeonWidgetsTest, TheEndlessLabelShowsTheFloorReached) {
    EndlessInfo* label = place<EndlessInfo>(EndlessInfo::kTemplatePath);
    ASSERT_NE(label, nullptr);
    label->SetUp();
    EXPECT_EQ(label->txtInfo->text(), "Floor 1");  // the shipped text of "floor"; an unset level reads 1
    UserData::SetDataInt(UserData::KEY_ENDLESS_LEVEL, 14);
    label->SetUp();
    EXPECT_EQ(label->txtInfo->text(), "Floor 14");
}

// The super flag matters for weapons and active skills, which then get the evolve background. A
// passive perk keeps its own background even with the flag set, and other categories fall back to
// the supply one.
TEST_F(DungeonWidgetsTest, TheWheelSlotBackgroundFollowsTheCategory) {
    LuckyWheelItem* slot = place<LuckyWheelItem>(LuckyWheelItem::kTemplatePath);
    ASSERT_NE(slot, nullptr);
    // Each case points at the slot's own handle, so the loop can find the expected background by
    // comparing addresses. The value 9 lies outside the named categories and must take the
    // fallback.
    struct Case {
        PerkCategory category;
        bool isSuper;
        const engine::Handle<engine::GameObject>* shown;
    } cases[] = {
        {PerkCategory::Weapon, false, &slot->m_ActiveBG},
        {PerkCategory::ActiveSkill, true, &slot->m_EvolveBG},
        {PerkCategory::Weapon, true, &slot->m_EvolveBG},
        {PerkCategory::PassiveSkill, true, &slot->m_PassiveBG},
        {PerkCategory::Supply, false, &slot->m_SupplyBG},
        {PerkCategory::none, false, &slot->m_SupplyBG},
        {static_cast<PerkCategory>(9), false, &slot->m_SupplyBG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category));
        // The slot is reused for every case, so the previous background is cleared before the next
        // category is set.
        slot->ResetState();
        slot->SetCategory(c.category, c.isSuper);
        // All four backgrounds are checked, so a second one left on fails just as a missing one
        // does.
        for (const auto* bg : {&slot->m_ActiveBG, &slot->m_PassiveBG, &slot->m_EvolveBG, &slot->m_SupplyBG})
            EXPECT_EQ(widgetShown(bg->get()), bg == c.shown);
    }

    slot->DecideSlot(true);
    EXPECT_TRUE(widgetShown(slot->m_SelectedEffect.get()));
    // The picture starts without a parent; SetImage then hangs it under the slot's perk holder.
    engine::GameObject* picture = engine::ui::createElement("Picture", nullptr);
    slot->SetImage(picture);
    EXPECT_EQ(&picture->transform().parent()->gameObject(), slot->m_PerkSprite.get());
    // Clearing also turns off the selection effect and the background, and it destroys the
    // picture. No frame runs before the last check, so the raw pointer can still be read while the
    // removal is pending.
    slot->ClearImage();
    EXPECT_FALSE(widgetShown(slot->m_SelectedEffect.get()));
    EXPECT_FALSE(widgetShown(slot->m_SupplyBG.get()));
    EXPECT_TRUE(picture->isDestroyPending());
}

// One card is reused for perks of different kinds, so each SetPerk also has to switch off what the
// previous perk turned on.
TEST_F(DungeonWidgetsTest, TheResultCardShowsStarsHeaderAndKeysByCategory) {
    LuckyWheelResult* card = place<LuckyWheelResult>(LuckyWheelResult::kTemplatePath);
    ASSERT_NE(card, nullptr);
    // A perk is marked new when the run does not hold it. Adding HermesWings to the run's passive
    // list makes it a known one, while MagicBall stays new.
    manager->m_ListPassivePerks.push_back(perkOf("HermesWings", 2));

    // A stacking of 7 shows 5 stars, since the stars stop at the perk's limit, but the info key
    // keeps the real number: HermesWings7.
    card->SetPerk(perkOf("HermesWings", 7), true, 0.5f, 1);
    EXPECT_EQ(card->ShownStarCount(), 5);
    EXPECT_EQ(card->m_InfoKey, "HermesWings7");
    EXPECT_TRUE(widgetShown(card->m_PassiveHeader.get()));
    EXPECT_FALSE(widgetShown(card->m_NewPerkText.get()));  // held in the run
    EXPECT_EQ(card->gameObject().name(), "HermesWings");

    card->SetPerk(perkOf("MagicBall", 2), true, 0, 1);  // not held
    EXPECT_TRUE(widgetShown(card->m_NewPerkText.get()));
    EXPECT_TRUE(widgetShown(card->m_ActiveHeader.get()));
    EXPECT_EQ(card->ShownStarCount(), 2);
    EXPECT_EQ(card->m_InfoKey, "MagicBall2");

    // A super perk has its own header and star container. It shows no counted stars, and its info
    // key is the bare name without the stacking of 3.
    card->SetPerk(perkOf("DeadlyArrow", 3), true, 0, 1);  // a super perk
    EXPECT_TRUE(widgetShown(card->m_SuperHeader.get()));
    EXPECT_FALSE(widgetShown(card->m_ActiveHeader.get()));
    EXPECT_TRUE(widgetShown(card->m_SuperStarContainer.get()));
    EXPECT_FALSE(widgetShown(card->m_ActiveStarContainer.get()));
    EXPECT_EQ(card->ShownStarCount(), 0);
    EXPECT_EQ(card->m_InfoKey, "DeadlyArrow");

    // A supply perk borrows the passive header, hides the whole star container and also leaves the
    // stacking out of its info key.
    card->SetPerk(perkOf("PerkHeal", 1), true, 0, 1);  // a supply perk: no stars
    EXPECT_TRUE(widgetShown(card->m_PassiveHeader.get()));
    EXPECT_FALSE(widgetShown(card->m_StarContainer.get()));
    EXPECT_EQ(card->m_InfoKey, "PerkHeal");

    card->ShowPerkName(true);
    EXPECT_EQ(card->m_LbPerkName->text(), card->m_PerkData->m_Name);
    card->ShowInfo(true);
    EXPECT_TRUE(widgetShown(card->m_PerkInfoHolder.get()));
    EXPECT_EQ(card->m_LbInfoBox->text(), "PerkHeal");

    // A null perk is accepted: the card's vertical scale goes to 0 and the object stays in place.
    card->SetPerk(nullptr, true, 0, 1);  // no perk: the card folds away
    EXPECT_FLOAT_EQ(card->gameObject().transform().localScale().y, 0.0f);
}

// The card must keep its own copy of the perk, because a run goes on changing the stacking of the
// model it was given.
TEST_F(DungeonWidgetsTest, TheKeptPerkIsACopy) {
    LuckyWheelResult* card = place<LuckyWheelResult>(LuckyWheelResult::kTemplatePath);
    auto perk = perkOf("MagicBall", 1);
    card->SetPerk(perk, false, 0, 3);
    // Changed after SetPerk: a card sharing the caller's object would now read 4 instead of 1.
    perk->currentStacking = 4;
    EXPECT_EQ(card->m_PerkData->currentStacking, 1);
    EXPECT_EQ(card->m_Number, 3);
    EXPECT_FALSE(card->m_ShowTitle);
}

// Places the widgets apart on one canvas, renders them without a window and samples one background
// pixel each of the tower, the result card and the covered reel card.
TEST_F(DungeonWidgetsTest, AScreenshotShowsTheReelTheTowerAndTheResultCard) {
    ItemTreasure* reel = place<ItemTreasure>(ItemTreasure::kTemplatePath, {-150.0f, 380.0f});
    reel->SetTreasure(perkResult("MagicBall"), 1);
    ItemTreasure* gold = place<ItemTreasure>(ItemTreasure::kTemplatePath, {80.0f, 380.0f});
    gold->SetTreasure(
        TreasureUtils::OpenTreasure(*widgetRecord<DBTreasure>(R"({"item":"Gold","worlds":[100,200]})"), 1),
        1);
    ItemTreasure* unknown = place<ItemTreasure>(ItemTreasure::kTemplatePath, {250.0f, 380.0f});
    unknown->isUnknown = true;
    unknown->SetTreasure(perkResult("MagicBall"), 1);
    reel->AnimSpin();
    stepReal(1.5);  // the spin has stopped on the perk
    ASSERT_FALSE(reel->isSpinning);

    ItemTower* tower = place<ItemTower>(ItemTower::kTemplatePath, {0.0f, 130.0f});
    tower->SetTower(widgetRecord<DBTower>(
        R"({"id":1,"name_code":"ice_tower","price_unit":"gold","price":3,"floor":12,"data":{"enemy_v":2}})"));
    EndlessInfo* endless = place<EndlessInfo>(EndlessInfo::kTemplatePath, {0.0f, 0.0f});
    UserData::SetDataInt(UserData::KEY_ENDLESS_LEVEL, 14);
    endless->SetUp();

    LuckyWheelResult* result = place<LuckyWheelResult>(LuckyWheelResult::kTemplatePath, {-140.0f, -200.0f});
    result->SetPerk(perkOf("HermesWings", 3), true, 0, 1);
    // Three slots stand 140 units apart, at -140, 0 and 140, in the order of the categories below.
    float slotX = -140.0f;
    for (PerkCategory category :
         {PerkCategory::ActiveSkill, PerkCategory::PassiveSkill, PerkCategory::none}) {
        LuckyWheelItem* slot = place<LuckyWheelItem>(LuckyWheelItem::kTemplatePath, {slotX, -460.0f});
        slot->SetCategory(category, false);
        // Just the middle slot, the passive one, is decided as the winner, so the picture shows
        // slots with and without the selection effect.
        slot->DecideSlot(category == PerkCategory::PassiveSkill);
        // A perk without an image leaves the slot empty, and the test goes on.
        if (const auto icon = GameDataManager::GetPerkImg(perkOf("MagicBall")->m_PerkName))
            slot->SetImage(icon->instantiate());
        slotX += 140.0f;
    }
    LuckyWheelResult* super = place<LuckyWheelResult>(LuckyWheelResult::kTemplatePath, {140.0f, -200.0f});
    super->SetPerk(perkOf("DeadlyArrow"), true, 0, 1);
    engine.step(0.02);

    // The picture is written to the test's temporary folder and read back, so the checks below
    // cover the saved file and not just the drawing.
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "side-mode-widgets.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 640);
    EXPECT_EQ(image->height, 1280);
    // Each widget's own background shows just inside its lower left corner.
    const auto drawnNear = [&](const engine::Component& widget, engine::Vec2 inset, uint32_t rgb) {
        const auto* rect = widget.gameObject().getComponent<engine::ui::RectTransform>();
        const engine::ui::Rect box = rect->screenRect();
        const int x = static_cast<int>(box.x + inset.x);
        // Screen coordinates count up from the bottom and image rows count down from the top, so
        // the row is flipped: a point 100 above the bottom is row 1179 of 1280.
        const int y = 1279 - static_cast<int>(box.y + inset.y);
        const uint32_t drawn = image->at(x, y);
        // A pixel holds its colours in the upper three bytes, so the expected value is moved up by
        // 8 bits to line up and the lowest byte is left out. Each channel may differ by up to 3,
        // which allows for rounding in blending.
        for (int shift = 8; shift < 32; shift += 8)
            if (std::abs(static_cast<int>((drawn >> shift) & 0xFF) -
                         static_cast<int>((rgb << 8 >> shift) & 0xFF)) > 3)
                return false;
        return true;
    };
    EXPECT_TRUE(drawnNear(*tower, {6.0f, 6.0f}, 0x24283C));     // the tower card
    EXPECT_TRUE(drawnNear(*result, {6.0f, 6.0f}, 0x282C42));    // the result card
    EXPECT_TRUE(drawnNear(*unknown, {4.0f, 38.0f}, 0x161822));  // the unknown reel card's cover
}

}  // namespace
