/*
 * Fills the arena panel from the saved profile and points, keeps its season countdown running, and
 * opens both this panel and the ladder window. Buttons are wired once at start, while each
 * enabling refreshes the values and restarts a one-second timer that disabling stops. The two open
 * functions keep the window they receive in a shared service and hand it back at the next opening.
 */
#include "pvp/screens/PVP_Lobby.h"

#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/config/ServerConfig.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/PathPrefabs.h"
#include "lobby/LobbyController.h"
#include "online/services/Context.h"
#include "pvp/PvpSprite.h"
#include "pvp/PvpTracking.h"
#include "pvp/lobby/PVPControler.h"
#include "pvp/screens/RewardLadder.h"

namespace pyre {
namespace {

struct PanelKept {
  Ref<PVP_Lobby> panel;
  Ref<PVP_RankingReward> ladder;
};

// A tier's index in this list doubles as its PVPRank; UpdateDisplay casts between the two.
const std::vector<PVPConfigRewardItem>& Tiers() { return ServerConfig::PvpConfig().rewardList; }

/// Binds a side button to its action, or to `fallback`; with neither the button is hidden.
void BindSide(Button& button, const Action& action, Action fallback) {
  // Visibility is settled here, once. An action assigned later does not bring back a hidden
  // button, so the question mark and PvP actions, which have no fallback, must be set before the
  // panel starts.
  button.SetActive(action || fallback);
  // The action is held by reference, so it must outlive the button, as the static members do, and
  // a click runs whatever it holds at that moment. The fallback is moved into the handler, which
  // is why it is tested above first.
  button.onClick.Add(&button, [&action, fallback = std::move(fallback)] {
    if (action) {
      action();
    } else if (fallback) {
      fallback();
    }
  });
}

}  // namespace

void PVP_Lobby::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("backButton", backButton);
  fields.Required("playButton", playButton);
  fields.Required("questionMarkButton", questionMarkButton);
  fields.Required("pvpButton", pvpButton);
  fields.Required("rankingButton", rankingButton);
  fields.Required("rewardButton", rewardButton);
  fields.Required("tog1vs1", tog1vs1);
  fields.Required("tog1vs3", tog1vs3);
  fields.Required("avatar", avatar);
  fields.Required("name", name);
  fields.Required("rankTxt", rankTxt);
  fields.Required("rankImg", rankImg);
  fields.Required("rankTxt2", rankTxt2);
  fields.Required("rankImg2", rankImg2);
  fields.Required("pvpPoint", pvpPoint);
  fields.Required("winRate", winRate);
  fields.Required("medal", medal);
  fields.Required("progressTxt", progressTxt);
  fields.Required("progressImg", progressImg);
  fields.Required("remainTime", remainTime);
  fields.Required("gift", gift);
  fields.Required("flagAvatar", flagAvatar);
}

void PVP_Lobby::OnStart() {
  playButton->onClick.Add(this, [] { PVPControler::Instance()->OnPlayButtonClick(); });
  backButton->onClick.Add(this, [this] { Show(false, false); });
  BindSideButtons();
  // Only duels are fought for now: the four-seat match waits, shown but shut.
  tog1vs1->ShowOn(true);
  tog1vs3->ShowOn(false);
  tog1vs3->SetInteractable(false);
}

void PVP_Lobby::BindSideButtons() {
  BindSide(*questionMarkButton, questionMarkButtonClick, {});
  BindSide(*pvpButton, pvpButtonClick, {});
  BindSide(*rankingButton, rankingButtonClick, [] { OpenPvpRankingReward(false); });
  BindSide(*rewardButton, rewardButtonClick, [] { OpenPvpRankingReward(true); });
}

void PVP_Lobby::OnEnable() {
  UpdateDisplay();
  updateRemainTime();
  // Drops any earlier timer, so that repeated enabling never leaves two running. The countdown was
  // already set above and need not wait for the first tick.
  tick.Dispose();
  tick = Timers::Every(
      this, kTickSeconds, [this] { updateRemainTime(); }, TimeBase::Real);
}

void PVP_Lobby::OnDisable() {
  tick.Dispose();
  // This flag belongs to the shared session manager, so hiding the panel affects more than the
  // panel.
  Service<SessionManager>().enableAutoCheckReset = false;
}

void PVP_Lobby::UpdateDisplay() {
  const std::string own = PlayerDataManager::GetUserName();
  name->SetText(own.empty() ? PlayerDataManager::GetUserNameDefault() : own);
  ShowAvatar();
  flagAvatar->Init(flagsCache);
  // A profile without a country shows the unknown flag instead of asking for an empty code.
  const std::string& country = Context::CurrentUserProfile().CountryCode;
  flagAvatar->LoadFlag(country.empty() ? std::string(FlagLoader::kUnknownCountry) : country);

  const int points = PlayerDataManager::GetPvpPoint();
  const int wins = PlayerDataManager::GetNumberWinPvp();
  pvpPoint->SetText(points);
  medal->SetText(wins);
  winRate->SetText(WinRateText(wins, PlayerDataManager::GetNumberLosePvp()));

  const PvpSprite& art = *PvpSprite::Instance();
  const LadderStanding standing = StandingOf(points, Tiers());
  art.ShowRank(static_cast<int>(standing.rank), *rankImg);
  rankTxt->SetText(standing.rank == PVPRank::None ? Localize("lb_unranked") : RankName(standing.rank));

  // At the top there is no next tier, so this branch has to return before nextTier is used as an
  // index below. The bar is shown full, without numbers.
  const bool isTop = standing.IsTop(Tiers());
  gift->SetActive(!isTop);
  if (isTop) {
    rankImg2->SetActive(false);
    rankTxt2->SetText(Localize("lb_pvp_top_rank"));
    progressImg->SetFill(1);
    progressTxt->SetText("");
    return;
  }
  const PVPConfigRewardItem& next = Tiers()[standing.nextTier];
  art.ShowRank(standing.nextTier, *rankImg2);
  rankTxt2->SetText(RankName(static_cast<PVPRank>(standing.nextTier)));
  // With 30 points into a tier that asks for 120, the bar fills to 0.25 and the text reads 30/120.
  // The cast keeps the fraction, and a request of zero or less gives a full bar instead of a
  // division by zero.
  progressImg->SetFill(next.pointRequest > 0 ? static_cast<float>(standing.intoNext) / next.pointRequest : 1.0f);
  progressTxt->SetText(FormatShown("{0}/{1}", standing.intoNext, next.pointRequest));
  gift->SetReward(next);
  // The gift shown belongs to the tier still ahead, so it is marked as not received.
  gift->setReceivedGift(false);
}

void PVP_Lobby::ShowAvatar() {
  if (const Sprite* picture = RunningProfile().UserProfilePicture) {
    avatar->SetSprite(picture);
  } else {
    avatar->SetSprite(kDefaultAvatar);
  }
}

void PVP_Lobby::updateRemainTime() { remainTime->SetText(SessionCountdownText(SessionManager::RemainTime())); }

PYRE_BEHAVIOUR(PVP_Lobby);

// The callback may run after this function has returned, so it captures a reference to the
// service's slot and not to a local.
void OpenPvpLobby() {
  auto& kept = Service<PanelKept>().panel;
  GameManager::Instance()->GetInstanceAsync<PVP_Lobby>(
      kept,
      [&kept](PVP_Lobby* panel) {
        kept = panel;
        panel->Show(true, true);
        // Refreshes explicitly, so a panel that was already showing also gets current values.
        panel->UpdateDisplay();
      },
      PathPrefabs::Path_Pvp_Lobby, Lobby().bodyTranform.Get());
}

// The flag is captured by value, and the view is chosen anew at each opening, also for a window
// that is reused.
void OpenPvpRankingReward(bool atRewards) {
  auto& kept = Service<PanelKept>().ladder;
  GameManager::Instance()->GetInstanceAsync<PVP_RankingReward>(
      kept,
      [&kept, atRewards](PVP_RankingReward* window) {
        kept = window;
        if (atRewards) {
          window->ShowReward();
        } else {
          window->ShowRanking();
        }
      },
      PVP_RankingReward::kSingleton.Name, Lobby().popupTranform2.Get());
}

}  // namespace pyre
