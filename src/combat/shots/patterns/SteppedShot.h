#pragma once

#include "combat/shots/SkornBaseShot.h"

namespace pyre {

/// Base of the patterns that count their bullets off in lines, with a pause between the lines. A pattern says where
/// bullet number `index` flies; its fields are read afresh for each, so a running volley follows changes to them.
class SteppedShot : public SkornBaseShot {
 public:
  void Bind(Fields& fields) final;
  void Shot() override;

 protected:
  /// Reads the pattern's own keys.
  virtual void BindPattern(Fields& fields) = 0;
  /// The field that points the pattern: the key `angle`, and what a lock-on variant aims.
  virtual float& Heading() = 0;
  /// False ends the volley.
  virtual bool FireBullet(int index) = 0;

  virtual bool IsUsable() const { return HasBullets(); }
  virtual std::string_view Warning() const { return kNoBulletsWarning; }
  virtual int BulletsPerLine() const { return 1; }
  virtual float LineDelay() = 0;
  virtual void OnVolleyStart() {}
  /// True drops the volley before its next bullet, without its events.
  virtual bool IsCalledOff() const { return false; }

  /// A bullet's heading when a line is one bullet on each of evenly spaced arms, and each line is turned a step on.
  float ArmAngle(int index, float startAngle, float shiftAngle) const;

 private:
  Routine ShotCoroutine();
};

}  // namespace pyre
