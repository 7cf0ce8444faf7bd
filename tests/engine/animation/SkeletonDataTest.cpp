// Skeleton data: the reader (a good file, a table of hostile inputs), the package lookup with its cache and
// default, and the skeletons the game ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "AnimationTestPackage.h"
#include "engine/animation/SkeletonData.h"
#include "engine/log/Log.h"
#include "support/TestFolders.h"

namespace engine {
namespace {

using animation_test::kTesterSkeleton;
using animation_test::TempPackage;

// Gives a count rather than a yes or no, so a test can tell a single report from a repeated one.
size_t linesContaining(const log::Capture& capture, const std::string& text) {
    return capture.count(text);
}

// parse works on the text alone, with no package folder or cache. The checks follow the links
// between the lists, which are stored as indices: hand is bone 2 with parent 1, and the weapon
// slot points to bone 2.
TEST(SkeletonDataTest, ReadsBonesSlotsSkinsAndAnimationsWithSortedEvents) {
    const SkeletonDataParse parsed = SkeletonData::parse("Tester", kTesterSkeleton);
    // On a refusal there is no data to read, so the test has to stop here, before the dereference,
    // and show the reader's reason.
    ASSERT_TRUE(parsed.data) << parsed.error;
    const SkeletonData& data = *parsed.data;
    EXPECT_EQ(data.name, "Tester");
    EXPECT_FALSE(data.isDefault);
    ASSERT_EQ(data.bones.size(), 3u);
    EXPECT_EQ(data.bones[2].parent, 1);
    // The position stays as written, relative to the parent bone. Adding up the chain is left to
    // whoever places the bone.
    EXPECT_EQ(data.bones[2].position, (Vec2{0.25f, -0.5f}));
    EXPECT_EQ(data.findSlotIndex("weapon"), 1);
    EXPECT_EQ(data.slots[1].bone, 2);
    ASSERT_NE(data.findSkin("gold"), nullptr);
    EXPECT_EQ(data.findSkin("gold")->attachments.front().second, "sword_gold");

    const AnimationData* attack = data.findAnimation("attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_DOUBLE_EQ(attack->duration, 0.5);
    ASSERT_EQ(attack->events.size(), 2u);
    EXPECT_EQ(attack->events[0].name, "swing");  // sorted by time, not file order
    EXPECT_EQ(attack->events[1].name, "hit");
    EXPECT_EQ(attack->events[1].intValue, 7);
    EXPECT_FLOAT_EQ(attack->events[1].floatValue, 1.5f);
    EXPECT_EQ(attack->events[1].stringValue, "left");
    // The name is looked up among the events of the animations and not among the animations
    // themselves. "attack" is an animation here, so it is not found as an event.
    EXPECT_TRUE(data.hasEvent("hit"));
    EXPECT_FALSE(data.hasEvent("attack"));
    EXPECT_EQ(data.findAnimation("Attack"), nullptr);  // names match exactly
}

// Bones may be left out of a file, and the reader then adds a single "root", so data that was read
// without error has at least one bone.
TEST(SkeletonDataTest, AFileWithoutBonesGetsARoot) {
    const SkeletonDataParse parsed =
        SkeletonData::parse("Bare", R"({"animations": [{"name": "idle", "duration": 1}]})");
    ASSERT_TRUE(parsed.data) << parsed.error;
    ASSERT_EQ(parsed.data->bones.size(), 1u);
    EXPECT_EQ(parsed.data->bones[0].name, "root");
}

// Two kinds of limits are told apart here. 1e400 does not fit a double and already fails as JSON,
// while 3000000000 and 1e300 are valid numbers that do not fit an int and a float and so are out
// of range. A parent must be listed before its child, which also rules out a bone that is its own
// ancestor.
TEST(SkeletonDataTest, HostileInputIsRefusedWithAClearReason) {
    struct Case {
        const char* what;
        const char* text;
        const char* reason;
    } cases[] = {
        {"empty text", "", "not valid JSON"},
        {"truncated", R"({"animations": [{"name": "idle")", "not valid JSON"},
        {"not an object", "[1, 2]", "not an object"},
        {"animations not a list", R"({"animations": {"idle": 1}})", "not a list"},
        {"animation not an object", R"({"animations": [3]})", "not an object"},
        {"nameless animation", R"({"animations": [{"duration": 1}]})", "no name"},
        {"empty name", R"({"animations": [{"name": "", "duration": 1}]})", "no name"},
        {"name not a text", R"({"animations": [{"name": 5, "duration": 1}]})", "no name"},
        {"no duration", R"({"animations": [{"name": "idle"}]})", "no duration"},
        {"duration a text", R"({"animations": [{"name": "idle", "duration": "1"}]})", "not a number"},
        {"negative duration", R"({"animations": [{"name": "idle", "duration": -0.5}]})", "negative"},
        {"huge duration", R"({"animations": [{"name": "idle", "duration": 1e400}]})", "not valid JSON"},
        {"duplicate animation",
         R"({"animations": [{"name": "idle", "duration": 1}, {"name": "idle", "duration": 2}]})",
         "idle appears twice"},
        {"event after the end",
         R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": 1.5}]}]})",
         "after the end"},
        {"event before the start",
         R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": -0.1}]}]})",
         "negative"},
        {"event without time", R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "e"}]}]})",
         "no time"},
        {"events not a list", R"({"animations": [{"name": "a", "duration": 1, "events": "e"}]})",
         "not a list"},
        {"int payload a fraction",
         R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": 0, "int": 1.5}]}]})",
         "not a whole number"},
        {"int payload too large",
         R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": 0, "int": 3000000000}]}]})",
         "out of range"},
        {"float payload too large",
         R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": 0, "float": 1e300}]}]})",
         "out of range"},
        {"string payload a number",
         R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": 0, "string": 3}]}]})",
         "not a text"},
        {"duplicate bone", R"({"bones": [{"name": "root"}, {"name": "root"}]})", "root appears twice"},
        {"parent listed later", R"({"bones": [{"name": "arm", "parent": "body"}, {"name": "body"}]})",
         "not an earlier bone"},
        {"bone its own parent", R"({"bones": [{"name": "arm", "parent": "arm"}]})", "not an earlier bone"},
        {"bone position a text", R"({"bones": [{"name": "root", "x": "left"}]})", "not a number"},
        {"slot on a missing bone", R"({"slots": [{"name": "weapon", "bone": "hand"}]})", "no bone hand"},
        {"duplicate slot", R"({"slots": [{"name": "s"}, {"name": "s"}]})", "s appears twice"},
        {"skin on a missing slot", R"({"skins": [{"name": "gold", "attachments": {"weapon": "w"}}]})",
         "no slot weapon"},
        {"skin attachments a list", R"({"skins": [{"name": "gold", "attachments": ["w"]}]})",
         "not an object"},
        {"duplicate skin", R"({"skins": [{"name": "gold"}, {"name": "gold"}]})", "gold appears twice"},
    };
    // The row's description is printed with a failure, since the loop would otherwise not say
    // which input broke. The error is searched for the fragment, so the reader may add where in
    // the file the fault lies.
    for (const Case& c : cases) {
        const SkeletonDataParse parsed = SkeletonData::parse("Hostile", c.text);
        EXPECT_FALSE(parsed.data) << c.what;
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.what << ": " << parsed.error;
    }
}

// The package is a member, so a fresh folder and empty caches are in place for each test. No
// engine is needed, because loading depends only on the current folders.
class SkeletonDataLoadTest : public ::testing::Test {
protected:
    void SetUp() override { log::setStderrEnabled(false); }
    void TearDown() override { log::setStderrEnabled(true); }

    TempPackage package;
};

TEST_F(SkeletonDataLoadTest, LoadsFromThePackageOncePerName) {
    package.writeSkeleton("Tester", kTesterSkeleton);
    // The pointer is kept to compare identity later. A second load that had read the changed file
    // would return another object.
    const auto first = SkeletonData::load("Tester");
    ASSERT_NE(first->findAnimation("attack"), nullptr);
    EXPECT_FALSE(first->isDefault);
    // The cache answers even after the file changed; clearing it reads the file again.
    package.writeSkeleton("Tester", R"({"animations": [{"name": "other", "duration": 1}]})");
    // The same object comes back although the file now holds other animations, so an edit on disk
    // has no effect until the cache is cleared.
    EXPECT_EQ(SkeletonData::load("Tester"), first);
    SkeletonData::clearCache();
    EXPECT_NE(SkeletonData::load("Tester")->findAnimation("other"), nullptr);
}

TEST_F(SkeletonDataLoadTest, AMissingSkeletonGetsAShortIdleWithOneLogLine) {
    log::Capture capture;
    const auto data = SkeletonData::load("Nobody");
    EXPECT_TRUE(data->isDefault);
    EXPECT_EQ(data->name, "Nobody");
    ASSERT_EQ(data->animations.size(), 1u);
    EXPECT_EQ(data->animations[0].name, "idle");
    // Compared with the constant, so the default length can be changed in one place without
    // touching this test.
    EXPECT_DOUBLE_EQ(data->animations[0].duration, SkeletonData::kDefaultIdleDuration);
    EXPECT_TRUE(data->animations[0].events.empty());
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(linesContaining(capture, "Skeleton data not found: Nobody"), 1u);
    // The miss itself is remembered: asking again gives no second log line.
    SkeletonData::load("Nobody");
    EXPECT_EQ(capture.lines().size(), 1u);  // once per name
}

// The file is there but its duration is negative. The loader puts the same kind of default in its
// place as for a missing file, but the log text differs, so the two causes can be told apart.
TEST_F(SkeletonDataLoadTest, AnUnusableFileGetsTheDefaultAndTheReason) {
    package.writeSkeleton("Broken", R"({"animations": [{"name": "idle", "duration": -1}]})");
    log::Capture capture;
    const auto data = SkeletonData::load("Broken");
    EXPECT_TRUE(data->isDefault);
    EXPECT_NE(data->findAnimation("idle"), nullptr);
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(linesContaining(capture, "Skeleton data unusable: Broken"), 1u);
    // With one line in all, both texts must be in that same line, so the reader's reason is logged
    // together with the skeleton's name.
    EXPECT_EQ(linesContaining(capture, "negative"), 1u);
}

// A valid skeleton lies one level above the animation folder, where "../secret" would lead. If the
// name were followed, the load would succeed and isDefault would be false. The refusal must come
// from the name, before a file is looked for.
TEST_F(SkeletonDataLoadTest, NamesThatWouldLeaveTheFolderAreRefused) {
    package.write("secret.json", kTesterSkeleton);
    // Besides the parent folder, these are the empty name, both kinds of path separator and a line
    // break.
    for (const char* name : {"../secret", "..", "", "a/b", "a\\b", "bad\nname"}) {
        // A new capture for each name, so that the count of one refusal is not mixed with the
        // lines of the names before it.
        log::Capture capture;
        const auto data = SkeletonData::load(name);
        EXPECT_TRUE(data->isDefault) << name;
        EXPECT_EQ(linesContaining(capture, "Skeleton name refused"), 1u) << name;
    }
}

// Reads from the source tree and not from the package folder, so the files are checked as they are
// kept in the repository. A file that cannot be opened gives an empty text, which the parser
// refuses as invalid JSON, so the test fails with a reason.
std::string shippedFile(const std::string& relative) {
    std::ifstream in(std::string(VEXBOLT_SOURCE_DIR) + "/assets/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped figures read cleanly and carry what the battle plays.
TEST(SkeletonDataShippedTest, TheShippedSkeletonsAreUsable) {
    // attackEvent says whether the data must contain an event called "attack", which is separate
    // from the animation of the same name that all three figures have.
    struct Case {
        const char* skeleton;
        std::vector<const char*> animations;
        bool attackEvent;
    } cases[] = {
        {"Knight",
         {"appear", "idle", "run", "hitted", "die", "attack", "attack_gun1", "attack_melee_2", "dance_gun2"},
         false},
        {"orc1", {"idle", "run", "attack", "hitted"}, true},
        {"slime1", {"idle", "run", "attack", "hitted"}, false},
    };
    for (const Case& c : cases) {
        const SkeletonDataParse parsed =
            SkeletonData::parse(c.skeleton, shippedFile(std::string("animation/") + c.skeleton + ".json"));
        // A figure that cannot be read ends the whole test, so the figures after it in the table
        // are not checked in that run.
        ASSERT_TRUE(parsed.data) << c.skeleton << ": " << parsed.error;
        for (const char* animation : c.animations)
            EXPECT_NE(parsed.data->findAnimation(animation), nullptr) << c.skeleton << " " << animation;
        // Compared in both directions: orc1 must have the event, and Knight and slime1 must not.
        // Adding it to one of those two means changing the table as well.
        EXPECT_EQ(parsed.data->hasEvent("attack"), c.attackEvent) << c.skeleton;
    }
    // The Knight is read again for what only it is asked to carry, a bone to aim at and a "fire"
    // event.
    const SkeletonDataParse knight = SkeletonData::parse("Knight", shippedFile("animation/Knight.json"));
    ASSERT_TRUE(knight.data);
    // Only that the bone is found matters, not its place in the list. The spelling has to match
    // the data letter for letter.
    EXPECT_GE(knight.data->findBoneIndex("aim_taget"), 0);
    EXPECT_TRUE(knight.data->hasEvent("fire"));
}

}  // namespace
}  // namespace engine
