// A fire point and the gun's direction from it.
#pragma once

#include "engine/core/Vector.h"

class FireDirect {
public:
    engine::Vec2 m_FirePoint;
    engine::Vec2 m_GunDirect;

    FireDirect(engine::Vec2 firePoint, engine::Vec2 gunDirect)
        : m_FirePoint(firePoint), m_GunDirect(gunDirect) {}
};
