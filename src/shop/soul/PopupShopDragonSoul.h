#pragma once

#include <vector>

#include "foundation/screens/UICanvas.h"

namespace pyre {

class Text;

/// A row of the soul-stone shop.
class SoulStoneOffer : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  virtual void InitInfo() = 0;

 protected:
  virtual void OnClick() = 0;
  void AddStones(int amount) const;
  /// From this row to the shop's counter.
  void FlyStones() const;

  Ref<Text> txtCount;
};

/// Soul stones for videos, as packs, and for gems.
class PopupShopDragonSoul final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;
  void InitInfo();

  /// The counter to which bought stones fly.
  Ref<Node> posVy;

 private:
  void ShowStones();

  std::vector<Ref<SoulStoneOffer>> listElement;
  Ref<Text> txtStone;
};

}  // namespace pyre
