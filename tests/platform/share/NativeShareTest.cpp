// Covers the share sheet seam: the stand-in keeps the paths it is handed and says they were shared; an
// installed service takes over until it is removed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/share/NativeShare.h"

namespace {

class RefusingShare final : public platform::NativeShare {
public:
    bool shareFile(const std::string& path) override {
        asked.push_back(path);
        return false;
    }
    std::vector<std::string> asked;
};

TEST(NativeShareTest, TheStandInKeepsEachPathAndAnInstalledServiceTakesOver) {
    platform::nativeShareStandIn().clear();
    EXPECT_TRUE(platform::nativeShare().shareFile("/data/CachedImages/ScreenShot.png"));
    EXPECT_TRUE(platform::nativeShare().shareFile("/data/CachedImages/ScreenShot.png"));
    EXPECT_EQ(platform::nativeShareStandIn().shared().size(), 2u);

    auto refusing = std::make_shared<RefusingShare>();
    platform::installNativeShare(refusing);
    EXPECT_FALSE(platform::nativeShare().shareFile("/x.png"));
    EXPECT_EQ(refusing->asked, std::vector<std::string>{"/x.png"});
    EXPECT_EQ(platform::nativeShareStandIn().shared().size(), 2u) << "the stand-in is out of the way";
    platform::installNativeShare(nullptr);
    EXPECT_TRUE(platform::nativeShare().shareFile("/y.png"));
    EXPECT_EQ(platform::nativeShareStandIn().shared().back(), "/y.png");
    platform::nativeShareStandIn().clear();
}

}  // namespace
