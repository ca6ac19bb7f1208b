// The whole game's types are registered once before any test, in the game's own order. The first
// registration of a name stays: a test that registers only its subsystem's types (with their
// least forms of neighbouring classes) would otherwise leave those forms, or fields whose enums
// were not registered yet, to every later test in the process, and the shipped levels would
// then load without the real classes.

#include "game/GameTypes.h"
#include "platform/level/PlatformTypes.h"

#include <gtest/gtest.h>

namespace {

class GameTypesEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        engine::RegisterPlatformTypes();
        RegisterGameTypes();
    }
};
const auto* const kGameTypes = ::testing::AddGlobalTestEnvironment(new GameTypesEnvironment);

} // namespace
