// The installed clipboard and the recording stand-in.
#include "platform/clipboard/Clipboard.h"

#include "engine/core/ResetRegistry.h"

namespace platform {
namespace {

std::shared_ptr<Clipboard>& installed() {
    static std::shared_ptr<Clipboard> backend;
    return backend;
}

const engine::ResetEntry kReset("clipboard stand-in", engine::ResetStage::Settings, [] {
    installed().reset();
    clipboardStandIn().clear();
});

}  // namespace

bool ClipboardStandIn::setText(std::string_view text) {
    const std::lock_guard lock(mutex_);
    text_ = std::string(text);
    // Counts repeats too: copying the same text twice gives 2.
    ++copies_;
    return true;
}

std::string ClipboardStandIn::text() const {
    const std::lock_guard lock(mutex_);
    return text_;
}

int ClipboardStandIn::copies() const {
    const std::lock_guard lock(mutex_);
    return copies_;
}

void ClipboardStandIn::clear() {
    const std::lock_guard lock(mutex_);
    text_.clear();
    copies_ = 0;
}

ClipboardStandIn& clipboardStandIn() {
    static ClipboardStandIn standIn;
    return standIn;
}

Clipboard& clipboard() {
    if (const auto& backend = installed()) return *backend;
    return clipboardStandIn();
}

void installClipboard(std::shared_ptr<Clipboard> backend) {
    installed() = std::move(backend);
}

}  // namespace platform
