// The gloves view's JSON form.
#include "game/gear/GlovesModel.h"

const RecordFields<GlovesModel>& GlovesModel::fields() {
    static const auto list = RecordFields<GlovesModel>::plain()
                                 .field("uid", &GlovesModel::uid)
                                 .field("playerUid", &GlovesModel::playerUid)
                                 .field("m_Namecode", &GlovesModel::m_Namecode)
                                 .field("m_Rarity", &GlovesModel::m_Rarity)
                                 .field("m_Level", &GlovesModel::m_Level)
                                 .field("m_EnhanceLevel", &GlovesModel::m_EnhanceLevel)
                                 .field("m_Equipped", &GlovesModel::m_Equipped)
                                 .field("m_ATK", &GlovesModel::m_ATK)
                                 .field("m_HP", &GlovesModel::m_HP)
                                 .field("m_SkillNameBoost", &GlovesModel::m_SkillNameBoost)
                                 .field("m_SkillBoostValue", &GlovesModel::m_SkillBoostValue)
                                 .field("m_ListBonus", &GlovesModel::m_ListBonus);
    return list;
}
