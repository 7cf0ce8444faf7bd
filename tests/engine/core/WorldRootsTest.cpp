// The root list kept in order while roots leave in any order (re-parented, destroyed now or at the end of the
// frame), come back at the end and are moved among themselves: the list, the tree walk, sibling indices and
// name lookups all follow a plain model of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"

namespace engine {
namespace {

class WorldRootsTest : public ::testing::Test {
protected:
    void expectModel(const char* step) {
        SCOPED_TRACE(step);
        World& world = engine.world();
        std::vector<GameObject*> walked;
        world.forEachObject([&](const GameObject& object) {
            if (object.transform().parent() == nullptr) walked.push_back(const_cast<GameObject*>(&object));
            return true;
        });
        EXPECT_EQ(walked, model);
        for (size_t i = 0; i < model.size(); ++i) {
            EXPECT_EQ(model[i]->transform().siblingIndex(), static_cast<int32_t>(i));
            EXPECT_EQ(world.findObject(model[i]->name()), model[i]);
        }
        EXPECT_EQ(world.roots(), model);
    }
    void leave(GameObject* root) { model.erase(std::find(model.begin(), model.end(), root)); }

    Engine engine;
    std::vector<GameObject*> model;
};

TEST_F(WorldRootsTest, RootsLeavingInAnyOrderKeepTheOrderOfTheRest) {
    GameObject* holder = GameObject::create("holder");
    model.push_back(holder);
    for (int i = 0; i < 40; ++i) {
        std::string name = "root";
        name += std::to_string(i);
        model.push_back(GameObject::create(name));
    }
    expectModel("created");

    // Oldest first, as pooled objects go home: enough to squeeze the holes out on the way.
    std::vector<GameObject*> parked;
    for (int i = 1; i <= 25; ++i) {
        GameObject* root = model[1];
        root->transform().setParent(&holder->transform());
        leave(root);
        parked.push_back(root);
    }
    expectModel("oldest parked");

    // The last, then one in the middle, then destroyed now and at the end of the frame.
    GameObject* last = model.back();
    last->transform().setParent(&holder->transform());
    leave(last);
    parked.push_back(last);
    GameObject* middle = model[model.size() / 2];
    middle->transform().setParent(&holder->transform());
    leave(middle);
    parked.push_back(middle);
    expectModel("last and middle parked");
    GameObject* doomed = model[2];
    destroyImmediate(doomed);
    leave(doomed);
    expectModel("destroyed now");
    GameObject* later = model[3];
    destroy(later);
    engine.world().processDestroys();
    leave(later);
    expectModel("destroyed at the end of the frame");

    // Back as roots at the end, in the order they come.
    for (size_t i = 0; i < parked.size(); i += 2) {
        parked[i]->transform().setParent(nullptr);
        model.push_back(parked[i]);
    }
    expectModel("some back");

    // Moved among the roots while holes are open.
    model[model.size() - 1]->transform().setParent(&holder->transform());
    model.pop_back();
    GameObject* moved = model.back();
    moved->transform().setAsFirstSibling();
    model.pop_back();
    model.insert(model.begin(), moved);
    expectModel("moved first");
    model[1]->transform().setSiblingIndex(3);
    std::rotate(model.begin() + 1, model.begin() + 2, model.begin() + 4);
    expectModel("moved to 3");
    GameObject* created = GameObject::create("late");
    model.push_back(created);
    expectModel("created after the moves");

    // Every root leaves: the list ends empty and takes new roots again.
    for (GameObject* root : std::vector<GameObject*>(model.rbegin(), model.rend()))
        destroyImmediate(root);
    model.clear();
    expectModel("all destroyed");
    model.push_back(GameObject::create("again"));
    expectModel("a new root");
}

}  // namespace
}  // namespace engine
