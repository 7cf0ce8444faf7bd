// The secrets the service tests hand to the code under test; SecretFreeLogsTest.cpp fails the run when any
// of them reaches a log line.
#pragma once

namespace servicesecrets {

// The user-acquisition access token of the reporting tests.
inline constexpr const char* kUAToken = "uat-Q7vX2mK9pR4wZ8nB";

// The attribution app token, the long parts of its app secret and its event tokens (MyAdjustTest's build
// settings).
inline constexpr const char* kAttributionSecrets[] = {"appkey-7Hq2", "1717171717", "1313131313", "1919191919",
                                                      "1111111111",  "iaptok-91",  "lvtok-55"};

}  // namespace servicesecrets
