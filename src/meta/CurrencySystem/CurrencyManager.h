#pragma once

#include <optional>
#include <string>

#include "foundation/Corvel/OstrelInitializer.h"
#include "foundation/persistence/SerializedCurrencyDictionary.h"
#include "foundation/utils/Singleton.h"

namespace quillet {

class CurrencyUI;
class ParticleManager;

// How an added amount is shown. Points are in the world.
struct CurrencyAnimation {
  bool AnimateParticles = false;
  std::optional<Vec2> Particles_StartPoint;
  std::optional<Vec2> Particles_EndPoint;  // the counter's, when there is none
  std::string Particles_Sound = "singlecoin";
  bool AnimateCurrencyUI = true;
  float currencyUI_AnimationTime = 0.5f;
  // A callback whose counter or particles are missing is never called, so wait for none of them.
  Action currencyUI_callback;
  Action Particles_firstCoinCallback;
  Action Particles_finalCallback;
  Ref<CurrencyUI> muim;  // a counter to use in place of the registered one
};

// Earns, spends and reads the player's balances, which live in the profile, and knows the prices.
// A balance changes at once; its counter follows as the caller asks.
class CurrencyManager_Template : public SingletonNonPersistant<CurrencyManager_Template> {
 public:
  static constexpr int kNoSuchCurrency = -12345;
  static constexpr int kMostHeld = 9'999'999;  // of any currency: what its counter can show

  virtual void Initialize() {}

  virtual int GetCurrency(const std::string& type);
  virtual int GetCurrency_initial(const std::string& type) const;
  virtual const SerializedCurrencyDictionary& GetInitalCurrency_Dictionary() const;
  virtual int GetCost(const std::string& costAlias) const;  // 0 for an unknown alias
  virtual bool IsCurrencyKey(const std::string& key);       // whether the profile holds it

  // These three leave the counters behind. A removal answers false when the balance is short. What
  // is added is saved by the end of the frame. A balance stays between 0 and `kMostHeld`.
  virtual void SetCurrency(const std::string& type, int amount);
  virtual void _AddCurrency(const std::string& type, int amount);
  virtual bool _RemoveCurrency(const std::string& type, int amount);

  // A removal by cost alias also answers false when there is no such price.
  virtual void AddCurrency_UpdateUIInstant(const std::string& type, int amount,
                                           Action callback = {});
  virtual bool RemoveCurrency_UpdateUIInstant(const std::string& type, int amount);
  virtual bool RemoveCurrency_UpdateUIInstant(const std::string& type,
                                              const std::string& costAlias);
  virtual void AddCurrency_UpdateUIAnimate(const std::string& type, int amount,
                                           CurrencyAnimation animation = {});
  // Shows the arrival of an amount that was added earlier.
  void ShowAdded(const std::string& type, int amount, CurrencyAnimation animation);
  virtual bool RemoveCurrency_UpdateUIAnimate(const std::string& type, int amount,
                                              bool AnimateCurrencyUI = true,
                                              float currencyUI_AnimationTime = 0.5f,
                                              Action currencyUI_callback = {});
  virtual bool RemoveCurrency_UpdateUIAnimate(const std::string& type, const std::string& costAlias,
                                              bool AnimateCurrencyUI = true,
                                              float currencyUI_AnimationTime = 0.5f,
                                              Action currencyUI_callback = {});

 protected:
  SerializedCurrencyDictionary InitialCurrencies;  // its keys are the known currencies
  SerializedCurrencyDictionary Costs;              // in coins

 private:
  SerializedCurrencyDictionary& Balances();
  int* Balance(const std::string& type);  // null for an unknown key
  void AnimateParticles(ParticleManager& emitter, int amount, const CurrencyAnimation& animation,
                        Ref<CurrencyUI> counter);

  SerializedCurrencyDictionary beforeTheProfile_;
};

// This game's currencies and prices.
class CurrencyManager : public CurrencyManager_Template {
 public:
  static constexpr char MONEY[] = "Money";
  static constexpr char POWER[] = "Power";
  static constexpr char HINT[] = "Hint";
  static constexpr char BULLSEYE[] = "Bullseye";
  static constexpr char ROCKET[] = "Rocket";
  static constexpr char BEES[] = "Bees";
  static constexpr char WAND[] = "Wand";
  static constexpr const char* COST_HINT = HINT;
  static constexpr const char* COST_ROCKET = ROCKET;
  static constexpr const char* COST_BULLSEYE = BULLSEYE;
  static constexpr const char* COST_WAND = WAND;

  // The balance, or 0 while there is no manager.
  static int Owned(const std::string& type) { return i() ? i()->GetCurrency(type) : 0; }

  CurrencyManager();
  void Initialize() override;

 private:
  void TakeRemoteCosts();
};

struct CurrencyInitializer : Module<CurrencyInitializer> {
  static constexpr auto Name = "CurrencySystem";
  CurrencyInitializer()
      : Module({.ScriptingSymbol = "OST_CUR",
                .isRequiredOstrel = true,
                .Dependencies = {"Particles", "Remote Config"}}) {}
  void Initialize(const OstrelInitParameters& parameters) override {
    parameters.gameObject->Add<CurrencyManager>().Initialize();
    parameters.Callback();
  }
};

}  // namespace quillet
