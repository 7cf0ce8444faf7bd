// The installed share sheet and the recording stand-in.
#include "platform/share/NativeShare.h"

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"

namespace platform {
namespace {

std::shared_ptr<NativeShare>& installed() {
    static std::shared_ptr<NativeShare> service;
    static const engine::ResetEntry reset("native share", engine::ResetStage::Services,
                                          [] { service.reset(); });
    return service;
}

}  // namespace

bool NativeShareStandIn::shareFile(const std::string& path) {
    engine::log::info("File not shared (no share sheet in this build): {}", path);
    // The lock covers just the list; the log line is written before it is taken.
    std::lock_guard lock(mutex_);
    shared_.push_back(path);
    return true;
}

std::vector<std::string> NativeShareStandIn::shared() const {
    // The copy is made under the lock, so a caller can walk it while further shares are recorded.
    std::lock_guard lock(mutex_);
    return shared_;
}

void NativeShareStandIn::clear() {
    std::lock_guard lock(mutex_);
    shared_.clear();
}

NativeShareStandIn& nativeShareStandIn() {
    static NativeShareStandIn standIn;
    static const engine::ResetEntry reset("native share stand-in", engine::ResetStage::Settings,
                                          [] { standIn.clear(); });
    return standIn;
}

NativeShare& nativeShare() {
    if (const auto& service = installed()) return *service;
    return nativeShareStandIn();
}

void installNativeShare(std::shared_ptr<NativeShare> service) {
    installed() = std::move(service);
}

}  // namespace platform
