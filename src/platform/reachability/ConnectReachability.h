// The desktop's reachability: the network counts as reachable while a TCP connect to one server's host and
// port succeeds. A worker thread tries it at once and then every few seconds; the answer is read without
// waiting.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/reachability/Reachability.h"

namespace platform {

struct ReachabilityTarget {
    std::string host;
    uint16_t port = 0;
};

// The host and port of an "http://" or "https://" URL (port 80 or 443 unless given; "[::1]" style hosts
// lose their brackets); none for any other text.
std::optional<ReachabilityTarget> reachabilityTargetOf(std::string_view url);

class ConnectReachability final : public Reachability {
public:
    struct Options {
        std::chrono::milliseconds connectTimeout{1000};
        std::chrono::milliseconds recheckInterval{3000};
    };

    ConnectReachability(ReachabilityTarget target, Options options);
    ~ConnectReachability() override;  // stops and joins the worker
    ConnectReachability(const ConnectReachability&) = delete;
    ConnectReachability& operator=(const ConnectReachability&) = delete;

    // NotReachable until the first connect succeeds.
    NetworkReachability current() const override;
    // Waits until the first check is done or `limit` passes; true when it is done.
    bool waitForFirstCheck(std::chrono::milliseconds limit);
    // Number of checks finished so far.
    uint64_t checks() const;

private:
    void run();
    bool probe() const;

    ReachabilityTarget target_;
    Options options_;
    std::atomic<bool> reachable_{false};
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    uint64_t checks_ = 0;
    std::thread worker_;
};

}  // namespace platform
