// List binding: items made once and reused by position, extra ones hidden, and a stagger that shows the
// items one after another (a later fill cancelling the earlier one's pending steps).
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/ListBinder.h"

namespace engine::ui {
namespace {

// The label of a list item ("" without one).
std::string labelOf(const GameObject* item) {
    const Text* text = item ? item->getComponent<Text>() : nullptr;
    return text ? text->text() : std::string{};
}

class ListBinderTest : public testing::UiTest {
protected:
    void SetUp() override {
        container = createElement("Rows", &canvas()->gameObject());
        binder = std::make_unique<ListBinder>(*container, [this](Transform& parent) {
            ++made;
            return &createText("Row", &parent.gameObject(), "")->gameObject();
        });
    }
    ListBinder::Bind label(std::vector<std::string> entries) {
        return [entries](GameObject& item, int32_t i) {
            if (Text* text = item.getComponent<Text>()) text->setText(entries[static_cast<size_t>(i)]);
        };
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const Transform* child : container->transform().children())
            if (child->gameObject().activeSelf()) out.push_back(labelOf(&child->gameObject()));
        return out;
    }
    GameObject* container = nullptr;
    std::unique_ptr<ListBinder> binder;
    int made = 0;
};

TEST_F(ListBinderTest, ReusesItemsByPosition) {
    binder->fill(3, label({"a", "b", "c"}));
    GameObject* first = binder->item(0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"a", "b", "c"}));
    binder->fill(2, label({"x", "y"}));
    EXPECT_EQ(shown(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(binder->item(0), first);
    binder->fill(4, label({"1", "2", "3", "4"}));
    EXPECT_EQ(shown(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(made, 4);
    binder->clear();
    EXPECT_TRUE(shown().empty());
}

TEST_F(ListBinderTest, ItemDestroyedElsewhereIsMadeAgain) {
    binder->fill(2, label({"a", "b"}));
    destroyImmediate(binder->item(1));
    binder->fill(2, label({"c", "d"}));
    EXPECT_EQ(made, 3);
    EXPECT_EQ(labelOf(binder->item(1)), "d");
}

TEST_F(ListBinderTest, StaggerShowsItemsOneAfterAnother) {
    binder->fill(3, label({"a", "b", "c"}), 0.1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"a"}));
    driver.frames(7);  // 0.117 s
    EXPECT_EQ(shown(), (std::vector<std::string>{"a", "b"}));
    // A new fill before the last step: only its own items arrive.
    binder->fill(2, label({"x", "y"}), 0.1);
    driver.frames(30);
    EXPECT_EQ(shown(), (std::vector<std::string>{"x", "y"}));
}

}  // namespace
}  // namespace engine::ui
