// Rolls gacha boxes into reward specifications: by weight, by chance or all rows, nesting boxes up to six
// deep. Draws come from the gameplay stream of the shared random service. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/database/records/OfferData.h"

class GachaManager {
public:
    // The rolled specification, scaled by `multiply`; absent when no row was taken (an unknown box, or a
    // chance box whose draws all failed).
    static std::shared_ptr<OfferData> OpenGachaBox(const std::optional<std::string>& boxId, int32_t multiply,
                                                   int32_t depth);

    // The specification of one item name; absent when the name is no reward name (it then names a box).
    static std::shared_ptr<OfferData> GetByBoxItemByName(const std::optional<std::string>& itemName,
                                                         const std::optional<std::string>& tag, int32_t count,
                                                         int32_t rarity, bool randomEach, bool hideEquipment);

    // The specification of one reward string: fields separated by ":", the item name first; absent when the
    // name is no reward of that form.
    static std::shared_ptr<OfferData> GetBPOffer(const std::string& bpReward);

    static constexpr int32_t MAX_DEPTH = 6;
};
