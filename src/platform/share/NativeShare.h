// Handing one file to the platform's share sheet (no MIME type, subject or text). The desktop build has no
// share sheet: its stand-in keeps each path it is handed and answers that the file was shared.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class NativeShare {
public:
    virtual ~NativeShare() = default;
    // Opens the share sheet with the file at `path`; true when the sheet took it.
    virtual bool shareFile(const std::string& path) = 0;
};

class NativeShareStandIn final : public NativeShare {
public:
    bool shareFile(const std::string& path) override;
    std::vector<std::string> shared() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> shared_;
};

// The service the game asks: by default the process-wide stand-in; installNativeShare replaces it and
// installNativeShare(nullptr) goes back to the stand-in.
NativeShare& nativeShare();
NativeShareStandIn& nativeShareStandIn();
void installNativeShare(std::shared_ptr<NativeShare> service);

}  // namespace platform
