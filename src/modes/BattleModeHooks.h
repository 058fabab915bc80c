#pragma once

namespace pyre {

class Node;

/// What the lobby's battle button and its PvP and tester ways lead to, which the PvP side and the developer tools
/// install. Until they do, the battle button opens the world score's board, and the rest tell the player that it is
/// coming soon.
struct BattleModeHooks {
  virtual ~BattleModeHooks() = default;

  virtual void OpenUiBattleMode();
  virtual void OpenPopupRankingPvp1vs1();
};

/// The tester's panel, behind the lobby's hidden control.
struct TesterPanelHooks {
  virtual ~TesterPanelHooks() = default;

  virtual void OpenTesterPanel(Node* layer);
};

}  // namespace pyre
