/*
 * Loads the clips that SoundManager plays and checks the lists that it indexes by number. Single
 * clips are read by name, while a list that goes by an id must match the count of its ids, because
 * the manager looks entries up with at(). Two entries may be left out, the battle music by land
 * and the boss music, and the manager has an answer to both gaps.
 */
#include "foundation/sound/SoundData.h"

#include "foundation/ids/BattleIds.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

PYRE_BEHAVIOUR(SoundData);

void SoundData::Bind(Fields& fields) {
  fields.Required("bgMusic_Lobby", bgMusic_Lobby);
  fields.Required("bgMusic_GamePlay", bgMusic_GamePlay);
  fields.Optional("listBgMusicGamePlayByMap", listBgMusicGamePlayByMap);
  // With no clip here PlayMusicBoss does nothing, so the piece before it plays on.
  fields.Optional("bgMusic_Boss", bgMusic_Boss);
  fields.Required("bgMusic_Loading", bgMusic_Loading);
  fields.Required("bgMusic_Intro", bgMusic_Intro);
  fields.Required("fxSound_Button", fxSound_Button);
  fields.Required("fxSound_Button_Unlock", fxSound_Button_Unlock);
  fields.Required("fxSound_Button_Equip", fxSound_Button_Equip);
  fields.Required("fxSound_Button_Upgrade", fxSound_Button_Upgrade);
  fields.Required("fxSound_trandision_mixdown_1", fxSound_trandision_mixdown_1);
  fields.Required("fxSound_trandision_mixdown_2", fxSound_trandision_mixdown_2);
  fields.Required("fxSound_Shot", fxSound_Shot);
  fields.Required("fxSoundLose", fxSoundLose);
  fields.Required("fxSoundWin", fxSoundWin);
  fields.Required("fxSoundPopup", fxSoundPopup);
  fields.Required("fxSoundBuyCoin", fxSoundBuyCoin);
  fields.Required("fxSoundBuyGem", fxSoundBuyGem);
  fields.Required("fxSoundBtnClaim", fxSoundBtnClaim);
  fields.Required("listFxItems", listFxItems);
  fields.Required("fxSoundActiveSkill", fxSoundActiveSkill);
  fields.Required("listSoundFxSkillDragons", listSoundFxSkillDragons);
  fields.Required("listSoundFxRS", listSoundFxRS);
  fields.Required("fxSoundImpactBullet", fxSoundImpactBullet);
  fields.Required("fxSoundVictory", fxSoundVictory);
  fields.Required("fxSoundDefeate", fxSoundDefeate);
  fields.Required("fxSoundExplosionEnemy", fxSoundExplosionEnemy);
  fields.Required("fxSoundExplosionEnemyB1", fxSoundExplosionEnemyB1);
  // A part-filled list must not pass: the fallback to bgMusic_GamePlay is taken only for an empty
  // list, so one entry for five lands would serve land 0 and throw at land 1.
  fields.Expect(listBgMusicGamePlayByMap.empty() || std::ssize(listBgMusicGamePlayByMap) == CountOf<TypeMap>(),
                "the battle music names a piece for every land, or for none");
  fields.Expect(std::ssize(listFxItems) == CountOf<TypeItem>(), "every kind of pickup needs a sound");
  fields.Expect(std::ssize(listSoundFxSkillDragons) == kDragonCount, "every dragon needs a skill sound");
  fields.Expect(std::ssize(listSoundFxRS) == kRuneStoneCount, "every rune stone needs a skill sound");
}

}  // namespace pyre
