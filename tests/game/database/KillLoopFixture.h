// The parent's side of a sudden-death test: a temp folder for the children's files, its own preferences, no
// database open (the children open the files; the parent reads them with a raw connection), and the kill
// loop, whose children are killed and reaped before the folder goes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "game/database/GameDataStore.h"
#include "game/database/SavedStateFixture.h"
#include "support/KillLoop.h"

namespace killtest {

class KillLoopFixture : public ::testing::Test {
protected:
    explicit KillLoopFixture(std::string folderStem) : folderStem_(std::move(folderStem)) {}

    void SetUp() override {
        root = savedstate::makeTempFolder(folderStem_);
        engine::setFolders({root, root});
        engine::preferences().open(root / "parent-prefs.json");
        DBService::Shutdown();
    }
    void TearDown() override {
        loop.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    std::filesystem::path root;
    std::unique_ptr<KillLoop> loop;

private:
    std::string folderStem_;
};

}  // namespace killtest
