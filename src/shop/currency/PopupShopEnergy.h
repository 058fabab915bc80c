#pragma once

#include <array>
#include <string>

#include "foundation/screens/UICanvas.h"

namespace pyre {

class GemOfferCell;
class HalfDayVideo;
class Text;

/// Sells energy for gems or a video, and tells when the next point comes by itself.
class PopupShopEnergy final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;
  void Show(bool isShown, bool isHide) override;

  /// The currency bar keeps it told, while it is open.
  void SetTime(const std::string& strTime);
  void SetMaxEnergy();

 private:
  void BuyEnergy(int row);

  std::array<Ref<GemOfferCell>, 2> rows;
  Ref<HalfDayVideo> video;
  Ref<Text> txtTime;
};

}  // namespace pyre
