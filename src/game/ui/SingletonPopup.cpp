// What the popup base needs of the rest of the game: templates, the home screen's count, the hand
// tutorial and the popup sound.
#include "game/ui/SingletonPopup.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/home/SceneHome.h"
#include "game/tutorial/PopupHandTutorial.h"
#include "game/ui/GameUiTemplates.h"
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

void HideHandTutorial(const void* showing) {
    PopupHandTutorial* tutorial = PopupHandTutorial::Instance();
    if (tutorial == nullptr ||
        static_cast<const void*>(static_cast<SingletonPopup<PopupHandTutorial>*>(tutorial)) == showing)
        return;
    if (tutorial->gameObject().activeInHierarchy()) tutorial->Hide();
}

engine::Handle<engine::Component> CountShow() {
    SceneHome* home = SceneHome::Instance();
    if (home == nullptr) return {};
    home->OnShowPopup();
    return engine::Handle<engine::Component>(home);
}

void CountHide(const engine::Handle<engine::Component>& countedBy) {
    if (auto* home = dynamic_cast<SceneHome*>(countedBy.get())) home->OnHidePopup();
}

void PlayPopupSound() {
    UiSound::PlayPopup();
}

}  // namespace popup_detail
