#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Data.h"

/// Templates as they are written, and the working-out of their bases, parameters and repeats. For the engine's own use.
namespace pyre::TemplateSource {

/// The template in the file of that path, or in the `templates` of the file named like its folder.
std::optional<Data> Find(const std::string& path);
/// The paths of the templates in one content file, but for abstract ones.
std::vector<std::string> ListIn(const std::string& file);

/// A plain tree of node properties, behaviours and children.
Data Expand(const Data& source);

}  // namespace pyre::TemplateSource
