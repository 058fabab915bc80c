/*
 * Builds the enemy records from the table files and looks them up by kind. Load passes each file
 * to Add, which creates the record class that a row asks for, lets its virtual Bind read the
 * figures, and files the result under the kind. Find and Get then index that one vector.
 */
#include "foundation/tables/enemies/EnemyData.h"

#include "engine/core/Errors.h"
#include "engine/data/Content.h"
#include "foundation/tables/TableRules.h"
#include "foundation/tables/enemies/EnemyRecords.h"

namespace pyre {

void EnemyData::Bind(Fields& fields) {
  fields.Required("hp", hp);
  fields.Required("atk", atk);
  fields.Required("moveSpeed", moveSpeed);
  fields.Optional("timeShoot", timeShoot);
  fields.Optional("score", score);
  fields.Optional("coin", coin);
  fields.Optional("bulletSpeeds", bulletSpeeds);
  fields.Optional("bulletAtks", bulletAtks);
  // Leaving out both lists passes, since 0 equals 0; giving only one of them with entries fails.
  ExpectOf(fields, "bulletAtks", bulletAtks.size() == bulletSpeeds.size(),
           "needs one entry for each of 'bulletSpeeds'");
}

void EnemyData::FailWrongClass() const {
  throw ContentError("the record of " + NameOf(type) + " is not of the class that its controller reads");
}

ListDataEnemy ListDataEnemy::Load() {
  ListDataEnemy list;
  for (const std::string& path : Content::List("tables/enemies")) list.Add(Content::Load(path));
  return list;
}

void ListDataEnemy::Add(const Data& table) {
  // Add runs once per file. From the second call on the size is unchanged, so earlier records stay
  // and Find can spot a duplicate across files.
  datas.resize(CountOf<TypeEnemy>());
  for (const auto& [name, row] : table.Entries()) {
    const auto type = Read<TypeEnemy>(row.WithText(name));
    if (type == TypeEnemy::None) row.Fail("None is not an enemy");
    if (Find(type)) row.Fail(name + " has a record already");

    Fields fields(row);
    const Data* className = fields.Take("class");
    std::unique_ptr<EnemyData> record = className ? MakeEnemyRecord(*className) : std::make_unique<EnemyData>();
    record->type = type;
    record->Bind(fields);
    // Must follow Bind, which is what marks the keys of the record's class as read.
    fields.RejectUnreadKeys();
    datas[ToInt(type)] = std::move(record);
  }
}

const EnemyData* ListDataEnemy::Find(TypeEnemy type) const {
  // A negative value would become a huge index here, so the single comparison covers both ends.
  const auto index = static_cast<std::size_t>(type);
  return index < datas.size() ? datas[index].get() : nullptr;
}

const EnemyData& ListDataEnemy::Get(TypeEnemy type) const {
  const EnemyData* record = Find(type);
  if (!record) throw ContentError("content/tables/enemies has no record of " + NameOf(type));
  return *record;
}

}  // namespace pyre
