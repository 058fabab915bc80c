/*
 * Reads the figures of the enemy health curve and refuses a table whose percents or level could
 * not describe steady growth.
 */
#include "foundation/tables/enemies/EnemyHealthCurve.h"

#include "foundation/tables/TableRules.h"

namespace pyre {

void EnemyHealthCurve::Bind(Fields& fields) {
  fields.Required("firstPercent", firstPercent);
  fields.Required("leastPercent", leastPercent);
  RequireExactly(fields, "bases", bases, kClassCount);
  RequirePositive(fields, "lateLevel", lateLevel);
  fields.Required("latePercent", latePercent);
  // Compares two fields, so both must be read by now. The rule also forces `firstPercent` above 0.
  ExpectOf(fields, "leastPercent", leastPercent > 0 && leastPercent <= firstPercent,
           "must be above 0 and no more than 'firstPercent'");
  ExpectOf(fields, "latePercent", latePercent > 0, "must be above 0");
}

}  // namespace pyre
