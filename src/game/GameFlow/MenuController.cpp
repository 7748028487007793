/*
 * Fills the main menu from the profile and the game's settings, and turns its buttons into scene
 * changes and popups. OnCreated notes whether the profile is new, and OnStart then sets up the
 * panels, the coins, the level list and the map button. The drop-down's entries and
 * InternalDropDownList are built together and share their indices, which is how a click on play
 * finds its level.
 */
#include "game/GameFlow/MenuController.h"

#include "DovrinLocalization/Localization.h"
#include "foundation/persistence/Profile.h"
#include "game/GameFlow/FadeToPopUp.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/LevelSession.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "platform/ui/DropDown.h"
#include "platform/ui/Text.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {
namespace {

std::string CoinBalance() { return std::to_string(CurrencyManager::Owned(CurrencyManager::MONEY)); }

}  // namespace

void MenuController::OnCreated() {
  const GameFlow* flow = GameFlow::i();
  // Read before the base class calls MenuLoaded on the flow, so the value is the one from before
  // that call.
  FirstTimeGame = flow && flow->GetProfile()->NewProfile;
  MenuController_Template::OnCreated();
}

void MenuController::OnStart() {
  if (AdManagerTesterButton) AdManagerTesterButton->SetActive(false);
  LevelsDropDownPanel->SetActive(!GameFlow::GB_UseLevelsMenu() && GameFlow::GB_UseLevelSelector());
  if (!GameFlow::i()) return;
  UpdateUI_Profile(*GameFlow::i()->GetProfile());
  MapButtonConfig();
  // The entries hold a translated word, so a change of language rebuilds them, which also resets
  // the selection.
  Localization::OnLanguageChange->AddWhileEnabled(
      this, [this] { UpdateUI_LevelDropDown(*GameFlow::i()->GetProfile()); });
}

void MenuController::UpdateUI_Profile(const Profile& profile) {
  if (UI_CoinsText) UI_CoinsText->SetText(CoinBalance());
  UpdateUI_LevelDropDown(profile);
}

void MenuController::UpdateUI_LevelDropDown(const Profile& profile) {
  const bool everyLevel = GameFlow::GB_UseLevelSelector_Debug();
  InternalDropDownList =
      everyLevel ? profile.GetAllLevelsInLevelParameters() : profile.GetLevelsAvalaible();

  const std::string level = Localization::Translate("<LEVEL>") + " ";
  std::vector<std::string> entries;
  for (int id : InternalDropDownList) entries.push_back(level + std::to_string(id));
  // The player starts on the last available level: with five entries, index 4 is selected. The
  // debug list starts at its first entry, and so does an empty one, since size() - 1 would wrap
  // around.
  const size_t selected = everyLevel || entries.empty() ? 0 : entries.size() - 1;
  LevelsDropDown->SetOptions(std::move(entries), selected);
}

void MenuController::MapButtonConfig() {
  if (!GoToMapButton) return;
  const ButtonToMapEnum rule = GameFlow::GB_ButtonToMap();
  const bool wanted = rule == ButtonToMapEnum::Always ||
                      (rule == ButtonToMapEnum::DisabledOnFirstPlay && !FirstTimeGame);
  // A retired map hides the button even under the Always rule.
  GoToMapButton->SetActive(wanted && !GameFlow::i()->MapIsRetired());
}

void MenuController::PlayButtonClicked(int /*level_index*/) {
  const size_t selected = LevelsDropDown->Selected();
  // An empty list leaves no valid index, so the flow is asked for the next level instead of
  // reading past the end.
  const bool listed = selected < InternalDropDownList.size();
  MenuController_Template::PlayButtonClicked(listed ? InternalDropDownList[selected]
                                                    : GameFlow::kNextLevel);
}

void MenuController::GoToLevelsMenu() {
  CloseCookieNotice();
  GameFlow::i()->ChangeScene(GameFlow::kLevelsMenuScene, LoadingMode::ASync);
}

void MenuController::LoadLevelsMenuDirectly() {
  CloseCookieNotice();
  GameFlow::i()->ChangeScene(GameFlow::kLevelsMenuScene,
                             GameFlow::MenuToMenuLevels_LoadingScreen());
}

void MenuController::ShowQuestUI() {
  CloseCookieNotice();
  // Checked first, so that a click while the quest popup is up starts no second fade.
  if (!PopUp::IsAdvancedPopUpActive(PopUp::QUEST_ADV_POPUP)) FadeToPopUp(PopUp::QUEST_ADV_POPUP);
}

void MenuController::ShowMarketUI() {
  CloseCookieNotice();
  PopUp::ShowAdvancedPopUp(PopUp::MARKET_ADV_POPUP);
}

void MenuController::ShowSettings() {
  CloseCookieNotice();
  PopUp::ShowAdvancedPopUp(PopUp::SETTINGS_ADV_POPUP);
}

void MenuController::ShowSessionResultsUI(const LevelSession& results, const Profile& /*profile*/) {
  SessionResultsPanel->SetActive(true);
  SessionResultsCoinsText->SetText("+" + std::to_string(results.CoinsGained()));
  TotalCoinsText->SetText(CoinBalance());
  WonText->SetText(results.PlayerWon() ? "Nivel Completado" : "Has perdido!");
}

void MenuController::CloseSessionResultsUI() {
  CloseCookieNotice();
  SessionResultsPanel->SetActive(false);
}

}  // namespace quillet
