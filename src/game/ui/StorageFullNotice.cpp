// Tells the player in the message box that the game cannot save because the storage is full.
#include "game/core/LanguageCategory.h"
#include "game/core/UpCall.h"
#include "game/database/StorageCalls.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupMessage.h"

namespace {

void tellStorageFull() {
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

const UpCallInstall tellsStorageFull(StorageCalls::TellsStorageFull, &tellStorageFull);

}  // namespace
