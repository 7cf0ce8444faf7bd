// Finding objects by tag: the first active one and all active ones in tree order.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Builds a small tree and checks tag searches, both through the world and through the free
// functions that use the current one. The inactive Enemy is created first, so a search that failed
// to skip it would return it instead of A.
TEST(FindWithTagTest, FindsActiveObjectsInTreeOrder) {
    World world;
    GameObject* hidden = GameObject::create("Hidden");
    hidden->setTag("Enemy");
    hidden->setActive(false);
    GameObject* root = GameObject::create("Root");
    GameObject* a = GameObject::create("A", &root->transform());
    a->setTag("Enemy");
    GameObject* b = GameObject::create("B");
    b->setTag("Enemy");
    GameObject* cam = GameObject::create("Camera");
    cam->setTag("MainCamera");

    EXPECT_EQ(world.findObjectWithTag("Enemy"), a);
    EXPECT_EQ(findObjectWithTag("MainCamera"), cam);
    EXPECT_EQ(findObjectsWithTag("Enemy"), (std::vector<GameObject*>{a, b}));
    EXPECT_EQ(findObjectWithTag("Hero"), nullptr);
    EXPECT_TRUE(findObjectsWithTag("enemy").empty()) << "tags match exactly";
    // A stays active itself but is now inactive through its parent, so the search moves on to B.
    root->setActive(false);
    EXPECT_EQ(findObjectWithTag("Enemy"), b);
}

}  // namespace
}  // namespace engine
