// The least form of a feature popup whose screen is not built yet: a counted single-instance popup from
// its own template path, showing the feature's title and closing with one button (also the back key).
// T names its template path, object name and title as kTemplatePath, kObjectName and kTitle.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/SingletonPopup.h"

template <class T>
class FeatureShellPopup : public SingletonPopup<T> {
public:
    // The live popup, else a new one from T's template (registered here when the resources lack it).
    static T* getInstance() {
        if (engine::Resources* resources = engine::Resources::current())
            resources->registerTemplateOnce(T::kTemplatePath, &FeatureShellPopup::BuildTemplate);
        return SingletonPopup<T>::getInstance(T::kTemplatePath, T::kObjectName);
    }

    static engine::GameObject* BuildTemplate() {
        engine::GameObject* root = PopupBuilder::Root(T::kObjectName, PopupOrder::Transparent);
        T* popup = root->addComponent<T>();
        PopupBuilder::Dimmer(root);
        engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 420.0f})->gameObject();
        engine::ui::Text* title = PopupBuilder::Label("Title", body, {0.0f, 150.0f}, {440.0f, 50.0f}, 32.0f);
        title->setColor(engine::Color::fromRgba8(255, 255, 255));
        title->setText(T::kTitle);
        popup->txtTitle = title;
        engine::ui::Button* close = PopupBuilder::CloseButton(body, {245.0f, 175.0f}, {56.0f, 56.0f});
        PopupBuilder::OnClick(close, static_cast<FeatureShellPopup*>(popup), &FeatureShellPopup::Hide);
        root->setActive(false);
        return root;
    }

    // Hides; then runs, once, the action given with SetOnHidden.
    void Hide() override {
        SingletonPopup<T>::Hide();
        std::function<void()> after = std::exchange(onHidden_, nullptr);
        if (after) after();
    }
    void SetOnHidden(std::function<void()> action) { onHidden_ = std::move(action); }
    // Removed (a scene change, a reset): the popup was not closed, so the after-hide action does not run.
    void RemovePopup() override {
        onHidden_ = nullptr;
        SingletonPopup<T>::RemovePopup();
    }

    engine::Handle<engine::ui::Text> txtTitle;

private:
    std::function<void()> onHidden_;
};
