// Component lookups on objects and in the world, names, tags and layers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace engine {
namespace {

// Checks component lookups on one object, along the tree and across the world, then tags, layers
// and calls made without an engine. Special derives from Marker, so a search for Marker must also
// accept it, while Other stays unrelated. Inactive objects are placed first in creation order,
// which makes a lookup that skips them give a different answer from one that includes them.
struct Marker : Component {};
struct Special : Marker {};
struct Other : Component {};

class GameObjectTest : public ::testing::Test {
protected:
    // Supplies the world that GameObject::create needs. Each test gets a new engine, and so starts
    // without objects from another test.
    Engine engine;
};

TEST_F(GameObjectTest, ComponentsInChildrenAndParents) {
    GameObject* root = GameObject::create("Root");
    GameObject* hidden = GameObject::create("Hidden", &root->transform());
    hidden->setActive(false);
    auto* hiddenMarker = hidden->addComponent<Marker>();
    GameObject* leaf = GameObject::create("Leaf", &root->transform());
    auto* leafSpecial = leaf->addComponent<Special>();
    root->addComponent<Other>();

    // Hidden comes before Leaf in the tree, but inactive objects are skipped unless true is
    // passed; then its marker is the first match.
    EXPECT_EQ(root->getComponentInChildren<Marker>(), leafSpecial);
    EXPECT_EQ(root->getComponentInChildren<Marker>(true), hiddenMarker);
    EXPECT_EQ(root->getComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->getComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_NE(leaf->getComponentInParent<Other>(), nullptr);
    EXPECT_NE(hidden->getComponentInParent<Other>(), nullptr);
    // The search starts at the object itself. Hidden is inactive, so its own Marker is passed over
    // by default, though the active Root above it was still reached for Other.
    EXPECT_EQ(hidden->getComponentInParent<Marker>(), nullptr);
    EXPECT_EQ(hidden->getComponentInParent<Marker>(true), hiddenMarker);
    EXPECT_EQ(leaf->getComponent<Other>(), nullptr);
    EXPECT_EQ(root->findDescendant("Hidden"), hidden);
}

TEST_F(GameObjectTest, ComponentLookupsFollowComponentsAddedAfterThem) {
    // A fourth type beside the three shared ones, so that one more miss is looked up before
    // anything is added.
    struct Third : Component {};
    GameObject* object = GameObject::create("Object");
    // Misses first, for more types than are remembered at once.
    EXPECT_EQ(object->getComponent<Marker>(), nullptr);
    EXPECT_EQ(object->getComponent<Special>(), nullptr);
    EXPECT_EQ(object->getComponent<Other>(), nullptr);
    EXPECT_EQ(object->getComponent<Third>(), nullptr);
    // One added Special must overturn two earlier misses, since it answers for both Special and
    // Marker. The miss for Other has to stay.
    auto* special = object->addComponent<Special>();
    EXPECT_EQ(object->getComponent<Marker>(), special);
    EXPECT_EQ(object->getComponent<Special>(), special);
    EXPECT_EQ(object->getComponent<Other>(), nullptr);
    EXPECT_EQ(object->getComponent<Component>(), special);
    // A later match does not displace the first; a type seen missing is found once added.
    auto* marker = object->addComponent<Marker>();
    auto* other = object->addComponent<Other>();
    const GameObject& constObject = *object;
    // The second round repeats every lookup after the others have run, so an answer remembered for
    // one type must not leak into another. The list keeps the order of adding: special, then
    // marker.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(object->getComponent<Marker>(), special);
        EXPECT_EQ(object->getComponent<Other>(), other);
        EXPECT_EQ(object->getComponent<Third>(), nullptr);
        EXPECT_EQ(constObject.getComponent<const Other>(), other);
        EXPECT_EQ(object->getComponents<Marker>(), (std::vector<Marker*>{special, marker}));
    }
    // Each object answers for itself.
    GameObject* second = GameObject::create("Second");
    // The first object has an Other by now, so a result remembered by type alone would be wrong
    // here.
    EXPECT_EQ(second->getComponent<Other>(), nullptr);
    auto* secondOther = second->addComponent<Other>();
    EXPECT_EQ(second->getComponent<Other>(), secondOther);
    EXPECT_EQ(object->getComponent<Other>(), other);
}

TEST_F(GameObjectTest, WorldLookups) {
    GameObject* off = GameObject::create("Twin");
    off->setActive(false);
    auto* offMarker = off->addComponent<Marker>();
    GameObject* on = GameObject::create("Twin");
    auto* onMarker = on->addComponent<Marker>();
    GameObject::create("Other")->addComponent<Marker>();

    // The lookup by name skips the inactive twin even though it was created first.
    EXPECT_EQ(findObject("Twin"), on);
    EXPECT_EQ(findObject("Nobody"), nullptr);
    // Unlike the lookup by name, findFirst includes inactive objects; findFirstActive is the
    // variant that skips them.
    EXPECT_EQ(findFirst<Marker>(), offMarker);
    EXPECT_EQ(findFirstActive<Marker>(), onMarker);
    // Three markers exist and one is on an inactive object, so the default count is 2 and the full
    // count 3.
    EXPECT_EQ(findAll<Marker>().size(), 2u);
    EXPECT_EQ(findAll<Marker>(true).size(), 3u);
    EXPECT_EQ(findFirstActive<Special>(), nullptr);
}

TEST_F(GameObjectTest, TagAndLayer) {
    log::Capture capture;
    GameObject* object = GameObject::create();
    EXPECT_EQ(object->name(), "GameObject");
    EXPECT_TRUE(object->compareTag("Untagged"));
    object->setTag("Enemy");
    EXPECT_TRUE(object->compareTag("Enemy"));
    object->setLayer(9);
    // Layer 32 is refused: the object keeps 9 and one line is logged.
    object->setLayer(32);
    EXPECT_EQ(object->layer(), 9);
    EXPECT_EQ(capture.lines().size(), 1u);
}

// No fixture is used, so no engine and no world exist. Creating an object is an error then, while
// searching just finds nothing.
TEST(GameObjectNoEngine, CreateThrowsAndLookupsAreEmpty) {
    EXPECT_THROW(GameObject::create("Nowhere"), std::logic_error);
    EXPECT_EQ(findObject("Nowhere"), nullptr);
    EXPECT_EQ(findFirst<Marker>(), nullptr);
}

}  // namespace
}  // namespace engine
