// Covers list items with delayed show animations: only the active animations under the item take the delay.
#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/AbstractItemUI.h"
#include "game/ui/AnimShowUI.h"

namespace {

// The tree is built by hand with three show animations: one on the item itself, one on an active
// child and one on a child that is switched off, so a single delay call shows both who is reached
// and who is skipped.
class AbstractItemUITest : public gameui::GameUiTest {};

TEST_F(AbstractItemUITest, TheDelayReachesEveryActiveShowAnimationBelowTheItem) {
    engine::ui::Canvas* canvas = engine::ui::createCanvas("Canvas");
    engine::GameObject* root = engine::ui::createElement("Item", &canvas->gameObject());
    auto* item = root->addComponent<AbstractItemUI>();
    auto* own = root->addComponent<AnimShowUI>();
    auto* child = engine::ui::createElement("Child", root)->addComponent<AnimShowUI>();
    engine::GameObject* hiddenObject = engine::ui::createElement("Hidden", root);
    auto* hidden = hiddenObject->addComponent<AnimShowUI>();
    // Must come before SetDelayAnim, which passes over what is inactive when it is called.
    hiddenObject->setActive(false);
    item->SetDelayAnim(3 * 0.1f);
    EXPECT_FLOAT_EQ(own->m_DelayAnim, 0.3f);
    EXPECT_FLOAT_EQ(child->m_DelayAnim, 0.3f);
    EXPECT_FLOAT_EQ(hidden->m_DelayAnim, 0.0f);
}

}  // namespace
