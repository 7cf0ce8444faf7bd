// The two looks of the badge that marks a button: something to claim, or a reward for watching an advert.
#pragma once

#include <cstdint>

enum class NoticeType : int32_t {
    Ads = 0,
    Notice = 1,
};
