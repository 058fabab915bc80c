#pragma once

#include <vector>

#include "foundation/screens/UICanvas.h"

namespace pyre {

class Image;
class PriceButton;
class Text;
struct Sprite;

/// A popup about one locked team slot, under that slot's picture.
class DragonNestPopup : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  virtual void SetInfo(int slot);

 protected:
  int indexDragonNest = 0;

 private:
  std::vector<const Sprite*> spriteSlot;
  Ref<Image> imgIcon;
};

/// Tells how much honor opens the next slot, and sells it for gems.
class PopupUnlockDragonNest final : public DragonNestPopup {
 public:
  void Bind(Fields& fields) override;
  void SetInfo(int slot) override;

 private:
  void OnClickUnlock();

  Ref<PriceButton> btnUnlock;
  Ref<Text> txtReqiure;
  Ref<Image> imgProgress;
};

/// Tells that the slot before this one must be opened first.
class PopupCheckUnlockDragonNest final : public DragonNestPopup {
 public:
  void Bind(Fields& fields) override;
  void SetInfo(int slot) override;

 private:
  Ref<Text> txtMessage;
};

}  // namespace pyre
