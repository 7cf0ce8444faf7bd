// A node of the scene tree: name, tag, layer, active state, transform and the components it carries.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class ObjectPools;
class World;

class GameObject final : public Object {
public:
    // A new active object in the current world: a root of the active scene, or a child of `parent`.
    static GameObject* create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    World& world() const { return *world_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int32_t layer() const { return layer_; }
    void setLayer(int32_t layer);  // 0 to 31; other values are refused with an error line

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Destroyed, or being destroyed: its steps have run or are running, and handles read absent.
    bool isDestroyed() const { return destroyed_; }
    // Destroy was asked and takes effect at the end of the frame.
    bool isDestroyPending() const { return destroyPending_; }
    // The scene the object belongs to (that of its root); World::kPersistentScene when kept across loads.
    int32_t sceneId() const;

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        return attach(std::move(component), detail::StepProbe<T>::mask()) ? raw : nullptr;
    }

    int32_t componentCount() const { return static_cast<int32_t>(components_.size()); }
    Component* component(int32_t index) const { return components_[static_cast<size_t>(index)].get(); }

    // The first component that is a T. The last answers are remembered per type: components are only ever
    // added (at the end), and an addition forgets them.
    template <class T>
    T* getComponent() const {
        const std::type_info* type = &typeid(T);
        for (const LookupCache& entry : lookups_)
            if (entry.type == type) return static_cast<T*>(entry.found);
        T* found = nullptr;
        for (const auto& component : components_)
            if ((found = dynamic_cast<T*>(component.get())) != nullptr) break;
        LookupCache& entry = lookups_[nextLookup_];
        nextLookup_ = static_cast<uint8_t>((nextLookup_ + 1) % kLookupCacheSize);
        entry.type = type;
        entry.found = const_cast<void*>(static_cast<const void*>(found));
        return found;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        collect(found);
        return found;
    }
    // This object first, then its descendants depth-first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* found = getComponent<T>()) return found;
        for (const Transform* child : transform_.children())
            if (T* found = child->gameObject().getComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        collectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its ancestors.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const GameObject* object = this; object != nullptr; object = object->parentObject())
            if (includeInactive || object->activeInHierarchy_)
                if (T* found = object->getComponent<T>()) return found;
        return nullptr;
    }

    // Depth-first below this object (itself excluded), inactive ones included.
    GameObject* findDescendant(std::string_view name) const;
    // The names from the root down to this object, joined by '/'.
    std::string path() const;

private:
    friend class ObjectPools;
    friend class World;
    friend class Transform;
    GameObject(World& world, std::string name);

    static constexpr size_t kNoSlot = static_cast<size_t>(-1);
    static constexpr uint8_t kLookupCacheSize = 2;
    struct LookupCache {
        const std::type_info* type = nullptr;  // null: an empty entry
        void* found = nullptr;                 // the T* answered for `type`, or null
    };

    bool attach(std::unique_ptr<Component> component, StepMask steps);
    const GameObject* parentObject() const;

    template <class T>
    void collect(std::vector<T*>& found) const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    template <class T>
    void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        collect(found);
        for (const Transform* child : transform_.children())
            child->gameObject().collectInChildren(found, includeInactive);
    }

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int32_t layer_ = 0;
    int32_t sceneId_ = 0;  // meaningful on roots
    size_t storeIndex_ = 0;
    size_t rootSlot_ = kNoSlot;  // the place in the world's root list while a root
    // The pools' bookkeeping: the pool that holds the object (null when none) and its place in that pool's
    // spawned list (kNoSlot while idle).
    void* pool_ = nullptr;
    size_t poolSlot_ = kNoSlot;
    mutable LookupCache lookups_[kLookupCacheSize];
    mutable uint8_t nextLookup_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool constructing_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Destroys the object and its subtree at the end of the frame.
void destroy(GameObject* object);
// Runs the disable and destroy steps now and makes handles read absent now; the memory is released at the
// end of the frame, so pointers held by running code stay readable until then.
void destroyImmediate(GameObject* object);
// Keeps the object's root tree across scene loads.
void dontDestroyOnLoad(GameObject* object);

}  // namespace engine
