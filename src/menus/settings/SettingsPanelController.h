#pragma once

#include "menus/settings/LangSlate.h"
#include "menus/settings/SettingsPanelController_Template.h"

namespace quillet {

class CanvasGroup;
class ScrollRectEnsureVisible;
class TButton;

using SettignsLanguageDictionary_LangSlate = SerializableDictionary<Language, Ref<LangSlate>>;

// The settings popup. Its switches take effect at once. Another language takes effect when it
// closes, and starts the level anew.
class SettingsPanelController : public SettingsPanelController_Template {
 public:
  Ref<TButton> SoundObject, MusicButton, NotificationsButton;
  Ref<Node> Sound_Active, Sound_Inactive;
  Ref<Node> Music_Active, Music_Inactive;
  Ref<Node> Notifications_Active, Notifications_Inactive;
  Ref<Node> MusicRow;
  Ref<Node> Privacy_GO;
  Ref<Node> langLeftArrow, langRightArrow;
  Ref<ScrollRectEnsureVisible> lang_scrollRect;
  SettignsLanguageDictionary_LangSlate lang_Dict;
  Ref<TButton> closeBtn;
  Ref<CanvasGroup> contentCG;  // optional: the card, without its dimmer
  // Optional, under the level's header: a copy of the landscape that hides the board while a
  // change of language brings the level in anew, until the new board stands whole behind it.
  Ref<CanvasGroup> landscapeCG;

  void OpenPopUp() override;
  void ClosePopUp() override;

  void Button_Sound();
  void Button_Music();
  void Button_Notifications();
  void Button_ChangeLanguage(const LangSlate& sl);
  void UpdateGDPR();
  void ShareButton();

 private:
  void Initialize() override;
  void Activate() override;
  void SetSwitchesActive(bool active);
  void SwitchUsed();

  void ShowSwitches();
  void ChangeSoundUI(bool active);
  void ChangeMusicUI(bool active);
  void ChangeNotificationsUI(bool active);
  void SelectLanguageUI(Language lang);
  void ShowTextsIn(Language language);
  Routine WatchArrows();
  // Where the languages' row stood when its arrows and slates were last set.
  struct RowPlace {
    bool scrolls = false;
    float position = 0;
    Vec2 size;
    bool operator==(const RowPlace&) const = default;
  };
  RowPlace RowNow() const;

  Routine CloseAfterInterstitial();
  void FinishClosing();
  Routine LeaveOntoTheNewLevel(int level);
  void CommitChanges();
  void ApplySettings();
  void ApplyLanguage();

  bool tempSound = true;
  bool tempMusic = true;
  bool tempNotifications = true;
  bool Changed = false;
  Language tempLang = Language::English;
  bool LangChanged = false;
  RoutineHandle arrowWatch;
  RowPlace arrowsSetFor;
};

}  // namespace quillet
