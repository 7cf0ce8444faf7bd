// Opening a link with the system's handler: absolute http and https links, and "mailto:" links with one
// address, handed on as one argument and never through a shell. The desktop stand-in starts no browser or
// mail composer: it keeps the links.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An absolute http or https link (scheme in any letter case) with a host, or "mailto:" with one address
// (a local part, "@", a domain; then optionally "?" and escaped fields). Either is free of blanks, control
// characters and the characters no link carries unescaped (quotes, angle brackets, backslash, backquote).
bool isOpenableUrl(std::string_view url);

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Receives checked links only.
    virtual void open(const std::string& url) = 0;
};

class UrlOpenerStandIn final : public UrlOpener {
public:
    void open(const std::string& url) override;
    std::vector<std::string> opened() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> opened_;
};

// The opener the game uses: by default a process-wide UrlOpenerStandIn; installUrlOpener replaces it and
// installUrlOpener(nullptr) goes back to the stand-in.
UrlOpener& urlOpener();
UrlOpenerStandIn& urlOpenerStandIn();
void installUrlOpener(std::shared_ptr<UrlOpener> opener);

// Checks the link and hands it to the opener; false, with a warning, when it is refused.
bool openUrl(std::string_view url);

}  // namespace platform
