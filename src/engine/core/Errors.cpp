#include "engine/core/Errors.h"

#include "engine/core/BrokenContent.h"
#include "engine/core/Engine.h"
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
  Log::Error(line);
  if (!Engine::IsRunning()) return;
  Engine::Current().CountError(line);
  if (IsHandlingContentError()) Service<BrokenContent>().fault = text;
}

}  // namespace pyre
