// Free-standing records of the season event: its local description, the spin items and prices, and the
// puzzle pieces.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// Carries season-event data in plain structs with default values and, unlike the table records,
// without a field list. Text is optional, so an unset text differs from an empty one, while
// numbers start at 0. Spin and puzzle items keep running totals that their small methods change in
// place.
struct SeasonEventLocalConfig {
    std::optional<std::string> event_code;
    std::optional<std::string> event_activity;
    std::optional<std::string> event_name;
    std::optional<std::string> start_date;
    std::optional<std::string> end_date;
    std::optional<std::string> show_date;
    std::optional<std::string> hide_date;
    float rate = 0;
};

struct SpinItem {
    std::optional<std::string> des_code;
    int32_t id = 0;
    int32_t count = 0;
    int32_t daymatch = 0;

    SpinItem(std::string code, int32_t ID) : des_code(std::move(code)), id(ID) {}

    // Counts a matching day once until the next ResetDayMatch.
    void SetDayMatch() {
        // The flag makes repeated calls on one day count once: from a count of 2, two calls give
        // 3, and after ResetDayMatch the next call gives 4.
        if (daymatch != 0) return;
        ++count;
        daymatch = 1;
    }
    void ResetDayMatch() { daymatch = 0; }
};

struct SpinPrice {
    std::optional<std::string> event_code;
    int32_t roll_count = 0;
    int32_t price = 0;
    int32_t id = 0;
    int32_t level = 0;

    SpinPrice(std::string eventCode, int32_t rollCount, int32_t Price, int32_t Id, int32_t Level)
        : event_code(std::move(eventCode)), roll_count(rollCount), price(Price), id(Id), level(Level) {}
};

struct PuzzleItem {
    std::optional<std::string> name_code;
    int32_t id = 0;
    int32_t amount = 0;

    PuzzleItem() = default;
    // A piece made without an amount counts as one, whereas a default-constructed piece starts at
    // 0.
    PuzzleItem(std::string namecode, int32_t Id) : name_code(std::move(namecode)), id(Id), amount(1) {}
    PuzzleItem(std::string namecode, int32_t Id, int32_t Amount)
        : name_code(std::move(namecode)), id(Id), amount(Amount) {}

    // Takes a change, not a new total: 3 updated by 2 gives 5.
    void UpdateAmount(int32_t Amount) { amount += Amount; }
};
