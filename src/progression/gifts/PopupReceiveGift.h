#pragma once

#include <string>
#include <vector>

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
  /// The picture over the popup: the hoard for a mix of rewards, or the one kind's own icon, piled.
  Ref<Image> imgHoard;
  Ref<Node> kindCrest;
  std::vector<Ref<Image>> kindIcons;
  GiftList _listDataGift;

  void ShowCrest();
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
