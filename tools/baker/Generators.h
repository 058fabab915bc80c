#pragma once

#include <pugixml.hpp>

namespace pyre {

/// Fills each element that has a `data-generate` attribute with the drawing of the generator it names. A generator
/// reads its settings (`data-seed` and others) from the element and must give the same markup for the same settings.
void ExpandGenerators(pugi::xml_node root);

}  // namespace pyre
