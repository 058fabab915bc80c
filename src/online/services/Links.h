#pragma once

namespace pyre {

/// The only addresses that the game opens; content/tables/deployment.yaml sets them.
enum class Link { StorePage, GroupApp, GroupWeb };

/// A button hides itself when its link is not set.
bool HasLink(Link link);
/// Returns whether a program took the address.
bool OpenLink(Link link);

}  // namespace pyre
