/*
 * Reads the arena's shared art from its template and hands out rank crests. A rank's number is the
 * index into `rankSprites`, so the template must list the crests in the order of PVPRank.
 * RankSprite alone checks the range, and ShowRank relies on its null to hide the image.
 */
#include "pvp/PvpSprite.h"

#include "engine/ui/Ui.h"

namespace pyre {

void PvpSprite::Bind(Fields& fields) {
  fields.Required("rewardItem_bgNormal", rewardItem_bgNormal);
  fields.Required("rewardItem_bgCurrentRank", rewardItem_bgCurrentRank);
  fields.Required("coin", coin);
  fields.Required("diamond", diamond);
  fields.Required("gas", gas);
  fields.Required("gear", gear);
  fields.Required("medal", medal);
  fields.Required("nut", nut);
  // A taken reward has no art of its own: it is its icon in grey, unless the template names another.
  for (auto [key, colour, taken] : {std::tuple{"coin_grey", &coin, &coin_grey},
                                    {"diamond_grey", &diamond, &diamond_grey},
                                    {"gas_grey", &gas, &gas_grey},
                                    {"gear_grey", &gear, &gear_grey},
                                    {"medal_grey", &medal, &medal_grey},
                                    {"nut_grey", &nut, &nut_grey}}) {
    *taken = colour->Greyed();
    // The grey copy is already in place and stays when the key is absent. The coloured icons must
    // be read before this loop, or there would be nothing to grey.
    fields.Optional(key, *taken);
  }
  fields.Required("rankSprites", rankSprites);
  // Diamond_1 is 14, which makes 15 crests. A rank added after it needs a change to kRankCount, a
  // new crest and new words here.
  fields.Expect(std::ssize(rankSprites) == kRankCount, "there is a crest for each of the 15 ranks");
  fields.Optional("warZoneBgs", warZoneBgs);
  fields.Required("unknownFlag", unknownFlag);
  fields.Required("meBg", meBg);
  fields.Required("oppBg", oppBg);
  fields.Required("coinSprite", coinSprite);
  fields.Required("diamondSprite", diamondSprite);
  fields.Optional("red", red);
  fields.Optional("green", green);
}

const SpriteRef* PvpSprite::RankSprite(int rank) const {
  // -1 and 15 both give null, 0 to 14 a crest. The pointer leads into `rankSprites`, so it holds
  // only while that list is left alone.
  return rank >= 0 && rank < std::ssize(rankSprites) ? &rankSprites[rank] : nullptr;
}

void PvpSprite::ShowRank(int rank, Image& image) const {
  const SpriteRef* crest = RankSprite(rank);
  // Set both ways, so an image hidden for an earlier rank comes back.
  image.SetActive(crest != nullptr);
  if (crest) crest->ShowOn(image);
}

void PvpSprite::ColorResult(Text& text, int amount) const { text.SetColor(amount > 0 ? green : red); }

PYRE_BEHAVIOUR(PvpSprite);

}  // namespace pyre
