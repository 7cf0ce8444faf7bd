// Covers the gear list popups over the home scene and its loadout: the enhance road from the tap to the
// hero's stats and the loadout slot, fuse and its refusal, Enhance All with its reveals and its one-time
// hint, the detail panel texts, differences and best-gear lookups, reopening, the back key and a
// screenshot of the weapon popup.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/session/GameDataManager.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/SkillTables.h"
#include "game/gear/EquipmentProgress.h"
#include "game/gear/EquipmentUtils.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/home/UILoadout.h"
#include "game/player/GameUtils.h"
#include "game/rules/ConfigRowsSupport.h"
#include "game/rules/LoadoutDots.h"
#include "game/screens/gear/GearPopupCalls.h"
#include "game/screens/gear/PopupEnhance.h"
#include "game/screens/gear/PopupEquipment.h"
#include "game/screens/gear/PopupFuse.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundSource.h"
#include "game/tutorial/PopupHandTutorial.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialScreenCalls.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/Toast.h"

namespace {

// Each test writes gear levels and shards into the live player data, loads the home scene, opens
// the loadout and taps its weapon slot to reach the list popup. Buttons on that popup change the
// same data, and the tests compare the data, the popup's own models and labels, the loadout slot
// and the hero stats. Five shards buy one level, or one shard of the next gear once level 100 is
// reached. The reveal tests at the end feed result lists straight to the enhance and fuse popups
// and step time finely to measure when rows appear.
class PopupEquipmentTest : public hometest::HomeSceneFixture {
protected:
    // The third value of a gear row is its rarity, with 2 being Rare, and the weapons' order here
    // is their order in the popup. That makes sword_1 the fuse target of sword_0 and leaves
    // sword_5 with no next gear. The tests use positions 0 to 5, so adding or moving a weapon row
    // breaks them.
    void SetUp() override {
        HomeSceneFixture::SetUp();
        // Owned 0.25% and equipped 1% of attack (weapons) or health (armors) a level.
        setConfig({{"gear_owned_effect", "level*0.0025"}, {"gear_equipped_effect_1", "level*0.01"}});
        rulestest::saveGearRows({{"sword_0", "weapon", 0, 1},
                                 {"sword_1", "weapon", 1, 1},
                                 {"sword_2", "weapon", 2, 1},
                                 {"sword_3", "weapon", 1, 1},
                                 {"sword_4", "weapon", 3, 1},
                                 {"sword_5", "weapon", 2, 1},
                                 {"vest_0", "armor", 0, 1},
                                 {"vest_1", "armor", 1, 1},
                                 {"strap_0", "belt", 0, 1}});
        // Marks the Enhance All hint as already shown, so it does not hold the button back in the
        // other tests. The hint's own test sets this to 0 again.
        GamePlayerPrefs::SetInt(PopupWeapon::kEnhanceAllHintPref, 1);
        GearPopupCalls::ShowGearPopup.install(&GearPopups::ShowGearPopup);
        SoundManager::isSoundOn = true;
        // Gives each sound its own clip object. playing() compares clips by identity, so two
        // sounds sharing one clip could not be told apart.
        for (engine::AudioClipRef* sound :
             {&sounds().sfx_enhance, &sounds().sfx_enhance_all, &sounds().sfx_equip})
            *sound = clip(sound == &sounds().sfx_enhance       ? "sfx_enhance"
                          : sound == &sounds().sfx_enhance_all ? "sfx_enhance_all"
                                                               : "sfx_equip");
    }

    // Loads the home scene and opens the loadout's hero tab.
    void loadLoadout() {
        ASSERT_NE(loadHome(), nullptr);
        SceneHome::Instance()->OnClickLoadOut();
        run(0.2);
        ASSERT_NE(UILoadout::HeroPanel(), nullptr);
    }
    // Taps the loadout's weapon slot and lets the popup's show animation end.
    PopupWeapon* openWeapon() {
        // Refreshes the slots first, since tests may have changed the equipped gear or its level
        // since the panel was drawn. If the slot is missing, no tap happens and the result may be
        // null, so callers assert on it.
        UILoadout::HeroPanel()->LoadAllEquippedEquipmentSlot();
        if (EquippedEquipmentSlotItem* slot = UILoadout::HeroPanel()->m_SlotWeapon.get()) slot->OnClick();
        run(0.6);
        return PopupWeapon::Instance();
    }
    // Runs on for 0.4 s after the key so that the popup has finished hiding before a test checks
    // it or opens it again.
    void closeByBackKey() {
        driver.pressKey(engine::Key::Escape);
        run(0.4);
    }

    // Gives the live record, not a copy: what a test writes through it is what the popup reads,
    // with no save call in between, and what a button changes can be read back here.
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    // Overwrites both numbers, so it also serves to reset a gear between cases.
    static void own(const char* code, int32_t level, int32_t shards) {
        data().SetEquipmentLevel(code, level);
        data().SetEquipmentShard(code, shards);
    }
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
    template <class C>
    static bool shown(const engine::Handle<C>& part) {
        return part.get() != nullptr && part->gameObject().activeInHierarchy();
    }
    static bool interactable(const engine::Handle<engine::ui::Button>& button) {
        return button.get() != nullptr && button->interactable();
    }
    // A missing badge object counts as no dot. Only the badge's own switch is read, so a dot on a
    // hidden owner still counts as on.
    static bool dotOn(const engine::GameObject* owner) {
        const engine::Transform* badge =
            owner != nullptr ? owner->transform().find(MyUtils::kNoticeIconName) : nullptr;
        return badge != nullptr && badge->gameObject().activeSelf();
    }
    template <class C>
    static bool dotOn(const engine::Handle<C>& part) {
        return part.get() != nullptr && dotOn(&part->gameObject());
    }
    static bool selected(EquipmentSlotItem* slot) {
        return slot != nullptr && slot->baseSlotItem->lbSelected->activeSelf();
    }
    static HeroMainStatModel& heroStats() { return GameDataManager::GetRunning()->m_HeroMainStat; }

    static SoundConfig& sounds() { return *SoundConfig::getInstance(); }
    // Only the name, path and length are filled in. At 0.25 s the clip is short, so a count from
    // playing() has to be taken soon after the sound starts.
    static engine::AudioClipRef clip(const std::string& name) {
        auto made = std::make_shared<engine::AudioClip>();
        made->name = name;
        made->path = "Sound/" + name;
        made->length = 0.25;
        return made;
    }
    // Sources playing the clip now.
    int playing(const engine::AudioClipRef& sound) {
        // Walks the whole world because a sound may play on any object. The callback returns true
        // so that the walk goes on after a match, which is what lets two sources playing the same
        // clip be counted as 2.
        int count = 0;
        engine.world().forEachObject([&](const engine::GameObject& object) {
            if (auto* source = object.getComponent<SoundSource>())
                if (object.activeInHierarchy() && source->clip() == sound && source->isPlaying()) ++count;
            return true;
        });
        return count;
    }
    static bool popupShown(engine::Component* popup) {
        return popup != nullptr && popup->gameObject().activeInHierarchy();
    }

    engine::ui::UiDriver driver{engine, input, kFrame};
};

// One tap spends all the shards it can: 12 shards at 5 a level give 37 + 2 = 39 and leave 2. With
// 2 of 5 left, Enhance is disabled.
TEST_F(PopupEquipmentTest, EnhanceRaisesTheLevelAndEveryViewFollows) {
    own("sword_0", 37, 12);
    data().SetEquippedEquipment("weapon", std::string("sword_0"));
    data().SetMainUpgradeLevel(HeroMainStat::ATK, 10);  // a base attack to scale
    loadLoadout();
    PopupWeapon* popup = openWeapon();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup->txtLevel), "37");
    EXPECT_EQ(text(popup->txtProgress), "12/5");
    // The stat model built whole, as a run's start builds it; the popup then updates its gear part.
    heroStats().InitMainStatModel();
    heroStats().LoadStatConfig();
    heroStats().LoadAllStat();
    const double atkBefore = heroStats().GetHeroMainStat(HeroMainStat::ATK);
    ASSERT_GT(atkBefore, 0);
    EXPECT_TRUE(dotOn(&SceneHome::Instance()->m_BtnLoadout->gameObject()));
    ASSERT_TRUE(interactable(popup->btnEnhance));

    EXPECT_TRUE(driver.click("btnEnhance"));
    EXPECT_EQ(data().GetEquipmentLevel("sword_0"), 39);
    EXPECT_EQ(data().GetEquipmentShard("sword_0"), 2);
    EXPECT_EQ(playing(sounds().sfx_enhance), 1);
    EXPECT_EQ(popup->levelUpEffectsPlayed(), 1);
    EXPECT_EQ(popup->m_AnimLevelUp->state().getCurrent(0).animationName(), "Level_Up");
    EXPECT_EQ(text(popup->txtLevel), "39");
    EXPECT_EQ(text(popup->txtProgress), "2/5");
    EXPECT_FALSE(interactable(popup->btnEnhance));

    // The hero's attack takes the new owned (0.25% a level) and equipped (1% a level) effects.
    EXPECT_NEAR(heroStats().GetGearOwnedEffect().first, 39 * 0.0025, 1e-9);
    EXPECT_NEAR(heroStats().GetGearEquippedEffect().first, 39 * 0.01, 1e-9);
    const double atkAfter = heroStats().GetHeroMainStat(HeroMainStat::ATK);
    EXPECT_NEAR(atkAfter / atkBefore, (1 + 39 * 0.0125) / (1 + 37 * 0.0125), 1e-6);
    EXPECT_EQ(text(UILoadout::HeroPanel()->m_SlotWeapon->m_Level), "LV39");
    // Compared with the rule itself rather than with a fixed value, because the loadout dot may be
    // lit by something other than weapons. The weapon part is checked on its own in the next line.
    EXPECT_EQ(dotOn(&SceneHome::Instance()->m_BtnLoadout->gameObject()),
              LoadoutDots::ShouldShowNotiLoadout());
    EXPECT_FALSE(EquipmentUtils::ShouldShowNotiGear(EquipmentType::weapon));

    closeByBackKey();
    EXPECT_FALSE(popupShown(popup));
    // Reopened, the popup reads what is stored now, including a change made while it was closed.
    data().SetEquipmentShard("sword_0", 4);
    popup = openWeapon();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup->txtLevel), "39");
    EXPECT_EQ(text(popup->txtProgress), "4/5");
    EXPECT_TRUE(selected(popup->SlotAt(0)));
    // The list's model is checked as well as the label: it must have been read again on reopening,
    // or it would still hold the 2 shards left by the enhance.
    EXPECT_EQ(popup->m_ListEquipment[0].first->m_Shard, 4);
}

// At level 100 Fuse takes the place of Enhance. From 13 shards, two groups of 5 become 2 shards of
// sword_1 and 3 stay behind. Receiving them also unlocks sword_1 at level 1. A single fuse updates
// the list in place and opens no reveal popup.
TEST_F(PopupEquipmentTest, FuseMovesShardsToTheNextGearAndTheLastGearIsRefusedQuietly) {
    own("sword_0", 100, 13);
    own("sword_5", 100, 20);
    data().SetEquippedEquipment("weapon", std::string("sword_0"));
    loadLoadout();
    PopupWeapon* popup = openWeapon();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(shown(popup->btnEnhance));
    ASSERT_TRUE(shown(popup->btnFuse));
    ASSERT_TRUE(interactable(popup->btnFuse));
    EXPECT_TRUE(driver.click("btnFuse"));
    EXPECT_EQ(data().GetEquipmentShard("sword_0"), 3);
    EXPECT_EQ(data().GetEquipmentShard("sword_1"), 2);
    EXPECT_TRUE(DBHelper::IsEquipmentUnlock("sword_1"));
    EXPECT_EQ(data().GetEquipmentLevel("sword_1"), 1);
    EXPECT_TRUE(popup->m_ListEquipment[1].first->m_Unlocked);
    EXPECT_EQ(popup->m_ListEquipment[1].first->m_Shard, 2);
    EXPECT_FALSE(popupShown(PopupFuse::Instance()));

    // The last weapon: Fuse can be tapped, the rule refuses, and nothing changes or speaks.
    popup->OnClickEquipmentSlot(popup->m_ListEquipment[5].first);
    // The button looks at the shards, and 20 are enough, so it stays enabled even though no next
    // gear exists. The refusal comes from the fuse rule after the tap.
    ASSERT_TRUE(interactable(popup->btnFuse));
    EXPECT_TRUE(driver.click("btnFuse"));
    EXPECT_EQ(data().GetEquipmentShard("sword_5"), 20);
    EXPECT_EQ(data().GetEquipmentLevel("sword_5"), 100);
    EXPECT_EQ(popup->m_ListEquipment[5].first->m_Shard, 20);
    EXPECT_TRUE(PopupMessage::Pending().empty());
    EXPECT_FALSE(Toast::getInstance() != nullptr && Toast::getInstance()->IsShowing());
    // That gear alone leaves Enhance All with nothing to do.
    data().SetEquipmentShard("sword_0", 3);
    // Redraws after the data was set directly. sword_0 has 3 shards and sword_1 has 2, both below
    // 5, and the 20 of sword_5 have nowhere to go, so Enhance All must not count them as work.
    popup->UpdateUI();
    EXPECT_FALSE(interactable(popup->btnEnhanceAll));
}

// sword_0 can only fuse and sword_2 can only gain levels, so the two shard counts choose which
// reveals appear. With 10 and 5, two shards pass to sword_1 and sword_2 goes from level 3 to 4.
// The enhance reveal waits for the fuse reveal's OK, and is left out when no level was gained.
TEST_F(PopupEquipmentTest, EnhanceAllRevealsTheFuseFirstAndTheEnhanceAfterItsOk) {
    struct Case {
        const char* what;
        int32_t topShards;     // sword_0 at level 100
        int32_t secondShards;  // sword_2 at level 3
        bool fuseReveal;
        bool enhanceAfterOk;  // or at once when there is no fuse reveal
    };
    const Case cases[] = {
        {"a fuse and a level gained", 10, 5, true, true},
        {"a fuse and no level gained", 10, 0, true, false},
        {"no fuse", 0, 7, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        own("sword_0", 100, c.topShards);
        own("sword_2", 3, c.secondShards);
        data().SetEquippedEquipment("weapon", std::string("sword_0"));
        // The scene is loaded once. The popup instance survives being closed, so later cases only
        // open it again.
        if (PopupWeapon::Instance() == nullptr) loadLoadout();
        PopupWeapon* popup = openWeapon();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(interactable(popup->btnEnhanceAll));
        EXPECT_TRUE(dotOn(popup->btnEnhanceAll));
        EXPECT_TRUE(driver.click("btnEnhanceAll"));
        run(0.5);
        EXPECT_EQ(popupShown(PopupFuse::Instance()), c.fuseReveal);
        EXPECT_EQ(popupShown(PopupEnhance::Instance()), !c.fuseReveal);
        if (c.fuseReveal) {
            EXPECT_EQ(PopupFuse::Instance()->data.list_item_max_level.size(), 1u);
            EXPECT_TRUE(driver.click("buttonOK"));
            run(0.5);
            EXPECT_FALSE(popupShown(PopupFuse::Instance()));
            EXPECT_EQ(popupShown(PopupEnhance::Instance()), c.enhanceAfterOk);
        }
        if (popupShown(PopupEnhance::Instance())) {
            ASSERT_EQ(PopupEnhance::Instance()->data.list_item.size(), 1u);
            EXPECT_EQ(PopupEnhance::Instance()->data.list_item[0]->namecode, "sword_2");
            // Put away first, so that the back key further down is meant for the weapon popup.
            PopupEnhance::Instance()->Hide();
        }
        EXPECT_EQ(data().GetEquipmentShard("sword_0"), 0);
        // Integer division gives the expected fuse result: 10 / 5 = 2 shards, or 0 without a fuse.
        // Those 2 shards do not reach 5, so sword_1 gains no level and does not appear in the
        // enhance list.
        EXPECT_EQ(data().GetEquipmentShard("sword_1"), c.topShards / 5);
        // Nothing is left to do: the button waits.
        EXPECT_FALSE(interactable(popup->btnEnhanceAll));
        EXPECT_FALSE(dotOn(popup->btnEnhanceAll));
        closeByBackKey();
        // Clears what the case left behind. Without it the 2 shards given to sword_1 would still
        // be there in the next case and its count would come to 4 instead of 2.
        for (const char* code : {"sword_0", "sword_1", "sword_2"})
            own(code, 1, 0);
    }
}

// The 6 shards of sword_0 would pay for a level, so the disabled button on the first opening is
// due to the hint and not to a lack of work; the dot is on regardless. The preference is already 1
// while the popup is first open, so closing it early does not bring the hint back.
TEST_F(PopupEquipmentTest, TheEnhanceAllHintTakesItsOneShowingPerDevice) {
    GamePlayerPrefs::SetInt(PopupWeapon::kEnhanceAllHintPref, 0);
    TutorialMgr::SetTutorialOpened("Shop");
    own("sword_0", 3, 6);
    loadLoadout();
    PopupWeapon* popup = openWeapon();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(interactable(popup->btnEnhanceAll));
    EXPECT_TRUE(dotOn(popup->btnEnhanceAll));
    EXPECT_EQ(GamePlayerPrefs::GetInt(PopupWeapon::kEnhanceAllHintPref, 0), 1);
    closeByBackKey();
    popup = openWeapon();
    EXPECT_TRUE(interactable(popup->btnEnhanceAll));
    EXPECT_FALSE(PopupHandTutorial::m_IsShowing);
}

TEST_F(PopupEquipmentTest, TheDetailPanelReadsTheSelectedGear) {
    own("sword_1", 100, 0);
    own("sword_2", 50, 3);
    own("sword_4", 12, 0);
    loadLoadout();
    PopupWeapon* popup = openWeapon();
    ASSERT_NE(popup, nullptr);
    // Six weapons only: the armor and belt rows saved in SetUp must not show up in this list.
    ASSERT_EQ(popup->m_ListEquipment.size(), 6u);
    // Nothing equipped: the first gear is shown and every owned slot dots.
    EXPECT_TRUE(selected(popup->SlotAt(0)));
    EXPECT_EQ(popup->m_SelectedEquipment->m_NameCode, "sword_0");
    // sword_0 is selected but not owned, and gear that is not owned cannot be equipped.
    EXPECT_FALSE(interactable(popup->btnEquip));
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The cell's object name is its type and list position. The tutorial finds a cell by this
        // name, so changing the pattern breaks the lookup checked further down.
        EXPECT_EQ(popup->SlotAt(i)->gameObject().name(), "weaponSlotItem" + std::to_string(i));
        EXPECT_EQ(dotOn(&popup->SlotAt(i)->gameObject()), i == 1 || i == 2 || i == 4);
    }

    struct Case {
        size_t position;
        const char* level;
        const char* progress;
        float bar;
        const char* owned;
    };
    // Owned effect is 0.25% a level, so level 100 shows 25.00% and level 50 shows 12.50%. At the
    // top level the progress reads MAX with a full bar and its own fill sprite, even with 0
    // shards; below it the bar is shards over need, 3 / 5 = 0.6.
    const Case cases[] = {
        {1, "100", "MAX", 1.0f, "ATK <color=lime>+25.00%</color>"},
        {2, "50", "3/5", 0.6f, "ATK <color=lime>+12.50%</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        popup->OnClickEquipmentSlot(popup->m_ListEquipment[c.position].first);
        EXPECT_EQ(text(popup->txtLevel), c.level);
        EXPECT_EQ(text(popup->txtProgress), c.progress);
        EXPECT_FLOAT_EQ(popup->progressBar->value(), c.bar);
        EXPECT_EQ(popup->imgProgressLevel->sprite(),
                  c.bar == 1.0f ? popup->spriteFillMax : popup->spriteFill);
        EXPECT_EQ(text(popup->txtStatOwnedEffectValue), c.owned);
        EXPECT_TRUE(interactable(popup->btnEquip));
    }

    // Equipping moves the equipped mark and leaves Equip waiting.
    EXPECT_TRUE(driver.click("btnEquip"));
    EXPECT_EQ(data().GetEquippedEquipment("weapon").value_or(""), "sword_2");
    EXPECT_TRUE(popup->m_ListEquipment[2].first->m_Equiped);
    EXPECT_FALSE(interactable(popup->btnEquip));
    EXPECT_EQ(playing(sounds().sfx_equip), 1);

    // The best owned Rare gear is the last owned one; with none owned Rare, the first slot.
    EXPECT_EQ(popup->FindBestEquipmentByRarity(ItemRarity::Rare), &popup->SlotAt(2)->gameObject());
    // Level does not count in this lookup: sword_5 at level 1 is taken over sword_2 at level 50
    // because it stands later in the list.
    own("sword_5", 1, 0);
    EXPECT_EQ(popup->FindBestEquipmentByRarity(ItemRarity::Rare), &popup->SlotAt(5)->gameObject());
    EXPECT_EQ(popup->FindBestEquipmentByRarity(ItemRarity::Legendary), &popup->SlotAt(0)->gameObject());
    // The tutorial's gear steps point at that cell by its object name, on the open list of their type.
    ASSERT_EQ(PopupArmor::Instance(), nullptr);
    const struct {
        const char* type;
        ItemRarity rarity;
        std::string cell;
    } steps[] = {
        {"weapon", ItemRarity::Rare, popup->SlotAt(5)->gameObject().name()},
        {"weapon", ItemRarity::Legendary, popup->SlotAt(0)->gameObject().name()},
        {"armor", ItemRarity::Common, ""},  // no armor list open
        {"belt", ItemRarity::Common, ""},   // the tutorial asks no belt cell
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.type);
        // The fallback text tells a hook that was not installed apart from an empty answer, which
        // is the valid result when there is no cell to point at.
        EXPECT_EQ(TutorialScreenCalls::BestGearCell.callOr(std::string("<not installed>"), step.type,
                                                           static_cast<int32_t>(step.rarity)),
                  step.cell);
    }
    // Next and previous wrap around at the ends of the list, so sword_5 is followed by sword_0. A
    // code that is not in this list gives null, even when it is a real gear of another type such
    // as vest_0.
    EXPECT_EQ(popup->GetNextEquipmentModel("sword_5"), popup->m_ListEquipment[0].first);
    EXPECT_EQ(popup->GetPrevEquipmentModel("sword_0"), popup->m_ListEquipment[5].first);
    EXPECT_EQ(popup->GetNextEquipmentModel("vest_0"), nullptr);
    EXPECT_EQ(popup->GetPrevEquipmentModel("nothing"), nullptr);
}

// The difference is the selected gear minus the equipped one. Level 10 against 30 gives -20
// levels, which is -5.00% at 0.25% and -20.00% at 1%. The equipped vest is compared with nothing,
// so its lines are hidden rather than showing zero.
TEST_F(PopupEquipmentTest, AWeakerArmorShowsRedDifferencesAndTheEquippedOneNone) {
    own("vest_0", 10, 0);
    own("vest_1", 30, 0);
    data().SetEquippedEquipment("armor", std::string("vest_1"));
    loadLoadout();
    // Opened through the popup call itself, as the openWeapon helper taps the weapon slot alone.
    GearPopups::ShowGearPopup(EquipmentType::armor);
    run(0.6);
    PopupArmor* popup = PopupArmor::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_SelectedEquipment->m_NameCode, "vest_1");
    EXPECT_FALSE(shown(popup->txtStatOwnedEffectCompare));
    EXPECT_FALSE(shown(popup->txtStatEquippedEffectCompare));
    EXPECT_EQ(text(popup->txtStatOwnedEffectValue), "HP <color=lime>+7.50%</color>");

    popup->OnClickEquipmentSlot(popup->m_ListEquipment[0].first);
    ASSERT_TRUE(shown(popup->txtStatOwnedEffectCompare));
    ASSERT_TRUE(shown(popup->txtStatEquippedEffectCompare));
    EXPECT_EQ(text(popup->txtStatOwnedEffectCompare), "<color=red>-5.00%</color>");
    EXPECT_EQ(text(popup->txtStatEquippedEffectCompare), "<color=red>-20.00%</color>");
    for (const auto* arrow : {&popup->iconOwnedEffectCompare, &popup->iconEquippedEffectCompare}) {
        ASSERT_TRUE(shown(*arrow));
        EXPECT_EQ((*arrow)->sprite(), popup->iconDown);
        EXPECT_FLOAT_EQ((*arrow)->gameObject().transform().localRotationZ(), 90.0f);
    }
    // The selected vest is weaker than the equipped one, so Equip must not invite a tap with a
    // dot.
    EXPECT_FALSE(dotOn(popup->btnEquip));

    popup->OnClickEquipmentSlot(popup->m_ListEquipment[1].first);
    EXPECT_FALSE(shown(popup->txtStatOwnedEffectCompare));
    EXPECT_FALSE(shown(popup->iconEquippedEffectCompare));
}

// Selecting sword_3, which is not the equipped sword_0, makes the picture show a selected cell and
// an equipped cell that differ.
TEST_F(PopupEquipmentTest, TheScreenshotShowsTheListTheDetailAndTheButtons) {
    own("sword_0", 37, 12);
    own("sword_2", 100, 6);
    own("sword_3", 8, 2);
    data().SetEquippedEquipment("weapon", std::string("sword_0"));
    loadLoadout();
    PopupWeapon* popup = openWeapon();
    ASSERT_NE(popup, nullptr);
    popup->OnClickEquipmentSlot(popup->m_ListEquipment[3].first);
    run(0.5);
    for (const char* part : {"equipmentScrollRect", "DetailPanel", "btnEquip", "btnEnhance", "btnEnhanceAll",
                             "btnSummon", "weaponSlotItem5"})
        EXPECT_NE(driver.find(part), nullptr) << part;
    // The tester's summon is laid out for testers only.
    EXPECT_EQ(driver.find("BtnTestSummon"), nullptr);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "popup-weapon.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(path));
}

// ---- the reveals, with a fixed step of 0.01 s ----

class PopupRevealTest : public PopupEquipmentTest {
protected:
    static constexpr double kStep = 0.01;

    // Writes to the test's temporary folder. The assertion here ends only this helper, so a failed
    // screenshot marks the test as failed but does not stop it.
    void shoot(const char* name) {
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
        std::string error;
        ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    }
    // Seconds after the call until each named row first has a scale above 0 (-1: never within a second).
    template <class Show>
    std::vector<double> popInTimes(Show&& show, const std::vector<std::string>& rows) {
        // Time counts from the end of show(), with the first reading after one step. Rows are
        // looked up again at every step because they may not exist yet at the start, and an entry
        // is written while it is still negative, so the first sighting stays. The loop runs the
        // full second without an early exit, which leaves the reveal well advanced for the checks
        // and the screenshot that follow.
        show();
        std::vector<double> times(rows.size(), -1.0);
        for (double t = kStep; t < 1.0; t += kStep) {
            engine.step(kStep);
            for (size_t i = 0; i < rows.size(); ++i) {
                engine::GameObject* row = driver.find(rows[i]);
                if (times[i] < 0 && row != nullptr && row->activeInHierarchy() &&
                    row->transform().localScale().x > 0.0f)
                    times[i] = t;
            }
        }
        return times;
    }
};

// The result keeps the order of the input list, not the gear order, and drops codes without a gear
// row: sword_3, sword_0 and sword_5 remain. A kind that the converter does not handle gives an
// empty result. Rows then appear at about 0.20, 0.25 and 0.30 s.
TEST_F(PopupRevealTest, EnhanceRowsPopInAfterTheDelayOneStepApart) {
    loadLoadout();
    DataServices::API::Response::EnhanceList list;
    list.set("sword_3", {1, 2});
    list.set("missing_sword", {1, 2});
    list.set("sword_0", {4, 6});
    list.set("sword_5", {9, 10});
    const EnhanceResult result =
        EnhanceResult::ConvertListEnhanceToEnhanceResult(list, EnhanceType::equipment);
    ASSERT_EQ(result.list_item.size(), 3u);
    EXPECT_EQ(result.list_item[0]->namecode, "sword_3");
    EXPECT_EQ(result.list_item[2]->namecode, "sword_5");
    EXPECT_NE(dynamic_cast<const EnhanceEquipmentData*>(result.list_item[1].get()), nullptr);
    EXPECT_TRUE(EnhanceResult::ConvertListEnhanceToEnhanceResult(list, static_cast<EnhanceType>(4))
                    .list_item.empty());

    int soundsAtShow = 0;
    const std::vector<double> times = popInTimes(
        [&] {
            PopupEnhance::getInstance()->ShowAnimReveal("Enhance All", result);
            // Counted inside the call, before time moves, because the short clip would be over by
            // the end of the measuring loop.
            soundsAtShow = playing(sounds().sfx_enhance_all);
        },
        {"ItemEnhanceResult0", "ItemEnhanceResult1", "ItemEnhanceResult2"});
    EXPECT_EQ(soundsAtShow, 1);
    ASSERT_GT(times[0], 0);
    EXPECT_NEAR(times[0], 0.2, 0.025);
    // The measured times fall on whole steps, so a gap may be off by one step. The extra 1e-6
    // absorbs the rounding from adding up kStep.
    EXPECT_NEAR(times[1] - times[0], 0.05, kStep + 1e-6);
    EXPECT_NEAR(times[2] - times[0], 0.1, kStep + 1e-6);
    EXPECT_EQ(text(driver.find("ItemEnhanceResult2")->getComponent<ItemEnhanceResult>()->txtNextLevel), "10");
    shoot("popup-enhance.png");
}

// Gear that reached the top level comes first and carries no shard count; the shards received
// follow. Row numbers run on across both lists, 0 and 1 then 2 to 4, and so does the timing: the
// last row appears 4 * 0.05 = 0.2 s after the first, with no pause between the lists.
TEST_F(PopupRevealTest, FusedAndShardRowsPopInAcrossBothLists) {
    loadLoadout();
    OrderedMap<std::string, int32_t> reward;
    reward.set("sword_1", 2);
    reward.set("sword_3", 1);
    reward.set("sword_5", 4);
    const FuseResult result =
        FuseResult::ConvertListFuseToFuseResult({"sword_0", "sword_2"}, reward, FuseType::equipment);
    ASSERT_EQ(result.list_item_max_level.size(), 2u);
    ASSERT_EQ(result.list_item_fuse.size(), 3u);
    for (const auto& row : result.list_item_max_level)
        EXPECT_EQ(row->shard_count, 0);
    EXPECT_EQ(result.list_item_fuse[2]->shard_count, 4);

    const std::vector<double> times = popInTimes(
        [&] { PopupFuse::getInstance()->ShowAnimReveal("Fuse All", result, nullptr); },
        {"ItemMaxLevel0", "ItemMaxLevel1", "ItemFuseResult2", "ItemFuseResult3", "ItemFuseResult4"});
    ASSERT_GT(times[0], 0);
    for (size_t i = 1; i < times.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(times[i] - times[0], 0.05 * static_cast<double>(i), kStep + 1e-6);
    }
    shoot("popup-fuse.png");
}

TEST_F(PopupRevealTest, SkillAndPetRowsCarryTheirKindNameAndPicture) {
    // Stored before the scene is loaded. The number is the rarity, so axe comes back as Rare,
    // while the skill code without a row is dropped from the result.
    rulestest::saveNamedRows<DBSkill>({{"axe", 2}});
    rulestest::saveNamedRows<DBPet>({{"white_chicken", 1}});
    loadLoadout();
    DataServices::API::Response::EnhanceList skills;
    skills.set("axe", {1, 3});
    skills.set("no_such_skill", {1, 2});
    const EnhanceResult enhanced =
        EnhanceResult::ConvertListEnhanceToEnhanceResult(skills, EnhanceType::skill);
    ASSERT_EQ(enhanced.list_item.size(), 1u);
    // The cast checks the concrete row type, as the list itself holds a common base for gear,
    // skills and pets.
    EXPECT_NE(dynamic_cast<const EnhanceSkillData*>(enhanced.list_item[0].get()), nullptr);
    EXPECT_EQ(enhanced.list_item[0]->namecode, "axe");
    EXPECT_EQ(enhanced.list_item[0]->rarity, ItemRarity::Rare);
    OrderedMap<std::string, int32_t> reward;
    reward.set("white_chicken", 3);
    const FuseResult fused =
        FuseResult::ConvertListFuseToFuseResult({"white_chicken"}, reward, FuseType::pet);
    ASSERT_EQ(fused.list_item_fuse.size(), 1u);
    EXPECT_NE(dynamic_cast<const FusePetData*>(fused.list_item_fuse[0].get()), nullptr);
    EXPECT_EQ(fused.list_item_fuse[0]->shard_count, 3);
    // The same pet stands in both lists but as two separate rows: the 3 shards belong to the
    // received row and must not leak into the top-level row.
    EXPECT_EQ(fused.list_item_max_level[0]->shard_count, 0);

    PopupEnhance::getInstance()->ShowAnimReveal("Enhance All", enhanced);
    run(0.5);
    const ItemEnhanceResult* row = driver.find("ItemEnhanceResult0")->getComponent<ItemEnhanceResult>();
    EXPECT_EQ(row->imgItem->sprite(), GameUtils::LoadSkillSprite("axe").value_or("<none>"));
    EXPECT_EQ(text(row->txtPrevLevel), "1");
    EXPECT_EQ(text(row->txtNextLevel), "3");
}

// Three reveals are asked for before any time passes, and each replaces the callback of the one
// before. OK therefore runs the last alone, and the expected {2} also rules out a second run. The
// index is captured by value, since the loop variable is gone by the time of the tap.
TEST_F(PopupRevealTest, OkRunsOnlyTheLatestCallbackOnce) {
    loadLoadout();
    std::vector<int> ran;
    PopupFuse* popup = PopupFuse::getInstance();
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < 3; ++i)
        popup->ShowAnimReveal("Fuse All", FuseResult{}, [&ran, i] { ran.push_back(i); });
    run(0.5);
    EXPECT_TRUE(driver.click("buttonOK"));
    run(0.2);
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_FALSE(popupShown(popup));
}

}  // namespace
