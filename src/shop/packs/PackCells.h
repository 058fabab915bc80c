#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/ids/RewardIds.h"

// The cells in which an offer shows what its pack holds.
namespace pyre {

class Image;
class Text;

class ElementGiftPack : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  virtual void SetLayout(TypeGift type, int amount);

 protected:
  Ref<Image> icon;
  Ref<Text> txtAmount;
};

/// The coins or gems that come on top, as a named pile.
class ElementBonusPack final : public ElementGiftPack {
 public:
  void Bind(Fields& fields) override;
  void SetLayout(TypeGift type, int amount) override;

 private:
  Ref<Text> txtName;
};

/// A cell of the seasonal pack, whose picture is part of the template.
class ElementGiftBigSaleHalloween final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void SetLayout(int amount);

 private:
  Ref<Text> txtAmount;
};

/// A companion of the dragon pack, or the fragments that take its place.
class ElementGiftPackDragon final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void SetLayout(TypeGift type, int amount);

 private:
  Ref<Image> imgIcon;
  Ref<Text> txtCount;
  Ref<Node> objCountText;
};

}  // namespace pyre
