// The gold top-up's price.
#include "game/shop/GoldTopUp.h"

namespace GoldTopUp {

int32_t RubyPrice(int32_t goldNeed) {
    return goldNeed >= 125 ? goldNeed / 25 : 5;
}

}  // namespace GoldTopUp
