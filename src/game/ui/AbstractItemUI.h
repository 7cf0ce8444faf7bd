// The base of list items whose entries arrive one after another: a list gives its n-th item the delay
// n x 0.1 s before the item's show animations start.
#pragma once

#include "engine/core/Component.h"

class AbstractItemUI : public engine::Component {
public:
    // The start delay of every active show animation under the item.
    virtual void SetDelayAnim(float delay);
};
