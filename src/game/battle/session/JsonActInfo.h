// The rooms of an act in seven buckets: the start rooms and the rooms met along the act.
#pragma once

#include <memory>

#include "game/modes/RoomModel.h"

class JsonActInfo {
public:
    JsonRoomModel StartBucket;
    JsonRoomModel ABucket;
    JsonRoomModel BBucket;
    JsonRoomModel CBucket;
    JsonRoomModel ChessBucket;
    JsonRoomModel BossBucket;
    JsonRoomModel AngelBucket;

    // A new list of the rooms of every bucket but the start bucket, bucket by bucket, each in its order.
    RecordList<RoomModel> GetAllRoom() const;
};
