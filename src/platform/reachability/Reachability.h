// Network reachability as the device reports it. The desktop build has no radio to ask, so its stand-in
// reports what the app (or a test) last told it.
#pragma once

#include <memory>

namespace platform {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual NetworkReachability current() const = 0;
};

// Holds a settable state; starts NotReachable, so nothing is assumed online until someone says so.
class ReachabilityStandIn final : public Reachability {
public:
    NetworkReachability current() const override { return state_; }
    void set(NetworkReachability state) { state_ = state; }

private:
    NetworkReachability state_ = NetworkReachability::NotReachable;
};

// The service the game asks. By default a process-wide ReachabilityStandIn; installReachability replaces it
// (a real backend, or a test's own) and installReachability(nullptr) goes back to the stand-in.
Reachability& reachability();
ReachabilityStandIn& reachabilityStandIn();
void installReachability(std::shared_ptr<Reachability> service);

}  // namespace platform
