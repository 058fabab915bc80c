/*
 * Shows who the player is and what they own. The popup reads the profile and the save once, on
 * creation, and after that three events keep the picture, the link state and the name current. The
 * shelves work apart from it: each collects the owned units of its kind when it starts and builds
 * a cell for each. A click on the login button just starts the login, and the outcome arrives as
 * an event.
 */
#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/config/ZentorConfig.h"
#include "foundation/events/GameEvents.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/Unit.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/DialogBehaviour.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/SpriteRef.h"
#include "lobby/LobbyController.h"
#include "lobby/ScreenAids.h"
#include "lobby/collection/UnitViews.h"
#include "online/services/Links.h"
#include "online/services/Network.h"
#include "online/services/ZentorUtils.h"
#include "progression/settings/AccountHooks.h"

namespace pyre {
namespace {

// Without a login there is no account to name, so the device id stands in. With server "Publish"
// and user id 42 the line reads "ID: Publish_42".
std::string IdLine() {
  if (!LobbyModes().IsLogined()) return "DID: " + ZentorUtils::GetDeviceId();
  return Format("ID: {0}_{1}", Hooks<AccountHooks>().ServerName(), PlayerDataManager::GetUserId());
}

// Either sign is enough: a stored Facebook id counts as linked even while the hook reports no
// login.
bool IsLinked() { return Hooks<AccountHooks>().IsFacebookLoggedIn() || !PlayerDataManager::GetFBId().empty(); }

/// One owned unit and its stars.
class ElementDragonProfile final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("imgIcon", imgIcon);
    fields.Required("listStar", listStar);
  }

  void InitInfo(Unit unit) {
    PortraitOf(unit).ShowOn(*imgIcon);
    ShowFirst(listStar, unit.Grade().star);
  }

 private:
  Ref<Image> imgIcon;
  std::vector<Ref<Node>> listStar;
};

/// The owned units of one kind, most stars first, and how many they are of all.
class ProfileShelf final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("kind", kind);
    fields.Required("txtCount", txtCount);
    fields.Required("cells", cells);
    fields.Required("preFabInfo", preFabInfo);
  }

  // Adds cells without clearing earlier ones, so it counts on running once per shelf.
  void OnStart() override {
    const int total = UnitKind(kind).Count();
    std::vector<Unit> owned;
    for (int type = total - 1; type >= 0; --type) {
      if (Unit(kind, type).IsOwned()) owned.emplace_back(kind, type);
    }
    // The loop above collects from the highest type down, and a stable sort keeps that order among
    // equal stars. Types 1, 4 and 6 with 3, 5 and 3 stars are collected as 6, 4, 1 and end up as
    // 4, 6, 1.
    std::ranges::stable_sort(owned, std::greater(), [](const Unit& unit) { return unit.Grade().star; });
    for (const Unit& unit : owned) preFabInfo.Instantiate<ElementDragonProfile>(cells)->InitInfo(unit);
    txtCount->SetText(FormatShown("{0}/{1}", static_cast<int>(owned.size()), total));
  }

 private:
  TAB_DRAGON kind = TAB_DRAGON::DRAGON;
  Ref<Text> txtCount;
  Ref<Node> cells;
  Template preFabInfo;
};

/// The player's name, picture and account over the shelves of the collection. It shows itself.
class PopupProfile final : public UICanvas {
 public:
  void Bind(Fields& fields) override {
    UICanvas::Bind(fields);
    fields.Required("imgAvatar", imgAvatar);
    fields.Required("txtName", txtName);
    fields.Required("txtId", txtId);
    fields.Required("txtVersion", txtVersion);
    fields.Required("objFB_On", objFB_On);
    fields.Required("objFB_Off", objFB_Off);
    fields.Required("btnGroup", btnGroup);
    Offer("OnClickFB", &PopupProfile::OnClickFB);
    Offer("OnClickBtnGroup", &PopupProfile::OnClickBtnGroup);
    Offer("OnClickSetting", [](int) { Lobby().OpenPopupSetting(); });
    Offer("OnClickChangeName", [](int) { Lobby().OpenPopupChangeName(); });
  }

  void OnCreate() override {
    InitInfo();
    EventManager& events = EventManager::Instance();
    events.AddListener(this, &PopupProfile::SetAvatarFB);
    events.AddListener(this, &PopupProfile::SetLoginFBSuccess);
    events.AddListener(this, &PopupProfile::SetName);
    // Comes last, so that the popup appears with its fields already filled.
    Show(true, false);
  }

 private:
  void InitInfo() {
    ShowPlayer(RunningProfile().UserProfilePicture);
    ShowLinked(IsLinked());
    txtId->SetText(IdLine());
    txtVersion->SetText("v" + std::string(ZentorConfig::VersionName));
    // The button needs at least one of the two links, since OnClickBtnGroup can use either.
    btnGroup->SetActive(HasLink(Link::GroupApp) || HasLink(Link::GroupWeb));
  }

  // A null avatar leaves the present picture in place. The name is read again on each call, and an
  // empty one gives way to the default name.
  void ShowPlayer(const Sprite* avatar) {
    if (avatar) imgAvatar->SetSprite(avatar);
    const std::string name = PlayerDataManager::GetUserName();
    txtName->SetText(name.empty() ? PlayerDataManager::GetUserNameDefault() : name);
  }

  void ShowLinked(bool isLinked) {
    // The two nodes are opposites: the login button shows while no account is linked.
    objFB_On->SetActive(!isLinked);
    objFB_Off->SetActive(isLinked);
  }

  void SetAvatarFB(const EventAvatarFB& event) { ShowPlayer(event.avatarFB); }
  void SetLoginFBSuccess(const EventLoginFBSuccess& event) { ShowLinked(event.isLoginFBSuccess); }
  // Takes the text straight from the event, without reading the save.
  void SetName(const EventTextUserName& event) { txtName->SetText(event.str); }

  // A linked account makes the click do nothing, and a missing connection ends it with a warning.
  // The click sound plays only when the login has been started.
  void OnClickFB() {
    if (IsLinked()) return;
    if (!Service<Network>().isReachable) {
      DialogBehaviour::Warn("lb_connect_internet");
      return;
    }
    Hooks<AccountHooks>().FirstLogin();
    SoundManager::Instance()->PlaySoundButton();
  }

  void OnClickBtnGroup() {
    // The web link is the fallback, tried when the app link reports that it did not open.
    if (!OpenLink(Link::GroupApp)) OpenLink(Link::GroupWeb);
  }

  Ref<Image> imgAvatar;
  Ref<Text> txtName;
  Ref<Text> txtId;
  Ref<Text> txtVersion;
  /// The login button, and the look of a linked account.
  Ref<Node> objFB_On;
  Ref<Node> objFB_Off;
  Ref<Node> btnGroup;
};

}  // namespace

PYRE_BEHAVIOUR(ElementDragonProfile);
PYRE_BEHAVIOUR(ProfileShelf);
PYRE_BEHAVIOUR(PopupProfile);

}  // namespace pyre
