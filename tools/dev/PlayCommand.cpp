/*
 * Lets the autopilot play one run of a chosen mode and prints what came of it as lines of JSON.
 * The options fill the command's fields directly; Run then starts the driver, equips the loadout,
 * enters the battle and hands control to the autopilot. The measuring hangs on a hook that the
 * autopilot calls after each frame: pictures, draw cost and the kill tally all advance there.
 * Their results are printed once play has ended, the autopilot's own line first.
 */
#include "battle/flow/GameController.h"
#include "dev/Autopilot.h"
#include "dev/BattleSetup.h"
#include "dev/Command.h"
#include "dev/DrawCost.h"
#include "dev/Driver.h"
#include "dev/KillTally.h"
#include "dev/PeakPictures.h"
#include "dev/WorldScoreRun.h"
#include "devtools/DebugOverlays.h"
#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/platform/Folders.h"
#include "online/backend/LocalBackend.h"
#include "player/ShipController.h"
#include "player/pets/PetController.h"

namespace pyre {
namespace {

constexpr int kFramesPerDrawSample = 15;
constexpr std::size_t kPicturesShown = 20;
/// Three rounds and the upload.
constexpr float kWorldScorePatience = 1500;

class PlayCommand final : public Command {
 public:
  // Each entry hands out the address of a field, so an option that is not given leaves the field's
  // initial value in force. Some point into loadout and drawCost, which take their settings
  // without a copy here.
  std::vector<Parameter> Parameters() override {
    return {
        {"--mode", &mode,
         "campaign, endless (a run from a fresh bag's first level), boss, or ws (a world-score run of three rounds, "
         "to its uploaded score, against --backend or a backend of its own)"},
        {"--level", &level, "The level of the campaign or of the boss mode"},
        {"--difficulty", &difficulty, "0, 1 or 2"},
        {"--dragon", &loadout.dragon, "The dragon, from 0"},
        {"--pet", &loadout.pet, "The pet, from 0"},
        {"--stone", &loadout.stone, "The rune stone, from 0"},
        {"--stars", &loadout.stars, "The stars of all three"},
        {"--grade", &loadout.grade, "The dragon's level within its star"},
        {"--team", &team,
         "The star and level of the dragon, the pet and the stone, as the campaign prints them: \"5.7 4.5 4.3\" "
         "(the first pet and stone unless --pet and --stone say otherwise)"},
        {"--immortal", &immortal, "Keep the dragon's health full"},
        {"--overlays", &overlays, "Label the dragon and its pets with their live figures"},
        {"--hold-skills", &holdSkills, "Never use a skill, so that pictures show the waves whole"},
        {"--newcomer", &isNewcomer, "Play like someone new to the genre"},
        {"--sweeper", &isSweeper, "Sweep from side to side at a steady pace and dodge nothing"},
        {"--waves", &waves, "Play these in place of the level's: \"[{at: 0, enemy: A1}]\""},
        {"--scenery", &scenery, "Fly over this land in place of the level's own: OCEAN_CINDRAL"},
        {"--seconds", &seconds, "Give up after this long"},
        {"--shots", &shots, "Save pictures in this folder"},
        {"--draw", &draw,
         "Also draw four frames a second, and print a second line: their cost (calls: of every frame)"},
        {"--every", &shotSeconds, "Seconds between pictures"},
        {"--pictures", &pictures,
         "With --draw, print a third line: the pictures that fill the most screens in the frame that fills the most, "
         "the screens of each that lie in its opaque cores, and those under cores drawn after it, and when it came"},
        {"--blocks", &drawCost.countsBlocks,
         "With --draw, also count the blocks of 4 by 4 pixels that each triangle of a frame drawn touches, which a "
         "software renderer shades whole, and print their screens: the median of the frames drawn and the most"},
        {"--time-calls", &drawCost.timedRounds,
         "With --blocks, draw the frame that touches the most blocks this many times more, call by call and then "
         "whole, and print a further line: each call's shader, triangles, blocks, pixels and least time, and the "
         "least time of the whole frame"},
        {"--time-frame", &drawCost.timedFrame,
         "With --time-calls, time the frame of this number, one of those drawn (every 15th), in place of the one "
         "that touches the most blocks"},
        {"--tally", &tally,
         "Print a second line: kind by kind, the kills that the level counts and where they went (killed, escaped "
         "by the bottom, a side or the top, alive at the end)"}};
  }

  void Run(const EngineConfig& given) override {
    const bool isWorldScore = ModeNamed(mode) == GameMode::WORLD_SCORE;
    // A copy, since the backend's address may have to be filled in before the driver is built from
    // it.
    EngineConfig config = given;
    // A world-score run needs a backend to score on: one of this run's unless one is given.
    std::optional<BackendChild> ownBackend;
    const TemporaryFolder backendFolder;
    if (isWorldScore && config.backend.empty()) {
      ownBackend.emplace(backendFolder.Path());
      config.backend = ownBackend->Url();
      if (config.backend.empty()) throw GameError("could not start a backend of this run's");
    }
    Driver driver(config);
    (team.empty() ? loadout : GradedTeam(team, loadout)).Equip();
    if (isWorldScore) {
      EnterWorldScore(driver, loadout.dragon);
    } else if (ModeNamed(mode) == GameMode::ENDLESS) {
      EnterEndless(driver);
    } else {
      // Only this path reads --level, --difficulty, --waves and --scenery; endless and world-score
      // runs ignore them.
      EnterLevel(driver, level, DifficultyNumbered(difficulty), waves, scenery, ModeNamed(mode));
    }

    // Must follow the entry into the mode, as the overlays reach for the battle's ship.
    if (overlays) ShowOverlays();
    if (tally) kills.Begin();
    if (pictures) {
      // playedFrames is read when the callback runs, not when it is set: a frame reported after 90
      // played ones is stamped 1.5 s.
      drawCost.onBusiest = [&](const DrawList& list) { busiest.Look(list, playedFrames * Engine::kFrameSeconds); };
    }

    Autopilot pilot(driver);
    pilot.immortal = immortal;
    pilot.holdSkills = holdSkills;
    if (isNewcomer) pilot.ability = Ability::Newcomer();
    // Comes second, so --sweeper wins when --newcomer is given too.
    if (isSweeper) pilot.ability = Ability::Sweeper();
    if (isWorldScore) pilot.patienceSeconds = kWorldScorePatience;
    // Set after the world-score patience so that --seconds overrides it: a ws run with --seconds
    // 60 gives up after 60, not 1500. Zero keeps what was set before.
    if (seconds > 0) pilot.patienceSeconds = seconds;
    pilot.afterEachFrame = [&] {
      // Counted before the sampling below, so that the frame just played is included in the time
      // given to busiest.
      ++playedFrames;
      if (!shots.empty()) TakeShotIfDue(driver);
      // Exactly one of the two runs each frame: Sample on frames whose number divides by 15, Count
      // on the 14 between, so the count of calls misses no frame.
      if (draw) Time::Frame() % kFramesPerDrawSample == 0 ? drawCost.Sample() : drawCost.Count();
      // The hook may run while no battle exists, when there is nothing to tally.
      if (tally && GameController::Existing()) kills.Note();
    };
    fmt::print("{}\n", pilot.Play().ToJson());
    if (draw) fmt::print("{}\n", drawCost.ToJson());
    if (draw && !drawCost.TimedCalls().empty()) fmt::print("{}\n", drawCost.TimedCalls());
    if (draw && pictures) fmt::print("{}\n", busiest.ToJson(kPicturesShown));
    if (tally) fmt::print("{}\n", kills.ToJson());
    if (!shots.empty()) {
      driver.Wait(3);
      driver.Shot(std::filesystem::path(shots) / "end.png");
    }
    // Left to the end so that the reports and the last picture are out before an error can fail
    // the run.
    RequireNoErrors();
  }

 private:
  static void ShowOverlays() {
    InstallDebugOverlays();
    ShipController& dragon = *Battle().shipController;
    dragon.DebugLog();
    // An entry of the list may be null, which is skipped.
    for (const Ref<PetController>& pet : dragon.ListPets) {
      if (pet) pet->DebugLog();
    }
  }

  void TakeShotIfDue(Driver& driver) {
    // At 60 frames a second the default 5 s makes a gap of 300 frames. The floor of 1 keeps a tiny
    // or zero --every from dividing by zero below, and takes a picture every frame instead.
    const int gap = std::max(RoundToInt(shotSeconds / Engine::kFrameSeconds), 1);
    if (++frames % gap != 0) return;
    std::filesystem::create_directories(shots);
    // The division is exact here, so pictures number from 1 without holes: frame 300 gives 001.png
    // and frame 600 gives 002.png.
    driver.Shot(std::filesystem::path(shots) / fmt::format("{:03}.png", frames / gap));
  }

  std::string mode = "campaign";
  int level = 1;
  int difficulty = 0;
  Loadout loadout;
  std::string team;
  bool immortal = false;
  bool overlays = false;
  bool holdSkills = false;
  bool isNewcomer = false;
  bool isSweeper = false;
  std::string waves;
  std::string scenery;
  float seconds = 0;
  std::string shots;
  float shotSeconds = 5;
  // Advances only in TakeShotIfDue, so it stays 0 without --shots; playedFrames counts in every
  // run.
  int frames = 0;
  int playedFrames = 0;
  bool draw = false;
  DrawCost drawCost;
  bool pictures = false;
  PeakPictures busiest;
  bool tally = false;
  KillTally kills;
};

PYRE_DEV_COMMAND(PlayCommand, "play", "Let the autopilot play a level, and print how it went as JSON");

}  // namespace
}  // namespace pyre
