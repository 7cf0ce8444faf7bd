// The hero skin tile and its template.
#include "game/screens/hero/ItemSkin.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"

// Shows one hero skin by instantiating its avatar template into a holder, with a lock shade and a
// selection tint above it. SetSkin stores a clone and calls UpdateUI, which empties the holder and
// fills it again from the stored skin; start() runs the same refresh. Selection is separate state
// that UpdateUI never touches, and a tap on the face sends the stored skin to the listeners.
engine::GameObject* ItemSkin::BuildTemplate() {
    using engine::ui::ElementOptions;
    engine::GameObject* root =
        engine::ui::createElement("ItemSkin", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {120, 120}));
    auto* item = root->addComponent<ItemSkin>();
    engine::ui::Button* face = engine::ui::createButton("BtnSkin", root, ElementOptions::stretch());
    if (auto* faceImage = face->gameObject().getComponent<engine::ui::Image>())
        faceImage->setColor(engine::Color::fromRgba8(40, 46, 70));
    const engine::Handle<ItemSkin> self(item);
    face->onClick().addListener([self] {
        if (ItemSkin* live = self.get()) live->OnClickHeroAva();
    });
    // Creation order is drawing order: the avatar lies over the face, the lock shade over the
    // avatar and the selection tint on top.
    item->m_SkinAvaHolder = engine::ui::createElement("SkinAvaHolder", root, ElementOptions::stretch());
    engine::ui::Image* lock = engine::ui::createImage("ImgLock", root, ElementOptions::stretch());
    lock->setColor(engine::Color::fromRgba8(0, 0, 0, 140));
    // Both overlays cover the whole tile, so they must let taps through to the face button.
    lock->setRaycastTarget(false);
    item->m_ImgLock = lock;
    engine::ui::Image* selected = engine::ui::createImage("ImgSelected", root, ElementOptions::stretch());
    selected->setColor(engine::Color::fromRgba8(255, 230, 90, 90));
    selected->setRaycastTarget(false);
    selected->gameObject().setActive(false);
    item->m_ImgSelected = selected;
    return root;
}

void ItemSkin::start() {
    UpdateUI();
}

void ItemSkin::SetSkin(const HeroSkin& skin) {
    // The tile keeps its own clone, so a caller that changes its skin must call SetSkin again to
    // show it.
    m_SkinData = skin.Clone();
    UpdateUI();
}

void ItemSkin::UpdateUI() {
    engine::GameObject* holder = m_SkinAvaHolder.get();
    if (holder == nullptr) return;
    // Old avatars go first, otherwise each refresh would stack another one in the holder.
    for (engine::Transform* child : holder->transform().children())
        engine::destroy(&child->gameObject());
    if (!m_SkinData) return;
    // Hero code "A" and skin code "2" give the folder followed by "A/Skin_2".
    std::string path = kAvatarFolder;
    path += m_SkinData->m_HeroNameCode;
    path += "/Skin_";
    path += m_SkinData->m_NameCode;
    engine::Resources* resources = engine::Resources::current();
    // With no such template the holder stays empty and the lock keeps its last state.
    if (resources == nullptr || !resources->hasTemplate(path)) return;
    // A fresh instance carries the template's own layout.
    if (resources->instantiate(path, &holder->transform()) == nullptr) return;
    if (engine::ui::Image* lock = m_ImgLock.get()) lock->gameObject().setActive(!m_SkinData->m_IsUnlock);
}

void ItemSkin::SetSelected(bool isSelect) {
    if (engine::ui::Image* mark = m_ImgSelected.get()) mark->gameObject().setActive(isSelect);
}

void ItemSkin::OnClickHeroAva() {
    if (m_SkinData && m_OnClickSkinAva.listenerCount() > 0) m_OnClickSkinAva.invoke(m_SkinData);
}
