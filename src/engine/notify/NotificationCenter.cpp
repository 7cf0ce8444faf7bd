// Observer lists kept as immutable snapshots, so a post walks a list that registrations cannot change.
#include "engine/notify/NotificationCenter.h"

#include <algorithm>
#include <map>

namespace engine {
namespace detail {

// Keeps the observers of each name in a shared list that is replaced, not edited, when one is
// added or removed, while the Observer objects are shared between the old list and the new. A post
// walks the list it picked up at its start and checks each observer's removed flag, which is how a
// removal reaches a post already under way. The center owns the registry and a Subscription refers
// to it weakly with a token, so a subscription whose registry is gone has nothing to remove.
struct Observer {
    ObserverToken token;
    NotificationHandler handler;
    bool removed = false;
};

using ObserverList = std::vector<std::shared_ptr<Observer>>;

struct NotificationRegistry {
    std::map<std::string, std::shared_ptr<const ObserverList>, std::less<>> byName;
    // Leads from a token to the list that holds it, since callers remove by token alone; it also
    // decides whether a token still counts as registered.
    std::map<ObserverToken, std::string> nameOf;
    ObserverToken nextToken = 1;

    ObserverToken add(std::string name, NotificationHandler handler) {
        const ObserverToken token = nextToken++;
        // A new name gets a null list here, hence the check on the next line. The name is copied
        // as the key and moved only later, into nameOf.
        auto& list = byName[name];
        auto next = list ? std::make_shared<ObserverList>(*list) : std::make_shared<ObserverList>();
        next->push_back(std::make_shared<Observer>(Observer{token, std::move(handler)}));
        list = std::move(next);
        nameOf.emplace(token, std::move(name));
        return token;
    }

    bool remove(ObserverToken token) {
        auto named = nameOf.find(token);
        if (named == nameOf.end()) return false;
        auto listIt = byName.find(named->second);
        // Erased only after the lookup above, which reads the name stored in this entry.
        nameOf.erase(named);
        if (listIt == byName.end()) return false;
        auto next = std::make_shared<ObserverList>();
        next->reserve(listIt->second->size());
        for (const auto& observer : *listIt->second) {
            // A post in progress still holds the old list; the flag keeps it from calling this one.
            if (observer->token == token)
                observer->removed = true;
            else
                next->push_back(observer);
        }
        // Names without observers leave the map, so a post to one ends at the lookup.
        if (next->empty())
            byName.erase(listIt);
        else
            listIt->second = std::move(next);
        return true;
    }

    bool contains(ObserverToken token) const { return nameOf.count(token) != 0; }
};

}  // namespace detail

NotificationData::NotificationData(std::initializer_list<std::pair<std::string, std::any>> entries) {
    for (const auto& [key, value] : entries)
        put(key, value);
}

void NotificationData::put(std::string key, std::any value) {
    for (auto& [existing, stored] : entries_) {
        if (existing == key) {
            stored = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

const std::any* NotificationData::entry(std::string_view key) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
    return it != entries_.end() ? &it->second : nullptr;
}

Subscription::Subscription(Subscription&& other) noexcept
    : registry_(std::move(other.registry_)), token_(std::exchange(other.token_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Gives up the registration held so far; overwriting the token first would leave that
        // observer registered with nothing to remove it.
        reset();
        registry_ = std::move(other.registry_);
        token_ = std::exchange(other.token_, 0);
    }
    return *this;
}

void Subscription::reset() {
    if (token_ != 0) {
        if (auto registry = registry_.lock()) registry->remove(token_);
    }
    token_ = 0;
    registry_.reset();
}

bool Subscription::active() const {
    auto registry = registry_.lock();
    return registry && token_ != 0 && registry->contains(token_);
}

ObserverToken Subscription::release() {
    registry_.reset();
    // With the token at 0 the destructor's reset finds nothing to remove, so the observer stays
    // until its token is passed to RemoveObserver.
    return std::exchange(token_, 0);
}

NotificationCenter::NotificationCenter() : registry_(std::make_shared<detail::NotificationRegistry>()) {}

NotificationCenter::~NotificationCenter() = default;

Subscription NotificationCenter::AddObserver(std::string name, NotificationHandler handler) {
    if (name.empty() || !handler) return Subscription();
    const ObserverToken token = registry_->add(std::move(name), std::move(handler));
    return Subscription(registry_, token);
}

bool NotificationCenter::RemoveObserver(ObserverToken token) {
    return token != 0 && registry_->remove(token);
}

size_t NotificationCenter::PostNotification(std::string_view name, const void* sender,
                                            NotificationData data) {
    // Held for the whole post: an observer may destroy the center, or every other observer.
    const auto registry = registry_;
    auto it = registry->byName.find(name);
    if (it == registry->byName.end()) return 0;
    // Sharing ownership keeps the list and its handlers alive while a handler adds or removes
    // observers, even itself. The iterator is not used past this point, because a removal may
    // erase its map entry.
    const std::shared_ptr<const detail::ObserverList> snapshot = it->second;
    const Notification notification{std::string(name), sender, std::move(data)};
    size_t called = 0;
    for (const auto& observer : *snapshot) {
        // With A, B and C registered, if A removes B and adds D, this post calls A and C and
        // returns 2; D is first reached by the next post.
        if (observer->removed) continue;
        observer->handler(notification);
        ++called;
    }
    return called;
}

size_t NotificationCenter::observerCount(std::string_view name) const {
    auto it = registry_->byName.find(name);
    return it == registry_->byName.end() ? 0 : it->second->size();
}

NotificationCenter& notifications() {
    static NotificationCenter instance;
    return instance;
}

}  // namespace engine
