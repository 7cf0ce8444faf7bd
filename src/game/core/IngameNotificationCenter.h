// The game's publish-and-subscribe bus: screens register callbacks under an event name, rules post the
// name (with an optional table of values) when the state behind it changed. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// A component on an object kept across scene loads, so the bus and its registrations outlive every scene.
class IngameNotificationCenter : public engine::Component {
public:
    // The values a post carries, by name ("power" -> double, "skill_index" -> int, ...).
    using Values = std::unordered_map<std::string, std::any>;
    // Called with the posted values, or null when the post carries none.
    using Callback = std::function<void(const Values* data)>;

    // The identity of one added callback, as AddObserver hands it out: keep it to remove the callback
    // later. Copies share the identity, so adding the same Observer again appends it again (it is then
    // called twice per post) and removal takes out its last occurrence. A default Observer is the null
    // callback.
    class Observer {
    public:
        Observer() = default;
        explicit operator bool() const { return callback_ != nullptr; }
        bool operator==(const Observer& other) const { return callback_ == other.callback_; }

    private:
        friend class IngameNotificationCenter;
        explicit Observer(std::shared_ptr<const Callback> callback) : callback_(std::move(callback)) {}
        std::shared_ptr<const Callback> callback_;
    };

    // The shared bus. When there is none, or it was destroyed, a new object "Default Ingame Notification
    // Center" carries a new one (with no registrations). Needs a current engine world.
    static IngameNotificationCenter& DefaultCenter();

    // Appends `action` under `name` and returns its identity. An empty name registers nothing. An empty
    // `action` appends nothing but still creates the name's entry (and returns the null Observer).
    Observer AddObserver(std::string_view name, Callback action);
    // Appends an identity that was added before (under this name or another).
    void AddObserver(std::string_view name, const Observer& observer);
    // Removes the last occurrence of `observer` under `name`; the name's entry goes once its list is
    // empty. The null Observer removes nothing.
    void RemoveObserver(std::string_view name, const Observer& observer);
    // Calls the observers of `name` in the order they were added, each with `data`. The list is read once
    // before the first call, so adding or removing during a post changes only later posts (an observer
    // removed by an earlier one is still called). An exception from an observer skips the rest and
    // reaches the poster. A name without an entry calls nothing.
    void PostNotification(std::string_view name, const Values* data = nullptr);

    // Whether `name` has an entry, and how many callbacks it lists.
    bool HasEntry(std::string_view name) const;
    size_t ObserverCount(std::string_view name) const;

protected:
    // The first bus becomes the shared one and is kept across scene loads; a later one destroys its object.
    void awake() override;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    // Lists are never changed in place: add and remove store a new list, so a post's snapshot stays valid.
    using List = std::shared_ptr<const std::vector<Observer>>;

    static engine::Handle<IngameNotificationCenter>& defaultCenter();
    void append(std::string_view name, const Observer& observer);

    std::unordered_map<std::string, List, NameHash, std::equal_to<>> notifications_;
};
