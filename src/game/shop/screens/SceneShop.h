// The shop scene. For now only its count of the notice dots the chest cards drew since the catalogue last
// cleared it; the count starts at 0 in every process and test.
#pragma once

#include <cstdint>

class SceneShop {
public:
    static int32_t SHOW_NOTI;
};
