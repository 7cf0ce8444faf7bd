// Templates by path (fresh trees, exact paths, failures) and text files of the package folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Folders.h"

namespace engine {
namespace {

// Checks in awake what the template's factory set up, as popups and managers do.
struct Popup : Component {
    int configured = 0;
    // The -1 means that awake has not run, which keeps it apart from 0, the value seen if awake
    // ran before the factory set configured.
    int seenInAwake = -1;
    bool sawChild = false;
    // Records the state at this moment. If awake ran inside addComponent, it would see 0 and no
    // Panel, since the factory sets the value and adds the child only afterwards.
    void awake() override {
        seenInAwake = configured;
        sawChild = gameObject().transform().find("Panel") != nullptr;
    }
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.resources().registerTemplate("Prefabs/UI/PopupMessage", [] {
            GameObject* root = GameObject::create("ignored");
            root->addComponent<Popup>()->configured = 7;
            GameObject::create("Panel", &root->transform());
            return root;
        });
    }

    // Each test gets its own fixture object and so its own Engine, and templates registered in one
    // test do not reach the next.
    Engine engine;
};

TEST_F(ResourcesTest, InstantiateBuildsAFreshTreeEachTime) {
    GameObject* first = engine.resources().instantiate("Prefabs/UI/PopupMessage");
    ASSERT_NE(first, nullptr);
    // The name comes from the last part of the path and replaces the one the factory gave.
    EXPECT_EQ(first->name(), "PopupMessage");
    auto* popup = first->getComponent<Popup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->seenInAwake, 7);
    EXPECT_TRUE(popup->sawChild);
    // The first tree is changed so that the second would show it if the two shared objects or a
    // stored copy.
    popup->configured = 99;
    first->transform().find("Panel")->gameObject().setName("Changed");

    GameObject* second =
        engine.resources().loadTemplate("Prefabs/UI/PopupMessage")->instantiate({3, 4, 0}, 90);
    ASSERT_NE(second, first);
    auto* secondPopup = second->getComponent<Popup>();
    ASSERT_NE(secondPopup, nullptr);
    EXPECT_EQ(secondPopup->configured, 7);
    EXPECT_NE(second->transform().find("Panel"), nullptr);
    EXPECT_EQ(second->transform().position(), (Vec3{3, 4, 0}));
    EXPECT_FLOAT_EQ(second->transform().rotationZ(), 90);
}

TEST_F(ResourcesTest, InstantiateUnderAParentKeepsLocalValues) {
    GameObject* canvas = GameObject::create("Canvas");
    canvas->transform().setLocalPosition({100, 0, 0});
    // The parent stands at x = 100. Keeping the world position at the origin would give a local x
    // of -100, so a local zero shows that the new object is placed relative to its parent.
    GameObject* popup = engine.resources().instantiate("Prefabs/UI/PopupMessage", &canvas->transform());
    EXPECT_EQ(popup->transform().parent(), &canvas->transform());
    EXPECT_EQ(popup->transform().localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(ResourcesTest, PathsMatchExactlyAndUnknownOnesLogOnce) {
    engine.resources().registerTemplate("Prefabs/GamePlay/FX_Sleep", [] { return GameObject::create(); });
    log::Capture capture;
    EXPECT_TRUE(engine.resources().hasTemplate("Prefabs/GamePlay/FX_Sleep"));
    // This path differs from the registered one only in the case of one letter, in "GamePlay"
    // against "Gameplay".
    EXPECT_FALSE(engine.resources().loadTemplate("Prefabs/Gameplay/FX_Sleep"));
    EXPECT_EQ(engine.resources().instantiate("Prefabs/UI/Nothing"), nullptr);
    // Comparing the whole list shows that each failed lookup writes exactly one line and the
    // successful calls write none.
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"Resource not found: Prefabs/Gameplay/FX_Sleep",
                                                         "Resource not found: Prefabs/UI/Nothing"}));
}

TEST_F(ResourcesTest, RegisteringOnceKeepsTheFirstTemplate) {
    EXPECT_FALSE(engine.resources().registerTemplateOnce("Prefabs/UI/PopupMessage",
                                                         [] { return GameObject::create("second"); }));
    GameObject* made = engine.resources().instantiate("Prefabs/UI/PopupMessage");
    ASSERT_NE(made, nullptr);
    // The refused factory builds an object without a Popup, so finding one proves that the first
    // factory was kept.
    EXPECT_NE(made->getComponent<Popup>(), nullptr);

    EXPECT_TRUE(
        engine.resources().registerTemplateOnce("Prefabs/UI/New", [] { return GameObject::create(); }));
    EXPECT_TRUE(engine.resources().hasTemplate("Prefabs/UI/New"));
}

TEST_F(ResourcesTest, ARemovedTemplateIsGoneWhileCopiesStillBuild) {
    // The held Template is a value of its own, so it can still build after its entry has been
    // removed.
    std::optional<Template> held = engine.resources().loadTemplate("Prefabs/UI/PopupMessage");
    ASSERT_TRUE(held);
    EXPECT_TRUE(engine.resources().removeTemplate("Prefabs/UI/PopupMessage"));
    EXPECT_FALSE(engine.resources().hasTemplate("Prefabs/UI/PopupMessage"));
    EXPECT_FALSE(engine.resources().removeTemplate("Prefabs/UI/PopupMessage"));
    EXPECT_NE(held->instantiate(), nullptr);
}

TEST_F(ResourcesTest, AFailingFactoryLeavesNothingBehind) {
    // The return type is written out because the body only throws; without it the lambda would
    // return void.
    engine.resources().registerTemplate("Prefabs/Broken", []() -> GameObject* {
        // This object is already in the world when the exception is thrown, so instantiate has to
        // catch the error and also remove what was built. The object count of zero below checks
        // that.
        GameObject::create("Half")->addComponent<Popup>();
        throw std::runtime_error("bad data");
    });
    engine.resources().registerTemplate("Prefabs/Empty", [] { return nullptr; });
    log::Capture capture;
    EXPECT_EQ(engine.resources().instantiate("Prefabs/Broken"), nullptr);
    EXPECT_EQ(engine.resources().instantiate("Prefabs/Empty"), nullptr);
    EXPECT_EQ(engine.world().objectCount(), 0u);
    EXPECT_TRUE(capture.contains("Template 'Prefabs/Broken' failed to build: bad data"));
    EXPECT_TRUE(capture.contains("Template 'Prefabs/Empty' built no object"));
}

class ResourcesTextTest : public ResourcesTest {
protected:
    // The base SetUp is not called, so no template is registered here; reading text files needs
    // none.
    void SetUp() override {
        saved = folders();
        // One folder per test: CTest runs the tests of this file in parallel processes.
        root = std::filesystem::path(::testing::TempDir()) /
               (std::string("resources-text-") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "Data" / "Rooms");
        std::ofstream(root / "Data" / "Rooms" / "room_1_1.txt") << "wave 1\nwave 2\n";
        setFolders({root, root / "data"});
    }
    void TearDown() override {
        // The folders are restored before the directory is deleted, so the shared setting does not
        // point at a missing folder.
        setFolders(saved);
        std::filesystem::remove_all(root);
    }

    Folders saved;
    std::filesystem::path root;
};

TEST_F(ResourcesTextTest, ReadsPackageFilesByPath) {
    EXPECT_EQ(engine.resources().loadText("Data/Rooms/room_1_1.txt"), "wave 1\nwave 2\n");
}

TEST_F(ResourcesTextTest, MissingAndEscapingPathsGiveAbsent) {
    // The first three paths stay inside the package but name no readable file: a missing file, a
    // folder, and a path in the wrong case. The others are refused with a different line: they
    // contain "..", start at the root or are empty. "Data/../../etc/passwd" shows that ".." is
    // also noticed after a valid first part.
    struct Case {
        const char* path;
        const char* line;
    } cases[] = {
        {"Data/Rooms/room_9_9.txt", "Resource not found: Data/Rooms/room_9_9.txt"},
        {"Data/Rooms", "Resource not found: Data/Rooms"},
        {"data/rooms/room_1_1.txt", "Resource not found: data/rooms/room_1_1.txt"},
        {"../resources-text/Data/Rooms/room_1_1.txt",
         "Resource path refused: ../resources-text/Data/Rooms/room_1_1.txt"},
        {"Data/../../etc/passwd", "Resource path refused: Data/../../etc/passwd"},
        {"/etc/passwd", "Resource path refused: /etc/passwd"},
        {"", "Resource path refused: "},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the lines of earlier cases out of the comparison.
        log::Capture capture;
        EXPECT_FALSE(engine.resources().loadText(c.path)) << c.path;
        EXPECT_EQ(capture.lines(), std::vector<std::string>{c.line}) << c.path;
    }
}

}  // namespace
}  // namespace engine
