#pragma once

#include <memory>
#include <vector>

#include "foundation/ids/TypeEnemy.h"

namespace pyre {

class Data;
class Fields;

/// The base figures of one enemy kind, before the mode, the level and the wave scale them. See docs/balance.md.
struct EnemyData {
  virtual ~EnemyData() = default;
  virtual void Bind(Fields& fields);

  /// This record as the class with a kind's further figures; throws when the table gave it another class.
  template <class Record>
  const Record& As() const {
    const auto* record = dynamic_cast<const Record*>(this);
    if (!record) FailWrongClass();
    return *record;
  }

  TypeEnemy type = TypeEnemy::None;
  float hp = 0;   ///< Also the kind's class: 50, 100, 150, 200 or 500.
  float atk = 0;  ///< Contact damage, in percent of the dragon's full health.
  float moveSpeed = 0;
  float timeShoot = 0;
  int score = 0;
  int coin = 0;
  std::vector<float> bulletSpeeds;  ///< By wave.
  std::vector<int> bulletAtks;      ///< By wave, in percent of the dragon's full health.

 private:
  [[noreturn]] void FailWrongClass() const;
};

/// The records of all enemy kinds, merged from the files of content/tables/enemies/.
class ListDataEnemy {
 public:
  static ListDataEnemy Load();

  /// Adds a map from kinds to records. A record's `class` key names one of EnemyRecords.h.
  void Add(const Data& table);
  /// Null for a kind that has no record.
  const EnemyData* Find(TypeEnemy type) const;
  /// Throws for a kind that has no record.
  const EnemyData& Get(TypeEnemy type) const;

 private:
  std::vector<std::unique_ptr<EnemyData>> datas;  ///< By `TypeEnemy`.
};

}  // namespace pyre
