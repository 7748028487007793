#pragma once

#include <vector>

#include "game/GameFlow/MenuController_Template.h"
#include "platform/engine/Node.h"

namespace quillet {

class DropDown;
class Text;

// The main menu: the player's coins, the choice of a level, and the ways to the map and the popups.
class MenuController : public MenuController_Template {
 public:
  Ref<Node> SessionResultsPanel;
  Ref<Text> SessionResultsCoinsText, TotalCoinsText, WonText;
  Ref<Text> UI_CoinsText;
  Ref<DropDown> LevelsDropDown;
  Ref<Node> LevelsDropDownPanel;
  Ref<Node> GoToMapButton;          // optional
  Ref<Node> AdManagerTesterButton;  // optional

  // Plays the level that is selected in the drop-down, whatever the argument.
  void PlayButtonClicked(int level_index) override;
  void GoToLevelsMenu();
  void LoadLevelsMenuDirectly();
  void ShowQuestUI();
  void ShowMarketUI();
  void ShowSettings();
  void ShowAchivementsUI() { CloseCookieNotice(); }
  void ShowLeaderboardsUI() { CloseCookieNotice(); }

  void ShowSessionResultsUI(const LevelSession& results, const Profile& profile) override;
  void CloseSessionResultsUI();

  void OnCreated() override;
  void OnStart() override;

 private:
  void UpdateUI_Profile(const Profile& profile);
  void UpdateUI_LevelDropDown(const Profile& profile);
  void MapButtonConfig();

  std::vector<int> InternalDropDownList;  // the level behind each entry
  bool FirstTimeGame = false;
};

}  // namespace quillet
