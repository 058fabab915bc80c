#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "foundation/ids/RewardIds.h"
#include "foundation/screens/UICanvas.h"
#include "pvp/DataRewardRankElo.h"

namespace pyre {

class Button;
class ElementDragonNestLobby;
class Image;
class Text;

/// One reward of a rank: its icon and amount, and a tick once the rank has paid it.
class ElementGiftRankElo final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void SetLayout(TypeGift type, int amount, bool isClaim);
  /// Explains the gift in a battle; the lobby has no such popup, so there it does nothing.
  void OnClickInfoGift();

 private:
  Ref<Image> iconGift;
  Ref<Text> txtAmount;
  Ref<Node> gGiftClaimed;
  TypeGift _type = TypeGift::Coin;
};

/// One rating rank of the ladder: the rating that reaches it, what it pays, and whether the player stands there.
class ElementRewardRankElo final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void SetData(int myElo, const DataRewardRankElo& data);

 private:
  Ref<Text> txtRank, txtRankClaimed, txtNumberElo, txtNumberEloClaimed;
  std::vector<Ref<ElementGiftRankElo>> listElementGifts;
  std::vector<Ref<Node>> listObjLine;
  std::vector<Ref<Node>> listObjClaimed;
};

/// Before a duel: the player's rating and team, and the ladder of rating ranks with their rewards. Opening it pays,
/// once a season, every rank that the rating has reached.
class PVP_PrestartPvp1vs1 final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  void Init();
  void OnClickBtnPlay();

  int GetNumberOfCells() const { return static_cast<int>(_data.size()); }
  float GetCellViewSize(int) const { return kCellHeight; }
  ElementRewardRankElo* GetCellView(int index);
  /// The row the list stands at.
  int ScrolledRow() const { return scrolledRow; }

  std::vector<DataRewardRankElo> _data;
  int myElo = 0;

  static constexpr float kCellHeight = 93;

 private:
  void ReloadData();
  void CheckRankRewards();
  void ScrollToReached();
  void ActionChosenDragon(int slot, int dragon);
  void ActionUnlockSlot(int slot);

  Ref<Node> content;
  Ref<Node> scroller;
  Template cell;
  std::vector<Ref<ElementRewardRankElo>> cells;
  Ref<Button> btnPlay;
  std::vector<Ref<ElementDragonNestLobby>> listDragonNest;
  Ref<Text> txtElo;
  int scrolledRow = 0;
};

/// Opens the pre-start under the lobby's body, made once and kept while the lobby stands.
void OpenPrestartPvp1vs1();

}  // namespace pyre
