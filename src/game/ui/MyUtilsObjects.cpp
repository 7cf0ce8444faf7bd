// Object-tree helpers.
#include "game/ui/MyUtilsObjects.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/SimpleLog.h"
#include "game/player/GameUtils.h"

namespace MyUtils {

namespace detail {
// Clears and searches object trees, switches notice badges and checks animation names. The helpers
// accept a null object and do nothing, apart from a warning where a missing parent or animation is
// worth logging. This warning lives here so that the template in the header can log without
// including the logger.
void warnNoScope(std::string_view what) {
    SimpleLog::LogWarning(std::string(what) + ": no parent given, nothing removed");
}
}  // namespace detail

void ForceDestroy(engine::GameObject* go) {
    if (go != nullptr) engine::destroy(go);
}

void RemoveAllChildrenObject(engine::GameObject* parent) {
    if (parent == nullptr) return;
    // A copy: the children stay listed until the end of the frame, but a destroy must not race the walk.
    const std::vector<engine::Transform*> children = parent->transform().children();
    for (engine::Transform* child : children)
        engine::destroy(&child->gameObject());
}

void RemoveObject(engine::GameObject* parent) {
    if (parent == nullptr) return;
    // The children are handed over first, then the parent; both go at the end of the frame.
    RemoveAllChildrenObject(parent);
    engine::destroy(parent);
}

engine::GameObject* FindObjectByName(engine::GameObject* obj, std::string_view name) {
    if (obj == nullptr) return nullptr;
    // The object itself is tested first, so it wins over a descendant of the same name.
    if (obj->name() == name) return obj;
    return obj->findDescendant(name);
}

void ShowNoticeOnObject(engine::GameObject* obj, bool isShow, NoticeType noticeType) {
    if (obj == nullptr) return;
    engine::Transform* badge = obj->transform().find(kNoticeIconName);
    if (badge == nullptr) return;
    engine::GameObject& icon = badge->gameObject();
    if (auto* image = icon.getComponent<engine::ui::Image>()) {
        // Ads is the only type with its own picture; any other type gets the claimable one.
        const bool ads = noticeType == NoticeType::Ads;
        const SpritePath sprite = GameUtils::LoadImage(ads ? "advertise" : "claimable",
                                                       ads ? kNoticeAdsPath : kNoticeClaimablePath);
        image->setSprite(sprite.value_or(""));
    }
    icon.setActive(isShow);
}

bool CheckExistAnim(const engine::SkeletonAnimation* anim, const std::string& animName) {
    // A null figure is treated like a missing animation: it logs the same warning and returns
    // false, so callers need no null check of their own.
    if (anim != nullptr && anim->skeletonData().findAnimation(animName) != nullptr) return true;
    SimpleLog::LogWarning("Anim not found: " + animName);
    return false;
}

}  // namespace MyUtils
