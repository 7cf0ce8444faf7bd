// The link check, the installed opener and the recording stand-in.
#include "platform/url/UrlOpener.h"

#include "engine/log/Log.h"

namespace platform {
namespace {

std::shared_ptr<UrlOpener>& installed() {
    static std::shared_ptr<UrlOpener> opener;
    return opener;
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only the text is folded, so the prefix must be given in lower case.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (lower(text[i]) != prefix[i]) return false;
    return true;
}

bool forbidden(char c) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a control
    // character.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return true;
    return c == '"' || c == '<' || c == '>' || c == '\\' || c == '`';
}

// One address after "mailto:", up to the fields: a local part, "@", a domain of labels; no second address.
bool isMailAddress(std::string_view address) {
    const size_t at = address.find('@');
    // Also guarantees a non-empty domain, which front() and back() below require.
    if (at == 0 || at == std::string_view::npos || at + 1 == address.size()) return false;
    const std::string_view domain = address.substr(at + 1);
    if (domain.find_first_of("@,;/:%") != std::string_view::npos) return false;
    if (address.substr(0, at).find_first_of(",;/:") != std::string_view::npos) return false;
    return domain.front() != '.' && domain.back() != '.' && domain.find("..") == std::string_view::npos;
}

}  // namespace

bool isOpenableUrl(std::string_view url) {
    for (char c : url)
        if (forbidden(c)) return false;
    if (startsWithIgnoringCase(url, "mailto:")) {
        const std::string_view rest = url.substr(7);
        return isMailAddress(rest.substr(0, rest.find('?')));
    }
    size_t schemeLength = 0;
    if (startsWithIgnoringCase(url, "https://")) {
        schemeLength = 8;
    } else if (startsWithIgnoringCase(url, "http://")) {
        schemeLength = 7;
    } else {
        return false;
    }
    const std::string_view rest = url.substr(schemeLength);
    // Cutting at the path, query or fragment first keeps an "@" further on from being taken for
    // user information.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const size_t at = authority.rfind('@');
    const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host.front() != ':';
}

void UrlOpenerStandIn::open(const std::string& url) {
    engine::log::info("Link not opened (no browser in this build): {}", url);
    std::lock_guard lock(mutex_);
    opened_.push_back(url);
}

std::vector<std::string> UrlOpenerStandIn::opened() const {
    // The returned copy is made before the guard releases the mutex.
    std::lock_guard lock(mutex_);
    return opened_;
}

void UrlOpenerStandIn::clear() {
    std::lock_guard lock(mutex_);
    opened_.clear();
}

UrlOpenerStandIn& urlOpenerStandIn() {
    static UrlOpenerStandIn standIn;
    return standIn;
}

UrlOpener& urlOpener() {
    // The caller gets a borrowed reference; it must not be kept across installUrlOpener, which may
    // release the opener.
    if (const auto& opener = installed()) return *opener;
    return urlOpenerStandIn();
}

void installUrlOpener(std::shared_ptr<UrlOpener> opener) {
    installed() = std::move(opener);
}

bool openUrl(std::string_view url) {
    if (!isOpenableUrl(url)) {
        engine::log::warn("Link refused: only http, https and mailto links are opened");
        return false;
    }
    urlOpener().open(std::string(url));
    return true;
}

}  // namespace platform
