#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace pyre {

class Image;
class Text;

/// One team slot on a screen before a battle. A tap opens the collection in that screen's place, or offers the slot.
class ElementDragonNestLobby final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnEnable() override { SetInfoDragonNest(); }

  void ActionChosenDragon();
  void ActionUnlockSlot() { SetInfoDragonNest(); }

 private:
  int DragonChosen() const;
  void SetInfoDragonNest();
  void OnClickDragonNest();

  int slot = 0;
  bool isShowNotiUpgrade = false;
  Ref<Image> imgIcon;
  Ref<Node> gLock;
  Ref<Node> gAdd;
  /// All that shows only with a dragon.
  Ref<Node> gTeam;
  /// May be none.
  Ref<Node> gNoti;
  std::vector<Ref<Node>> listStar;
  /// Where there is one, the count of the stars beside a single mark.
  Ref<Text> txtStars;
  Ref<Text> txtLevel;
  Ref<Text> txtTeam;
};

}  // namespace pyre
