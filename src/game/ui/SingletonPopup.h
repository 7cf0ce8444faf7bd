// The base of every single-instance popup: built from its template on first use, kept across scene loads,
// shown and hidden by activating its object, destroyed by RemovePopup. A shown counted popup holds one
// in the home screen's open-popup count, released exactly once when it stops being shown (hidden,
// deactivated, destroyed), so the count can never drift.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ResetRegistry.h"

namespace popup_detail {
// Builds the object of a template path as a root named `name`; null (with a log line) when the path names
// no template.
engine::GameObject* InstantiatePopup(const std::string& path, const std::string& name);
// Registers `build` as the template at `path` unless one is registered there already.
void RegisterTemplateOnce(const std::string& path, engine::GameObject* (*build)());
// The hand-pointer tutorial popup is hidden by any other popup's base Show.
void HideHandTutorial(const void* showing);
// Adds one to the live home screen's count and returns that home screen; absent when there is none.
engine::Handle<engine::Component> CountShow();
// Releases one from the home screen that counted it (when it still lives).
void CountHide(const engine::Handle<engine::Component>& countedBy);
// The reset registry's name of the popup type `typeName` ("popup <name>"); built out of line, where the
// optimiser cannot mistake the concatenation for an overflow.
std::string ResetName(const char* typeName);
}  // namespace popup_detail

// T is the popup class itself.
template <class T>
class SingletonPopup : public engine::Component {
public:
    // The live popup; otherwise a new one from the template at `path`, its object named `name`. Null when
    // the template is missing or carries no T. With `keepAcrossLoads` false the popup belongs to the scene
    // it opened in: a scene load removes it and the next call builds it again.
    static T* getInstance(const std::string& path, const std::string& name, bool keepAcrossLoads = true) {
        if (T* live = instance().get()) return live;
        engine::GameObject* object = popup_detail::InstantiatePopup(path, name);
        if (object == nullptr) return nullptr;
        T* popup = object->getComponent<T>();
        if (popup == nullptr) {
            engine::destroy(object);
            return nullptr;
        }
        if (!instance()) instance() = popup;
        if (keepAcrossLoads) engine::dontDestroyOnLoad(object);
        return instance().get();
    }
    // As above, registering `build` as the template at `path` first when nothing is registered there.
    static T* getInstance(const std::string& path, const std::string& name, engine::GameObject* (*build)(),
                          bool keepAcrossLoads = true) {
        if (T* live = instance().get()) return live;
        popup_detail::RegisterTemplateOnce(path, build);
        return getInstance(path, name, keepAcrossLoads);
    }
    // The live popup or null; never creates one. A popup whose object is gone reads absent.
    static T* Instance() { return instance().get(); }

    virtual void Show() {
        popup_detail::HideHandTutorial(this);
        gameObject().setActive(true);
        if (isPopupCount && !countedBy_) countedBy_ = popup_detail::CountShow();
        PlayPopupSound();
    }
    virtual void PlayPopupSound();
    virtual void Hide() {
        gameObject().setActive(false);
        releaseCount();
    }
    virtual void RemovePopup() {
        if (gameObject().activeInHierarchy()) Hide();
        releaseCount();
        if (instance().get() == this) instance().reset();
        engine::destroy(&gameObject());
    }
    void ReleaseInstance() {
        if (instance().get() == this) instance().reset();
        engine::destroy(&gameObject());
    }

    // Whether the popup takes part in the home screen's open-popup count.
    bool isPopupCount = true;
    bool IsCounted() const { return static_cast<bool>(countedBy_); }

protected:
    // The first popup of its class registers and survives scene loads; a later one destroys its own object.
    void awake() override {
        engine::Handle<T>& registered = instance();
        T* self = static_cast<T*>(this);
        if (!registered) {
            registered = self;
        } else if (registered.get() != self) {
            engine::destroy(&gameObject());
            return;
        }
        engine::dontDestroyOnLoad(&gameObject());
    }
    // Overrides call this: a popup deactivated or destroyed by other means lets go of its count too.
    void onDisable() override { releaseCount(); }

    // Forgotten by the reset registry, so a handle never outlives the engine that made its popup.
    static engine::Handle<T>& instance() {
        static engine::Handle<T> registered;
        static const engine::ResetEntry reset(popup_detail::ResetName(typeid(T).name()),
                                              engine::ResetStage::Instances, [] { registered.reset(); });
        return registered;
    }

private:
    void releaseCount() {
        if (!countedBy_) {
            countedBy_.reset();
            return;
        }
        engine::Handle<engine::Component> home = countedBy_;
        countedBy_.reset();
        popup_detail::CountHide(home);
    }

    engine::Handle<engine::Component> countedBy_;  // the home screen holding our count
};

namespace popup_detail {
void PlayPopupSound();
}

template <class T>
void SingletonPopup<T>::PlayPopupSound() {
    popup_detail::PlayPopupSound();
}
