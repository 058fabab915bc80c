#pragma once

#include "combat/enemy/GunParts.h"

namespace pyre {

/// Rolls in down the middle and starts its guns. Its body part opens when they are dead, and its wreck backs out.
class Tank : public GunPlatform {
 public:
  void Check(Fields& fields) override;
  void UpdateListPart(PartEnemy* part) override;

 protected:
  /// The entry is over, and every part but the body part can be hit.
  virtual void OnAppearDone() = 0;
  virtual bool HasGuns() const = 0;

  float fixedAxisY = 0;
  Ref<PartEnemy> bodyPart;

 private:
  Routine IEMoveAI() override;
};

}  // namespace pyre
