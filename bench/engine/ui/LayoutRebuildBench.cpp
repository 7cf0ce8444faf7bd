// Redrawing every card of a catalogue: a column of N cards (a row of an icon and two labels each), each
// card's layout rebuilt at once after its redraw, as the shop's cards do. The cost per card should stay flat
// as the column grows.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;
using namespace engine::ui;

struct Catalogue {
    explicit Catalogue(int cardCount) {
        Screen::setSize(640, 1280);
        Canvas* canvas = createCanvas("Canvas");
        GameObject* content =
            createElement("Content", &canvas->gameObject(), {{0, 1}, {1, 1}, {0.5f, 1.0f}, {}, {0, 0}});
        auto* column = content->addComponent<VerticalLayoutGroup>();
        column->setChildControlHeight(true);
        column->setChildForceExpandHeight(false);
        content->addComponent<ContentSizeFitter>()->setVerticalFit(ContentSizeFitter::Fit::PreferredSize);
        for (int i = 0; i < cardCount; ++i) {
            GameObject* card = createElement("Card", content);
            auto* row = card->addComponent<HorizontalLayoutGroup>();
            row->setChildForceExpandHeight(false);
            for (int c = 0; c < 3; ++c)
                createElement("Part", card, ElementOptions::at({0.5f, 0.5f}, {}, {80.0f, 60.0f}));
            cards.push_back(rectOf(*card));
        }
        engine.step(1.0 / 60.0);
    }
    ~Catalogue() { Screen::reset(); }

    Engine engine;
    InputSystem input{engine};
    UiSystem ui{engine, input};
    std::vector<RectTransform*> cards;
};

void BM_RebuildEveryCard(benchmark::State& state) {
    Catalogue catalogue(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (RectTransform* card : catalogue.cards)
            rebuildLayoutNow(*card);
    state.counters["seconds_per_card"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(catalogue.cards.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RebuildEveryCard)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
