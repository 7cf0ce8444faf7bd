// The act's rooms in one list.
#include "game/battle/session/JsonActInfo.h"

#include <initializer_list>

// Appends six buckets to a fresh list in the fixed order A, B, C, chess, boss, angel; empty ones
// add nothing.
RecordList<RoomModel> JsonActInfo::GetAllRoom() const {
    RecordList<RoomModel> rooms;
    for (const JsonRoomModel* bucket :
         {&ABucket, &BBucket, &CBucket, &ChessBucket, &BossBucket, &AngelBucket})
        rooms.insert(rooms.end(), bucket->_RoomModels.begin(), bucket->_RoomModels.end());
    return rooms;
}
