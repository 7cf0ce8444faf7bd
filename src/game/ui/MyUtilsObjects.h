// MyUtils on the object tree: destroying objects and clearing list containers before they are filled
// again, finding an object by name, the notice badge of a button and the check for a skeleton animation.
// Destroys take effect at the end of the frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "game/core/NoticeType.h"

namespace MyUtils {

namespace detail {
void warnNoScope(std::string_view what);
}

// Nothing happens for an absent object.
void ForceDestroy(engine::GameObject* go);
// Destroys every object below `parent`, hidden ones included; `parent` stays.
void RemoveAllChildrenObject(engine::GameObject* parent);
// Destroys every object below `parent` (hidden ones included) that carries a T; `parent` stays. The clear
// never reaches past the parent it is given: an absent parent removes nothing, so a container that is
// already gone cannot turn the call into a sweep of the whole scene.
template <class T>
void RemoveAllChildrenObject(engine::GameObject* parent) {
    if (parent == nullptr) {
        detail::warnNoScope("RemoveAllChildrenObject");
        return;
    }
    std::vector<engine::GameObject*> doomed;
    for (T* component : parent->getComponentsInChildren<T>(true))
        if (&component->gameObject() != parent) doomed.push_back(&component->gameObject());
    for (engine::GameObject* object : doomed)
        engine::destroy(object);
}
// Everything below `parent`, then `parent` itself.
void RemoveObject(engine::GameObject* parent);
// `obj` itself or its first descendant (depth-first, hidden ones included) named `name`; null when none.
engine::GameObject* FindObjectByName(engine::GameObject* obj, std::string_view name);

// The badge is the direct child "icon_notice" of `obj`: it gets the picture of `noticeType` (also when
// hidden) and is shown or hidden. Nothing happens without `obj` or without that child.
void ShowNoticeOnObject(engine::GameObject* obj, bool isShow, NoticeType noticeType);
inline constexpr const char* kNoticeIconName = "icon_notice";
inline constexpr const char* kNoticeClaimablePath = "Images/UI/Icon/claimable";
inline constexpr const char* kNoticeAdsPath = "Images/UI/Icon/advertise";

// Whether the figure's data has an animation `animName`; when not, warns "Anim not found: " + animName.
bool CheckExistAnim(const engine::SkeletonAnimation* anim, const std::string& animName);

}  // namespace MyUtils
