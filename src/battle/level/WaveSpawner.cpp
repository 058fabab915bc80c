/*
 * Puts a wave's enemies into the battle, and checks levels for kinds that cannot fly in the waves
 * that hold them. ReleaseWave chooses a builder by the wave's move type, and every builder goes
 * through AddMember to spawn, set up and register an enemy. Members stay in the order of the
 * wave's enemy list, which is what lets drops, places and links refer to them by index. The
 * content check uses WhyNotInWave to find the mismatches that would make the casts to path movers
 * throw.
 */
#include "battle/level/WaveSpawner.h"

#include "battle/flow/GameController.h"
#include "battle/level/LevelController.h"
#include "battle/level/Route.h"
#include "combat/movers/EnemyMovePathLoop.h"
#include "engine/data/Content.h"
#include "engine/scene/Template.h"

namespace pyre {
namespace {

using Members = std::vector<EnemyController*>;

std::shared_ptr<Spline> CreatePath(const std::vector<Vec2>& nodes, bool isLoop) {
  return std::make_shared<Spline>(nodes, isLoop);
}

void GiveDrops(EnemyController& enemy, const InfoWave& wave, int index) {
  const auto drop = std::ranges::find(wave.listItemDrop, index, &ItemDrop::indexEnemy);
  // The flag and a matching record are both needed; otherwise the enemy keeps its own drop
  // settings.
  if (!wave.isDropItem || drop == wave.listItemDrop.end()) return;
  enemy.isDropItem = true;
  enemy.listItemDrop = drop->infoItem;
}

WrapMode WrapOf(const PathData& wave) { return wave.isAutoClose ? WrapMode::Loop : WrapMode::Once; }

// A cast to a reference throws std::bad_cast when the enemy is not a path mover, so call it only
// for waves that have a path.
EnemyMovePath& AsPathMover(EnemyController& enemy) { return dynamic_cast<EnemyMovePath&>(enemy); }

EnemyController& AddMember(const InfoWave& wave, int index, Vec2 position) {
  EnemyController& enemy = *Battle().SpawnEnemy(wave.listEnemy[index], position);
  // The enemy is given the wave's address, so `wave` must be the level's lasting record and not a
  // temporary copy.
  enemy.InitInfor(&wave);
  GiveDrops(enemy, wave, index);
  Battle().listEnemy.emplace_back(&enemy);
  ++Battle().data.numEnemy;
  return enemy;
}

/// Each at its place in the formation.
Members InitWaveNormal(const InfoWave& wave) {
  Members members;
  for (int index = 0; index < std::ssize(wave.listEnemy); ++index) {
    // Throws if there are more enemies than places; ReadEnemies refuses such a wave.
    members.push_back(&AddMember(wave, index, wave.listPosEnemy.at(index)));
  }
  return members;
}

/// In file, along paths that they share.
Members InitWavePath(const PathData& wave) {
  const InfoWave& info = wave.infoWave;
  const bool hasLoop = wave.typeMove == TypeMove::Path_Loop;
  // With a loop to follow, this path only leads up to it and stays open; `isAutoClose` then
  // applies to the loop's spline instead.
  const auto spline = CreatePath(wave.listSplineNodes, wave.isAutoClose && !hasLoop);
  const auto splineLoop = hasLoop ? CreatePath(wave.listSplineNodesEnd, wave.isAutoClose) : nullptr;
  Members members;
  for (int index = 0; index < std::ssize(info.listEnemy); ++index) {
    EnemyMovePath& enemy = AsPathMover(AddMember(info, index, wave.listSplineNodes.at(0)));
    // All start at the same point and are told apart by time alone: with an offset of 0.5 the
    // third enemy is given a delay of 1 s.
    const float delay = info.offset * static_cast<float>(index);
    if (hasLoop) {
      enemy.InitPath(spline, splineLoop, WrapMode::Once, delay);
    } else {
      enemy.InitPath(spline, WrapOf(wave), delay);
    }
    members.push_back(&enemy);
  }
  return members;
}

/// Abreast, each along a copy of the path that starts at its place.
Members InitWavePathGroup(const PathData& wave) {
  const Members members = InitWaveNormal(wave.infoWave);
  for (std::size_t index = 0; index < members.size(); ++index) {
    // For a path from (0, 9) to (0, 0), the member placed at (1, 9) flies from (1, 9) to (1, 0).
    const Route own = Route{wave.listSplineNodes}.From(wave.infoWave.listPosEnemy[index]);
    AsPathMover(*members[index]).InitPath(CreatePath(own.listPos, false), WrapOf(wave), 0);
  }
  return members;
}

Members InitWave(const PathData& wave) {
  if (wave.typeMove == TypeMove::Straight) return InitWaveNormal(wave.infoWave);
  return wave.typeMove == TypeMove::Path_Group ? InitWavePathGroup(wave) : InitWavePath(wave);
}

void CheckWaves(const std::string& path) {
  const LevelController* level = LevelController::Find(path);
  if (!level) return;
  const auto expectFit = [&path](TypeEnemy kind, TypeMove move, const std::string& place) {
    const std::string fault = WhyNotInWave(kind, move);
    // Reported against the level's own description, with the wave's time, so that the author of
    // the content can find the entry.
    if (!fault.empty()) Template::Load(path).Description().Fail(place + ": " + fault);
  };
  for (const PathData& wave : level->listPath) {
    const std::string place = fmt::format("the wave at {} s", wave.timeDelay);
    for (const TypeEnemy kind : wave.infoWave.listEnemy) expectFit(kind, wave.typeMove, place);
  }
  for (const LevelDifficultyCustom& traps : {level->trapNormalMode, level->trapHeroicMode}) {
    // Trap kinds matter only under custom difficulty. Like the random eggs below, they are held to
    // the rule for straight waves, which refuses a kind that needs a path.
    if (level->isCustomDifficultyMode) expectFit(traps.typeEnemy, TypeMove::Straight, "the traps");
  }
  if (level->isRandomVyEggIngame) expectFit(TypeEnemy::Enemy_VyEgg, TypeMove::Straight, "the random eggs");
}

PYRE_CONTENT_CHECK(Levels) {
  for (const std::string& path : Template::List("Level")) faults.Try([&] { CheckWaves(path); });
}

}  // namespace

std::vector<EnemyController*> ReleaseWave(const PathData& wave) {
  const InfoWave& info = wave.infoWave;
  const Members members = InitWave(wave);
  // Taking the front needs a member, and ReadEnemies lets no wave through without one. The cast
  // throws if the first member is not an ILinkedEnemy.
  if (info.GetFirstEnemy()) dynamic_cast<ILinkedEnemy&>(*members.front()).LinkWave(members, info);
  return members;
}

std::string WhyNotInWave(TypeEnemy kind, TypeMove move) {
  const Template source = Template::Find("00 Enemy/" + NameOf(kind));
  if (!source) return NameOf(kind) + " has no template";
  const Node& enemy = source.Prototype();
  // A loop mover is an EnemyMovePath as well, as the cast in InitWavePath requires, so the
  // narrower type is tested first.
  const TypeMove needed = enemy.Get<EnemyMovePathLoop>() ? TypeMove::Path_Loop
                          : enemy.Get<EnemyMovePath>()   ? TypeMove::Path
                                                         : TypeMove::Straight;
  // A plain path mover fits both Path and Path_Group. A loop mover fits Path_Loop alone, and a
  // kind with neither mover fits only Straight.
  if (move == needed || (move == TypeMove::Path_Group && needed == TypeMove::Path)) return "";
  return NameOf(kind) + " needs a " + NameOf(needed) + " wave, not a " + NameOf(move) + " one";
}

}  // namespace pyre
