#pragma once

#include <string>

#include "foundation/screens/UICanvas.h"
#include "foundation/tables/rewards/Gift.h"

namespace pyre {

class GiftCells;
class Image;
class Text;

/// The popup through which rewards reach the player. It grants them as it is filled; closing only celebrates.
class PopupReceiveGift : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  /// With `isSaveGift`, any random kind that is left is drawn first, so that what shows is what was granted. Chests
  /// only show: the caller hands them out.
  void InitGift(const GiftList& listDataGift, int constraintCount, const std::string& placement, bool isSaveGift,
                const std::string& strTit = {}, const std::string& strContent = {});
  void OnBackPressed() override;

  /// Runs when the popup closes.
  Action actionClaim;

 private:
  Ref<GiftCells> transContent;
  Ref<Text> txtTitle;
  Ref<Text> txtContent1;
  GiftList _listDataGift;
};

/// The reward for a season's place in the world ranking.
class PopupReceiveRewardRankingWS final : public PopupReceiveGift {
 public:
  void Bind(Fields& fields) override;
  /// After `InitGift`, whose title it replaces.
  void SetLayoutRank(int lastRank, int season);

 private:
  Ref<Image> imgRank;
  Ref<Text> txtRank;
  Ref<Text> txt_Title;
};

}  // namespace pyre
