// Runtime skins: filled from a data skin and worn, attachment copies that show another sprite (drawn by
// the figure drawing), and the repack of worn skins into one skin on one atlas.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AnimationTestPackage.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/Skin.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/render/DrawPass.h"

namespace engine {
namespace {

// The tests address slots by index, so the order here matters: body is slot 0 and weapon is slot
// 1. Each named skin overrides one slot and leaves the other to the setup attachment, and
// "default" overrides nothing.
constexpr const char* kOrc = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 0.5},
            {"name": "hand", "parent": "body", "x": 0.3}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"},
            {"name": "weapon", "bone": "hand", "attachment": "club"}],
  "skins": [{"name": "default"},
            {"name": "gold", "attachments": {"body": "body_gold"}},
            {"name": "armed", "attachments": {"weapon": "axe"}}],
  "animations": [{"name": "idle", "duration": 1.0}]
})";

// A parse failure is recorded without stopping, since a fatal gtest assertion cannot be used in a
// function that returns a value. The default skeleton then stands in, so the caller still gets a
// non-null pointer.
std::shared_ptr<const SkeletonData> orcData() {
    SkeletonDataParse parsed = SkeletonData::parse("orc", kOrc);
    EXPECT_TRUE(parsed.data.has_value()) << parsed.error;
    return std::make_shared<const SkeletonData>(parsed.data.value_or(SkeletonData::makeDefault("orc")));
}

TEST(SkinTest, ASkinFilledFromADataSkinIsWornOverTheSetupAndCodeSetAttachmentsWin) {
    const auto data = orcData();
    Skeleton skeleton(data);
    auto gold = std::make_shared<Skin>(Skin::fromData(*data, *data->findSkin("gold"), "gold"));
    skeleton.setRuntimeSkin(gold);
    EXPECT_EQ(skeleton.attachment("body"), "body_gold");
    // Gold has no entry for the weapon slot, so the lookup falls through to the setup's "club".
    EXPECT_EQ(skeleton.attachment("weapon"), "club");
    // Read live: a change to the worn skin shows at once.
    gold->setAttachment(1, "club", Attachment{"hammer", "Gear/hammer", -1});
    // The entry is keyed by slot 1 and "club", the name the setup asks for, while the attachment
    // stored there carries its own name. Asking for "club" therefore yields "hammer".
    EXPECT_EQ(skeleton.attachment("weapon"), "hammer");
    EXPECT_EQ(skeleton.attachmentSprite("weapon"), "Gear/hammer");
    // The worn skin still maps "club" to the hammer, yet a name set by code is taken as it is and
    // not looked up in the skin. The empty sprite shows that nothing of the hammer is left.
    skeleton.setAttachment("weapon", "club");
    EXPECT_EQ(skeleton.attachment("weapon"), "club");
    EXPECT_EQ(skeleton.attachmentSprite("weapon"), "");
    skeleton.setSlotsToSetupPose();
    // Null takes the worn skin off, and body goes back from "body_gold" to its setup attachment.
    skeleton.setRuntimeSkin(nullptr);
    EXPECT_EQ(skeleton.attachment("body"), "body");
}

TEST(SkinTest, ARemappedCopyShowsItsOwnSpriteAndLeavesTheOriginal) {
    const Attachment club{"club", "", -1};
    const Attachment copy = club.remappedTo("Gear/spear");
    EXPECT_EQ(copy.name, "club");
    EXPECT_EQ(copy.sprite, "Gear/spear");
    EXPECT_EQ(club.sprite, "");
}

TEST(SkinTest, ASkinRepackedFromTwoWornSkinsHoldsBothAttachmentsOnOneAtlas) {
    const auto data = orcData();
    const Skin gold = Skin::fromData(*data, *data->findSkin("gold"), "gold");
    Skin armed = Skin::fromData(*data, *data->findSkin("armed"), "armed");
    // The axe is stored under "club", the setup name it replaces, so it has to be fetched and put
    // back under that key. Only this skin gets a sprite of its own; gold keeps none, which covers
    // both ways a sprite is chosen.
    armed.setAttachment(1, "club", armed.getAttachment(1, "club")->remappedTo("Gear/axe_red"));
    // The skins are passed by address and must outlive the call. The last argument supplies the
    // prefix for attachments without a sprite: "orc" and "body_gold" give "orc/body_gold".
    const std::optional<RepackResult> packed = repackSkins("Repacked skin", {&gold, &armed}, "orc");
    ASSERT_TRUE(packed.has_value());
    EXPECT_EQ(packed->skin.name(), "Repacked skin");
    ASSERT_EQ(packed->skin.entries().size(), 2u);
    const Attachment* body = packed->skin.getAttachment(0, "body");
    const Attachment* weapon = packed->skin.getAttachment(1, "club");
    // These checks are fatal because the lines below dereference both pointers.
    ASSERT_NE(body, nullptr);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(body->name, "body_gold");
    EXPECT_EQ(body->sprite, "orc/body_gold");
    EXPECT_EQ(weapon->sprite, "Gear/axe_red");
    ASSERT_EQ(packed->atlas.regions.size(), 2u);
    // An attachment's region is an index into the atlas's region list, so the two must agree after
    // packing.
    EXPECT_EQ(packed->atlas.regions[static_cast<size_t>(body->region)].sprite, "orc/body_gold");
    EXPECT_EQ(packed->atlas.regions[static_cast<size_t>(weapon->region)].sprite, "Gear/axe_red");
    // Two 64 px regions in a row, 2 px apart and from the edges.
    EXPECT_EQ(packed->atlas.regions[1].x, 2 + 64 + 2);
    // The sum is 134, with the second region starting at 68.
    EXPECT_EQ(packed->atlas.width, 2 + 64 + 2 + 64 + 2);
    EXPECT_EQ(packed->atlas.padding, 2);
    EXPECT_EQ(packed->material.atlas, packed->atlas.name);
}

// Each entry has its own key and sprite, so no two can share a region. With 2 px gaps, 300 regions
// of 64 px need about 300 * 66 * 66 = 1306800 pixels, while at 16 px they need 300 * 18 * 18 =
// 97200.
TEST(SkinTest, PicturesThatDoNotFitTheAtlasAreRefused) {
    log::setStderrEnabled(false);
    log::Capture capture;
    Skin many("many");
    for (int32_t i = 0; i < 300; ++i)
        many.setAttachment(0, std::string("k").append(std::to_string(i)),
                           Attachment{"a", std::string("p").append(std::to_string(i)), -1});
    EXPECT_FALSE(repackSkins("Repacked skin", {&many}, "orc").has_value());
    RepackOptions roomy;
    roomy.regionSize = 16;
    EXPECT_TRUE(repackSkins("Repacked skin", {&many}, "orc", roomy).has_value());
    // The switch is not tied to this test's scope, so it must be turned back on for the tests that
    // follow. The checks above are non-fatal, so a failed one still reaches this line.
    log::setStderrEnabled(true);
}

TEST(SkinTest, TheFigureDrawingShowsARemappedAttachmentsSprite) {
    // Declared before the engine, the package is destroyed after it, and its skeleton file is
    // written before the component asks for "orc".
    animation_test::TempPackage package;
    package.writeSkeleton("orc", kOrc);
    Engine engine;
    auto* figure = GameObject::create("Orc")->addComponent<SkeletonAnimation>("orc");
    auto skin = std::make_shared<Skin>("equips");
    skin->setAttachment(1, "club", Attachment{"club", "Gear/axe_red", -1});
    figure->skeleton().setRuntimeSkin(skin);
    std::vector<std::string> sprites;
    for (const FigureShape& shape : figureShapes(*figure))
        sprites.push_back(shape.sprite);
    // Shapes come in slot order. The skin has no body entry, so that slot shows the setup
    // attachment under the skeleton's own prefix.
    EXPECT_EQ(sprites, (std::vector<std::string>{"orc/body", "Gear/axe_red"}));
}

}  // namespace
}  // namespace engine
