// Covers the sprite flash: once when created and again on Flash(), for its duration, through the renderer's
// own flash colour; nothing without a sprite renderer; released with its component.
#include <gtest/gtest.h>

#include <optional>

#include "engine/loop/Engine.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/FlashingEffect.h"

namespace {

// Runs the flash in steps of 1/64 s and reads the colour back from the sprite's property block,
// where the effect writes it. The helper flashing() adds a configured effect to an object, and
// run() moves its tween along. Tween counts in the shared TweenManager show whether a flash exists
// at all and whether it goes away with its component.
constexpr double kFlashFrame = 1.0 / 64.0;

class FlashingEffectTest : public ::testing::Test {
protected:
    FlashingEffect* flashing(engine::GameObject& object) {
        // The effect flashes as soon as it wakes, so duration and colour must be set while the
        // object is inactive.
        object.setActive(false);
        auto* flash = object.addComponent<FlashingEffect>();
        flash->duration = 0.25f;
        // The alpha of 10 tells a flash at full strength apart from one that uses the configured
        // alpha.
        flash->flashingColor = engine::Color::fromRgba8(255, 64, 0, 10);
        object.setActive(true);
        return flash;
    }
    // The result is empty when the block holds no flash colour.
    std::optional<engine::Color> flashColor(const engine::SpriteRenderer& sprite) const {
        return sprite.propertyBlock().color(engine::material_property::kFlashColor);
    }
    void run(double seconds) {
        engine.runFrames(static_cast<int64_t>(seconds / kFlashFrame + 0.5), kFlashFrame);
    }

    engine::Engine engine;
};

TEST_F(FlashingEffectTest, FlashesWhenCreatedAndOnEveryFlash) {
    engine::GameObject* enemy = engine::GameObject::create("Enemy");
    auto* sprite = enemy->addComponent<engine::SpriteRenderer>("Enemy");
    FlashingEffect* flash = flashing(*enemy);
    // No frame has run yet, so the block still holds transparent white and not the flash colour.
    EXPECT_EQ(flashColor(*sprite), engine::Color::white().withAlpha(0.0f));
    const engine::Color shown =
        engine::Color::fromRgba8(255, 64, 0, 255);  // full strength, whatever its alpha
    run(kFlashFrame);
    EXPECT_EQ(flashColor(*sprite), shown);
    // 0.25 s is 16 frames, the whole duration; the colour stays in the block and only its alpha
    // drops to 0.
    run(0.25);
    EXPECT_EQ(flashColor(*sprite), shown.withAlpha(0.0f));

    flash->Flash();
    run(kFlashFrame);
    EXPECT_EQ(flashColor(*sprite), shown);
    run(0.125);
    flash->Flash();  // mid-flash: it starts over
    // This is 18 frames after the second Flash() began, past its 16, but only 9 after the restart,
    // so a visible colour proves that the flash started over.
    run(0.125 + kFlashFrame);
    EXPECT_EQ(flashColor(*sprite), shown);
    run(0.25);
    EXPECT_EQ(flashColor(*sprite)->a, 0.0f);

    // The last flash has run out by now, yet its tween still counts as active until the component
    // is destroyed.
    const int32_t before = engine::TweenManager::current().activeCount();
    engine::destroy(enemy);
    run(kFlashFrame);
    EXPECT_EQ(engine::TweenManager::current().activeCount(), before - 1);
}

TEST_F(FlashingEffectTest, WithoutASpriteRendererNothingHappens) {
    engine::GameObject* plain = engine::GameObject::create("Plain");
    FlashingEffect* flash = flashing(*plain);
    // No tween is made on waking, and Flash() below must cope with that.
    EXPECT_EQ(engine::TweenManager::current().activeCount(), 0);
    flash->Flash();
    run(0.5);
    EXPECT_EQ(engine::TweenManager::current().activeCount(), 0);
}

}  // namespace
