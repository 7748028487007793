/*
 * Attaches the start-up modules in a single straight run of calls, with no condition and no result
 * passed from one to the next. StartGame makes this run after opening the splash film and before
 * registering the screens. What a maintainer has to keep is the order of the lines: a new module
 * goes below those it needs and above the one that starts the game.
 */
#include "app/StartUpHooks.h"

#include "Ads/AdInitializer.h"
#include "DovrinLocalization/LocalizationInitializer.h"
#include "foundation/Corvel/BasicModules.h"
#include "foundation/RemoteConfig/RemoteConfigInitializer.h"
#include "foundation/device/Toast.h"
#include "foundation/time/TimeSystem.h"
#include "foundation/trace/CrashlyticsOstrelManager.h"
#include "foundation/trace/Firebase_Template.h"
#include "foundation/utils/AppSessionContext.h"
#include "foundation/utils/ImageDictionary.h"
#include "game/GameFlow/GameFlowModules.h"
#include "game/ScriptableBBDD/LevelDataModules.h"
#include "menus/capture/ScreenshotCapture.h"
#include "menus/debug/DebugConsole.h"
#include "menus/levelmap/LevelsMenuManager.h"
#include "menus/links/Linker.h"
#include "menus/share/Share.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/DailyGift/DailyGiftManager.h"
#include "meta/Quests/QuestManager.h"
#include "meta/streak/StreakManager.h"
#include "services/Analytics/Analytics.h"
#include "services/Notifications/NotificationController.h"
#include "services/RateCheck/RateCheckManager.h"
#include "services/attribution/AdjustOstrelManager.h"
#include "services/attribution/FB_Controller.h"
#include "services/attribution/UserValueManager.h"
#include "services/consent/OstrelCMPManager.h"
#include "services/llm/OstrelGeminiManager.h"
#include "services/splash/OstrelSplashInitializer.h"
#include "ui/BackgroundCanvas/BackgroundCanvasInitializer.h"
#include "ui/PopUps/PopUpInitializer.h"
#include "ui/SoundFrameWork/SoundSystemInitializer.h"
#include "ui/toolkit/ParticleSystemInitializer.h"
#include "ui/toolkit/ResolutionCheckerInitializer.h"

namespace quillet {

// Among the modules that may start in one frame, this order decides. A module that the loader
// starts comes after every module that it needs, so that one ready at once lets it start in the
// same frame.
void RunStartUpHooks() {
  // Foundation
  AppSessionContext::hook();
  OstrelDeviceUtilsInitializer::AttachToInitialization();
  BasicToolsInitializer::AttachToInitialization();
  // This module names kStartGameModule among its dependencies and still stands near the top. It is
  // declared with NoInitialization, so there is no start of its own for a late dependency to hold
  // up. OstrelTest, from the same header, has no line here; its AttachToInitialization is empty,
  // so a call would change nothing.
  BasicSceneesInitializer::AttachToInitialization();
  // An example of the order at work: if this module and ImageDictionaryInitialize may both start
  // in the same frame, this one goes first because its line is higher. A module placed above one
  // that it needs would miss that frame and wait for a later one.
  ToastInitializer::AttachToInitialization();
  ImageDictionaryInitialize::AttachToInitialization();
  Firebase_TemplateInitializer::AttachToInitialization();
  CrashlyticsInitializer::AttachToInitialization();
  RemoteConfig::RemoteConfigInitializer::AttachToInitialization();
  TimeSystemInitialize::AttachToInitialization();

  // The level data, and the profile with the coins that a new one starts with
  ScriptableBBDDInitializer::AttachToInitialization();
  ScriptableCheckerInitializer::AttachToInitialization();
  ReorderDicInitializer::AttachToInitialization();
  AccentsDictionaryInitializer::AttachToInitialization();
  ParticleSystemInitializer::AttachToInitialization();
  // Stays above the profile load, since a new profile is given its first coins.
  CurrencyInitializer::AttachToInitialization();
  GameFlowInitializer_ProfileLoad::AttachToInitialization();

  // Languages
  LocalizationInitializer::AttachToInitialization();
  // Below the localization module, so that when both may start in one frame, the languages go
  // first.
  GameFlowInitializer_CheckAdaptation::AttachToInitialization();

  // Popups, sound and the toolkit
  PopUpInitializer::AttachToInitialization();
  BackgroundCanvasInitializer::AttachToInitialization();
  SoundSystemInitializer::AttachToInitialization();
  ResolutionCheckerInitializer::AttachToInitialization();

  // Economy
  DailyGiftInitialize::AttachToInitialization();
  QuestInitialize::AttachToInitialization();
  StreakInitializer::AttachToInitialization();

  // Menus
  LevelsMenuInitializer::AttachToInitialization();
  LinkerInitialize::AttachToInitialization();
  ShareInitializer::AttachToInitialization();
  DebugConsoleInitialize::AttachToInitialization();
  ScreenShooterInitializer::AttachToInitialization();

  // Outside services
  AnalyticsInitialize::AttachToInitialization();
  AnalyticsSessionInitialize::AttachToInitialization();
  UserValue::UserValueInitializer::AttachToInitialization();
  FBInitializer::AttachToInitialization();
  // StartGame has already called OpenFilmAhead on this class, before any module was attached; this
  // line only adds its module to the rest.
  OstrelSplashInitializer::AttachToInitialization();
  OstrelCMP::CMPInitializer::AttachToInitialization();
  AdjustSdk::ostrelwrapper::AdjustInitializer::AttachToInitialization();
  NotificationInitializer::AttachToInitialization();
  RateCheckInitializer::AttachToInitialization();
  OstrelGeminiInitializer::AttachToInitialization();

  // Advertising
  AdInitializer::AttachToInitialization();
  AdMaxInitializer::AttachToInitialization();
  AppMaximizedInitializer::AttachToInitialization();
  // A separate entry point of AdInitializer, called once the three modules above are attached. It
  // still belongs before the game's own start.
  AdInitializer::AttachAdModules();

  // The game starts last.
  GameFlowInitializer_StartGame::AttachToInitialization();
}

}  // namespace quillet
