#pragma once

#include <vector>

#include "combat/shots/SkornBaseShot.h"

namespace pyre {

/// An emitter: what an enemy, a dragon or a pet fires through. See docs/shots.md.
class BaseBulletController : public Behaviour {
 public:
  void Check(Fields& fields) override;

  virtual void InitBullet(Behaviour* character, bool isLobby) = 0;
  virtual void Shoot() = 0;
  virtual void Shoot(int index) = 0;
  virtual void SetBulletSpeedAndDamagePercent(float bulletSpeed, float _dmgPercent) = 0;
  virtual void ForceStopShooting() = 0;

 protected:
  /// In `Build`: makes a child node with the shot that a wave describes. `BindWaves` then places and binds them all.
  SkornBaseShot* BuildWave(const Data& wave);
  void BindWaves();

 private:
  struct UnboundWave {
    SkornBaseShot* shot;
    Fields fields;
  };

  std::vector<UnboundWave> unboundWaves;
};

/// An emitter of one shot. In a template, `gun:` and the keys of one wave.
class BulletController final : public BaseBulletController {
 public:
  void Build(Fields& fields) override;
  void Bind(Fields& fields) override;

  void InitBullet(Behaviour* character, bool isLobby) override { bullet->Init(character, isLobby); }
  void Shoot() override { bullet->Shot(); }
  /// Throws: there is nothing to choose from.
  void Shoot(int index) override;
  void SetBulletSpeedAndDamagePercent(float bulletSpeed, float _dmgPercent) override;
  void ForceStopShooting() override { bullet->ForceStopShooting(); }

  Ref<SkornBaseShot> bullet;
};

/// An emitter of several shots, called waves. In a template, `emitter:` and their list.
class MultiBulletController final : public BaseBulletController {
 public:
  void Build(Fields& fields) override;
  void Bind(Fields& fields) override;

  void InitBullet(Behaviour* character, bool isLobby) override;
  /// Fires every wave; none before `InitBullet`.
  void Shoot() override;
  void Shoot(int index) override { listWave.at(index)->Shot(); }
  void SetBulletSpeedAndDamagePercent(float bulletSpeed, float _dmgPercent) override;
  void ForceStopShooting() override;
  /// Gives wave 0 that entry of `bulletNumberWave` as its bullet count.
  void SetNumberBullet(int wave);

  /// A wave as the pattern that it is, to reach its fields; throws when it is another.
  template <class Pattern = SkornBaseShot>
  Pattern& Wave(int index) const {
    auto* wave = listWave.at(index).As<Pattern>();
    if (!wave) throw GameError(Describe() + ": wave " + std::to_string(index) + " is no " + TypeName(typeid(Pattern)));
    return *wave;
  }

  /// For an owner's `Check`: fails unless the waves `first` to `last` are there, and of that pattern.
  template <class Pattern = SkornBaseShot>
  void ExpectWaves(const Fields& fields, int first, int last) const {
    for (int index = first; index <= last; ++index) {
      fields.Expect(index < std::ssize(listWave) && listWave[index].As<Pattern>(),
                    "wave " + std::to_string(index) + " of the emitter must be a " + TypeName(typeid(Pattern)));
    }
  }

  std::vector<Ref<SkornBaseShot>> listWave;
  int countWave = 0;
  std::vector<int> bulletNumberWave;
};

}  // namespace pyre
