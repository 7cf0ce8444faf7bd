// Named notifications: a post by name, with a sender and a data table, reaches the observers of that name.
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The data table of a notification: text keys in insertion order, each with a value of any copyable type.
// Reads are exact about the type: a value stored as int is not found as int64_t or float.
class NotificationData {
public:
    NotificationData() = default;
    NotificationData(std::initializer_list<std::pair<std::string, std::any>> entries);

    // Replaces the value of an existing key in place, otherwise appends. Text literals are kept as
    // std::string.
    template <typename T>
    NotificationData& set(std::string key, T value) {
        put(std::move(key), std::any(std::move(value)));
        return *this;
    }
    NotificationData& set(std::string key, const char* value) {
        return set(std::move(key), std::string(value));
    }

    bool has(std::string_view key) const { return entry(key) != nullptr; }
    // Null when the key is absent or holds another type.
    template <typename T>
    const T* find(std::string_view key) const {
        const std::any* value = entry(key);
        return value != nullptr ? std::any_cast<T>(value) : nullptr;
    }
    template <typename T>
    T get(std::string_view key, T fallback) const {
        const T* value = find<T>(key);
        return value != nullptr ? *value : fallback;
    }
    std::string get(std::string_view key, const char* fallback) const {
        return get<std::string>(key, std::string(fallback));
    }

    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    const std::vector<std::pair<std::string, std::any>>& entries() const { return entries_; }

private:
    void put(std::string key, std::any value);
    const std::any* entry(std::string_view key) const;

    std::vector<std::pair<std::string, std::any>> entries_;
};

struct Notification {
    std::string name;
    // Who posted it; an identity to compare, never dereferenced by the center. May be null.
    const void* sender = nullptr;
    NotificationData data;
};

using NotificationHandler = std::function<void(const Notification&)>;
// Identifies one registration; 0 is none.
using ObserverToken = uint64_t;

namespace detail {
struct NotificationRegistry;
}

// One registration, removed when the subscription is reset, reassigned or destroyed. A component keeps
// one per name it observes, fills it when enabled and resets it when disabled. Outliving the center is
// harmless.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    ~Subscription() { reset(); }
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Removes the registration now; harmless when already removed.
    void reset();
    // True while the registration is in place.
    bool active() const;
    ObserverToken token() const { return token_; }
    // Keeps the registration for good (or until NotificationCenter::RemoveObserver) and returns its token.
    ObserverToken release();

private:
    friend class NotificationCenter;
    Subscription(std::weak_ptr<detail::NotificationRegistry> registry, ObserverToken token)
        : registry_(std::move(registry)), token_(token) {}

    std::weak_ptr<detail::NotificationRegistry> registry_;
    ObserverToken token_ = 0;
};

// Main thread only. Observers of a name are called in the order they registered. A post delivers to the
// observers registered when it began: one added during the post is not called by it, and one removed
// during the post is not called if its turn has not come yet. An exception thrown by an observer skips
// the rest of that post and reaches the poster.
class NotificationCenter {
public:
    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // An empty name or handler registers nothing and returns an empty subscription. The same handler
    // added twice is called twice.
    Subscription AddObserver(std::string name, NotificationHandler handler);
    // False when the token is not registered (already removed, or 0).
    bool RemoveObserver(ObserverToken token);
    // Returns how many observers were called; a name nobody observes calls nothing.
    size_t PostNotification(std::string_view name, const void* sender = nullptr, NotificationData data = {});

    size_t observerCount(std::string_view name) const;

private:
    std::shared_ptr<detail::NotificationRegistry> registry_;
};

// The process-wide center game code posts to.
NotificationCenter& notifications();

}  // namespace engine
