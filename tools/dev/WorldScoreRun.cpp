/*
 * Brings a driver into a World Score run and tells how the run ended. EnterWorldScore goes
 * strictly in order: login, the board's round levels into the profile, the line-up and the reached
 * level into the save, then the level itself. While it waits for the backend, UntilAnswered keeps
 * running frames. The two queries at the end read the end screen's state and change nothing.
 */
#include "dev/WorldScoreRun.h"

#include <chrono>
#include <thread>

#include "dev/BattleSetup.h"
#include "dev/Driver.h"
#include "engine/core/Errors.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/DialogBehaviour.h"
#include "lobby/LobbyModeHooks.h"
#include "modes/worldscore/RankingWorldScore.h"
#include "modes/worldscore/UIEndGameWS.h"
#include "net/messages/Catalogue.h"
#include "online/backend/ZentorIO.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;

/// A line-up that shows the mode: two dragons side by side in the first round, one in each of the next two.
void LineUp(int firstDragon) {
  // A negative number means no preference and gives dragon 0.
  const int first = firstDragon >= 0 ? firstDragon : 0;
  std::vector<int> others;
  // Takes the three lowest types other than `first`: for 1 these are 0, 2 and 3. The table below
  // reads all three, so kDragonCount has to be at least 4.
  for (int type = 0; type < kDragonCount && others.size() < 3; ++type) {
    if (type != first) others.push_back(type);
  }
  // Rows are rounds, columns are places in the team, and -1 leaves a place empty.
  const int lineUp[3][3] = {{first, others[0], -1}, {others[1], -1, -1}, {others[2], -1, -1}};
  for (int turn = 0; turn < 3; ++turn) {
    for (int team = 0; team < 3; ++team) {
      const int dragon = lineUp[turn][team];
      if (dragon >= 0) Save::SetUnlockDragon(dragon, true);
      // Empty places are written as well, so that no earlier choice in the save stays in the
      // line-up.
      Save::SetDragonChosenWS(dragon, team, turn);
      Save::SetPetChosenWS(-1, team, turn);
      Save::SetRSChosenWS(-1, team, turn);
    }
  }
}

}  // namespace

void UntilAnswered(Driver& driver, const std::function<bool()>& done, std::string_view what, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  // The condition is tested before the deadline, so an answer that came with the last frame still
  // counts, and a condition already met runs no frame.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) throw GameError(fmt::format("waited in vain for {}", what));
    driver.RunFrames(1);
    // Frames are not tied to real time here; without the pause the game would race through many
    // more of them while the answer is on its way.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void EnterWorldScore(Driver& driver, int firstDragon) {
  UntilAnswered(
      driver, [] { return ZentorIO::IsLogined(); }, "the login");
  net::LeaderBoardRequest request;
  request.LeaderBoardName = "WorldScore";
  bool isAnswered = false;
  ZentorIO::Instance().SendMessageG(request, [&isAnswered](const net::MessageResponse& reply) {
    if (const auto board = ReadBoard(reply.Body.text)) {
      std::vector<DataLevelWS> levels;
      for (const auto& round : board->Level) levels.push_back({round.Level, round.Bonus});
      RunningProfile().SetUpLevelWS(levels);
    }
    // Set even if the body could not be read, so the wait ends at once and the number of levels
    // below decides.
    isAnswered = true;
  });
  UntilAnswered(
      driver, [&isAnswered] { return isAnswered; }, "the season's board");
  const auto& levels = RunningProfile().levelWS;
  if (levels.size() < 3) throw GameError("the backend's board named no round levels");
  LineUp(firstDragon);
  // The maximum keeps a save that is already further on from being set back.
  Save::SetLevelReached(std::max(Save::GetLevelReached(), WorldScoreUnlockLevel() + 1));
  EnterLevel(driver, levels[0].Level, TypeModeLevel::Easy, "", "", GameMode::WORLD_SCORE);
}

bool IsWorldScoreUploaded() {
  const UIEndGameWS* screen = UIEndGameWS::InBattle();
  return screen && screen->isSendSCoreSuccess;
}

bool IsWorldScoreUnsent() {
  const UIEndGameWS* screen = UIEndGameWS::InBattle();
  const auto dialog = DialogBehaviour::Existing();
  // An unsent score alone is no failure, since the flag is also false before the sending is done;
  // the open dialog makes the difference.
  return screen && !screen->isSendSCoreSuccess && dialog && dialog->IsShow();
}

}  // namespace pyre
