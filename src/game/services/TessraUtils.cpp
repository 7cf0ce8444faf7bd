// The user-acquisition platform name.
#include "game/services/TessraUtils.h"

namespace TessraGameUASDK {

std::string TessraUtils::GetCurrentRuntimePlatform() {
    switch (platform) {
        case ::platform::RuntimePlatform::Android:
            return "android";
    }
    return "android";
}

}  // namespace TessraGameUASDK
