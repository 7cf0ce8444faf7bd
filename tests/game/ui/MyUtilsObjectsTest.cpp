// Covers the object-tree helpers: clearing containers (hidden children too, the parent kept), the typed clear
// and its limit to the parent it is given, removing a subtree, finding by name, the notice badge and the
// skeleton animation check.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Handle.h"
#include "engine/log/Log.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiFixture.h"
#include "game/core/Constants.h"
#include "game/ui/MyUtilsObjects.h"
#include "support/TestFolders.h"

namespace {

using engine::GameObject;
using engine::Handle;

// A list entry component, as a list screen's row carries.
struct Row : engine::Component {};

class MyUtilsObjectsTest : public engine::ui::testing::UiTest {
protected:
    void SetUp() override {
        previous = engine::folders();
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", previous.dataDir});
        engine::log::setStderrEnabled(false);
    }
    void TearDown() override {
        engine::setFolders(previous);
        engine::SkeletonData::clearCache();
        Constants::TEST_MODE = false;
        engine::log::setStderrEnabled(true);
    }
    GameObject* child(const char* name, GameObject* parent) {
        return GameObject::create(name, &parent->transform());
    }
    // Ends the frame, so deferred destroys happen.
    void endFrame() { engine.step(1.0 / 60.0); }

    engine::Folders previous;
};

TEST_F(MyUtilsObjectsTest, RemoveAllChildrenClearsTheWholeListButKeepsTheParent) {
    GameObject* list = GameObject::create("List");
    Handle<GameObject> shown = child("Shown", list);
    Handle<GameObject> hidden = child("Hidden", list);
    hidden->setActive(false);
    Handle<GameObject> grandchild = child("Grand", shown.get());
    MyUtils::RemoveAllChildrenObject(list);
    endFrame();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(hidden);
    EXPECT_FALSE(grandchild);
    EXPECT_EQ(list->transform().childCount(), 0);

    MyUtils::RemoveAllChildrenObject(list);  // no children: nothing to do, the parent stays
    MyUtils::RemoveAllChildrenObject(nullptr);
    endFrame();
    EXPECT_EQ(engine::findObject("List"), list);
}

TEST_F(MyUtilsObjectsTest, TypedClearRemovesOnlyCarriersBelowTheParentItIsGiven) {
    GameObject* list = GameObject::create("List");
    list->addComponent<Row>();  // the container itself carries one: it stays
    GameObject* row = child("Row", list);
    row->addComponent<Row>();
    Handle<GameObject> rowHandle = row;
    Handle<GameObject> hiddenRow = child("HiddenRow", list);
    hiddenRow->addComponent<Row>();
    hiddenRow->setActive(false);
    Handle<GameObject> header = child("Header", list);
    Handle<GameObject> nested = child("Nested", header.get());
    nested->addComponent<Row>();
    Handle<GameObject> elsewhere = GameObject::create("OtherList");
    elsewhere->addComponent<Row>();

    MyUtils::RemoveAllChildrenObject<Row>(list);
    endFrame();
    EXPECT_FALSE(rowHandle);
    EXPECT_FALSE(hiddenRow);
    EXPECT_FALSE(nested);
    EXPECT_TRUE(header);     // carries no row
    EXPECT_TRUE(elsewhere);  // outside the parent
    EXPECT_EQ(engine::findObject("List"), list);

    // A container already gone is no licence to sweep the scene.
    Handle<GameObject> stray = GameObject::create("Stray");
    stray->addComponent<Row>();
    MyUtils::RemoveAllChildrenObject<Row>(nullptr);
    endFrame();
    EXPECT_TRUE(stray);
    EXPECT_TRUE(elsewhere);
}

TEST_F(MyUtilsObjectsTest, RemoveObjectTakesTheParentWithItsChildren) {
    Handle<GameObject> panel = GameObject::create("Panel");
    Handle<GameObject> inner = child("Inner", panel.get());
    MyUtils::RemoveObject(panel.get());
    MyUtils::ForceDestroy(nullptr);
    endFrame();
    EXPECT_FALSE(panel);
    EXPECT_FALSE(inner);
}

TEST_F(MyUtilsObjectsTest, FindByNameLooksAtItselfThenDepthFirstIncludingHidden) {
    GameObject* root = GameObject::create("Root");
    GameObject* a = child("A", root);
    GameObject* deep = child("Target", a);
    deep->setActive(false);
    child("Target", root);  // later in depth-first order than A's subtree
    EXPECT_EQ(MyUtils::FindObjectByName(root, "Root"), root);
    EXPECT_EQ(MyUtils::FindObjectByName(root, "Target"), deep);
    EXPECT_EQ(MyUtils::FindObjectByName(root, "None"), nullptr);
    EXPECT_EQ(MyUtils::FindObjectByName(nullptr, "Root"), nullptr);
}

TEST_F(MyUtilsObjectsTest, NoticeBadgeTakesThePictureOfItsKindAlsoWhenHidden) {
    engine::ui::Canvas* root = canvas();
    engine::ui::Button* button = engine::ui::createButton("Claim", &root->gameObject());
    engine::ui::Image* badge = engine::ui::createImage(MyUtils::kNoticeIconName, &button->gameObject());
    struct Case {
        bool show;
        NoticeType type;
        const char* sprite;
    } cases[] = {
        {true, NoticeType::Ads, "Images/UI/Icon/advertise"},
        {false, NoticeType::Notice, "Images/UI/Icon/claimable"},  // hidden, and the picture still changes
        {true, NoticeType::Notice, "Images/UI/Icon/claimable"},
    };
    for (const Case& c : cases) {
        MyUtils::ShowNoticeOnObject(&button->gameObject(), c.show, c.type);
        EXPECT_EQ(badge->gameObject().activeSelf(), c.show);
        EXPECT_EQ(badge->sprite(), c.sprite);
    }
    // Only a direct child is the badge; without one, or without an object, nothing happens.
    GameObject* plain = GameObject::create("Plain");
    GameObject* nestedBadge = child(MyUtils::kNoticeIconName, child("Holder", plain));
    MyUtils::ShowNoticeOnObject(plain, false, NoticeType::Notice);
    MyUtils::ShowNoticeOnObject(nullptr, false, NoticeType::Notice);
    EXPECT_TRUE(nestedBadge->activeSelf());
}

TEST_F(MyUtilsObjectsTest, CheckExistAnimWarnsAboutAMissingAnimation) {
    const engine::log::TestModeLog testModeLog;
    auto* knight = GameObject::create("Knight")->addComponent<engine::SkeletonAnimation>("Knight");
    engine::log::Capture capture;
    EXPECT_TRUE(MyUtils::CheckExistAnim(knight, "attack"));
    EXPECT_FALSE(MyUtils::CheckExistAnim(knight, "fly"));
    EXPECT_FALSE(MyUtils::CheckExistAnim(nullptr, "attack"));
    EXPECT_TRUE(capture.contains("Anim not found: fly"));
}

}  // namespace
