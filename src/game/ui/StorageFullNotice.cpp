// Tells the player in the message box that the game cannot save because the storage is full. A message box
// already open is never covered: the notice waits until it closes, and is dropped when a save goes through
// first.
#include <memory>
#include <stdexcept>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/tasks/Scheduler.h"
#include "game/core/LanguageCategory.h"
#include "game/core/UpCall.h"
#include "game/database/StorageCalls.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupMessage.h"

namespace {

// How often a waiting notice looks again whether the open message box has closed (real seconds).
constexpr double kRecheckSeconds = 0.5;

struct Check {};

void cancelWait();

struct NoticeState {
    // Held by the scheduled check's closure: expired once it ran, was cancelled or its scheduler is gone.
    std::weak_ptr<Check> check;
    engine::Scheduler* scheduler = nullptr;
    engine::DelayedCallId id;
};

NoticeState& state() {
    static NoticeState s;
    static const bool registered = [] {
        engine::addReset("storage-full notice", engine::ResetStage::Instances, [] { cancelWait(); });
        return true;
    }();
    (void)registered;
    return s;
}

void cancelWait() {
    NoticeState& s = state();
    if (!s.check.expired()) s.scheduler->cancel(s.id);
    s.check.reset();
    s.scheduler = nullptr;
}

void show() {
    PopupMessage::Show(
        LanguageUtils::GetLocalizeString(
            "storage_full_message",
            "Your device's storage is full, so the game cannot save. Your progress "
            "is kept as of the last save. Free some space and the game saves "
            "again on its own.",
            LanguageCategory::Default),
        LanguageUtils::GetLocalizeString("storage_full_title", "Storage full", LanguageCategory::Default),
        LanguageUtils::GetLocalizeString("ok", "OK", LanguageCategory::Default), nullptr, false);
}

void checkAfter(double seconds);

// Shows the notice unless a message box is open; then looks again a little later.
void showWhenNoBoxIsOpen() {
    if (!PopupMessage::Pending().empty()) {
        checkAfter(kRecheckSeconds);
        return;
    }
    if (PopupMessage::getInstance() == nullptr) {
        engine::log::warn("The player could not be told that the storage is full: there is no interface");
        return;
    }
    show();
}

void checkAfter(double seconds) {
    engine::Scheduler* scheduler = nullptr;
    try {
        scheduler = &engine::Scheduler::current();
    } catch (const std::logic_error&) {
        // Nothing drives delayed work: the notice shows now or not at all.
    }
    if (scheduler == nullptr) {
        if (PopupMessage::Pending().empty()) show();
        return;
    }
    NoticeState& s = state();
    auto token = std::make_shared<Check>();
    s.check = token;
    s.scheduler = scheduler;
    s.id = scheduler->callDelayed(seconds, engine::TimeKind::Real, [token] {
        state().check.reset();
        showWhenNoBoxIsOpen();
    });
}

// The save failed inside whatever called it, which may still show its own message in this frame: the notice
// looks at the next frame.
void tellStorageFull() {
    if (!state().check.expired()) return;
    checkAfter(0.0);
}

const UpCallInstall tellsStorageFull(StorageCalls::TellsStorageFull, &tellStorageFull);
const UpCallInstall savesAgain(StorageCalls::SavesAgain, &cancelWait);

}  // namespace
