/*
 * Converts a parameter's held value to JSON or readable text by visiting the variant.
 */
#include "online/analytics/LogParameter.h"

#include "engine/data/Format.h"
#include "engine/data/Json.h"

namespace pyre {

Json LogParameter::GetServiceParameter() const {
  return std::visit([](const auto& held) { return Json(held); }, value);
}

// Gives name, type and value, in the shape `level Long 5`.
std::string LogParameter::ToString() const {
  return std::visit([this](const auto& held) { return Format("{0} {1} {2}", ParameterName, NameOf(Type()), held); },
                    value);
}

}  // namespace pyre
