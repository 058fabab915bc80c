#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Timers.h"
#include "foundation/ids/ShopIds.h"
#include "foundation/managers/GameManager.h"
#include "foundation/screens/PathPrefabs.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/tables/rewards/Gift.h"
#include "lobby/LobbyModeHooks.h"

namespace pyre {

class CanvasGroup;
class DragonLobbyController;
class PopupCheckUnlock;
class TabViewController;
class UIMainLobby;
class UITopLobby;
struct Sprite;

class PopupCheckUnlockDragonNest;
class PopupNotEnoughAdvancedTech;
class PopupUnlockDragonNest;
class UISelectLevelBoss;
class UISelectLevelMap;
class UISelectModeLevelBoss;
class UISelectModeLevelMap;

class PopupEvolve;
class PopupEvolveSuccess;
class PopupInfoDragon;
class PopupInfoIndexDragon;
class PopupInfoSkill;
class UISelectDragon;
enum class TypeIndexDragon;

class OfflineRewardController;
class PopupInfo;
class PopupReceiveGiftPack;
class PopupReceiveRewardRankingWS;
class PopupReplaceQuest;
class PopupReward;
class QuestController;
class UIHonor;
class UIVip;

class PopupNotiLockEevent;
class PopupRateGame;
class UIEvent;
class UIPopupEventLoop;
class UIPopupInfoShopEvent;
class UiPopupIntroEventLoop;

class PopupBigSale;
class PopupBigSaleHalloween;
class PopupFragmentPack;
class PopupInfoChest;
class PopupPackDragon5;
class PopupRoyalGoldPack;
class PopupStarterPack;
class PopupSupplyPack;

class ElementShopDailySpecialDeal;
class PopupConfirmBuyCoin;
class PopupNotEnoughResource;
enum class TypeEnoughResource;
class PopupConfirmDailySpecialDeal;
class PopupInfoDragonSoul;
class PopupShopDragonSoul;
class PopupShopEnergy;
class UIDragonSoul;
class UIShopIapNew;
class UIShopIosReview;
struct InfoPackCoin;

/// The hub of the lobby scene: it starts the lobby, answers the back key, and opens every screen. Each area of the game
/// defines its group of operations in a source file beside its screens. See docs/lobby.md.
class LobbyController final : public Singleton<LobbyController> {
 public:
  /// Has the screen stack hide and show the main panel. Once, as the game starts.
  static void InstallStackHooks();

  void Bind(Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  /// The main panel is hidden under a full screen, and comes back when no screen is left.
  void HideMain();
  void ShowMain();
  /// Backs out of every open screen that lets itself be closed.
  void CloseAllPopup();
  /// Closes all screens and turns to the shop page.
  void GoShopIAP();
  void OpenPoppCheckUnlock(const std::string& strUnlock, const std::string& strRequirementUnlock, const Sprite* spr);
  DragonLobbyController* dragonLobbyController();

  Ref<UITopLobby> uiTopLobby;
  Ref<UIMainLobby> uiMainLobby;
  Ref<TabViewController> tabViewController;
  /// The layers, from the bottom: full screens, the shop as a screen, and two of popups.
  Ref<Node> bodyTranform;
  Ref<Node> popupIAPTranform;
  Ref<Node> popupTranform1;
  Ref<Node> popupTranform2;
  /// The places of the shop and the collection among the pages, which they leave to be shown as screens.
  Ref<Node> panelShopIAPTranform;
  Ref<Node> panelSelectDragonTranform;
  /// Raised after every change of language.
  Signal<> actionUpdateLanguage;

  // What greets the player on entering, one popup at a time: lobby/LobbyGreetings.cpp.
  /// Opens the next greeting that has something to show, unless a screen is in front or the tutorial is leading.
  void GreetNext();
  /// The same after a short pause, as the last screen closes.
  void GreetSoon();
  // The greetings of a new day: lobby/LobbyNewDay.cpp.
  void Check7DayLogin();
  void CheckDailyLogin();
  void CheckPremium7Day();
  void CheckPremium30Day();

  // The campaign: lobby/campaign/LobbyOpenCampaign.cpp.
  void BindCampaign(Fields& fields);
  void LockMapScroll();
  bool IsMapShown() const;
  void OpenUISelectLevelMap();
  void OpenUISelectModeLevelMap(Action actionClose = {}, Action actionOpen = {});
  void OpenUISelectLevelBoss(Action actionClose = {}, Action actionOpen = {});
  void OpenUISelectModeBossLevelMap(Action actionClose = {}, Action actionOpen = {});
  void OpenPopupNotEnoughAdvancedTech(TypeAdvancedTech type, const Sprite* sprIcon, const Sprite* sprBgIcon);
  /// Answers a tap on a locked team slot: offers it, or tells that the one before it comes first.
  void OfferLockedSlot(int slot);
  void OpenPopupCheckUnlockDragonNest(int index);
  void OpenPopupUnlockDragonNest(int index);
  Ref<UISelectLevelMap> uiSelectLevelMap;
  Ref<UISelectModeLevelMap> uiSelectModeLevelMap;
  Ref<UISelectLevelBoss> uiSelectLevelBoss;
  Ref<UISelectModeLevelBoss> uiSelectModeLevelBoss;
  Ref<PopupNotEnoughAdvancedTech> popupNotEnoughAdvancedTech;
  Ref<PopupCheckUnlockDragonNest> popupCheckUnlockDragonNest;
  Ref<PopupUnlockDragonNest> popupUnlockDragonNest;

  // The collection: lobby/collection/LobbyOpenCollection.cpp.
  void BindCollection(Fields& fields);
  void LockCollectionScroll();
  void OnCollectionPageShown();
  /// Runs the first of the tutorial's steps on the collection page that is due.
  void ContinueCollectionTutorial();
  void OpenUISelectDragon(int slot, Action actionClose = {}, Action actionOpen = {});
  void OpenUISelectPet();
  void OpenUISelectRuneStone();
  void OpenTapSelectDragon(int slot);
  void OpenTapSelectPet();
  void OpenTapSelectRS();
  void OpenPopupInfoDragon(int type, TAB_DRAGON tab);
  void OpenPopupInfoSkill(int type, TAB_DRAGON tab, int idSkill, bool isUnlock);
  void OpenPopupInfoIndexDragon(TypeIndexDragon type);
  void OpenPopupEvolve(UISelectDragon* dataDragon);
  void OpenPopupEvolveSuccess(UISelectDragon* dataDragon);
  Ref<UISelectDragon> uiSelectDragon;
  Ref<PopupInfoDragon> popupInfoDragon;
  Ref<PopupInfoSkill> popupInfoSkill;
  Ref<PopupInfoIndexDragon> popupInfoIndexDragon;
  Ref<PopupEvolve> popupEvolve;
  Ref<PopupEvolveSuccess> popupEvolveSuccess;

  // Rewards and quests: progression/LobbyOpenRewards.cpp.
  void BindRewards(Fields& fields);
  void PlaceGiftBox();
  /// Pays for the hours away, once a run.
  void CheckOfflineReward();
  void OpenPopupGift(const GiftList& listDataGift, const std::string& placement, int constraintCount,
                     Action actionClaim = {}, bool isSaveGift = true, const std::string& strTit = {},
                     const std::string& strContent = {});
  void OpenPopupGiftRankingWS(const GiftList& listDataGift, int rank, int season, const std::string& placement,
                              int constraintCount, Action actionClaim = {});
  void OpenPopupReward(const GiftList& listDataGift);
  void OpenPopupInfo(TypeGift type, bool isHideBG = false);
  void OpenPopupGiftPack(IdPack idPack, Action actClaim = {});
  void OpenPopupQuest();
  void OnpenUIReplaceQuest(int idQuestReplace);
  void OpenPopupHonor();
  void OpenUIVip();
  void OpenPopupDailyGift();
  void OpenPopup7DayLogin();
  Ref<OfflineRewardController> offlineRewardController;
  Ref<PopupReceiveRewardRankingWS> popupReceiveGiftRankingWS;
  Ref<PopupReward> popupReward;
  Ref<PopupInfo> popupInfo;
  Ref<PopupReceiveGiftPack> popupReceiveGiftPack;
  Ref<QuestController> uiQuest;
  Ref<PopupReplaceQuest> popupReplceQuest;
  Ref<UIHonor> uiHonor;
  Ref<UIVip> uiVip;

  // The feather event, the profile and the settings: progression/LobbyOpenEvent.cpp.
  void BindEvent(Fields& fields);
  /// Sets up the event and its buttons.
  void SetUpEvent();
  /// Opens the event's intro when that is due.
  void AnnounceEvent();
  void OpenPopupEventLoop(Action actOpen = {}, Action actClose = {});
  void OpenPopupInfoRewardEventLoop(int type, TAB_DRAGON tab, Action actClose = {});
  void OpenPopupLockLevelEvent(int lvl);
  void OpenPopupIntroEventLoop();
  void OpenPopupProfile();
  void OpenPopupSetting();
  void OpenPopupChangeName();
  /// Opens the rate prompt if a victory has asked for it and the player has not put it off for good.
  void OfferRating();
  void OpenPopupRateGame();
  Ref<UIEvent> uiEvent;
  Ref<UIPopupEventLoop> uiPopupEventLoop;
  Ref<UIPopupInfoShopEvent> uiPopupInfoRewardEventLoop;
  Ref<UiPopupIntroEventLoop> uiPopupIntroEventLoop;
  Ref<PopupNotiLockEevent> popupNotiLockEevent;
  Ref<PopupRateGame> popupRateGame;

  // Packs, passes and chests: shop/LobbyOpenPacks.cpp.
  /// Opens the chests that were obtained outside the lobby.
  void CheckConsumeIAP();
  /// Has the shop show that pass as on sale again.
  void OnPassEnded(IdPack pass);
  void OpenPopupPack(IdPack idPack, Action actionSuccess = {}, bool isShowStart = false);
  void OpenPopupInfoChest(TypeChest type);
  void OpenPopupPremium();
  Ref<PopupStarterPack> popupStarterPack;
  Ref<PopupSupplyPack> popupSupplyPack;
  Ref<PopupFragmentPack> popupFragmentPack;
  Ref<PopupPackDragon5> popupPackDragon5;
  Ref<PopupRoyalGoldPack> popupRoyalGoldPack;
  Ref<PopupBigSale> popupBigSaleGem;
  Ref<PopupBigSaleHalloween> popupBigSaleHalloween;
  Ref<PopupInfoChest> popupInfoChest;

  // The dragon soul: shop/LobbyOpenSoul.cpp.
  void OpenUIDragonSoul(TypeDragon typeDragon);
  void OpenPopupInfoDragonSoul(TypeVy typeVy, int rank);
  void OpenPopupShopDragonSoul();
  Ref<UIDragonSoul> uIDragonSoul;
  Ref<PopupInfoDragonSoul> popupInfoDragonSoul;
  Ref<PopupShopDragonSoul> popupShopDragonSoul;

  // The shops: shop/LobbyOpenShop.cpp.
  void BindShop(Fields& fields);
  void SetUpShop();
  /// Opens the offer of the first big sale that has not shown itself in this run; the others wait for a later visit.
  void OfferBigSale();
  void OnShopPageShown();
  /// A deal was obtained through its button on the home page, and the shop must follow.
  void OnLimitedDealObtained();
  void OnEventDealSoldOut();
  void OnSeasonalDealObtained();
  /// A dragon was unlocked with gems, so the starter pack and the limited deal may have nothing left to offer.
  void OnDragonBought();
  /// Gives the open energy shop the time to the next point; nothing when the energy is full.
  void ShowEnergyCountdown(const std::optional<std::string>& time);
  void OpenUIShopIAP(Action actionOpen = {}, Action actionClose = {});
  void OpenUIShopGem(Action actionOpen = {}, Action actionClose = {});
  void OpenUIShopCoin(Action actionOpen = {}, Action actionClose = {});
  void OpenUIShopChest(Action actionOpen = {}, Action actionClose = {});
  void OpenPopupShopEnergy();
  /// Says what is short, and why, before its Buy button leads to the shop; the actions go to a chest shop.
  void OpenPopupNotEnoughResource(TypeEnoughResource missing, std::string why = {}, Action actionOpenShop = {},
                                  Action actionCloseShop = {});
  void OpenPopupConfirmBuyCoin(const InfoPackCoin& data);
  void OpenPopupConfirmDailySpecialDeal(ElementShopDailySpecialDeal* element, const GiftList& data, int price);
  void OpenShopIosReview();
  Ref<UIShopIapNew> uiShopIAP;
  Ref<PopupShopEnergy> popupShopEnergy;
  Ref<PopupConfirmBuyCoin> popupConfirmBuyCoin;
  Ref<PopupNotEnoughResource> popupNotEnoughResource;
  Ref<PopupConfirmDailySpecialDeal> popupConfirmDailySpecialDeal;
  Ref<UIShopIosReview> popupShopIosReview;

 private:
  /// Hands the kept screen to `present`, which sets it up and shows it: inside the call, or on first use a frame later,
  /// so capture by value.
  template <class Screen>
  void OpenCached(Ref<Screen>& cache, const std::string& path, Node* layer,
                  std::type_identity_t<std::function<void(Screen&)>> present) {
    const auto onLoaded = [&cache, present = std::move(present)](Screen* loaded) {
      if (!cache) cache = loaded;
      // Two first opens in one frame have loaded it twice.
      if (cache != loaded) loaded->GetNode()->Destroy();
      present(*cache);
    };
    GameManager::Instance()->GetInstanceAsync(cache, onLoaded, path, layer);
  }

  /// A new screen, at once.
  template <class Screen = Node>
  static Screen& OpenFresh(const std::string& path, Node* layer) {
    Node* made = GameManager::GetInstance(path, layer);
    if constexpr (std::is_same_v<Screen, Node>) {
      return *made;
    } else {
      return *Ref(made->Get<Screen>());
    }
  }

  /// Shows a screen that hides the main panel, with what is to run as it opens and as it closes.
  static void ShowFullScreen(UICanvas& screen, Action onOpen = {}, Action onClose = {});
  /// Moves one of the tab bar's pages to a layer and shows it there, over the popups that are open.
  void ShowPageAsScreen(UICanvas& page, Node* layer, Action onOpen = {}, Action onClose = {});

  void OnAwake() override;
  void ReopenLastScreen();
  void ForeseeScreens() const;
  void StartTutorial();
  void CheckTutorials();
  void SetMainVisible(bool isVisible);
  void OnBackKey();
  void Hack();
  void TestVideo();

  void EndPass(IdPack pass);

  /// Held by the load that serves it, so it ends with that load, even a failed one.
  struct OpenRequest {
    Action onOpen;
    Action onClose;
  };
  bool isUISelectModeLevelMapOpening() const { return !levelSetUpRequest.expired(); }

  std::weak_ptr<OpenRequest> levelSetUpRequest;
  Ref<CanvasGroup> canvasMain;
  Ref<CanvasGroup> canvasBottom;
  Ref<PopupCheckUnlock> popupCheckUnlock;
  bool isHidingMain = false;
  /// Each greeting is offered once a visit, in turn.
  std::size_t nextGreeting = 0;
  TimerHandle greeting;
  /// Taps on the hidden tester control in the running time window.
  int indexHack = 0;
};

/// The hub, while the lobby scene is up.
inline LobbyController& Lobby() { return *LobbyController::Instance(); }

}  // namespace pyre
