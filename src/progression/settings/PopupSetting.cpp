/*
 * Shows the stored settings and writes each change back as soon as its control reports it, with no
 * separate apply step. OnStart fills the controls first and shows the screen last. The language is
 * chosen in a popup of its own, which calls UpdateLanguage here after applying a new one.
 */
#include "progression/settings/PopupSetting.h"

#include "engine/data/Localization.h"
#include "engine/render/ArtCatalog.h"
#include "engine/ui/Ui.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "lobby/LobbyController.h"
#include "progression/settings/PopupMultiLanguage.h"

namespace pyre {

PYRE_BEHAVIOUR(PopupSetting);

void PopupSetting::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("sliderMusic", sliderMusic);
  fields.Required("sliderSound", sliderSound);
  fields.Required("switchVibration", switchVibration);
  fields.Required("btnTouch", btnTouch);
  fields.Required("btnSwipe", btnSwipe);
  fields.Required("imgIconLanguage", imgIconLanguage);
  fields.Required("spiteLanguage", spiteLanguage);
  // UpdateLanguage looks the flag up with at(), which throws for a missing key, so the whole list
  // is checked at binding.
  for (const std::string& language : Localization::Languages()) {
    fields.Expect(spiteLanguage.contains(language), "every language needs a flag");
  }
  Offer("OnValueChangeMusic", &PopupSetting::OnValueChangeMusic);
  Offer("OnValueChangeSound", &PopupSetting::OnValueChangeSound);
  Offer("OnValueChangeVibration", &PopupSetting::OnValueChangeVibration);
  Offer("OnClickBtnCtrTouch", &PopupSetting::OnClickBtnCtrTouch);
  Offer("OnClickBtnCtrSwipe", &PopupSetting::OnClickBtnCtrSwipe);
  Offer("OnClickLanguage", &PopupSetting::OnClickLanguage);
}

void PopupSetting::OnStart() {
  sliderMusic->ShowValue(SoundManager::Instance()->ValueBGMusic());
  sliderSound->ShowValue(SoundManager::Instance()->ValueFXSound());
  // Vibration is stored as a number: the switch writes 1 or 0, and anything but 0 reads as on.
  switchVibration->ShowOn(PlayerDataManager::GetVibration() != 0);
  SetupControl();
  UpdateLanguage();
  Show(true, false);
}

void PopupSetting::UpdateLanguage() {
  Localization& localization = Service<Localization>();
  const std::string language = localization.CurrentLanguage();
  // A stored name that the game does not know reads as English, and is replaced here.
  localization.SetLanguage(language);
  imgIconLanguage->SetSprite(spiteLanguage.at(language));
}

// The two toggles act as a pair with exactly one on; any steering other than TOUCH shows as swipe.
void PopupSetting::SetupControl() {
  const bool isTouch = PlayerDataManager::GetSteering() == TypeControl::TOUCH;
  btnTouch->ShowOn(isTouch);
  btnSwipe->ShowOn(!isTouch);
}

void PopupSetting::ChooseControl(int setting) {
  SoundManager::Instance()->PlaySoundButton();
  // Must come before SetupControl, which reads the choice back from the save. A tap on the control
  // already chosen therefore leaves it on.
  PlayerDataManager::SetTypeControl(setting);
  SetupControl();
}

void PopupSetting::OnValueChangeMusic() { SoundManager::Instance()->SettingMusic(sliderMusic->GetValue()); }

void PopupSetting::OnValueChangeSound() { SoundManager::Instance()->SettingFxSound(sliderSound->GetValue()); }

void PopupSetting::OnValueChangeVibration() { PlayerDataManager::SetVibration(switchVibration->IsOn() ? 1 : 0); }

void PopupSetting::OnClickBtnCtrTouch() { ChooseControl(PlayerDataManager::kTouchSetting); }

void PopupSetting::OnClickBtnCtrSwipe() { ChooseControl(PlayerDataManager::kSwipeSetting); }

void PopupSetting::OnClickLanguage() {
  // The popup may arrive after this method has returned, so the callback holds its own reference
  // to this screen. InitInfo runs before Show, so the list appears with its marks set.
  const auto present = [settings = Ref(this)](PopupMultiLanguage* popup) {
    popup->InitInfo(settings);
    popup->Show(true, true);
  };
  GameManager::Instance()->GetInstanceAsync(Ref<PopupMultiLanguage>(), present, PathPrefabs::POPUP_MULTI_LANGUAGE,
                                            Lobby().popupTranform1);
}

}  // namespace pyre
