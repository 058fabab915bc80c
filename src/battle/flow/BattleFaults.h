#pragma once

namespace pyre {

/// A battle in which something fails goes no further: from its first fault, said once, the player is taken back to
/// the lobby and told so there.
void EndEachBattleAtItsFirstFault();

}  // namespace pyre
