/*
 * Fills a node's id from its data, where it is required.
 */
#include "foundation/util/EntryId.h"

namespace pyre {

PYRE_BEHAVIOUR_AS(EntryId, "EntryId", "id");

void EntryId::Bind(Fields& fields) { fields.Required("id", id); }

}  // namespace pyre
