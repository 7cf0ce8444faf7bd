/*
 * Joins "singleton " and a type name into a reset registry name.
 */
#include "game/core/SingletonObject.h"

std::string singletonResetName(const char* typeName) {
    return std::string("singleton ") + typeName;
}
