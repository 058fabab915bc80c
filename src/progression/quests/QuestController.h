#pragma once

#include <vector>

#include "foundation/events/GameEvents.h"
#include "foundation/screens/UICanvas.h"

namespace pyre {

class ElementChestQuest;
class ElementDailyReward;
class ElementQuest;
class PriceButton;
class ScrollView;

/// The quest screen: the day's quests under the chest that their points fill.
class QuestController final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void Show(bool isShown, bool isHideMain) override;

  /// Swaps a quest in play for one that has been drawn from the pool.
  void ReplaceQuest(int idQuestReplace, int idQuestNew);
  /// The row that shows that quest, or -1.
  int GetIndexQuest(int idQuest) const;
  /// Refreshes the chest, and the home page's badge with it.
  void SetupChestQuest();
  /// Where quest points fly to.
  Vec2 GetPosExp() const { return transExpTarget->Position(); }
  bool IsNotiQuest() const;
  bool IsNoti() const;
  void OnClickBtnCloes() { OnBackPressed(); }

  Ref<ElementDailyReward> dailyReward;

 private:
  void Init();
  void RefillOnNewDay();
  void OnChangUi(const EventUpdateUiQuest& event);

  std::vector<Ref<ElementQuest>> listElementQuest;
  Ref<ElementChestQuest> chestQuest;
  Ref<Node> transExpTarget;
  Ref<ScrollView> list;
};

/// Asks before a quest is swapped for another: free once a day, and then for gems.
class PopupReplaceQuest final : public UICanvas {
 public:
  static constexpr int GemReplace = 10;

  void Bind(Fields& fields) override;
  void SetInfo(int id);

 private:
  void OnClickBtnReplaceFree();
  void OnClickBtnGem();
  void ReplaceQuest();

  Ref<Node> btnFree;
  Ref<PriceButton> btnGem;
  Ref<Node> noteFree;
  Ref<Node> noteGem;
  int idReplace = -1;
};

}  // namespace pyre
