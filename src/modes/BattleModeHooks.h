#pragma once

namespace pyre {

class Node;

/// What the lobby's battle button and its PvP way lead to, which the PvP side installs. Until it does, the battle
/// button opens the world score's board, and PvP tells the player that it is coming soon.
struct BattleModeHooks {
  virtual ~BattleModeHooks() = default;

  virtual void OpenUiBattleMode();
  virtual void OpenPopupRankingPvp1vs1();
};

/// The tester's panel, behind the lobby's hidden control, which the developer tools install.
struct TesterPanelHooks {
  virtual ~TesterPanelHooks() = default;

  virtual void OpenTesterPanel(Node* layer);
};

}  // namespace pyre
