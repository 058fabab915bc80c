/*
 * Plays sounds and music through the manager, the battle's pools and the effect component, then
 * asks the audio service what was heard. A battle exists here once pool hooks are installed, so
 * BeginBattle decides whether pooled sounds can play. FakePools notes what is taken and what is
 * given back, and the tests advance frames or seconds between their checks.
 */
#include "engine/audio/Audio.h"
#include "engine/data/Preferences.h"
#include "engine/scene/Scenes.h"
#include "foundation/Hooks.h"
#include "foundation/sound/SoundFxIngame.h"
#include "foundation/sound/SoundManager.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

struct FakePools : SoundPoolHooks {
  SoundFxIngame* SpawnSoundIngame(TypeSoundIngame type) override {
    ++taken;
    // The template is found by the name of the enum value, so each type that is played needs a
    // template of that name.
    return Template::Load("00 Sounds/" + NameOf(type)).Instantiate<SoundFxIngame>();
  }
  void RestoreSoundIngame(SoundFxIngame&, TypeSoundIngame type) override { restored.push_back(type); }

  int taken = 0;
  std::vector<TypeSoundIngame> restored;
};

class SoundTest : public EngineTest {
 protected:
  static FakePools& BeginBattle() {
    InstallHooks<SoundPoolHooks>(std::make_unique<FakePools>());
    return static_cast<FakePools&>(Hooks<SoundPoolHooks>());
  }
};

TEST_F(SoundTest, StoredVolumesHoldFromTheFirstSound) {
  EXPECT_EQ(SoundManager::Instance()->ValueFXSound(), 1);
  EXPECT_EQ(SoundManager::Instance()->ValueBGMusic(), 1);
  // Without the old manager, the next call of Instance has to start from the volumes stored below.
  SoundManager::Instance()->GetNode()->Destroy();
  DevicePreferences().SetFloat("FXSound_On", 0);
  DevicePreferences().SetFloat("BGMusic_On", 0.25f);

  BeginBattle();
  SoundManager::Instance()->PlayMusicLoading();
  SoundManager::Instance()->PlaySoundButton();
  PlaySoundIngame(TypeSoundIngame::Sound_Fx_Boss_Voice);
  Make("audio: enemies/screech");
  RunFrames(1);
  // A muted sound still counts as heard, with volume 0. The screech was made without the manager
  // and follows the effects volume all the same.
  EXPECT_THAT(Service<Audio>().Heard(), ElementsAre(FieldsAre("music/loading", 0.25f), FieldsAre("ui/button", 0),
                                                    FieldsAre("enemies/roar", 0), FieldsAre("enemies/screech", 0)));
}

TEST_F(SoundTest, MusicOutlivesTheSceneUntilAnotherPieceReplacesIt) {
  std::filesystem::create_directories(folder / "content");
  // The link keeps the shipped templates within reach while the test adds a scene of its own
  // beside them.
  std::filesystem::create_directory_symlink(config.contentDir / "templates", folder / "content/templates");
  WriteContent("scenes/1-empty", "name: empty");
  SoundManager::Instance()->PlayMusicBGLobby();
  RunFrames(1);
  Service<Scenes>().Load(1);
  RunFrames(5);
  EXPECT_EQ(Service<Audio>().Music(), "music/lobby");
  SoundManager::Instance()->PlayMusicBGGamePlay();
  EXPECT_EQ(Service<Audio>().Music(), "music/battle");
}

TEST_F(SoundTest, EveryPooledSoundGoesBackOnce) {
  FakePools& pools = BeginBattle();
  for (const TypeSoundIngame type : ValuesOf<TypeSoundIngame>()) PlaySoundIngame(type);
  RunSeconds(0.4f);
  EXPECT_THAT(pools.restored, testing::IsEmpty());
  RunSeconds(5);
  // The match ignores order but not number, so a sound given back twice fails as surely as one
  // that is never returned.
  EXPECT_THAT(pools.restored, testing::UnorderedElementsAreArray(ValuesOf<TypeSoundIngame>()));
}

TEST_F(SoundTest, AnEffectsDelaysAddUpAndEndWithIt) {
  Make("FXSound: Sound_Fx_Boss_Voice");
  RunFrames(2);
  EXPECT_THAT(Service<Audio>().Heard(), testing::IsEmpty()) << "outside a battle";

  FakePools& pools = BeginBattle();
  Make("FXSound: Sound_Fx_Boss_Voice");
  // Making the effect takes nothing from the pool yet; the sound starts in the frames that follow.
  EXPECT_EQ(pools.taken, 0);
  RunFrames(2);
  // Reads the count and sets it back to 0, so the checks below start afresh.
  EXPECT_EQ(std::exchange(pools.taken, 0), 1);

  // Each delay counts from the sound before it, which puts the sounds at 0.5, 1.0 and 1.5 seconds.
  // One has played after 0.9 seconds and two after 1.1; switching the effect off then cancels the
  // third.
  Node* effect = Make("FXSound: {soundType: Sound_Fx_Explosion_Enemy, timeDelaySounds: [0.5, 0.5, 0.5]}");
  RunSeconds(0.9f);
  EXPECT_EQ(pools.taken, 1);
  RunSeconds(0.2f);
  effect->SetActive(false);
  RunSeconds(1);
  EXPECT_EQ(pools.taken, 2);
}

}  // namespace
}  // namespace pyre
