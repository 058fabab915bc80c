// The small kinds of the second series, through three pooled lives each.

#include "enemies/EveryEnemyJourney.h"

namespace pyre {
namespace {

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
};

INSTANTIATE_TEST_SUITE_P(VySmall, EveryEnemyJourney, testing::ValuesIn(kVySmall), EnemyCase::NameOf);

}  // namespace
}  // namespace pyre
