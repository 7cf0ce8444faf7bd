// Rolls gacha boxes into reward bundles (by weight, by chance or every row, nesting boxes up to six deep) and
// turns item names and reward strings into bundles. Nothing here grants, spends or saves. Draws come from
// the economy stream, or from the display stream while a PreviewDraws lives. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random/Random.h"
#include "game/database/RecordList.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/OfferData.h"

// One drawn row on its way to a bundle. Its count is drawn when it is made: from min up to but not
// including max, min when max <= min.
struct GachaBoxWrapper {
    std::shared_ptr<DBGachaBox> gachaBox;
    int32_t count = 0;
    bool randomEach = false;  // random_each > 0

    GachaBoxWrapper() = default;
    explicit GachaBoxWrapper(std::shared_ptr<DBGachaBox> row);
};

class GachaManager {
public:
    static constexpr int32_t MAX_DEPTH = 6;
    static constexpr std::string_view kDisplayStream = "display";

    // While one lives, every draw of the engine and of its item helpers comes from the display stream, so a
    // preview roll never changes what a later opening grants. Nests.
    class PreviewDraws {
    public:
        PreviewDraws();
        ~PreviewDraws();
        PreviewDraws(const PreviewDraws&) = delete;
        PreviewDraws& operator=(const PreviewDraws&) = delete;

    private:
        engine::Random* previous_;
    };

    // The stream draws come from now.
    static engine::Random& Draws();

    // The rolled bundle, scaled by `multiply`; none when nothing was taken (an unknown box, or a chance box
    // whose draws kept no row). Callers pass 1 and 0; larger values come from nested boxes.
    static std::shared_ptr<OfferData> OpenGachaBox(const std::optional<std::string>& boxId, int32_t multiply,
                                                   int32_t depth);
    // Rows of the box drawn without counts or nesting: weight mode draws 1..100 against the weights read as
    // percentages (empty past their total), chance mode keeps each row as OpenGachaBox does, all mode gives
    // every row. `depth` is not read.
    static RecordList<DBGachaBox> GetRandomGachaBoxes(const std::optional<std::string>& boxId, int32_t depth);

    // The bundle of one item name (exact, case-sensitive); empty for an empty name; none when the name is
    // no reward name (it then names a box). `hideEquipment` leaves random gear unnamed.
    static std::shared_ptr<OfferData> GetByBoxItemByName(const std::optional<std::string>& itemName,
                                                         const std::optional<std::string>& tag, int32_t count,
                                                         int32_t rarity, bool randomEach, bool hideEquipment);

    // The bundle of one reward string: parts separated by ":", the item name first; a missing part or one
    // that does not read as a number counts 0 or empty. None when the name is no reward of that form.
    static std::shared_ptr<OfferData> GetBPOffer(const std::string& bpReward);
    // The sum of the reward strings separated by ";"; parts that give none add nothing.
    static std::shared_ptr<OfferData> GetListBPOffer(const std::string& bpReward);

    // ---- item helpers: each gives a bundle --------------------------------------------------------------

    static std::shared_ptr<OfferData> GetKeys(const std::string& name, int32_t count);
    static std::shared_ptr<OfferData> GetShard(const std::string& namecode, const std::string& type,
                                               int32_t count, int32_t rarity);
    // One name code drawn for the whole count, by kind "weapon", "armor", "skill" or "pet"; empty for any
    // other kind.
    static std::shared_ptr<OfferData> GetRandomShard(const std::string& type, int32_t count, int32_t rarity);
    // Skins among those placed in "Summon": each unit drawn apart with `randomEach`; else the tag's skin;
    // else one drawn skin for the whole count, marked random. Empty (logged) with nothing to draw from.
    static std::shared_ptr<OfferData> GetSkin(const std::optional<std::string>& tag, int32_t count,
                                              int32_t rarity, bool randomEach);
    static std::shared_ptr<OfferData> RandomMaterial(int32_t count);
    static std::shared_ptr<OfferData> RandomMaterialType(const std::string& type, int32_t count);
    // `count` gear items of level 1 and the rarity, each of a row drawn from the whole gear table (`type` is
    // not read); unnamed with `showRandom`. Empty (logged) without gear rows.
    static std::shared_ptr<OfferData> RandomEquipmentType(std::string_view type, int32_t count,
                                                          int32_t rarity, bool showRandom);
    // `count` unnamed items for the tag "random" (any case), else `count` items of the gear row of that
    // exact name code; empty for an unknown one. Level 1, the given rarity.
    static std::shared_ptr<OfferData> GetSpecificEquipment(const std::optional<std::string>& tag,
                                                           int32_t count, int32_t rarity);
    // The rows a random gear draw picks from: all of them.
    static RecordList<DBEquipment> GetListCanRandom(const RecordList<DBEquipment>& listGear);
    static std::shared_ptr<OfferData> GetSpecialEquipment(int32_t count, int32_t rarity);
    static std::shared_ptr<OfferData> GetSpecificSpecialEquipment(const std::optional<std::string>& tag,
                                                                  int32_t count, int32_t rarity);
    static std::shared_ptr<OfferData> GetHeroSkin(const std::string& SkinName, int32_t count);
    static std::shared_ptr<OfferData> GetWeaponSkin(const std::string& SkinName, int32_t count);

private:
    static std::shared_ptr<OfferData> DoRandomByWeight(const RecordList<DBGachaBox>& rows, int32_t multiply,
                                                       int32_t depth);
    static std::shared_ptr<OfferData> DoRandomByChance(const RecordList<DBGachaBox>& rows, int32_t multiply,
                                                       int32_t depth);
    static std::shared_ptr<OfferData> DoGetAll(const std::vector<GachaBoxWrapper>& wrappers, int32_t multiply,
                                               int32_t depth);
    static std::shared_ptr<OfferData> DoGetOne(const GachaBoxWrapper* wrapper, int32_t multiply,
                                               int32_t depth);
    static bool hasValue(const std::vector<int32_t>& values);
    static RecordList<DBGachaBox> DoRandomBoxByWeight(const RecordList<DBGachaBox>& rows);
    static RecordList<DBGachaBox> DoRandomBoxByChance(const RecordList<DBGachaBox>& rows);
};
