// Headless software renderer: surfaces, fills, clips, sprites, texts and PNG output.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/ImageFile.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {
namespace {

TEST(SoftwareRendererTest, SmokeFillAndPng) {
    std::string error;
    auto renderer = SoftwareRenderer::create(64, 32, error);
    ASSERT_TRUE(renderer) << error;
    renderer->clear(Color::black());
    DrawList list;
    list.fillRect({10, 10, 20, 10}, Color::red());
    list.sprite({32, 0, 32, 32}, "UI/Icons/gold_coin");
    TextStyle style;
    style.fontSize = 12;
    list.text({0, 0, 64, 32}, "Hi", style);
    renderer->draw(list);
    EXPECT_EQ(renderer->pixelRgba8(15, 15), 0xff0000ffu);
    EXPECT_EQ(renderer->pixelRgba8(5, 25), 0x000000ffu);
    const auto path = std::filesystem::temp_directory_path() / "render-smoke.png";
    ASSERT_TRUE(renderer->writePng(path, error)) << error;
    auto image = readImage(path, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 64);
    EXPECT_EQ(image->at(15, 15), 0xff0000ffu);
}

}  // namespace
}  // namespace engine
