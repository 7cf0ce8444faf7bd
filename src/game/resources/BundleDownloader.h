// The road by which bundles would reach the device: header requests for sizes, fetches kept in a device
// cache per name and address. Every request carries a time-out and a size cap. This build ships bundles off:
// the default downloader requests nothing and answers every call with a failure.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class AssetBundle;

struct BundleRequestLimits {
    double timeoutSeconds = 10.0;
    int64_t maxBytes = 512LL * 1024 * 1024;  // a bundle larger than this is refused, not stored
};

struct BundleHeadResult {
    bool ok = false;
    std::string error;
    int64_t contentLength = 0;  // 0 when the header is absent
    bool networkError = false;  // the failure was the connection's (no network, host unreachable, time-out)
};

struct BundleFetchResult {
    std::shared_ptr<AssetBundle> bundle;  // null on failure
    std::string error;
    bool networkError = false;
};

// A request that failed, as the manager reports it to the screen driving a run.
struct BundleRequest {
    std::string url;
    bool networkError = false;
};

class BundleDownloader {
public:
    virtual ~BundleDownloader() = default;
    // Answers on the main thread, later or at once.
    virtual void Head(const std::string& url, const BundleRequestLimits& limits,
                      std::function<void(BundleHeadResult)> done) = 0;
    // Uses the device copy of (name, url) when there is one, else downloads and keeps it.
    virtual void Fetch(const std::string& name, const std::string& url, const BundleRequestLimits& limits,
                       std::function<void(BundleFetchResult)> done) = 0;
    virtual bool IsCached(const std::string& name, const std::string& url) const = 0;
    // Removes every device copy of the bundle name; ClearAll empties the whole device cache.
    virtual void ClearCache(const std::string& name) = 0;
    virtual void ClearAll() = 0;
};

// Bundles are off in this build: nothing is requested and every request fails at once.
class DisabledBundleDownloader final : public BundleDownloader {
public:
    void Head(const std::string& url, const BundleRequestLimits& limits,
              std::function<void(BundleHeadResult)> done) override;
    void Fetch(const std::string& name, const std::string& url, const BundleRequestLimits& limits,
               std::function<void(BundleFetchResult)> done) override;
    bool IsCached(const std::string&, const std::string&) const override { return false; }
    void ClearCache(const std::string&) override {}
    void ClearAll() override {}
};
