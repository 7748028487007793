#include "menus/settings/SettingsPanelController.h"

#include "Ads/AdManager.h"
#include "DovrinLocalization/Localization.h"
#include "DovrinLocalization/LocalizationText.h"
#include "foundation/RemoteConfig/RC_MusicRC.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/trace/Trace.h"
#include "game/GameFlow/GameFlow.h"
#include "game/GameFlow/LoadingScreenManager.h"
#include "game/level/GameController.h"
#include "game/level/LevelSession.h"
#include "menus/share/Share.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "services/Notifications/NotificationController_Template.h"
#include "services/consent/OstrelCMPManager.h"
#include "ui/SoundFrameWork/SoundSource.h"
#include "ui/SoundFrameWork/SoundSystem.h"
#include "ui/toolkit/Fade.h"
#include "ui/toolkit/ScrollRectEnsureVisible.h"
#include "ui/toolkit/TButton.h"

namespace quillet {
namespace {

constexpr float kLeastAudibleVolume = 0.5f;
constexpr float kArrowMargin = 0.3f;  // of the row's travel, at either end
constexpr float kLeastTouchableAlpha = 0.05f;
constexpr float kLongestInterstitialWait = 0.5f;
constexpr float kBoardHidesSeconds = 0.15f;

void ShowOneOf(Node& on, Node& off, bool active) {
  on.SetActive(active);
  off.SetActive(!active);
}

// A slate fades towards the ends of the row, and shrinks towards its middle.
void Recede(LangSlate& slate, float alpha, bool onTheRight) {
  slate.myCG->SetAlpha(alpha);
  slate.myCG->interactable = alpha > kLeastTouchableAlpha;
  slate.myCG->SetBlocksHits(slate.myCG->interactable);
  slate.SetXPivot(onTheRight ? 0 : 1);
  slate.SetScale(0.5f + alpha / 2);
}

}  // namespace

void SettingsPanelController::OpenPopUp() {
  Initialize();
  if (contentCG) contentCG->SetAlpha(1);
  const bool adShown = AdManager::AdCheck_SetScene("SETTINGS").Shown;
  if (!adShown) return AnimPanel->StartEnterAnimation([this] { Activate(); });
  AnimPanel->InstantEnter();
  Activate();
}

void SettingsPanelController::Initialize() {
  if (landscapeCG) landscapeCG->node().SetActive(false);
  PlayerConfig* config = settings();
  if (!config) {
    return Trace::LogWarning("No se encuentra GameFlow desde SettingsPanel: ¿estamos en editor?");
  }
  SoundSystem::Play("PopUp_open");
  Active = Changed = LangChanged = false;
  tempLang = Localization::SelectedLanguage();
  tempSound = config->MasterSoundVolume() >= kLeastAudibleVolume;
  tempMusic = config->MasterMusicVolume() >= kLeastAudibleVolume;
  tempNotifications = config->UseNotifications;
  config->SetMasterSoundVolume(tempSound ? 1 : 0);
  config->SetMasterMusicVolume(tempMusic ? 1 : 0);

  MusicRow->SetActive(!RemoteConfigManager::Music().disableMusic);
  Privacy_GO->SetActive(OstrelCMP::OstrelCMPManager::IsOnDemandPopUpAvalaible());
  AdManager::Banner_Hide();
  ShowSwitches();
  SetSwitchesActive(true);
  SelectLanguageUI(tempLang);
  Layout::ForceNow(node());
  if (const LangSlate* slate = lang_Dict.ValueOr(tempLang)) {
    lang_scrollRect->CenterOnItem(slate->node());
  }
  arrowWatch.Stop();
  arrowWatch = StartRoutine(WatchArrows());
}

void SettingsPanelController::Activate() {
  Active = true;
  closeBtn->SetInteractable(true);
}

void SettingsPanelController::SetSwitchesActive(bool active) {
  for (TButton* button : {SoundObject, MusicButton, NotificationsButton}) button->SetActive(active);
}

void SettingsPanelController::Button_Sound() {
  if (!Active) return;
  // The switch's own click began as it was pressed, and is heard as it began: whole when sound is
  // switched off, and not at all, rather than its tail alone, when it is switched on.
  SoundSystem* sound = SoundSystem::i();
  SoundSource* click =
      sound ? sound->SearchSoundSourcePlayingThisAlias(SoundObject->sound_alias) : nullptr;
  if (click) click->HoldVolume();
  tempSound = !tempSound;
  SwitchUsed();
}

void SettingsPanelController::Button_Music() {
  if (!Active) return;
  tempMusic = !tempMusic;
  SwitchUsed();
}

void SettingsPanelController::Button_Notifications() {
  if (!Active) return;
  const auto answer = [self = Ref(this)](bool allowed) {
    if (!self) return;
    self->tempNotifications = allowed;
    self->SwitchUsed();
  };
  NotificationController_Template::NotificationSettingChanged(!tempNotifications, answer);
}

void SettingsPanelController::SwitchUsed() {
  ShowSwitches();
  Changed = true;
  ApplySettings();
}

void SettingsPanelController::Button_ChangeLanguage(const LangSlate& sl) {
  if (!Active) return;
  for (const auto& [language, slate] : lang_Dict) {
    if (slate == &sl) tempLang = language;
  }
  LangChanged = tempLang != Localization::SelectedLanguage();
  SelectLanguageUI(tempLang);
  ShowTextsIn(tempLang);
}

// The card speaks the language picked on it at once, though the game takes it only at the close.
void SettingsPanelController::ShowTextsIn(Language language) {
  for (LocalizationText* text : node().GetAllInChildren<LocalizationText>(Search::kAll)) {
    text->Translate(language);
  }
}

void SettingsPanelController::UpdateGDPR() {
  OstrelCMP::OstrelCMPManager::OnDemandRuleUpdate([](const auto&) {});
}

void SettingsPanelController::ShareButton() { Share::DoShareTEXT(); }

void SettingsPanelController::ShowSwitches() {
  ChangeMusicUI(tempMusic);
  ChangeSoundUI(tempSound);
  ChangeNotificationsUI(tempNotifications);
}

void SettingsPanelController::ChangeSoundUI(bool active) {
  ShowOneOf(*Sound_Active, *Sound_Inactive, active);
}

void SettingsPanelController::ChangeMusicUI(bool active) {
  ShowOneOf(*Music_Active, *Music_Inactive, active);
}

void SettingsPanelController::ChangeNotificationsUI(bool active) {
  ShowOneOf(*Notifications_Active, *Notifications_Inactive, active);
}

void SettingsPanelController::SelectLanguageUI(Language lang) {
  if (!lang_Dict.ContainsKey(lang)) return;
  for (const auto& [language, slate] : lang_Dict) slate->SetTo(language == lang);
}

SettingsPanelController::RowPlace SettingsPanelController::RowNow() const {
  const Node& row = lang_scrollRect->node();
  const auto& view = *row.Get<ScrollView>();
  return {view.Overflows(kHorizontal), view.NormalizedPosition(kHorizontal), row.Size()};
}

Routine SettingsPanelController::WatchArrows() {
  const Node& row = lang_scrollRect->node();
  while (true) {
    // A row that holds every slate at once has nowhere to scroll to, and no arrow to hint at it.
    arrowsSetFor = RowNow();
    const auto [scrolls, position, size] = arrowsSetFor;
    langLeftArrow->SetActive(scrolls && position > kArrowMargin);
    langRightArrow->SetActive(scrolls && position < 1 - kArrowMargin);
    lang_scrollRect->CheckAlpha([&row](int, Node& child, float alpha) {
      if (LangSlate* slate = child.Get<LangSlate>()) {
        Recede(*slate, alpha, child.WorldPosition().x > row.WorldPosition().x);
      }
    });
    // Only scrolling and layout move the row, and each comes in a frame: between them, the card
    // lets the window sleep.
    co_await UntilChange([this] { return RowNow() != arrowsSetFor; });
  }
}

void SettingsPanelController::ClosePopUp() {
  if (!std::exchange(Active, false)) return;
  SetSwitchesActive(false);
  SoundSystem::Play("PopUp_close");
  closeBtn->SetInteractable(false);
  const bool adShown = AdManager::AdCheck_SetToLastScene().Shown;
  if (adShown) {
    StartRoutine(CloseAfterInterstitial());
  } else if (LangChanged) {
    FinishClosing();
  } else {
    AnimPanel->StartExitAnimation([this] { FinishClosing(); });
  }
}

Routine SettingsPanelController::CloseAfterInterstitial() {
  const double deadline = Time::Scaled() + kLongestInterstitialWait;
  while (LoadingScreenManager::WaitInterstitial() && Time::Scaled() < deadline)
    co_await NextFrame();
  FinishClosing();
}

void SettingsPanelController::FinishClosing() {
  CommitChanges();
  if (GameController* level = GameController::i()) level->PlayerBlocker->SetActive(false);
  Profile* profile = Profile::instance();
  if (!LangChanged || !profile) {
    node().SetActive(false);
    if (!LangChanged) AdManager::Banner_Show(false);
    return;
  }
  StartRoutine(LeaveOntoTheNewLevel(profile->GetNextLevel_ID(/*StraightNext=*/false)));
}

// The card stays until the level in the new language stands whole behind it, its wheel opened, and
// leaves onto that as the last level's cards do: leaving first, it showed the old board, then the
// bare landscape, and leaving as the board came, an empty wheel. Over a level, its own landscape
// first hides the old board, then the new one while its wheel opens: with only its dimmer behind
// it, the card stood over the new board while its wheel was still empty.
Routine SettingsPanelController::LeaveOntoTheNewLevel(int level) {
  const bool overABoard = landscapeCG && GameFlow::i()->isGameScene();
  if (overABoard) {
    landscapeCG->node().SetActive(true);
    co_await FadeGroup(landscapeCG, 0, 1, kBoardHidesSeconds);
  }
  GameFlow::i()->GoToGame(level);
  co_await GameController::LeaveOntoTheNextBoard(node().Get<CanvasGroup>(), contentCG,
                                                 overABoard ? landscapeCG : Ref<CanvasGroup>{});
  node().SetActive(false);
}

void SettingsPanelController::CommitChanges() {
  if (LangChanged) ApplyLanguage();
  ApplySettings();
}

void SettingsPanelController::ApplySettings() {
  PlayerConfig* config = settings();
  if (!Changed || !config) return;
  config->SetMasterSoundVolume(tempSound ? 1 : 0);
  config->SetMasterMusicVolume(tempMusic ? 1 : 0);
  config->UseNotifications = tempNotifications;
  GameFlow::SaveThisFrame();
  if (SoundSystem* sound = SoundSystem::i()) {
    sound->InitializeVolumes(config->MasterSoundVolume(), config->MasterMusicVolume());
  }
}

// The language must be on the disk before a level in it is, or a kill would part the two.
void SettingsPanelController::ApplyLanguage() {
  if (PlayerConfig* config = settings()) {
    GameFlow& flow = *GameFlow::i();
    const bool store = GameFlow::GB_SaveAbortedLevelsOnHistory();
    config->ChosenLanguage = tempLang;
    flow.CurrentSession->SetPlayerCannotWin(true);
    flow.SessionDiscard(store);
    flow.CurrentSession->StreakChecked = true;
    flow.SaveNow();
  }
  Localization::ChangeLanguage(tempLang);
}

}  // namespace quillet
