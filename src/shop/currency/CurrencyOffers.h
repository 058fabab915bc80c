#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "foundation/save/SavedKey.h"
#include "foundation/tables/rewards/Gift.h"

// The two kinds of offer of which the coin and energy shops are made.
namespace pyre {

class Countdown;
class PriceButton;
class Text;

struct GemOffer {
  int gems = 0;
  DataElementGift goods;
};

/// Sells coins or energy for gems (template `shop/cards/exchange`).
class GemOfferCell final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void Show(GemOffer value);
  void SetInteractable(bool isInteractable);
  bool IsAffordable() const;
  /// With too few gems it opens their shop instead.
  void Sell(std::string_view source) const;

 private:
  Ref<Text> txtAmount;
  Ref<PriceButton> btnBuy;
  DataElementGift goods;
};

/// A video for coins and energy, once before noon and once after (template `shop/cards/video`).
class HalfDayVideo final : public Behaviour {
 public:
  struct Terms {
    /// Holds the start of the half day in which it was last watched.
    const SavedKey<std::string>* watched = nullptr;
    std::string_view placement;
    int coins = 0;
    int energy = 0;
  };

  void Bind(Fields& fields) override;
  void Init(Terms value);

 private:
  void GetTimeReset();
  void OnClickVideo();
  void Reward();

  Ref<Node> btnVideo;
  Ref<Node> gVideoOff;
  Ref<Countdown> txtTimeReset;
  Ref<Text> txtCoinVideo;
  Ref<Text> txtEnergyVideo;
  Terms terms;
};

}  // namespace pyre
