// A chapter star quest: what to achieve, the text shown, and the rewards of the normal and hard chapter.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class OfferData;

class ItemRewardModel {
public:
    int32_t m_RewardId = 0;
    int32_t m_MissionId = 0;
    std::string m_RequirementType;
    float m_RequirementValue = 0;
    std::string m_RequirementDesc;
    std::shared_ptr<OfferData> reward_normal;
    std::shared_ptr<OfferData> reward_hard;

    // A member-wise copy: the rewards stay shared with this record.
    std::shared_ptr<ItemRewardModel> Clone() const { return std::make_shared<ItemRewardModel>(*this); }
};
