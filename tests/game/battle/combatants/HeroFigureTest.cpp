// Covers the hero figure components: animation names by weapon pose (and that the shipped hero skeletons
// hold them), state lookups by name and hash, transitions, one-shots and facing, and the gear dresser's
// cached attachments, its logged failures, its repack and a headless frame of a dressed figure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/animation/SkeletonData.h"
#include "engine/log/Log.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "game/battle/combatants/EnemyFixture.h"
#include "game/battle/combatants/HeroAnimHandler.h"
#include "game/battle/combatants/HeroAnimUtils.h"
#include "game/battle/combatants/HeroEquipmentManager.h"

namespace {

// Runs the figure components on a tiny skeleton written to the test package, so that each expected
// animation change can be worked out from the short durations in its JSON. The setup writes the
// skeleton before a figure loads it by name; helpers then put a handler or a dresser on the
// figure's own object. Tests request animations or gear, advance time with run() or a single step,
// and read the result back from the skeleton, its animation state or the draw list. The shipped
// hero skeletons are loaded just for the check of names and events.
class HeroFigureTest : public enemytest::EnemyTest {
protected:
    void SetUp() override {
        enemytest::EnemyTest::SetUp();
        // Slot order matters: body is slot 0 and Weapon slot 1, and the equipment tests look gear
        // up by that index. The durations matter too, since the tests stop just after 0.2 s of
        // idle_to_run, 0.3 s of hit and 0.1 s of hit_to_idle.
        std::ofstream(folder / "package" / "animation" / "figure_tester.json") << R"({
          "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 0.5},
                    {"name": "hand", "parent": "body", "x": 0.4}],
          "slots": [{"name": "body", "bone": "body", "attachment": "body"},
                    {"name": "Weapon", "bone": "hand", "attachment": "gun1"}],
          "skins": [{"name": "default"}, {"name": "gear", "attachments": {"Weapon": "gun1"}}],
          "animations": [{"name": "idle", "duration": 1.0}, {"name": "run", "duration": 0.6},
                         {"name": "idle_to_run", "duration": 0.2}, {"name": "hit", "duration": 0.3},
                         {"name": "hit_to_idle", "duration": 0.1}]
        })";
        // Drops skeletons loaded earlier, so that figure_tester is read from the file just written
        // and not from data kept by a previous test.
        engine::SkeletonData::clearCache();
    }

    engine::SkeletonAnimation* figure(const char* name = "Figure") {
        engine::GameObject* object = engine::GameObject::create(name);
        auto* made = object->addComponent<engine::SkeletonAnimation>("figure_tester");
        made->setFigureSize({1.5f, 1.5f});
        return made;
    }
    // Builds a handler with deliberate gaps: Ghost names an animation the skeleton lacks, and
    // there is no transition from run to idle or from hit to run. The tests rely on these gaps to
    // reach the paths without a transition or a resolved state.
    HeroAnimHandler* handler() {
        engine::SkeletonAnimation* made = figure();
        auto* component = made->gameObject().addComponent<HeroAnimHandler>();
        component->skeletonAnimation = made;
        component->statesAndAnimations = {{"Run", {"run"}}, {"Idle", {"idle"}}, {"Ghost", {"missing"}}};
        component->transitions = {{{"idle"}, {"run"}, {"idle_to_run"}}, {{"hit"}, {"idle"}, {"hit_to_idle"}}};
        // A template's values are set before the figure wakes; here they come after, so resolve again.
        component->ResolveReferences();
        return component;
    }
    // Names what plays now on the track, not the target: during a transition this is the
    // transition's own animation.
    static std::string current(const HeroAnimHandler* h, int32_t track = 0) {
        return h->skeletonAnimation->state().getCurrent(track).animationName();
    }
    static bool looping(const HeroAnimHandler* h) {
        return h->skeletonAnimation->state().getCurrent(0).loop();
    }
};

// The poses 0 and 7 have no animations of their own and fall back to the gun1 set, the same names
// as pose 1.
TEST_F(HeroFigureTest, AnimationNamesFollowTheWeaponPoseAndTheShippedHeroesHoldThem) {
    struct Case {
        int32_t pose;
        const char *attack, *pose_, *dance;
    } cases[] = {{0, "attack_gun1", "pose_gun1", "dance_gun1"},
                 {1, "attack_gun1", "pose_gun1", "dance_gun1"},
                 {2, "attack_gun2", "pose_gun2", "dance_gun2"},
                 {3, "attack_melee_1", "pose_melee_1", "dance_melee_1"},
                 {4, "attack_melee_2", "pose_melee_2", "dance_melee_2"},
                 {7, "attack_gun1", "pose_gun1", "dance_gun1"}};
    for (const Case& c : cases) {
        const auto pose = static_cast<WeaponPoseType>(c.pose);
        EXPECT_STREQ(HeroAnimUtils::GetAttackAnim(pose), c.attack) << c.pose;
        EXPECT_STREQ(HeroAnimUtils::GetPoseAnim(pose), c.pose_) << c.pose;
        EXPECT_STREQ(HeroAnimUtils::GetDanceAnim(pose), c.dance) << c.pose;
    }
    for (const char* hero : {"Knight", "Archer", "Pirate", "Wizard"}) {
        const auto data = engine::SkeletonData::load(hero);
        // Stops here if the loader answered with default data, since the name checks below would
        // then say nothing about this hero's skeleton.
        ASSERT_FALSE(data->isDefault) << hero;
        for (const Case& c : cases)
            for (const char* name : {c.attack, c.pose_, c.dance})
                EXPECT_NE(data->findAnimation(name), nullptr) << hero << " " << name;
        for (const char* name : {HeroAnimUtils::APPEAR, HeroAnimUtils::IDLE_ANIM, HeroAnimUtils::HITTED_ANIM,
                                 HeroAnimUtils::RUN_ANIM, HeroAnimUtils::DIE_ANIM})
            EXPECT_NE(data->findAnimation(name), nullptr) << hero << " " << name;
        EXPECT_TRUE(data->hasEvent(HeroAnimEvent::FootStep)) << hero;
        EXPECT_TRUE(data->hasEvent(HeroAnimEvent::Fire)) << hero;
        EXPECT_TRUE(data->hasEvent(HeroAnimEvent::Dame)) << hero;
    }
}

TEST_F(HeroFigureTest, StatesAreFoundByNameOrHashAndUnresolvedOnesGiveNone) {
    HeroAnimHandler* h = handler();
    EXPECT_EQ(HeroAnimHandler::StringToHash(""), static_cast<int32_t>(2166136261u));
    // The joined string has its own storage, so equal hashes show that the characters count and
    // not the address. The next check shows that case counts as well.
    EXPECT_EQ(HeroAnimHandler::StringToHash("Run"), HeroAnimHandler::StringToHash(std::string("Ru") + "n"));
    EXPECT_NE(HeroAnimHandler::StringToHash("Run"), HeroAnimHandler::StringToHash("run"));
    EXPECT_EQ(h->GetAnimationForState("Run"), "run");
    EXPECT_EQ(h->GetAnimationForState(HeroAnimHandler::StringToHash("Idle")), "idle");
    EXPECT_EQ(h->GetAnimationForState("Ghost"), std::nullopt) << "its animation is not in the skeleton";
    EXPECT_EQ(h->GetAnimationForState("Swim"), std::nullopt);
    h->PlayAnimationForState("Idle", 0);
    EXPECT_EQ(current(h), "idle");
    // An unknown state must leave the track alone: idle keeps playing and the track is not
    // cleared.
    h->PlayAnimationForState("Swim", 0);
    EXPECT_EQ(current(h), "idle");
}

TEST_F(HeroFigureTest, AnAuthoredTransitionPlaysOnceBeforeTheTargetLoops) {
    HeroAnimHandler* h = handler();
    h->PlayNewAnimation("idle", 0);
    EXPECT_EQ(current(h), "idle");
    EXPECT_TRUE(looping(h));
    h->PlayNewAnimation("run", 0);
    EXPECT_EQ(current(h), "idle_to_run");
    EXPECT_FALSE(looping(h));
    // The target is already run while the transition is still on the track. Code that needs to
    // know where the figure is heading must read this and not the current animation.
    EXPECT_EQ(h->TargetAnimation, "run");
    // 0.3 s is past the 0.2 s transition, so the looping target has taken over.
    run(0.3);
    EXPECT_EQ(current(h), "run");
    EXPECT_TRUE(looping(h));
    // Another 1.5 s is more than two laps of the 0.6 s run, which would expose a target that was
    // queued to play once.
    run(1.5);
    EXPECT_EQ(current(h), "run");
    // No transition from run to idle: idle at once.
    h->PlayNewAnimation("idle", 0);
    EXPECT_EQ(current(h), "idle");
    EXPECT_EQ(h->TryGetTransition("idle", "run"), "idle_to_run");
    EXPECT_EQ(h->TryGetTransition("run", "idle"), std::nullopt);
}

// Follows both ways back from a hit. With run as the target there is no transition, so run resumes
// right after the hit; with idle as the target, hit_to_idle is played in between.
TEST_F(HeroFigureTest, AOneShotReturnsToTheTargetThroughItsTransitionWhenThereIsOne) {
    HeroAnimHandler* h = handler();
    h->PlayNewAnimation("run", 0);
    // Although 3 is passed here, the hit is expected on track 0, the one current() reads by
    // default, so the argument does not choose that track.
    h->PlayOneShot("hit", 3);
    EXPECT_EQ(current(h), "hit");
    EXPECT_FALSE(looping(h));
    // 0.36 s is just past the 0.3 s hit.
    run(0.36);
    EXPECT_EQ(current(h), "run");
    EXPECT_TRUE(looping(h));

    h->PlayNewAnimation("idle", 0);
    h->PlayOneShot("hit", 0);
    // The hit ends at 0.3 s and its transition at 0.4 s. A stop at 0.34 s falls inside the
    // transition, and 0.1 s more reaches 0.44 s, when idle loops again.
    run(0.34);
    EXPECT_EQ(current(h), "hit_to_idle");
    run(0.1);
    EXPECT_EQ(current(h), "idle");
    EXPECT_TRUE(looping(h));
}

TEST_F(HeroFigureTest, FlipFacesBySignAndZeroKeepsTheFacing) {
    HeroAnimHandler* h = handler();
    engine::Skeleton& skeleton = h->skeletonAnimation->skeleton();
    h->SetFlip(0);
    EXPECT_FLOAT_EQ(skeleton.scaleX(), 1.0f);
    // Just the sign counts: -0.3 gives a scale of -1 and 4 gives 1, so the figure is mirrored but
    // not resized. The zero after it must keep -1, not return to the starting side.
    h->SetFlip(-0.3f);
    EXPECT_FLOAT_EQ(skeleton.scaleX(), -1.0f);
    h->SetFlip(0);
    EXPECT_FLOAT_EQ(skeleton.scaleX(), -1.0f);
    h->SetFlip(4);
    EXPECT_FLOAT_EQ(skeleton.scaleX(), 1.0f);
}

class HeroEquipmentTest : public HeroFigureTest {
protected:
    // Puts the dresser on the figure's own object and hands it the skeleton before choosing gear,
    // the one skin of the tester that holds a Weapon attachment.
    HeroEquipmentManager* dresser(engine::SkeletonAnimation* made) {
        auto* component = made->gameObject().addComponent<HeroEquipmentManager>();
        component->skeletonAnimation = made;
        component->SetSkin("gear");
        return component;
    }
};

// Reuse can't be seen from the cache size alone, since a rebuilt attachment could replace the old
// one under the same key. So the cached copy is altered between two equips, and the altered value
// must turn up in the worn skin.
TEST_F(HeroEquipmentTest, OneAssetEquippedTwiceReusesItsAttachmentAndShowsTheGearSprite) {
    engine::SkeletonAnimation* made = figure();
    HeroEquipmentManager* gear = dresser(made);
    ASSERT_TRUE(gear->equipsSkin);
    EXPECT_EQ(gear->equipsSkin->name(), "Equipment");
    const EquipAsset rifle("Weapon", "Images/Equipment/Weapon/rifle", "gun1");
    gear->EquipSlot(rifle, "gun1");
    EXPECT_EQ(gear->cachedAttachments.size(), 1u);
    EXPECT_EQ(made->skeleton().attachmentSprite("Weapon"), "Images/Equipment/Weapon/rifle");
    gear->cachedAttachments.begin()->second.region = 42;  // marks the cached copy
    gear->EquipSlot(rifle, "gun1");
    EXPECT_EQ(gear->cachedAttachments.size(), 1u);
    // Index 1 is the Weapon slot of the tester skeleton, and gun1 is the attachment name within
    // it.
    const engine::Attachment* worn = gear->equipsSkin->getAttachment(1, "gun1");
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->region, 42) << "the second equip used the cached copy";

    // The axe shares slot and attachment name with the rifle but not its picture. A second cache
    // entry shows that the picture takes part in telling assets apart; otherwise the axe would
    // appear as the rifle.
    gear->EquipSlot(EquipAsset("Weapon", "Images/Equipment/Weapon/axe", "gun1"), "gun1");
    EXPECT_EQ(gear->cachedAttachments.size(), 2u);
    EXPECT_EQ(made->skeleton().attachmentSprite("Weapon"), "Images/Equipment/Weapon/axe");
    EXPECT_EQ(made->skeleton().attachmentSprite("body"), "") << "other slots keep their own pictures";
}

TEST_F(HeroEquipmentTest, AMissingSlotSkinOrAttachmentIsLoggedAndTheFigureStaysAsItWas) {
    engine::SkeletonAnimation* made = figure();
    HeroEquipmentManager* gear = dresser(made);
    gear->EquipSlot(EquipAsset("Weapon", "Images/Equipment/Weapon/rifle", "gun1"), "gun1");
    // Taken after a successful equip, so a failed one can be shown to neither add to the skin nor
    // strip the rifle from it.
    const size_t entries = gear->equipsSkin->entries().size();
    // Each case breaks one lookup and leaves the others valid: the slot, then the attachment, then
    // the skin. In the last case Weapon and gun1 exist, so the missing skin alone must stop the
    // equip.
    struct Case {
        EquipAsset asset;
        std::string weaponType, skin, logged;
    } cases[] = {
        {EquipAsset("Cape", "Images/Equipment/cape", "cape"), "cape", "gear", "has no slot Cape"},
        {EquipAsset("Weapon", "Images/Equipment/Weapon/bow", "bow1"), "bow1", "gear",
         "has no attachment bow1"},
        {EquipAsset("Weapon", "Images/Equipment/Weapon/bow", "gun1"), "gun1", "ghost", "has no skin ghost"},
    };
    for (const Case& c : cases) {
        gear->templateSkinName = c.skin;
        // A new capture for each case keeps a message logged by an earlier one from satisfying
        // this check.
        engine::log::Capture log;
        gear->EquipSlot(c.asset, c.weaponType);
        EXPECT_TRUE(log.contains(c.logged)) << c.logged;
        EXPECT_EQ(gear->equipsSkin->entries().size(), entries) << c.logged;
        EXPECT_EQ(made->skeleton().attachmentSprite("Weapon"), "Images/Equipment/Weapon/rifle") << c.logged;
        EXPECT_EQ(gear->cachedAttachments.size(), 1u) << c.logged;
    }
}

TEST_F(HeroEquipmentTest, TheRepackKeepsTheGearOnOneAtlasAndADressedFrameDrawsItAtItsSlot) {
    engine::SkeletonAnimation* made = figure();
    made->transform().setPosition({1.0f, 0.5f, 0.0f});
    HeroEquipmentManager* gear = dresser(made);
    gear->EquipSlot(EquipAsset("Weapon", "Images/Equipment/Weapon/rifle", "gun1"), "gun1");
    ASSERT_TRUE(gear->OptimizeSkin());
    ASSERT_TRUE(gear->runtimeAtlas.has_value());
    EXPECT_EQ(gear->runtimeAtlas->padding, 2);
    // The repack leaves its collecting skin empty and puts the repacked one on the skeleton, while
    // the slot still reports the original sprite path.
    EXPECT_TRUE(gear->collectedSkin->entries().empty());
    EXPECT_EQ(made->skeleton().runtimeSkin()->name(), "Repacked skin");
    EXPECT_EQ(made->skeleton().attachmentSprite("Weapon"), "Images/Equipment/Weapon/rifle");

    // One frame is run before the bone is read, so the position and the shapes below come from the
    // same updated pose.
    engine.step(kFrame);
    // The Weapon slot hangs on the hand bone, so the rifle's centre must fall on that bone
    // wherever the figure stands.
    const engine::Vec3 hand = made->boneWorldPosition(made->skeletonData().findBoneIndex("hand"));
    bool found = false;
    for (const engine::FigureShape& shape : engine::figureShapes(*made))
        if (shape.sprite == "Images/Equipment/Weapon/rifle") {
            found = true;
            EXPECT_NEAR(shape.centre.x, hand.x, 1e-4);
            EXPECT_NEAR(shape.centre.y, hand.y, 1e-4);
        }
    EXPECT_TRUE(found) << "the gear is drawn at its slot";
    engine::DrawList list;
    // Goes one stage further than the shapes: the renderer's own command list for a 360 by 640
    // frame must hold a sprite command with the rifle's path.
    engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, list);
    bool drawn = false;
    for (const engine::DrawCommand& command : list.commands())
        drawn = drawn || (command.op == engine::DrawOp::Sprite &&
                          list.string(command) == "Images/Equipment/Weapon/rifle");
    EXPECT_TRUE(drawn);
    std::string error;
    EXPECT_TRUE(engine::writeScreenshot(
        engine, std::filesystem::path(::testing::TempDir()) / "hero_figure_dressed.png", 360, 640, error))
        << error;
}

}  // namespace
