#pragma once

#include "battle/effects/FXStomping.h"
#include "engine/scene/Template.h"
#include "foundation/util/ObjectPooling.h"

namespace pyre {

/// A walker's own pool of stomp marks, which it leaves under its feet as it steps. Each mark knows the life that left
/// it: one that is spent after its walker went back to the battle's pool is destroyed, and never handed to the
/// walker's next life.
class StompMarks {
 public:
  /// For `Bind`: the mark's template.
  void Bind(Fields& fields, const char* name = "prefabsFXStomping");
  /// For `Check`.
  void Check(Fields& fields) const;
  /// For `InitInfor`: the marks of another life are forgotten.
  void Reset(Life owner);

  /// A mark, switched off until it settles under the foot a moment later, where the foot is then.
  FXStomping* SpawnFXStomping(Node* foot);
  void RestoreFXStomping(FXStomping* fx);

  int Stored() const { return pool.Count(); }

 private:
  Template prefabsFXStomping;
  ObjectPooling<FXStomping> pool;
  Life life;
};

}  // namespace pyre
