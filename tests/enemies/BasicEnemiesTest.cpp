#include "enemies/EveryEnemyJourney.h"

namespace pyre {
namespace {

const EnemyCase kBasic[] = {
    {"A1", "formation: vee5"},
    {"A1_Path", "count: 5, path: swoop, offset: 0.42"},
    {"A2", "formation: row3"},
    {"A2_Path", "count: 5, path: hook, offset: 0.5"},
    {"A3", "formation: vee3"},
    {"A3_Path", "count: 5, path: snake, offset: 0.61"},
    {"A3_AI", "x: -2.6"},
    {"A3_2_AI", "x: 2.6"},
    {"A4", "formation: stairs5"},
    {"A4_Path", "count: 5, path: curl, offset: 0.39"},
    {"A5_AI", "formation: pair", EnemyCase::kHarmless},
    {"A6", "formation: row4", EnemyCase::kHarmless},
    {"A6_Path", "count: 5, path: cross, offset: 0.71", EnemyCase::kHarmless},
    {"B1", "x: 0", EnemyCase::kHarmless},
    {"B2", "formation: pair", EnemyCase::kHarmless},
    {"Box", "drops: { 0: Health }", EnemyCase::kHarmless},
    {"Box2", "x: 1.5", EnemyCase::kHarmless},
    {"VyA1", "formation: vee5"},
    {"VyA1_Path", "count: 5, path: slant, offset: 0.4"},
    {"VyA2", "formation: row3"},
    {"VyA2_Path", "count: 5, path: hook, offset: 0.5"},
    {"VyA3", "formation: vee3"},
    {"VyA3_Path", "count: 5, path: snake, offset: 0.61"},
    {"VyA3_AI", "x: -2.4", EnemyCase::kHarmless | EnemyCase::kStays},
    {"VyA3_2AI", "x: 2.6"},
    {"VyA4_Path", "count: 5, path: curl, offset: 0.4"},
    {"VyA5", "formation: pair", EnemyCase::kHarmless},
    {"VyA6", "formation: row3"},
    {"VyA6_Path", "count: 5, path: cross, offset: 0.71"},
    {"VyA7_Path", "count: 10, path: snake, offset: 0.22", EnemyCase::kHarmless},
    {"VyA8_Path", "count: 3, path: swoop, offset: 0.8"},
    {"VyA9", "formation: pair"},
    {"VyA9_Path", "count: 5, path: cross, offset: 0.65"},
};
INSTANTIATE_TEST_SUITE_P(Basic, EveryEnemyJourney, testing::ValuesIn(kBasic), EnemyCase::NameOf);

}  // namespace
}  // namespace pyre
