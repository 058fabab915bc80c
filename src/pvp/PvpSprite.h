#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "foundation/managers/Singleton.h"
#include "foundation/tables/SpriteRef.h"
#include "pvp/PVPRank.h"

namespace pyre {

class Image;
class Text;

/// The art that the arena's screens share: rank crests, reward-tier rows, the six reward icons in colour and taken,
/// result rows and the colours of won and lost numbers. Made once, kept across scenes.
class PvpSprite final : public Singleton<PvpSprite> {
 public:
  static constexpr SingletonAttribute kSingleton{"Pvp/PvpSprite", true};
  static constexpr int kRankCount = static_cast<int>(PVPRank::Diamond_1) + 1;

  void Bind(Fields& fields) override;

  /// The crest of a rank; none for `PVPRank::None` or a number past the ladder.
  const SpriteRef* RankSprite(int rank) const;
  /// Puts the crest of `rank` on `image`, and hides the image when there is none.
  void ShowRank(int rank, Image& image) const;
  /// A result's number in green above 0, in red at 0 or below.
  void ColorResult(Text& text, int amount) const;

  SpriteRef rewardItem_bgNormal, rewardItem_bgCurrentRank;
  SpriteRef coin, diamond, gas, gear, medal, nut;
  /// The same icons as a reward shows them once it is taken.
  SpriteRef coin_grey, diamond_grey, gas_grey, gear_grey, medal_grey, nut_grey;
  SpriteRefs rankSprites;
  SpriteRefs warZoneBgs;  ///< Kept for the war-zone screens; nothing shows them yet.
  SpriteRef unknownFlag;
  SpriteRef meBg, oppBg;
  SpriteRef coinSprite, diamondSprite;
  Color red = Color::Hex(0xe5382f);
  Color green = Color::Hex(0x62cf3a);
};

}  // namespace pyre
