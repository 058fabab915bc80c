#pragma once

#include <map>

#include "engine/scene/Template.h"
#include "foundation/ids/RewardIds.h"
#include "foundation/util/ObjectPooling.h"

namespace pyre {

/// The icons that burst out of a reward and fly to its counter, above all screens.
class FlyingItems final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Launch(TypeMoveItem type, Vec2 from, Vec2 to);

 private:
  Node* SpawnItemMove(TypeMoveItem type, Vec2 position);
  void Fly(TypeMoveItem type, Vec2 from, Vec2 to, float waitSeconds);
  void RemoveItemMove(TypeMoveItem type, Node* icon);

  std::map<TypeMoveItem, Template> listObjMove;
  std::map<TypeMoveItem, ObjectPooling<Node>> poolItemsMove;
  /// Half the width and height of the scatter.
  float offsetX = 1.5f;
  float offsetY = 1.5f;
};

}  // namespace pyre
