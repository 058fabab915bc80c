// The small shooters that fill most waves. They differ in how they fly and in how much of their emitter they fire.

#include "combat/enemy/TimedShooter.h"
#include "combat/movers/EnemyMovePath.h"
#include "combat/movers/EnemyMoveStraight.h"

namespace pyre {
namespace {

// These classes are empty on purpose: the mover in the angle brackets settles how one flies, the
// template around it how it fires, and the name is what the list at the end registers.
class EnemyA1Controller final : public SalvoShooter<EnemyMoveStraight> {};
class EnemyA1PathController final : public TimedShooter<EnemyMovePath> {};
class EnemyA2Controller final : public TimedShooter<EnemyMoveStraight> {};
class EnemyA2PathController final : public TimedShooter<EnemyMovePath> {};
class EnemyA3Controller final : public TimedShooter<EnemyMoveStraight> {};
class EnemyA3PathController final : public TimedShooter<EnemyMovePath> {};
class EnemyA4Controller final : public TimedShooter<EnemyMoveStraight> {};
class EnemyA4PathController final : public TimedShooter<EnemyMovePath> {};

/// Never gives the order to fire. An emitter, if it has one, is armed for its animation to set off.
template <class Mover>
class ShieldBearer : public Mover {
 public:
  // The mover is set up first, and the emitter is armed only if there is one, so a bearer with no
  // weapon gets through here as well.
  void InitInfor(const InfoWave* wave) override {
    Mover::InitInfor(wave);
    // The `this->` is needed because the base depends on a template parameter, and a bare name
    // would not be looked up there.
    if (this->componentData->bulletController) this->ArmAllWaves();
  }
};

class EnemyA6Controller final : public ShieldBearer<EnemyMoveStraight> {};
class EnemyA6PathController final : public ShieldBearer<EnemyMovePath> {};

/// May go unarmed.
class EnemyVyA1Straight final : public SalvoShooter<EnemyMoveStraight> {
 public:
  // Without an emitter the call goes straight to the mover's check and passes over SalvoShooter's.
  void Check(Fields& fields) override {
    if (componentData->bulletController) return SalvoShooter::Check(fields);
    EnemyMoveStraight::Check(fields);
  }

 private:
  // Sets the flag both ways, so it is right for this template whatever it held before. ArmAllWaves
  // is reached only with an emitter to arm.
  void ArmWeapons() override {
    volley.isArmed = static_cast<bool>(componentData->bulletController);
    if (volley.isArmed) ArmAllWaves();
  }
};

class EnemyVyA1Path final : public TimedShooter<EnemyMovePath> {};
class EnemyVyA2Straight final : public TimedShooter<EnemyMoveStraight> {};
class EnemyVyA2Path final : public TimedShooter<EnemyMovePath> {};
class EnemyVyA3Straight final : public TimedShooter<EnemyMoveStraight> {};
class EnemyVyA3Path final : public TimedShooter<EnemyMovePath> {};
class EnemyVyA4Path final : public TimedShooter<EnemyMovePath> {};
class EnemyVyA6 final : public SalvoShooter<EnemyMoveStraight> {};
class EnemyVyA6Path final : public TimedShooter<EnemyMovePath> {};
// Derives from its mover directly, with no shooter template between them, so nothing here gives it
// a volley.
class EnemyVyA7Path final : public EnemyMovePath {};
class EnemyVyA8Path final : public TimedShooter<EnemyMovePath> {};
class EnemyVyA9 final : public SalvoShooter<EnemyMoveStraight> {};
class EnemyVyA9Path final : public TimedShooter<EnemyMovePath> {};

// One entry for each concrete class above. ShieldBearer has none, being a template: its two
// finished classes are entered instead.
PYRE_BEHAVIOUR(EnemyA1Controller);
PYRE_BEHAVIOUR(EnemyA1PathController);
PYRE_BEHAVIOUR(EnemyA2Controller);
PYRE_BEHAVIOUR(EnemyA2PathController);
PYRE_BEHAVIOUR(EnemyA3Controller);
PYRE_BEHAVIOUR(EnemyA3PathController);
PYRE_BEHAVIOUR(EnemyA4Controller);
PYRE_BEHAVIOUR(EnemyA4PathController);
PYRE_BEHAVIOUR(EnemyA6Controller);
PYRE_BEHAVIOUR(EnemyA6PathController);
PYRE_BEHAVIOUR(EnemyVyA1Straight);
PYRE_BEHAVIOUR(EnemyVyA1Path);
PYRE_BEHAVIOUR(EnemyVyA2Straight);
PYRE_BEHAVIOUR(EnemyVyA2Path);
PYRE_BEHAVIOUR(EnemyVyA3Straight);
PYRE_BEHAVIOUR(EnemyVyA3Path);
PYRE_BEHAVIOUR(EnemyVyA4Path);
PYRE_BEHAVIOUR(EnemyVyA6);
PYRE_BEHAVIOUR(EnemyVyA6Path);
PYRE_BEHAVIOUR(EnemyVyA7Path);
PYRE_BEHAVIOUR(EnemyVyA8Path);
PYRE_BEHAVIOUR(EnemyVyA9);
PYRE_BEHAVIOUR(EnemyVyA9Path);

}  // namespace
}  // namespace pyre
