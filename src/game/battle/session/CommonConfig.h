// Constants shared by the battle's physics set-up.
#pragma once

struct CommonConfig {
    static constexpr float GRAVITY_SCALE = 3.5f;
};
