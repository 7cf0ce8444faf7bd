// Covers what a graveyard cell view shows: empty and missing cells, the covered graves (a double grave
// before and after its first hit, the plain grave's two pictures), the uncovered hole and every reward with
// its count text, and the flying count each uncovered type starts.
#include <gtest/gtest.h>

#include "game/castle/graveyard/GraveyardCellLook.h"
#include "game/database/models/CastleRecords.h"

namespace {

using LookCell = CastleGraveyardItemType;
using LookPart = GraveyardCellPart;
using LookPicture = GraveyardCellPicture;
using LookCount = CountFXManager::CountType;

// The default count of 1 is the value that shows no count text, and durable 1 is a grave that
// opens on the next hit. Double graves are adjusted by the caller.
CastleGraveyardItemData lookCell(LookCell type, bool dug, int32_t count = 1) {
    CastleGraveyardItemData cell;
    cell.reward_type = static_cast<int32_t>(type);
    cell.reward_count = count;
    cell.durable = 1;
    cell.is_dig = dug;
    return cell;
}

// Failures are reported at the lines in here, so table-driven callers add a SCOPED_TRACE to tell
// which case broke.
void expectLook(const GraveyardCellLook& look, LookPart part, LookPicture picture, bool hpBar, bool count) {
    EXPECT_EQ(look.part, part);
    EXPECT_EQ(look.picture, picture);
    EXPECT_EQ(look.hpBar, hpBar);
    EXPECT_EQ(look.showCount, count);
}

TEST(GraveyardCellLook, CoveredGravesAndEmptyCells) {
    // A null cell is valid input and looks the same as a cell of type None.
    expectLook(GraveyardCellLooks::LookOf(nullptr, false), LookPart::None, LookPicture::None, false, false);
    const auto none = lookCell(LookCell::None, false);
    expectLook(GraveyardCellLooks::LookOf(&none, false), LookPart::None, LookPicture::None, false, false);

    auto doubleGrave = lookCell(LookCell::Soul2, false, 5);
    doubleGrave.is_double_grave = true;
    doubleGrave.durable = 2;
    // The flag that picks between a plain grave's two pictures is true here, yet durability
    // decides for a double grave: 2 gives Grave3 without a bar, 1 gives Grave4 with the hp bar.
    expectLook(GraveyardCellLooks::LookOf(&doubleGrave, true), LookPart::Grave, LookPicture::Grave3, false,
               false);
    doubleGrave.durable = 1;  // one shovel hit
    expectLook(GraveyardCellLooks::LookOf(&doubleGrave, true), LookPart::Grave, LookPicture::Grave4, true,
               false);

    // A covered cell never tells what it holds, nor its count.
    const auto plain = lookCell(LookCell::Ruby1, false, 7);
    expectLook(GraveyardCellLooks::LookOf(&plain, false), LookPart::Grave, LookPicture::Grave1, false, false);
    expectLook(GraveyardCellLooks::LookOf(&plain, true), LookPart::Grave, LookPicture::Grave2, false, false);

    // An open plain grave is a bare hole: even with a count of 3 it shows neither picture nor
    // text.
    const auto hole = lookCell(LookCell::Grave, true, 3);
    expectLook(GraveyardCellLooks::LookOf(&hole, false), LookPart::None, LookPicture::None, false, false);
}

TEST(GraveyardCellLook, UncoveredRewardsAndTheirCounts) {
    struct Case {
        LookCell type;
        LookPart part;
        LookPicture picture;
        LookCount count;
    };
    // Enemy and Gate have a part of their own but no picture, and HeroMaterial shows a reward
    // although no count flies for it.
    const Case cases[] = {
        {LookCell::Enemy, LookPart::Enemy, LookPicture::None, LookCount::None},
        {LookCell::Soul1, LookPart::Soul, LookPicture::Soul1, LookCount::GraveyardSoul},
        {LookCell::Soul2, LookPart::Soul, LookPicture::Soul2, LookCount::GraveyardSoul},
        {LookCell::Soul3, LookPart::Soul, LookPicture::Soul3, LookCount::GraveyardSoul},
        {LookCell::Ruby1, LookPart::Reward, LookPicture::Ruby, LookCount::Ruby},
        {LookCell::Ruby2, LookPart::Reward, LookPicture::Ruby, LookCount::Ruby},
        {LookCell::Sword, LookPart::Item, LookPicture::Sword, LookCount::GraveyardSword},
        {LookCell::Shovel, LookPart::Item, LookPicture::Shovel, LookCount::GraveyardShovel},
        {LookCell::TNT, LookPart::Item, LookPicture::TNT, LookCount::GraveyardTNT},
        {LookCell::HeroMaterial, LookPart::Reward, LookPicture::XpShard, LookCount::None},
        {LookCell::Gate, LookPart::Gate, LookPicture::None, LookCount::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type));
        const auto many = lookCell(c.type, true, 4);
        // A count of 4 shows its text and a count of 1 hides it, for every type in the table. The
        // flag differs between the two calls, yet part and picture stay the same, so it has no
        // effect on these open cells.
        expectLook(GraveyardCellLooks::LookOf(&many, false), c.part, c.picture, false, true);
        const auto one = lookCell(c.type, true, 1);
        expectLook(GraveyardCellLooks::LookOf(&one, true), c.part, c.picture, false, false);

        const GraveyardUncoverCount count = GraveyardCellLooks::CountOf(c.type);
        // The flying count depends on the type alone. For Soul2 it is GraveyardSoul starting from
        // the Soul part; for HeroMaterial both kind and start are None, even though its look uses
        // the Reward part.
        EXPECT_EQ(count.kind, c.count);
        // The count flies from the part that shows the reward.
        EXPECT_EQ(count.from, c.count == LookCount::None ? LookPart::None : c.part);
    }
}

}  // namespace
