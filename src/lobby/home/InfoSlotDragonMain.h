#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

class Image;
class Text;

/// One of the home page's four team slots: locked, empty, or with its dragon.
class InfoSlotDragonMain final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void InitInfo(int index);
  /// -1 leaves the slot empty.
  void InitDragon(int typeDragon);
  void UpdateLayout(int index);
  /// Shows the dragon's grade, and the badge while it can still be upgraded.
  void CheckNotyUpgrade(int typeDragon);
  void ActiveNoti(bool isActive) { gNoti->SetActive(isActive); }

  Ref<Node> posDragon;
  /// A card shows the dragon's face here, where there is one, in place of its model at `posDragon`.
  Ref<Image> imgPortrait;

 private:
  void ActionUnlockDragonNest(int index);
  void OnClickBtnDragon();

  Ref<Node> gAdd;
  Ref<Node> gLock;
  Ref<Node> gNoti;
  Ref<Node> gFilled;
  Ref<Text> txtLevel;
  Ref<Text> txtStars;
  int slot = 0;
};

}  // namespace pyre
