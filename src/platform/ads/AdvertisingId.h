// The platform's advertising identifier. The desktop build has no such service, so its stand-in answers
// with what the app (or a test) told it: by default no identifier.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// (identifier, tracking enabled, error): the identifier may be empty, and the error is empty on success.
using AdvertisingIdCallback =
    std::function<void(const std::string& identifier, bool trackingEnabled, const std::string& error)>;

class AdvertisingId {
public:
    virtual ~AdvertisingId() = default;
    // Answers once, on the main thread; a real service answers later, the stand-in before returning.
    virtual void requestAdvertisingIdentifier(AdvertisingIdCallback done) = 0;
};

class AdvertisingIdStandIn final : public AdvertisingId {
public:
    void requestAdvertisingIdentifier(AdvertisingIdCallback done) override;
    void set(std::string identifier, bool trackingEnabled, std::string error = {});
    // How often an identifier was asked for.
    int requests() const { return requests_; }
    void clear();

private:
    std::string identifier_;
    bool trackingEnabled_ = false;
    std::string error_ = "no advertising identifier on this platform";
    int requests_ = 0;
};

// The service the game asks. By default a process-wide AdvertisingIdStandIn; installAdvertisingId replaces it
// and installAdvertisingId(nullptr) goes back to the stand-in. Main thread only.
AdvertisingId& advertisingId();
AdvertisingIdStandIn& advertisingIdStandIn();
void installAdvertisingId(std::shared_ptr<AdvertisingId> service);

}  // namespace platform
