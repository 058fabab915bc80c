/*
 * Turns a level's entries into waves sorted by release time. Each entry is first laid over the
 * defaults and the settings of its first kind, and then WaveList reads it in a fixed order: the
 * paths decide the places, the enemies fill them, the pace needs both, and drops and links refer
 * to enemies by index. The finished wave is then copied for its repeats. Entries share a running
 * clock, so their order in the content matters even though the result is sorted.
 */
#include "battle/level/WaveReader.h"

#include "battle/level/Route.h"
#include "combat/CombatRules.h"
#include "foundation/tables/GameData.h"

namespace pyre {
namespace {

/// Where a formation's own (0, 0) lies: just above the field.
constexpr Vec2 kFormationOrigin{0, 8.2f};

Data::List AsList(const Data& data) { return data.IsList() ? data.Items() : Data::List{data}; }

TypeEnemy ReadKind(const Data& name) {
  // The short form is tried first: `VyEgg` finds Enemy_VyEgg, while the full `Enemy_VyEgg` fails
  // here and is read as it stands.
  const auto prefixed = ParseEnum<TypeEnemy>("Enemy_" + name.Text());
  const TypeEnemy kind = prefixed ? *prefixed : Read<TypeEnemy>(name);
  if (kind == TypeEnemy::None) name.Fail("a wave cannot hold 'None'");
  return kind;
}

void ReadPaths(Fields& fields, PathData& wave) {
  Route path;
  Route loop;
  Route formation;
  const bool hasPath = fields.Optional("path", path);
  const bool hasLoop = fields.Optional("loop", loop);
  const bool hasFormation = fields.Optional("formation", formation);
  fields.Expect(!hasLoop || (hasPath && !hasFormation), "a 'loop' needs a 'path' that leads to it, and no 'formation'");
  // With neither key the wave gets a single place at the formation's origin. With a path alone the
  // places stay empty, and the enemies start at the path's first point.
  if (!hasPath && !hasFormation) formation.listPos = {Vec2(0)};

  const Vec2 shift{fields.Get("x", 0.0f), fields.Get("y", 0.0f)};
  wave.typeMove = hasLoop        ? TypeMove::Path_Loop
                  : !hasPath     ? TypeMove::Straight
                  : hasFormation ? TypeMove::Path_Group
                                 : TypeMove::Path;
  wave.listSplineNodes = path.Shifted(shift).listPos;
  wave.listSplineNodesEnd = loop.Shifted(shift).listPos;
  wave.isAutoClose = fields.Get("closed", hasLoop);
  wave.infoWave.typeMove = wave.typeMove;
  // Places are relative to the start of the path if there is one. With `x: 2` and a path from (-3,
  // 9), the place (1, 0) lands on (0, 9); without a path it lands on (3, 8.2).
  wave.infoWave.listPosEnemy = formation.Shifted(shift + (hasPath ? path.listPos.front() : kFormationOrigin)).listPos;
}

/// The kinds take turns until every place is filled.
void ReadEnemies(Fields& fields, InfoWave& wave) {
  Data names;
  fields.Required("enemy", names);
  const Data::List kinds = AsList(names);
  const int places = static_cast<int>(wave.listPosEnemy.size());
  // Without a count, every place is filled; a path without a formation has no places and takes one
  // enemy of each listed kind. Two kinds on five places give A B A B A.
  const int count = fields.Get("count", places > 0 ? places : static_cast<int>(kinds.size()));
  // Has to precede the loop, which takes a remainder by the number of kinds.
  fields.Expect(count > 0 && !kinds.empty(), "a wave needs an enemy");
  fields.Expect(places == 0 || count <= places, "the formation has too few places");
  for (int index = 0; index < count; ++index) wave.listEnemy.push_back(ReadKind(kinds[index % kinds.size()]));
  fields.Expect(!wave.GetFirstEnemy() || std::ranges::all_of(wave.listEnemy, Helper::IsLinkedEnemyType),
                "a linked wave holds only linked kinds");
}

void ReadSettings(Fields& fields, InfoWave& wave) {
  fields.Optional("HPBonus", wave.HPBonus);
  fields.Optional("pathSpeed", wave.pathSpeed);
  fields.Optional("pathDamageBonus", wave.pathDamageBonus);
  fields.Optional("BulletSpeedBonus", wave.BulletSpeedBonus);
  fields.Optional("timeShotBonus", wave.timeShotBonus);
  fields.Optional("shootPercent", wave.shootPercent);
  fields.Optional("isSynchronizedRotation", wave.isSynchronizedRotation);
  // The key's presence is the flag, so a `firstShot` of 0 still counts as fixed.
  wave.isFixTimeShotFirstPath = fields.Optional("firstShot", wave.timeShotFirstFixed);
}

/// Turns lengths in units into what the movers take: on a path they go by shares of it, and follow by seconds.
void ReadPace(Fields& fields, PathData& wave) {
  InfoWave& info = wave.infoWave;
  const bool goesByShares = wave.typeMove == TypeMove::Path || wave.typeMove == TypeMove::Path_Group;
  // A kind's own speed is in shares of the path here, so the length turns it into units: 0.2 on a
  // path of 10 units is 2 units a second. Other moves use 1, which leaves the speed as it is.
  const float length = goesByShares ? Route{wave.listSplineNodes}.Length() : 1;
  const float standardLength = fields.Get("standardLength", length);
  const float spacing = fields.Get("spacing", 0.0f);
  float speed = 0;
  const bool hasSpeed = fields.Optional("speed", speed);
  const bool hasOffset = fields.Optional("offset", info.offset);

  const EnemyData* record = Tables().listDataEnemy.Find(info.listEnemy.front());
  const float ownSpeed = record ? record->moveSpeed * length : 0;
  fields.Expect(!hasSpeed || (speed > 0 && ownSpeed > 0), "'speed' is above 0, and for a kind that moves");
  // A kind without a record or a speed keeps its settings as read. A path of length 0 also ends
  // here, before the divisions below.
  if (ownSpeed <= 0) return;

  // `standardLength` keeps the pace that the kind would have on a path of that length. With an own
  // speed of 2 on 10 units and a standard of 20, the speed is 4 and `pathSpeed` becomes 4 / 2 - 1
  // = 1.
  if (!hasSpeed) speed = ownSpeed * (1 + info.pathSpeed) * (goesByShares ? standardLength / length : 1);
  if (hasSpeed || goesByShares) info.pathSpeed = speed / ownSpeed - 1;
  // A gap in units becomes a delay in seconds: 1.5 units at speed 3 is 0.5 s. An explicit `offset`
  // wins.
  if (spacing > 0 && !hasOffset) info.offset = spacing / speed;
}

void ExpectPlace(const Fields& fields, const InfoWave& wave, int index) {
  fields.Expect(index >= 0 && index < std::ssize(wave.listEnemy), "the wave has no enemy " + std::to_string(index));
}

/// `Health` drops at death, `{Health: 50}` at half HP.
InfoItem ReadItem(const Data& data) {
  if (data.IsScalar()) return {Read<TypeItem>(data), 0};
  const auto percents = Read<std::map<TypeItem, int>>(data);
  if (percents.size() != 1) data.Fail("expected one item and its percent");
  return {percents.begin()->first, percents.begin()->second};
}

void ReadDrops(Fields& fields, InfoWave& wave) {
  for (const auto& [index, items] : fields.Get<std::map<int, Data>>("drops")) {
    ExpectPlace(fields, wave, index);
    // Map keys are unique, so an enemy has one record at most, and GiveDrops can stop at the first
    // match.
    ItemDrop& drop = wave.listItemDrop.emplace_back(ItemDrop{index, {}});
    for (const Data& item : AsList(items)) drop.infoItem.push_back(ReadItem(item));
  }
  wave.isDropItem = !wave.listItemDrop.empty();
}

void ReadLinks(Fields& fields, InfoWave& wave) {
  for (const auto& [owner, partners] : fields.Get<std::map<int, std::vector<int>>>("links")) {
    ExpectPlace(fields, wave, owner);
    for (const int partner : partners) ExpectPlace(fields, wave, partner);
    wave.listLinkedEnemy.push_back({owner, partners});
  }
}

// Flips about x = 0 after the shift is applied, so a wave placed at x = 2 moves to -2. Drops and
// links go by enemy index and are unaffected.
PathData Mirrored(PathData wave) {
  for (auto* points : {&wave.listSplineNodes, &wave.listSplineNodesEnd, &wave.infoWave.listPosEnemy}) {
    *points = Route{*points}.Mirrored().listPos;
  }
  return wave;
}

PathData WithoutDrops(PathData wave) {
  wave.infoWave.listItemDrop.clear();
  wave.infoWave.isDropItem = false;
  return wave;
}

class WaveList {
 public:
  void Read(const Data& entry) {
    Fields fields(entry);
    PathData wave;
    ReadPaths(fields, wave);
    ReadEnemies(fields, wave.infoWave);
    ReadSettings(fields, wave.infoWave);
    ReadPace(fields, wave);
    ReadDrops(fields, wave.infoWave);
    ReadLinks(fields, wave.infoWave);
    AddRepeats(fields, fields.Get("mirror", false) ? Mirrored(wave) : wave);
    // Comes last because AddRepeats still reads keys of its own.
    fields.RejectUnreadKeys();
  }

  std::vector<PathData> waves;

 private:
  /// Only the first of an entry's waves carries its drops.
  void AddRepeats(Fields& fields, PathData wave) {
    // `at` is absolute, while `after` counts from the last release of the entry before. After an
    // entry that starts at 10 with `times: 3` and `every: 2`, the clock stands at 14, so `after:
    // 1` starts at 15.
    const float start = fields.Get("at", clock + fields.Get("after", 0.0f));
    const int times = fields.Get("times", 1);
    const float every = fields.Get("every", 1.0f);
    const bool twin = fields.Get("twin", false);
    const bool alternate = fields.Get("alternate", false);
    for (int turn = 0; turn < times; ++turn) {
      clock = start + every * static_cast<float>(turn);
      wave.timeDelay = wave.infoWave.timeDelay = clock;
      waves.push_back(wave);
      // Done before the twin is made, so that the twin of the first wave carries no drops either.
      wave = WithoutDrops(wave);
      if (twin) waves.push_back(Mirrored(wave));
      if (alternate) wave = Mirrored(wave);
    }
  }

  float clock = 0;
};

using KindSettings = std::map<TypeEnemy, Data>;

KindSettings ReadKindSettings(const std::vector<Data>& groups) {
  KindSettings settings;
  for (const Data& group : groups) {
    Data names;
    Fields(group).Required("enemy", names);
    for (const Data& name : AsList(names)) {
      // A kind named by several groups gathers them all, the later group lying over the earlier.
      Data& own = settings[ReadKind(name)];
      own = own.MergedWith(group);
    }
  }
  return settings;
}

/// The settings of the entry's first kind, over the level's defaults.
Data UsualFor(const Data& entry, const Data& defaults, const KindSettings& settings) {
  Data names;
  Fields(entry).Required("enemy", names);
  const Data::List kinds = AsList(names);
  // An empty list gets the plain defaults here and is rejected by ReadEnemies.
  const auto found = kinds.empty() ? settings.end() : settings.find(ReadKind(kinds.front()));
  return found == settings.end() ? defaults : defaults.MergedWith(found->second);
}

}  // namespace

std::vector<PathData> ReadWaves(const Data& waves, const Data& defaults, const std::vector<Data>& kinds) {
  const KindSettings settings = ReadKindSettings(kinds);
  WaveList list;
  for (const Data& entry : waves.Items()) list.Read(UsualFor(entry, defaults, settings).MergedWith(entry));
  if (list.waves.empty()) waves.Fail("a level needs a wave");
  // MapController looks only at the next wave, so the times must ascend. A stable sort keeps waves
  // of equal time in the order of the content.
  std::ranges::stable_sort(list.waves, {}, &PathData::timeDelay);
  // A member is not moved implicitly on return, so without this the whole list would be copied.
  return std::move(list.waves);
}

}  // namespace pyre
