// Full-screen popup registry.
#include "game/ui/PopupManager.h"

// Finds or creates the one popup registry, kept across scene loads, whose handles
// CountPopupFullShowing reads.
PopupManager* PopupManager::getInstance() {
    if (PopupManager* live = instance().get()) return live;
    engine::GameObject* object = engine::GameObject::create("PopupManager");
    PopupManager* manager = object->addComponent<PopupManager>();
    if (!instance()) instance() = manager;
    engine::dontDestroyOnLoad(object);
    return instance().get();
}

int32_t PopupManager::CountPopupFullShowing() const {
    int32_t count = 0;
    // An empty or dead handle adds nothing, nor does a popup under an inactive parent.
    for (const auto* popup : {&m_PopupShop, &m_PopupMail, &m_PopupBattlePass, &m_PopupSetting})
        if (engine::GameObject* object = popup->get(); object != nullptr && object->activeInHierarchy())
            ++count;
    return count;
}
