// The home screen's gold stat upgrade panel, as the hero in battle knows it: while the home screen holds
// one, the hero's stat events also set the hero's own combat numbers. The panel's rows are its own.
#pragma once

#include "engine/core/Component.h"

class MainUpgradeController : public engine::Component {};
