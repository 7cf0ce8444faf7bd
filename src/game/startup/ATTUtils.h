// The hook for the platform's tracking-permission prompt. This platform has none, so both operations do
// nothing; the start-up calls CheckAndShowATT with "splash" and the home screen with "home".
#pragma once

#include <string>

class ATTUtils {
public:
    static void CheckAndShowATT(const std::string& /*location*/) {}
    static void ShowATTDialog() {}
};
