// The payload of the two delete uploads: the uids of the items the player gave up.
#pragma once

#include <string>
#include <vector>

#include "game/database/RecordFields.h"

struct DeleteEquipmentData {
    std::vector<std::string> item_list;

    static const RecordFields<DeleteEquipmentData>& fields() {
        static const auto list =
            RecordFields<DeleteEquipmentData>::plain().field("item_list", &DeleteEquipmentData::item_list);
        return list;
    }
};
