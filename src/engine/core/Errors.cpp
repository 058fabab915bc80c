#include "engine/core/Errors.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace pyre {

void ReportError(const std::string& text, const Object* source) {
  const std::string line = source ? source->Describe() + ": " + text : text;
  Log::Error(line);
  if (Engine::IsRunning()) Engine::Current().CountError(line);
}

}  // namespace pyre
