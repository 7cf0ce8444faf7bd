// Covers the link check and the recording stand-in: only web links and single-address mail links reach the
// opener, each as given.
#include <gtest/gtest.h>

#include "platform/url/UrlOpener.h"

namespace {

TEST(UrlOpenerTest, OnlyAbsoluteWebLinksAreOpenable) {
    struct Case {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://example.com", true},
        {"http://example.com/path?q=1#top", true},
        {"HTTPS://Example.com", true},
        {"https://user@example.com:8080/", true},
        {"https://example.com/a;b&c=$(x)", true},
        {"", false},
        {"example.com", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://@/", false},
        {"https://:80/", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n", false},
        {"https://example.com/\"quoted\"", false},
        {"https://example.com/<b>", false},
        {"https://example.com/`id`", false},
        {"https://example.com\\evil", false},
        {" https://example.com", false},
        {"mailto:support@example.com", true},
        {"MAILTO:a.b@mail.example.com?subject=Feedback%20game%20Vexbolt%20Siege", true},
        {"mailto:", false},
        {"mailto:support", false},
        {"mailto:@example.com", false},
        {"mailto:support@", false},
        {"mailto:support@?subject=x", false},
        {"mailto:a@example.com,b@example.com", false},
        {"mailto:a@x@example.com", false},
        {"mailto:a@example..com", false},
        {"mailto:a@example.com?subject=two words", false},
        {"mailto:a@example.com?body=<script>", false},
        {"mailto:a@example.com\n", false},
        {"mailto:a@example.com\r\nBcc:x@example.com", false},
    };
    // The link is printed on failure, since every row shares this one expectation.
    for (const auto& c : cases)
        EXPECT_EQ(platform::isOpenableUrl(c.url), c.openable) << c.url;
}

TEST(UrlOpenerTest, TheStandInKeepsWhatItWasAskedToOpen) {
    platform::urlOpenerStandIn().clear();
    EXPECT_TRUE(platform::openUrl("https://example.com/status"));
    // A refused link returns false and must leave no trace: the list below holds just the first
    // link.
    EXPECT_FALSE(platform::openUrl("file:///etc/passwd"));
    EXPECT_EQ(platform::urlOpenerStandIn().opened(), std::vector<std::string>{"https://example.com/status"});
    platform::urlOpenerStandIn().clear();
}

TEST(UrlOpenerTest, AnInstalledOpenerReceivesCheckedLinks) {
    struct Recorder : platform::UrlOpener {
        std::vector<std::string> urls;
        void open(const std::string& url) override { urls.push_back(url); }
    };
    // This local pointer keeps the recorder alive after it is uninstalled, so its list can still
    // be read.
    auto recorder = std::make_shared<Recorder>();
    platform::installUrlOpener(recorder);
    platform::openUrl("http://a.example");
    platform::openUrl("mailto:x@example.com");
    platform::openUrl("tel:123");
    platform::installUrlOpener(nullptr);
    EXPECT_EQ(recorder->urls, (std::vector<std::string>{"http://a.example", "mailto:x@example.com"}));
    EXPECT_TRUE(platform::urlOpenerStandIn().opened().empty());
}

}  // namespace
