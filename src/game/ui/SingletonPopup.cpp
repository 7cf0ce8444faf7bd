// What the popup base needs of the rest of the game: templates, the home screen's count, the hand
// tutorial (both through their up-calls) and the popup sound.
#include "game/ui/SingletonPopup.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/ui/GameUiTemplates.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/UiSound.h"

namespace popup_detail {

engine::GameObject* InstantiatePopup(const std::string& path, const std::string& name) {
    engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) {
        engine::log::error("No resources to build popup {} from", path);
        return nullptr;
    }
    GameUiTemplates::EnsureRegistered(*resources);
    engine::GameObject* object = resources->instantiate(path);
    if (object != nullptr) object->setName(name);
    return object;
}

void RegisterTemplateOnce(const std::string& path, engine::GameObject* (*build)()) {
    engine::Resources* resources = engine::Resources::current();
    if (resources != nullptr) resources->registerTemplateOnce(path, build);
}

std::string ResetName(const char* typeName) {
    return std::string("popup ") + typeName;
}

void HideHandTutorial(const void* showing) {
    ScreenCalls::HideHandTutorial.callIfAny(showing);
}

engine::Handle<engine::Component> CountShow() {
    return ScreenCalls::HomePopupShown.callOr(engine::Handle<engine::Component>());
}

void CountHide(const engine::Handle<engine::Component>& countedBy) {
    ScreenCalls::HomePopupHidden.callIfAny(countedBy);
}

void PlayPopupSound() {
    UiSound::PlayPopup();
}

}  // namespace popup_detail
