// The small shooters that fill most waves. They differ in how they fly and in how much of their emitter they fire.

#include "combat/enemy/TimedShooter.h"
#include "combat/movers/EnemyMovePath.h"
#include "combat/movers/EnemyMoveStraight.h"

namespace pyre {
namespace {

class EnemyA1Controller final : public SalvoShooter<EnemyMoveStraight> {};
class EnemyA1PathController final : public TimedShooter<EnemyMovePath> {};

PYRE_BEHAVIOUR(EnemyA1Controller);
PYRE_BEHAVIOUR(EnemyA1PathController);

}  // namespace
}  // namespace pyre
