// The shop's current fuse offer and the reward it grants.
#include "game/shop/OfferFuseMgr.h"

std::shared_ptr<OfferFuseData> OfferFuseMgr::offer_fuse;

std::shared_ptr<OfferData> OfferFuseData::GetOfferData() const {
    auto offer = std::make_shared<OfferData>();
    auto item = std::make_shared<EquipmentItem>();
    item->e_name_code = equipment;
    item->level = 1;
    item->rarity = rarity;
    offer->equipments.push_back(std::move(item));
    return offer;
}
