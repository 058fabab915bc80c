// The small kinds of the second series, through three pooled lives each.

#include "enemies/EveryEnemyJourney.h"

namespace pyre {
namespace {

// Each row gives an enemy name, the wave keys that go with it, and optional flags. A row that
// leaves the flags out takes the field's default, and two flags are joined with |, as both traps
// do. The keys have the form that a wave's text has after its enemy key, such as "x: 1, y: -5".
const EnemyCase kVySmall[] = {
    {"VyA7", "formation: vee5", EnemyCase::kHarmless},
    {"VyA8", "formation: pair"},
    {"VyA8_Straight", "formation: row3"},
    {"VyA10", "formation: vee5"},
    {"VyA10_Path", "count: 5, path: slant, offset: 0.4"},
    {"VyA11", "formation: stairs5"},
    {"VyA11_Path", "count: 5, path: curl, offset: 0.39"},
    {"VyA12", "formation: row3"},
    {"VyA12_Path", "count: 5, path: snake, offset: 0.61"},
    {"VyA12_AI", "x: -2.6"},
    {"VyA12_2_AI", "x: 2.6"},
    {"VyA13", "formation: vee3"},
    {"VyA13_Path", "count: 5, path: hook, offset: 0.5"},
    {"VyA13_2AI", "x: 2.6"},
    {"VyZ1", "formation: row3"},
    {"VyZ2_Right", "x: -1.5"},
    {"VyZ2_Left", "x: 1.5"},
    {"VyHB", "x: 1"},
    {"VyBee1", "formation: pair"},
    {"VyG1", "formation: pair"},
    {"VyF2", "x: -1"},
    {"VyF4", "x: 2"},
    {"VyF5", "x: 1, y: -6"},
    {"VyR1", "x: 1, y: -5", EnemyCase::kUncounted},
    {"VyR2", "formation: pair"},
    {"VyR2_Small", "x: 1, y: -16", EnemyCase::kHarmless},
    {"VyIP1", "x: 1"},
    {"VyG2", "x: 1, y: -5", EnemyCase::kUncounted},
    {"VyH1_PathLoop", "path: enter, loop: ring", EnemyCase::kStays},
    {"VyP1", "formation: pair"},
    {"VyP2", "x: -2"},
    {"VyP3", "formation: pair"},
    {"VyP5", "x: 1"},
    {"VyP6", "x: 1"},
    {"VyP7", "formation: pair"},
    {"VyP8", "x: 1"},
    {"VyT4_Path", "count: 3, path: ford, offset: 1.8"},
    {"VyT5_Path", "count: 3, path: ford, offset: 1.8"},
    {"VyT2_Path", "count: 2, path: ford, offset: 1.8"},
    {"VyT2", "path: ford"},
    {"VyT1", "x: 1"},
    {"VyT3", "x: 1"},
    {"VyS3", "x: 1, y: -16"},
    {"VyTrap1", "x: 2", EnemyCase::kUnkillable | EnemyCase::kHarmless},
    {"VyTrap2_Path", "path: ford", EnemyCase::kUnkillable | EnemyCase::kHarmless},
    {"VyGE1", "x: 1"},
    {"VyFL1", "x: 1"},
    {"VySP1", "x: 1"},
    {"VyBA1", "x: 0, y: -4"},
    {"VyCA1", "x: 1"},
};

// Every test of EveryEnemyJourney runs once for each row, so a new row needs no code of its own.
// NameOf supplies the test names, which GoogleTest requires to be unique and made of letters,
// digits and underscores. The VySmall prefix keeps these runs apart from other instantiations of
// the same suite.
INSTANTIATE_TEST_SUITE_P(VySmall, EveryEnemyJourney, testing::ValuesIn(kVySmall), EnemyCase::NameOf);

}  // namespace
}  // namespace pyre
