// The toast and its template.
#include "game/ui/Toast.h"

#include <utility>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/core/SimpleLog.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/SingletonPopup.h"
#include "game/ui/UiText.h"

namespace {
// Set while newInstance builds its toast, so the creation step lets it live beside the shared one.
bool g_buildingExtra = false;
}  // namespace

// Refers to the shared toast only; toasts from newInstance are never stored here.
engine::Handle<Toast>& Toast::instance() {
    static engine::Handle<Toast> live;
    return live;
}

void Toast::awake() {
    if (engine::ui::Text* label = txt.get()) currentColor = label->color();
    // An extra toast leaves before it registers, so shared_ stays false and finish() will not
    // touch the shared handle.
    if (g_buildingExtra) return;
    if (instance() && instance().get() != this) {
        // Another shared toast is already live, so this duplicate removes itself and leaves the
        // handle as it was.
        engine::destroy(&gameObject());
        return;
    }
    instance() = this;
    shared_ = true;
    engine::dontDestroyOnLoad(&gameObject());
}

engine::GameObject* Toast::instantiate() {
    engine::GameObject* object = popup_detail::InstantiatePopup(kTemplatePath, "Toast");
    return object;
}

Toast* Toast::getInstance() {
    if (Toast* live = instance().get()) return live;
    engine::GameObject* object = instantiate();
    return object ? object->getComponent<Toast>() : nullptr;
}

Toast* Toast::newInstance() {
    // The flag must cover the whole instantiate() call, because awake() reads it while the object
    // is being created. Left set, it would keep the next shared toast from registering.
    g_buildingExtra = true;
    engine::GameObject* object = instantiate();
    g_buildingExtra = false;
    return object ? object->getComponent<Toast>() : nullptr;
}

engine::GameObject* Toast::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("Toast", PopupOrder::Loading);
    auto* toast = root->addComponent<Toast>();
    // Just above the middle of the screen, over the fight: below the home screen's title and side buttons,
    // above its hero panel.
    engine::GameObject* holder = engine::ui::createElement(
        "MainTextHolder", root, engine::ui::ElementOptions::at({0.5f, 0.53f}, {0.0f, 0.0f}, {560.0f, 64.0f}));
    toast->mainTextHolder = holder;
    engine::ui::Image* bg = engine::ui::createImage("ToastBg", holder, engine::ui::ElementOptions::stretch());
    bg->setColor(engine::Color{0.0f, 0.0f, 0.0f, 0.7f});
    bg->setRaycastTarget(false);
    toast->toastBg = bg;
    engine::ui::Text* text = PopupBuilder::Label("Txt", holder, {0.0f, 0.0f}, {540.0f, 56.0f}, 26.0f);
    toast->txt = text;
    return root;
}

void Toast::showToast(const std::string& text, float duration, ToastType type) {
    // A zero, negative or NaN duration becomes 0, which leaves just the two fades.
    Waiting toast{text, duration > 0.0f ? duration : 0.0f, type};
    // Two toasts of 1 s asked for together play one after the other: the second waits in the queue
    // and starts when finish() runs, about 1.2 s later.
    if (running_) {
        waiting_.push_back(std::move(toast));
        return;
    }
    play(toast);
}

void Toast::play(const Waiting& toast) {
    SimpleLog::Log("Show toast", toast.duration);
    running_ = true;
    // Needed after forceHideToast(), which leaves the object inactive but alive.
    gameObject().setActive(true);
    engine::TweenManager& tweens = engine::TweenManager::current();
    if (engine::GameObject* holder = mainTextHolder.get()) {
        // The old pop is stopped and the scale put back to 1 before the new one starts from 2.5.
        // This tween runs beside the sequence below and is not part of its length.
        engine::DOKill(*holder);
        holder->transform().setLocalScale({1.0f, 1.0f, 1.0f});
        engine::DOScale(*holder, engine::Vec3{1.0f, 1.0f, 1.0f}, 0.2f)
            .setFrom(engine::Vec3{2.5f, 2.5f, 1.0f})
            .setIgnoreTimeScale();
    }
    engine::ui::Text* label = txt.get();
    if (label != nullptr) {
        engine::ui::DOKill(*label);
        label->setText(toast.text);
        if (toast.type == ToastType::Info) label->setColor(engine::Color::white());
        if (toast.type == ToastType::Warning) label->setColor(engine::Color::red());
    }
    tweens.setTimeScale(1.0f);
    // Stops an earlier sequence of this toast, found by the target set at the end of this method.
    // Without it an old callback could call finish() in the middle of the new toast.
    tweens.killByTarget(this);
    engine::TweenHandle sequence = tweens.sequence();
    if (label != nullptr) sequence.append(engine::ui::DOFade(*label, 1.0f, 0.1f));
    // Fade in, hold and fade out follow each other: a duration of 2.5 takes 0.1 + 2.5 + 0.1 = 2.7
    // s. Without a label there are no fades and only the hold remains.
    sequence.appendInterval(toast.duration);
    if (label != nullptr) sequence.append(engine::ui::DOFade(*label, 0.0f, 0.1f));
    // The callback holds a handle instead of `this`, so it does nothing if the toast is gone by
    // then.
    engine::Handle<Toast> self(this);
    sequence
        .appendCallback([self] {
            if (Toast* live = self.get()) live->finish();
        })
        .setIgnoreTimeScale()
        .setTarget(this, aliveCheck());
}

void Toast::finish() {
    running_ = false;
    if (!waiting_.empty()) {
        // The entry is moved out before the pop, since play() takes a reference and the queue's
        // own element is about to be destroyed.
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        play(next);
        return;
    }
    // The handle is cleared before the object is destroyed, so that a getInstance() call after
    // this builds a new toast instead of returning the one on its way out. An extra toast skips
    // this step.
    if (shared_ && instance().get() == this) instance().reset();
    engine::destroy(&gameObject());
}

void Toast::ShowComingSoon() {
    if (Toast* toast = getInstance())
        toast->showToast(UiText::ToUpper(LanguageUtils::GetLocalizeString("coming_soon", "Coming soon!",
                                                                          LanguageCategory::Default)),
                         1.0f, ToastType::Info);
}

void Toast::ShowNoInternet(const std::string& name_code) {
    if (Toast* toast = getInstance())
        toast->showToast(LanguageUtils::GetLocalizeShort(name_code, LanguageCategory::Default), 2.5f,
                         ToastType::Info);
}

void Toast::forceHideToast() {
    engine::TweenManager::current().killByTarget(this);
    waiting_.clear();
    // The killed sequence will never reach finish(), so the flag is cleared here; otherwise later
    // toasts would queue up and never play. The object stays registered, and the next showToast()
    // reuses it.
    running_ = false;
    gameObject().setActive(false);
}
