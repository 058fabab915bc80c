/*
 * Visits the score body's three members, for reading and writing alike.
 */
#include "net/messages/Pvp.h"

namespace net {

void InfoMyScore::Visit(FieldVisitor& fields) {
  fields.Field("Name", Name);
  fields.Field("Score", Score);
  fields.Field("Version", Version);
}

}  // namespace net
