#pragma once

#include "engine/core/Engine.h"
#include "foundation/Hooks.h"

namespace pyre {

class Node;

/// The lobby's ways into the game modes, the account and the tester panel. Until a mode installs its own, each tells
/// the player that it is coming soon, and costs nothing.
struct LobbyModeHooks {
  virtual ~LobbyModeHooks() = default;

  virtual bool HasEndlessMode() { return false; }
  /// Begins a run, and gives its first level.
  virtual int StartEndlessRun() { return 1; }
  virtual void OpenPopupOpenEndlessMode() { ShowComingSoon(); }
  virtual void OpenPopupLockEndlessMode() { ShowComingSoon(); }

  virtual bool HasBossMode() { return false; }
  /// Clears the day's wins: on a new day, and at once.
  virtual void SetupLevelModeBoss() {}
  virtual void ResetBossMode() {}
  virtual void OpenPopupOpenBossMode() { ShowComingSoon(); }
  virtual void OpenPopupLockBossMode() { ShowComingSoon(); }
  virtual void OpenPopupLockLevelBossMode(int /*lvl*/) { ShowComingSoon(); }

  /// The choice between the world score and PvP, and the notice that it is still locked.
  virtual void OpenUiBattleMode() { ShowComingSoon(); }
  virtual void OpenPopupCheckUnlockWS() { ShowComingSoon(); }
  virtual void OpenPopupPreStartWS() { ShowComingSoon(); }
  virtual void OpenUIPrestartModeWS() { ShowComingSoon(); }
  virtual void OpenPopupVictoryChestWS(int /*indexChest*/) { ShowComingSoon(); }
  virtual void OpenUISelectTeamWS(Action /*actionOpen*/, Action /*actionClose*/, int /*team*/, int /*turn*/) {
    ShowComingSoon();
  }
  virtual void OpenPopupNotiLastRankSeasonWS(int /*rank*/) { ShowComingSoon(); }
  virtual void OpenPopupRankingPvp1vs1() { ShowComingSoon(); }

  virtual void OpenTesterPanel(Node* /*layer*/) { ShowComingSoon(); }

  /// Whether the online modes are in the game at all, and whether the player can reach their server now.
  virtual bool HasOnlineModes() { return false; }
  virtual bool IsLogined() { return false; }
  /// Another device has logged in to this account.
  virtual bool IsMultiDevice() { return false; }

  static void ShowComingSoon();
};

inline LobbyModeHooks& LobbyModes() { return Hooks<LobbyModeHooks>(); }

/// Begins an endless run from its first level, as the map's endless button and the mode's news do.
void PlayEndlessRun();

/// The online modes open once this campaign level is cleared.
int WorldScoreUnlockLevel();
bool IsWorldScoreUnlocked();
/// Logged in, and with a network.
bool CanPlayOnline();
/// The world score is unlocked and its server in reach; otherwise says which it is not.
bool CanOpenWorldScore();

}  // namespace pyre
