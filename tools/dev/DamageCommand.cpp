/*
 * Measures one dragon's damage and prints it as a line of JSON. The run enters a level with the
 * player disabled, starts the test scene with the chosen options, and lets a Driver step frames
 * until the scene has begun and then ended its measuring. The figures are read from the box last,
 * and any error that the engine caught fails the run after they are printed.
 */
#include "battle/flow/GameController.h"
#include "dev/BattleSetup.h"
#include "dev/Command.h"
#include "dev/Driver.h"
#include "devtools/DamageTest.h"
#include "engine/scene/Template.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

constexpr float kSettleSeconds = 3;

/// The damage test: one dragon fires at a box in an empty sky, and the box adds up what it took.
class DamageCommand final : public Command {
 public:
  std::vector<Parameter> Parameters() override {
    return {{"--dragon", &dragon, "The dragon, from 0"},
            {"--level", &level, "Its level"},
            {"--seconds", &seconds, "How long it fires"},
            {"--shot", &shot, "Save a picture of the end here"}};
  }

  void Run(const EngineConfig& config) override {
    Driver driver(config);
    Loadout{}.Equip();
    EnterLevel(driver, 2, TypeModeLevel::Easy, "[{at: 3600, enemy: A1}]", "", GameMode::CAMPAIGN);
    Battle().shipController->DisablePlayer();

    auto* scene = Template::Load("devtools/damage-test").InstantiateInactive()->Get<TestShip_SceneController>();
    scene->typeDragon = static_cast<TypeDragon>(dragon);
    scene->levelShip = level;
    scene->timeBreak = seconds;
    // The scene was made inactive so that the dragon, level and time are set before it starts.
    scene->GetNode()->SetActive(true);
    driver.Until([&] { return scene->IsMeasuring(); }, "the dragon to come in");
    driver.Until([&] { return !scene->IsMeasuring(); }, "the time to run out", seconds + 1);
    driver.Wait(kSettleSeconds);
    if (!shot.empty()) driver.Shot(shot);

    const auto* box = FindInScene<TestShip_EnemyBox>();
    // The rate divides by the scene's own timer, not by the option: 5000 damage over 10 s gives
    // 500.0.
    fmt::print("{{\"dragon\":{},\"level\":{},\"seconds\":{:.2f},\"damage\":{:.0f},\"dps\":{:.1f}}}\n", dragon, level,
               scene->Timer(), box->takedDmg, box->takedDmg / scene->Timer());
    RequireNoErrors();
  }

 private:
  int dragon = 0;
  int level = 1;
  float seconds = 10;
  std::string shot;
};

PYRE_DEV_COMMAND(DamageCommand, "damage", "Let one dragon fire at a box for a while, and print the damage as JSON");

}  // namespace
}  // namespace pyre
