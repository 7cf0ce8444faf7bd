// The shop catalogue built headless: 120 rows in 12 categories, each with its container and its cards
// (target median under 20 ms in the release build).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>

#include "BenchSaveFolder.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/ShopTables.h"
#include "game/screens/shop/SceneShop.h"
#include "game/templates/BuiltInResources.h"

namespace {

class ShopCatalogue {
public:
    // 12 categories alternating the two containers, each with 10 plain or chest cards paid in rubies or gold.
    ShopCatalogue() {
        engine::Screen::setSize(640, 1280);
        BuiltInResources::Register(engine_.resources());
        auto gameData = OfflineMgr::InitData("bench");
        gameData->ruby = 1000;
        gameData->gold = 1000;
        DBHelper::SaveGameData(gameData, true);
        RecordList<DBShopCategory> categories;
        RecordList<DBShopItem> items;
        for (int32_t c = 0; c < 12; ++c) {
            auto category = std::make_shared<DBShopCategory>();
            category->id = c + 1;
            category->name_code = fmt::format("Category{}", c);
            category->row = c;
            category->container = c % 2 == 0 ? "ShopContainer1" : "ShopContainer2";
            categories.push_back(category);
            for (int32_t i = 0; i < 10; ++i) {
                auto item = std::make_shared<DBShopItem>();
                item->id = static_cast<int32_t>(items.size()) + 1;
                item->name_code = fmt::format("item_{}_{}", c, i);
                item->category = category->name_code;
                item->prefab = i % 3 == 0 ? "ShopChestItem" : "ShopItem";
                item->box = "Box";
                ShopItemData data;
                data.price_unit = i % 2 == 0 ? "ruby" : "gold";
                data.price = static_cast<float>(10 + i);
                item->data = data;
                items.push_back(item);
            }
        }
        // The box every row opens, so the gacha table is cached as the shipped one is.
        auto box = std::make_shared<DBGachaBox>();
        box->id = 1;
        box->boxId = "Box";
        box->item = "Gold";
        box->min = 100;
        box->max = 100;
        DBHelper::SaveConfigs(RecordList<DBGachaBox>{box});
        DBHelper::SaveConfigs(categories);
        DBHelper::SaveConfigs(items);
        canvas_ = engine::ui::createCanvas("Shop");
        shop_ = SceneShop::Create(&canvas_->gameObject());
    }
    ~ShopCatalogue() { engine::Screen::reset(); }

    void Load() { shop_->LoadShop(); }
    // The cleared containers of the previous build go at the end of a frame.
    void Settle() { engine_.runFrames(1); }
    size_t Cards() const { return shop_->listShopItems.size(); }

private:
    BenchSaveFolder folder_{"load-shop-bench"};
    engine::Engine engine_;
    engine::ui::Canvas* canvas_ = nullptr;
    SceneShop* shop_ = nullptr;
};

void BM_LoadShopOf120RowsIn12Categories(benchmark::State& state) {
    ShopCatalogue catalogue;
    for (auto _ : state) {
        catalogue.Load();
        benchmark::DoNotOptimize(catalogue.Cards());
        state.PauseTiming();
        catalogue.Settle();
        state.ResumeTiming();
    }
    if (catalogue.Cards() != 120) state.SkipWithError("not every row got its card");
}
BENCHMARK(BM_LoadShopOf120RowsIn12Categories)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
