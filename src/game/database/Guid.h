// Random GUID texts for the keys of rows made on the device.
#pragma once

#include <string>

namespace Guid {

// A version-4 GUID from the operating system's secure random source: 32 lower-case hexadecimal digits in
// groups of 8, 4, 4, 4 and 12, joined by hyphens. Never from the seeded game random, so a fixed seed cannot
// give two installations one player id.
std::string NewGuidText();

}  // namespace Guid
