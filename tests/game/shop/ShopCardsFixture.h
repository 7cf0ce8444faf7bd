// The set-up of the shop card tests: the interface with the built-in templates over a real database, a
// player with currencies and keys, rows of the shop and gacha tables from JSON, and cards made from their
// templates under one canvas.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/DBTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/player/UserData.h"
#include "game/ui/RewardUiFixture.h"

namespace shopcards {

class ShopCardsTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        gameData = OfflineMgr::InitData("p1");
        gameData->ruby = 1000;
        gameData->gold = 1000;
        DBHelper::SaveGameData(gameData, true);
        canvas = engine::ui::createCanvas("Shop");
    }

    // Replaces the rows of a configuration table.
    static void rows(const char* table, const char* json) {
        for (const auto& entry : AllTables())
            if (std::string(entry.name) == table)
                return entry.ops->saveConfigsFromJson(OrderedJson::parse(json));
        FAIL() << "no table " << table;
    }
    static std::shared_ptr<DBShopItem> item(const char* code) {
        auto row = DBHelper::GetShopByNameCode(std::string(code));
        EXPECT_TRUE(row) << code;
        return row;
    }
    // A new instance of the template under the canvas, or null.
    template <class T>
    T* make(const char* path) {
        engine::GameObject* made = engine.resources().instantiate(path, &canvas->transform());
        EXPECT_TRUE(made) << path;
        return made != nullptr ? made->getComponent<T>() : nullptr;
    }
    static std::string textOf(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : "<none>";
    }
    template <class T>
    static bool shown(const engine::Handle<T>& part) {
        if (T* live = part.get()) {
            if constexpr (std::is_same_v<T, engine::GameObject>)
                return live->activeSelf();
            else
                return live->gameObject().activeSelf();
        }
        return false;
    }
    // Whether the card's notice dot shows.
    static bool dotShown(const engine::Component* card) {
        const engine::Transform* dot = card->gameObject().transform().find("icon_notice");
        return dot != nullptr && dot->gameObject().activeSelf();
    }

    std::shared_ptr<DBGameData> gameData;
    engine::ui::Canvas* canvas = nullptr;
};

}  // namespace shopcards
