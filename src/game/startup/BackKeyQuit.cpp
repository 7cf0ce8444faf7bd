// Quitting on an unclaimed back press, after asking.
#include "game/startup/BackKeyQuit.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/UiText.h"

BackKeyQuit* BackKeyQuit::Install() {
    if (engine::World* world = engine::World::current()) {
        BackKeyQuit* found = nullptr;
        world->forEachObject([&](const engine::GameObject& object) {
            found = object.getComponent<BackKeyQuit>();
            return found == nullptr;
        });
        if (found != nullptr) return found;
    }
    engine::GameObject* object = engine::GameObject::create("BackKeyQuit");
    engine::dontDestroyOnLoad(object);
    return object->addComponent<BackKeyQuit>();
}

PopupMessage* BackKeyQuit::Question() const {
    PopupMessage* box = question_.get();
    // The box is shared: once closing, or rewritten with another message, it no longer asks.
    if (box == nullptr || PopupMessage::Pending().empty() || PopupMessage::Pending().front().msg != kQuestion)
        return nullptr;
    return box;
}

void BackKeyQuit::lateUpdate() {
    if (!engine::Input::backPressed() || Utils::BackButton::PressTakenThisFrame()) return;
    if (PopupMessage* open = Question()) {
        open->OnClickLeft();
        return;
    }
    // Another message box is a choice the player has to make; the back key does not replace it.
    if (!PopupMessage::Pending().empty()) return;
    ask();
}

void BackKeyQuit::ask() {
    engine::log::info("Back pressed with nothing to close: asking before quitting");
    const std::string title =
        UiText::ToUpper(LanguageUtils::GetLocalizeShort("notice", LanguageCategory::Default));
    PopupMessage::Show2Btns(
        kQuestion, title, LanguageUtils::GetLocalizeShort("cancel", LanguageCategory::Default), nullptr,
        LanguageUtils::GetLocalizeShort("exit", LanguageCategory::Default),
        [] {
            engine::log::info("Quit confirmed");
            if (engine::Engine* running = engine::Engine::current()) running->requestQuit();
        },
        false);
    question_ = PopupMessage::getInstance();
}
