#include "engine/core/Errors.h"

#include "engine/core/BrokenContent.h"
#include "engine/core/Engine.h"
#include "engine/core/FaultScope.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace pyre {
namespace {

bool IsHandlingContentError() {
  try {
    if (std::current_exception()) throw;
  } catch (const ContentError&) {
    return true;
  } catch (...) {
  }
  return false;
}

}  // namespace

void ReportError(const std::string& text, const Object* source) {
  const std::string line = source ? source->Describe() + ": " + text : text;
  if (!Engine::IsRunning()) return Log::Error(line);
  Engine::Current().CountError(line);
  if (FaultScope& scope = Service<FaultScope>(); scope.IsOpen()) {
    if (scope.Take(line)) Log::Error(line);
    return;
  }

  std::string& brokenContent = Service<BrokenContent>().fault;
  if (brokenContent.empty() && IsHandlingContentError()) brokenContent = text;
  // A game in a window ends with the broken file as its one message; what goes wrong after it only follows from it.
  if (brokenContent.empty() || Engine::Current().Config().headless) Log::Error(line);
}

}  // namespace pyre
