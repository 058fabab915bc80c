#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/ids/RewardIds.h"

namespace pyre {

class Image;
class Text;

/// One reward: its icon and amount. In a battle, a tap explains it.
class ElementGift final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void SetLayout(TypeGift kind, int amount);
  void OnClickInfoGift();

 private:
  /// May be absent.
  Ref<Image> iconGift;
  Ref<Text> txtAmount;
  TypeGift type = TypeGift::Coin;
};

}  // namespace pyre
