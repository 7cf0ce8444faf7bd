// The shop scene's notice count.
#include "game/shop/screens/SceneShop.h"

#include "engine/core/ResetRegistry.h"

// Starts the shared count at zero and registers an entry that zeroes it again at each
// Instances-stage reset.
int32_t SceneShop::SHOW_NOTI = 0;

namespace {

const engine::ResetEntry resetsShowNoti("SceneShop::SHOW_NOTI", engine::ResetStage::Instances,
                                        [] { SceneShop::SHOW_NOTI = 0; });

}  // namespace
