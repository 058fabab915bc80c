/*
 * Plays a script from standard input against one Driver, handing RunScript standard output as
 * well; once the script has ended, any error that the engine caught still fails the run.
 */
#include <iostream>

#include "dev/Command.h"
#include "dev/Driver.h"
#include "dev/Script.h"

namespace pyre {
namespace {

class DriveCommand final : public Command {
 public:
  std::string Notes() const override {
    return "Commands (points are pixels of a 720 by 1280 shot, from its top left corner):\n" + ScriptHelp();
  }

  void Run(const EngineConfig& config) override {
    Driver driver(config);
    RunScript(driver, std::cin, std::cout);
    RequireNoErrors();
  }
};

PYRE_DEV_COMMAND(DriveCommand, "drive", "Start at the splash and play the commands on standard input, one a line");

}  // namespace
}  // namespace pyre
