#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/utils/Singleton.h"
#include "ui/PopUps/PopUpPreset.h"

namespace quillet {

class AdvancedPopUp;
class PopUpObject;
struct Sprite;
struct AdvancedPopUpSettings;
struct PopUpPrefab;
struct PopUpSettings;

// Opens popups: standard ones, from pools and by the alias of a preset, and full-screen ones by
// name. There is no queue; every request opens at once. All of them live under this component's
// node for the whole run.
class PopUp_Template : public SingleInstance<PopUp_Template> {
 public:
  static inline PerRun<bool> initializated;  // the start-up pass is over, or could not be made

  static void Initialize(Action callback);

  static void ShowPopUp(std::string_view alias, PopUpPreset::Callback response);
  static void ShowPopUp(PopUpPreset preset);
  static PopUpPreset GetPreset(std::string_view alias);  // a copy, to change and show

  static void ShowAdvancedPopUp(std::string_view alias);
  static void ActiveAdvancedPopUp(std::string_view alias);  // without InitializePopUp
  // Deactivates an open full-screen popup at once, with none of its own closing: for one that has
  // already told whoever waits for it, and whose leaving something else now hides.
  static void PutAway(std::string_view alias);

  static bool IsAnyPopUpActive();
  static bool IsStandartPopUpActive();
  static bool IsAdvancedPopUpActive();
  static bool IsAdvancedPopUpActive(std::string_view alias);
  struct OpenPopUp {
    std::string name;
    const Node* node = nullptr;
  };
  // The open full-screen popups by name and the shown presets by alias, topmost last.
  static std::vector<OpenPopUp> OpenPopUpsAndNodes();
  static std::vector<std::string> OpenPopUps();
  // What the full-screen popup's pictures and particles draw, shown now or not, and what they will
  // put up (SpritesToCome): the pages to have ready before it opens.
  static std::vector<const Sprite*> SpritesOf(std::string_view alias);

  void CloseAllAdvancedPopUps();  // those that the back key may close

  void OnEnabled() override;

 private:
  struct StandardPool {
    int amountOfPrefabs = 0;  // made so far, usable or not
    std::vector<Ref<PopUpObject>> copies;
  };
  struct NamedPopUp {
    std::string name;
    Ref<AdvancedPopUp> popUp;
    bool recharging = false;  // active only for the start-up pass

    bool IsOpen() const;
  };

  static PopUp_Template* ExpectManager();
  static std::shared_ptr<PopUpPreset> SharedPreset(std::string_view alias);
  static void Show(std::shared_ptr<PopUpPreset> preset);
  static PopUpObject* GetFreePrefab(const std::string& alias);
  static AdvancedPopUp* Activate(std::string_view alias);

  Routine Initialize_Settings(Action callback);
  void Initialize_Pools();
  void FillPool(const PopUpPrefab& entry);
  PopUpObject* SpawnASinglePrefab(const PopUpPrefab& entry);
  void InitializeAdvancedPopUps();
  Routine ReChargeAdvancedPopUps();
  NamedPopUp* FindAdvanced(std::string_view alias);

  std::shared_ptr<PopUpSettings> settings_;
  std::shared_ptr<AdvancedPopUpSettings> advSettings_;
  std::map<std::string, StandardPool> prefabsPool_;
  std::vector<NamedPopUp> advancedPopUps_;
  bool registered_ = false;
};

}  // namespace quillet
