#pragma once

#include <string>

// This source tree's folders. They are compiled into one small object per test executable, so the other test
// objects hold no absolute path and the compiler cache serves them to every clone of the tree.
namespace testfolders {
// The root of the source tree.
const std::string& sourceDir();
// The tests/ folder.
const std::string& fixturesDir();
}  // namespace testfolders

#define VEXBOLT_SOURCE_DIR (::testfolders::sourceDir())
#define VEXBOLT_TEST_FIXTURES (::testfolders::fixturesDir())
