#include "battle/level/WaveSpawner.h"

#include "battle/flow/GameController.h"
#include "battle/level/LevelController.h"
#include "battle/level/Route.h"
#include "combat/movers/EnemyMovePathLoop.h"
#include "engine/data/Content.h"
#include "engine/scene/Template.h"

namespace pyre {
namespace {

std::shared_ptr<Spline> CreatePath(const std::vector<Vec2>& nodes, bool isLoop) {
  return std::make_shared<Spline>(nodes, isLoop);
}

void GiveDrops(EnemyController& enemy, const InfoWave& wave, int index) {
  const auto drop = std::ranges::find(wave.listItemDrop, index, &ItemDrop::indexEnemy);
  if (!wave.isDropItem || drop == wave.listItemDrop.end()) return;
  enemy.isDropItem = true;
  enemy.listItemDrop = drop->infoItem;
}

/// The paths of one wave, built once and shared by its enemies.
class WavePaths {
 public:
  explicit WavePaths(const PathData& released)
      : wave(released),
        spline(CreatePath(wave.listSplineNodes, wave.isAutoClose && wave.typeMove == TypeMove::Path)),
        splineLoop(CreatePath(wave.listSplineNodesEnd, wave.isAutoClose)) {}

  Vec2 StartOf(int index) const {
    const bool inFile = wave.typeMove == TypeMove::Path || wave.typeMove == TypeMove::Path_Loop;
    return inFile ? wave.listSplineNodes.at(0) : wave.infoWave.listPosEnemy.at(index);
  }

  void Send(EnemyController& enemy, int index) const {
    if (wave.typeMove == TypeMove::Straight) return;
    auto& mover = dynamic_cast<EnemyMovePath&>(enemy);
    const WrapMode wrap = wave.isAutoClose ? WrapMode::Loop : WrapMode::Once;
    const float delay = wave.infoWave.offset * static_cast<float>(index);
    if (wave.typeMove == TypeMove::Path) {
      mover.InitPath(spline, wrap, delay);
    } else if (wave.typeMove == TypeMove::Path_Loop) {
      mover.InitPath(spline, splineLoop, WrapMode::Once, delay);
    } else {
      mover.InitPath(CreatePath(Route{wave.listSplineNodes}.From(StartOf(index)).listPos, false), wrap, 0);
    }
  }

 private:
  const PathData& wave;
  std::shared_ptr<Spline> spline;
  std::shared_ptr<Spline> splineLoop;
};

void CheckWaves(const std::string& path) {
  const LevelController* level = LevelController::Find(path);
  if (!level) return;
  for (const PathData& wave : level->listPath) {
    for (const TypeEnemy kind : wave.infoWave.listEnemy) {
      const std::string fault = WhyNotInWave(kind, wave.typeMove);
      if (!fault.empty())
        Template::Load(path).Description().Fail(fmt::format("the wave at {} s: {}", wave.timeDelay, fault));
    }
  }
}

PYRE_CONTENT_CHECK(Levels) {
  for (const std::string& path : Template::List("Level")) faults.Try([&] { CheckWaves(path); });
}

}  // namespace

std::vector<EnemyController*> ReleaseWave(const PathData& wave) {
  const InfoWave& info = wave.infoWave;
  const WavePaths paths(wave);
  std::vector<EnemyController*> members;
  for (int index = 0; index < std::ssize(info.listEnemy); ++index) {
    EnemyController& enemy = *members.emplace_back(Battle().SpawnEnemy(info.listEnemy[index], paths.StartOf(index)));
    enemy.InitInfor(&info);
    paths.Send(enemy, index);
    GiveDrops(enemy, info, index);
    Battle().listEnemy.emplace_back(&enemy);
    ++Battle().data.numEnemy;
  }
  if (info.GetFirstEnemy()) dynamic_cast<ILinkedEnemy&>(*members.front()).LinkWave(members, info);
  return members;
}

std::string WhyNotInWave(TypeEnemy kind, TypeMove move) {
  const Template source = Template::Find("00 Enemy/" + NameOf(kind));
  if (!source) return NameOf(kind) + " has no template";
  const Node& enemy = source.Prototype();
  const TypeMove needed = enemy.Get<EnemyMovePathLoop>() ? TypeMove::Path_Loop
                          : enemy.Get<EnemyMovePath>()   ? TypeMove::Path
                                                         : TypeMove::Straight;
  if (move == needed || (move == TypeMove::Path_Group && needed == TypeMove::Path)) return "";
  return NameOf(kind) + " needs a " + NameOf(needed) + " wave, not a " + NameOf(move) + " one";
}

}  // namespace pyre
