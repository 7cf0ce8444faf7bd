// Covers the pet screen of home and the pet detail popup over the seeded home battle: slots, locks and dots,
// equip and replace with the battle pets kept in step, enhance, fuse and enhance-all through the real rules
// with their reveals, the popup's texts, tags and stepping, and a screenshot of the screen with three pets.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/PetBattleManager.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/HeroTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/loadout/PetHelper.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/screens/loadout/PopupPetStat.h"
#include "game/screens/loadout/UIPet.h"
#include "game/ui/ResultRevealCalls.h"
#include "game/ui/Toast.h"

namespace {

// The reveals asked for, in order, by title.
std::vector<std::string>& reveals() {
    // Lives as long as the test program, so SetUp() clears it; otherwise titles from an earlier
    // test would stay in the list.
    static std::vector<std::string> titles;
    return titles;
}
// Holds the confirm callback of the last fuse reveal, so a test can decide when the player
// "confirms".
std::function<void()>& pendingConfirm() {
    static std::function<void()> confirm;
    return confirm;
}

// Builds one pet row; the fields the tests don't vary, version and rank, are fixed at 1.
std::shared_ptr<DBPet> screenPetRow(int32_t id, const std::string& namecode, int32_t rarity, float aspd,
                                    std::vector<std::string> classes) {
    auto row = std::make_shared<DBPet>();
    row->id = id;
    row->version = 1;
    row->namecode = namecode;
    row->rarity = rarity;
    row->rank = 1;
    row->aspd = aspd;
    row->pet_class = DataServices::Models::PetClass{std::move(classes)};
    return row;
}

// Opens the pet screen once per test, over three equipped pets, and replaces the two result
// reveals by recorders. Tests that change the record directly must then refresh the screen
// themselves, as with UpdatePetItem() or UpdateButton().
class UIPetTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        // Simple formulas keep the expected numbers easy to work out: an owned pet at level 3 adds
        // 0.001 x 3 = 0.003.
        setConfig({{"pet_max_level", "100"},
                   {"pet_owned_effect", "0.001 * level"},
                   {"pet_atk_ratio_1", "0.5 + 0.01 * level"}});
        // The row order is also the list order that the tests count on: blue_bird is index 3 and
        // fire_drake is last. blue_bird has two classes for the popup's tags.
        DBHelper::SaveConfigs(RecordList<DBPet>{screenPetRow(1, "white_chicken", 0, 1.0f, {"Chicken"}),
                                                screenPetRow(2, "brown_snail", 0, 0.8f, {"Snail"}),
                                                screenPetRow(3, "red_cat", 1, 1.2f, {"Cat"}),
                                                screenPetRow(4, "blue_bird", 2, 1.5f, {"Bird", "Fox"}),
                                                screenPetRow(5, "silver_wolf", 3, 1.3f, {"Wolf"}),
                                                screenPetRow(6, "fire_drake", 4, 1.1f, {"Dragon"})});
        DBUserProperty& progress = data();
        // Four pets are owned. silver_wolf and fire_drake get no level, so they serve as pets not
        // owned.
        for (const char* pet : {"white_chicken", "brown_snail", "red_cat", "blue_bird"})
            progress.SetPetLevel(pet, 3);
        // blue_bird is owned but left out of the slots, which makes it the pet to equip in the
        // tests below.
        progress.SetPetEquiped(0, "white_chicken");
        progress.SetPetEquiped(1, "brown_snail");
        progress.SetPetEquiped(2, "red_cat");
        // Pet opens the screen's feature and Pet1 to Pet3 open slots 0 to 2. Pet4 isn't unlocked,
        // so slot 3 stays locked.
        for (GameFeature feature :
             {GameFeature::Pet, GameFeature::Pet1, GameFeature::Pet2, GameFeature::Pet3})
            GameFeaturesUtils::SetUnlockFeature(feature);
        reveals().clear();
        pendingConfirm() = nullptr;
        // install() hands back the answer that was in place, which is kept so TearDown() can
        // restore it. The recorder notes the title and shows nothing.
        shippedEnhanceReveal_ = ResultRevealCalls::ShowEnhanceReveal.install(
            [](const std::string& title, ResultRevealCalls::RevealKind,
               const DataServices::API::Response::EnhanceList&) { reveals().push_back(title); });
        shippedFuseReveal_ = ResultRevealCalls::ShowFuseReveal.install(
            [](const std::string& title, ResultRevealCalls::RevealKind, const std::vector<std::string>&,
               const OrderedMap<std::string, int32_t>&, std::function<void()> onConfirm) {
                reveals().push_back(title);
                // The callback is stored and not run, so whatever should follow the confirmation
                // waits until a test calls it.
                pendingConfirm() = std::move(onConfirm);
            });
        // The home is loaded after the record, config and hooks are in place, so the battle starts
        // with the three equipped pets. A failed ASSERT in SetUp() also skips the test body.
        ASSERT_NE(loadHome(), nullptr);
        SceneHome::Instance()->OnClickPet();
        engine.step(kFrame);
        screen = UIPet::Live();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        // The popups' own reveals come back for the tests that run after this one.
        ResultRevealCalls::ShowEnhanceReveal.install(shippedEnhanceReveal_);
        ResultRevealCalls::ShowFuseReveal.install(shippedFuseReveal_);
        // Dropped before the base tears the home down, so no callback outlives the objects it may
        // refer to.
        pendingConfirm() = nullptr;
        HomeSceneFixture::TearDown();
    }

private:
    decltype(ResultRevealCalls::ShowEnhanceReveal)::Answer shippedEnhanceReveal_ = nullptr;
    decltype(ResultRevealCalls::ShowFuseReveal)::Answer shippedFuseReveal_ = nullptr;

protected:
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    PetEquipedSlot* slot(int32_t i) const { return screen->m_PetEquipedSlots[static_cast<size_t>(i)].get(); }
    // Looks at the part's own flag and not at its parents, unlike a check of what is visible on
    // screen.
    static bool shown(const engine::Handle<engine::GameObject>& part) {
        return part.get() != nullptr && part->activeSelf();
    }
    // A missing dot and a switched-off dot both count as no dot.
    static bool hasDot(engine::GameObject* object) {
        engine::GameObject* dot = object->findDescendant("icon_notice");
        return dot != nullptr && dot->activeSelf();
    }
    // Finds the list entry through the screen's name index; a name that isn't in it makes at()
    // throw.
    PetSlotItem* item(const std::string& namecode) const {
        return screen->m_ListPetItem[static_cast<size_t>(screen->m_PetIndex.at(namecode))].get();
    }
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
    PetBattleManager* battlePets() const {
        return controller != nullptr ? controller->petManager.get() : nullptr;
    }

    UIPet* screen = nullptr;
    engine::ui::UiDriver driver{engine, input, kFrame};
};

TEST_F(UIPetTest, WithThreeSlotsFilledEquipOpensTheReplacePanelOnThoseSlotsOnly) {
    ASSERT_EQ(screen->unlock_slot_count, 3);
    ASSERT_EQ(screen->m_ListPetItem.size(), 6u);
    EXPECT_EQ(slot(0)->m_Namecode, PetNameCode::white_chicken);
    EXPECT_EQ(slot(2)->m_Namecode, PetNameCode::red_cat);
    // The three unlocked slots are full, so the pet can't be placed directly and the player has to
    // pick one to replace.
    screen->OnClickEquipPet(screen->GetPetModel("blue_bird"));
    EXPECT_TRUE(screen->IsReplaceShown());
    for (int32_t i = 0; i < UIPet::kSlotCount; ++i) {
        SCOPED_TRACE(i);
        // Only slots 0 to 2 are marked as choices; the locked ones beyond them are not.
        EXPECT_EQ(shown(slot(i)->selectAnim), i < 3);
    }
    run(0.2);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "home-pet-replace.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    // The cancel control closes the panel.
    EXPECT_TRUE(driver.click("BtnCancelReplace"));
    EXPECT_FALSE(screen->IsReplaceShown());
    EXPECT_FALSE(shown(slot(0)->selectAnim));
}

TEST_F(UIPetTest, WithNoSlotUnlockedEquipOpensTheReplacePanelWithoutMarkers) {
    // Erased straight from the record, which doesn't tell the screen, so the slots are counted
    // again by the call below.
    for (const char* feature : {"Pet1", "Pet2", "Pet3"})
        data().list_features_unlock->erase(feature);
    screen->UpdatePetEquippedUnlock();
    EXPECT_EQ(screen->unlock_slot_count, 0);
    screen->OnClickEquipPet(screen->GetPetModel("blue_bird"));
    // Zero unlocked slots is treated like no free slot: the panel opens, but there's nothing to
    // pick.
    EXPECT_TRUE(screen->IsReplaceShown());
    for (int32_t i = 0; i < UIPet::kSlotCount; ++i)
        EXPECT_FALSE(shown(slot(i)->selectAnim)) << i;
    // Removing a pet that sits in no slot changes nothing.
    screen->OnClickRemovePet(screen->GetPetModel("blue_bird"));
    // The three stored pets also survive the locking of their slots.
    EXPECT_EQ(data().equiped_pet->size(), 3u);
}

TEST_F(UIPetTest, PlacingAPetRecreatesThatSlotsBattlePet) {
    PetBattleManager* pets = battlePets();
    ASSERT_NE(pets, nullptr);
    // Kept as a handle because it turns null when its object is destroyed; a raw pointer would
    // dangle and couldn't be checked.
    const engine::Handle<PetController> before = pets->m_ListPets[1];
    ASSERT_NE(before.get(), nullptr);
    // Replacing takes two steps: equip remembers the pet and opens the panel, then the tap on slot
    // 1 places it and closes the panel.
    screen->OnClickEquipPet(screen->GetPetModel("blue_bird"));
    screen->OnClickEquipSlot(1);
    engine.step(kFrame);
    EXPECT_FALSE(screen->IsReplaceShown());
    EXPECT_EQ(before.get(), nullptr) << "the old battle pet is gone";
    PetController* after = pets->m_ListPets[1].get();
    ASSERT_NE(after, nullptr);
    ASSERT_NE(after->m_PetModel, nullptr);
    EXPECT_EQ(after->m_PetModel->m_NameCode, PetNameCode::blue_bird);
    // The cooldown is the inverse of the attack speed: 1 / 1.5, about 0.67, from blue_bird's own
    // row and not from the replaced pet's 0.8.
    EXPECT_FLOAT_EQ(after->m_AtkCooldown, 1.0f / 1.5f);
    const auto* held = data().equiped_pet->get(1);
    // The map gives a pointer to a value that can itself be empty, hence the double dereference
    // below.
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(**held, "blue_bird");
    EXPECT_EQ(slot(1)->m_Namecode, PetNameCode::blue_bird);
    // The pet that left the slot loses its equipped label.
    EXPECT_FALSE(shown(item("brown_snail")->baseSlotItem->lbEquiped));
    EXPECT_TRUE(shown(item("blue_bird")->baseSlotItem->lbEquiped));
}

TEST_F(UIPetTest, ALockedSlotTellsItsUnlockRuleAndAnEmptyUnlockedSlotCarriesTheDot) {
    // Slot 3 is the first locked one, so the tap explains the lock and places nothing.
    screen->OnClickEquipSlot(3);
    Toast* toast = Toast::getInstance();
    ASSERT_NE(toast, nullptr);
    // Pet4's rule: the story chapter that unlocks it.
    const ChapterPosition pet4 = GameFeaturesUtils::GetUnlockConditionByChapter(GameFeature::Pet4);
    // Searches for the "level - chapter" part only, so the words around it can change without
    // breaking the test.
    EXPECT_NE(text(toast->txt).find(std::to_string(pet4.level) + " - " + std::to_string(pet4.chapter)),
              std::string::npos)
        << text(toast->txt);
    EXPECT_TRUE(shown(slot(3)->bgLock));
    EXPECT_FALSE(hasDot(&slot(3)->gameObject())) << "a locked slot carries no dot";
    EXPECT_FALSE(hasDot(&slot(0)->gameObject())) << "a filled slot carries no dot";
    screen->OnClickRemovePet(screen->GetPetModel("red_cat"));
    EXPECT_EQ(slot(2)->m_Namecode, PetNameCode::None);
    EXPECT_TRUE(hasDot(&slot(2)->gameObject()));
    // The slot's key is removed, not left behind with an empty name.
    EXPECT_FALSE(data().equiped_pet->contains(2));
    // The battle pet goes within the same call; no frame is stepped in between.
    EXPECT_EQ(battlePets()->m_ListPets[2].get(), nullptr);
    // Equipping now fills the free slot.
    screen->OnClickEquipPet(screen->GetPetModel("blue_bird"));
    // Slot 2 is unlocked and empty again, so the pet goes straight in and no replace panel is
    // needed.
    EXPECT_FALSE(screen->IsReplaceShown());
    EXPECT_EQ(slot(2)->m_Namecode, PetNameCode::blue_bird);
    EXPECT_FALSE(hasDot(&slot(2)->gameObject()));
}

TEST_F(UIPetTest, EnhanceAndFuseGoThroughTheRules) {
    struct Case {
        // A level costs 5 shards and one click buys as many as it can. From 5 with 12 shards: two
        // levels, 2 shards left. From 99: one level up to the cap of 100, so 5 are spent, 7 stay
        // and the text reads MAX.
        int32_t level, shards, levelAfter, shardsAfter;
        const char* progress;
    } cases[] = {{5, 12, 7, 2, "2/5"}, {99, 12, 100, 7, "MAX"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        data().SetPetLevel("red_cat", c.level);
        data().SetPetShard("red_cat", c.shards);
        // The level and shards were written to the record directly, so the screen's model has to
        // be refreshed before the click.
        screen->UpdatePetItem("red_cat", true, -1);
        screen->OnClickEnhancePet(screen->GetPetModel("red_cat"));
        EXPECT_EQ(data().GetPetLevel("red_cat"), c.levelAfter);
        EXPECT_EQ(data().GetPetShard("red_cat"), c.shardsAfter);
        EXPECT_EQ(screen->GetPetModel("red_cat")->m_Level, c.levelAfter);
        EXPECT_EQ(text(item("red_cat")->baseSlotItem->txtItemShard), c.progress);
    }
    // A fuse at 100 with 13 shards: the next pet gets 2, 3 stay.
    data().SetPetShard("red_cat", 13);
    screen->UpdatePetItem("red_cat", true, -1);
    screen->OnClickFusePet(screen->GetPetModel("red_cat"));
    // Fusing turns 5 shards into one of the next pet: 13 gives 2 and leaves a rest of 3.
    EXPECT_EQ(data().GetPetShard("red_cat"), 3);
    EXPECT_EQ(data().GetPetShard("blue_bird"), 2);
    EXPECT_EQ(screen->GetPetModel("blue_bird")->m_Shard, 2);
    EXPECT_EQ(text(item("blue_bird")->baseSlotItem->txtItemShard), "2/5");
    // The last pet's fuse is refused and nothing changes.
    data().SetPetLevel("fire_drake", 100);
    data().SetPetShard("fire_drake", 10);
    screen->UpdatePetItem("fire_drake", true, -1);
    screen->OnClickFusePet(screen->GetPetModel("fire_drake"));
    // fire_drake has no pet after it, so its 10 shards must stay both in the record and in the
    // screen's model.
    EXPECT_EQ(data().GetPetShard("fire_drake"), 10);
    EXPECT_EQ(screen->GetPetModel("fire_drake")->m_Shard, 10);
    EXPECT_TRUE(reveals().empty()) << "single enhances and fuses reveal nothing";
}

TEST_F(UIPetTest, AnEnhanceAllThatFusedRevealsTheFuseThenTheEnhance) {
    // One pet for each half of the action: red_cat at the cap can only fuse, while white_chicken
    // at level 3 has exactly the 5 shards for one level.
    data().SetPetLevel("red_cat", 100);
    data().SetPetShard("red_cat", 10);
    data().SetPetShard("white_chicken", 5);
    screen->UpdateButton();
    ASSERT_TRUE(screen->btnEnhanceAll->interactable());
    EXPECT_TRUE(hasDot(&screen->btnEnhanceAll->gameObject()));
    EXPECT_TRUE(driver.click("btnEnhanceAll"));
    // Just the fuse reveal so far: the enhance reveal waits for the confirmation.
    ASSERT_EQ(reveals(), (std::vector<std::string>{"Fuse All"}));
    // Checked first because calling an empty std::function throws.
    ASSERT_TRUE(pendingConfirm());
    pendingConfirm()();
    EXPECT_EQ(reveals(), (std::vector<std::string>{"Fuse All", "Enhance All"}));
    EXPECT_EQ(screen->GetPetModel("white_chicken")->m_Level, 4);
    EXPECT_EQ(screen->GetPetModel("blue_bird")->m_Shard, 2);
    // What remains is too little for another step: blue_bird has 2 of the 5 shards it needs and
    // red_cat has none.
    EXPECT_FALSE(screen->btnEnhanceAll->interactable()) << "nothing is left to do";
    EXPECT_FALSE(hasDot(&screen->btnEnhanceAll->gameObject()));

    // One that only enhanced reveals the enhance alone.
    reveals().clear();
    data().SetPetShard("brown_snail", 5);
    // The handler is called directly, because the button was left disabled and hasn't been
    // refreshed since the shards were added.
    screen->OnClickEnhanceAll();
    EXPECT_EQ(reveals(), (std::vector<std::string>{"Enhance All"}));
    EXPECT_EQ(screen->GetPetModel("brown_snail")->m_Level, 4);
}

TEST_F(UIPetTest, ThePopupShowsThePetAndStepsRoundTheList) {
    // More than one level's worth, so the popup has to show 7/5 without capping it, and has to
    // carry the enhance dot.
    data().SetPetShard("blue_bird", 7);
    screen->UpdatePetItem("blue_bird", true, -1);
    // The names count from 0, so PetSlotItem3 is the fourth row, blue_bird.
    EXPECT_TRUE(driver.click("PetSlotItem3"));
    run(0.5);
    PopupPetStat* popup = PopupPetStat::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(popup->m_PetModel->m_NameCode, PetNameCode::blue_bird);
    EXPECT_EQ(text(popup->m_txtASPDValue), "1.50");
    EXPECT_EQ(text(popup->m_txtLevel), "3");
    EXPECT_EQ(text(popup->m_txtShard), "7/5");
    run(0.1);
    std::vector<std::string> tags;
    // Children without a PetClassTag are skipped, so only real tags are compared, in the order of
    // the pet's classes.
    for (engine::Transform* child : popup->m_PetTagHolder->transform().children())
        if (auto* tag = child->gameObject().getComponent<PetClassTag>()) tags.push_back(text(tag->nameTag));
    EXPECT_EQ(tags, (std::vector<std::string>{"Bird", "Fox"}));
    // blue_bird is owned but sits in no slot, so the popup offers to equip it and not to remove
    // it.
    EXPECT_TRUE(shown(popup->btnEquip));
    EXPECT_FALSE(shown(popup->btnRemove));
    EXPECT_TRUE(hasDot(popup->btnEnhance.get()));

    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "home-pet-popup.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;

    popup->OnClickEnhance();
    // One level for 5 of the 7 shards: level 3 becomes 4 and 2 shards stay. The popup updates in
    // the same call and plays its effect once.
    EXPECT_EQ(text(popup->m_txtLevel), "4");
    EXPECT_EQ(text(popup->m_txtShard), "2/5");
    EXPECT_EQ(popup->levelUpEffectsPlayed(), 1);

    // The last pet of the list, picked to test both ends: next wraps round to the first pet and
    // previous wraps back to the last.
    popup->SetPetInfo(screen->GetPetModel("fire_drake"));
    EXPECT_FALSE(shown(popup->btnHolder)) << "a pet not owned has no buttons";
    popup->OnClickNextPet();
    EXPECT_EQ(popup->m_PetModel->m_NameCode, PetNameCode::white_chicken);
    popup->OnClickPrevPet();
    EXPECT_EQ(popup->m_PetModel->m_NameCode, PetNameCode::fire_drake);

    // The back key closes it.
    driver.pressKey(engine::Key::Escape);
    // Gives the closing movement time to end, since the popup is expected to be inactive
    // afterwards.
    run(0.3);
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(UIPetTest, TheScreenWithThreePetsPlacedIsDrawn) {
    // Six shards are enough for a level, so the picture includes a pet that can be enhanced beside
    // those that can't.
    data().SetPetShard("blue_bird", 6);
    screen->UpdatePetItem("blue_bird", true, -1);
    run(0.5);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "home-pet-screen.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(path));
    // Four owned pets at level 3: 1.2 %, shown whole below 10 as the abbreviation asks.
    EXPECT_EQ(text(screen->m_SumOwnedEffect), "ATK +1%");
}

}  // namespace
