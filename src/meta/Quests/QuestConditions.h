#pragma once

#include <cstdint>
#include <vector>

#include "meta/Quests/QuestCondition.h"
#include "platform/engine/DateTime.h"

// The ten types of condition. `kType` is the key by which each is asked for.
namespace quillet {

// A condition that counts up to its target.
class CountingCondition : public QuestCondition {
 public:
  int CurrentProgress = 0;

  CountingCondition() { isConditionHasProgress = true; }
  int GetIntCurrent() const override { return CurrentProgress; }
  void ResetCondition() override;
  QUILLET_RECORD(CountingCondition, (QuestCondition), CurrentProgress);

 protected:
  void CountOne();
};

// So many levels won. It mirrors the history, and notices at the start of the next level.
class QuestCondition_Levels : public CountingCondition {
 public:
  static constexpr char kType[] = "LEVELS";
  QuestCondition_Levels() { isConditionValidateOnSessionStart = true; }
  bool Validate_Condition(const ValidateParameters& parameters) override;
  QUILLET_RECORD(QuestCondition_Levels, (CountingCondition));
};

// A win at that level or a later one.
class QuestCondition_Tile : public CountingCondition {
 public:
  static constexpr char kType[] = "TILE";
  QuestCondition_Tile() { isConditionValidateOnBeforeSessionFinish = true; }
  bool Validate_Condition(const ValidateParameters& parameters) override;
  void ResetCondition() override { _isCompleted = false; }
  QUILLET_RECORD(QuestCondition_Tile, (CountingCondition));
};

// Counts every check.
class QuestCondition_Hint : public CountingCondition {
 public:
  static constexpr char kType[] = "HINT";
  bool Validate_Condition(const ValidateParameters&) override;
  QUILLET_RECORD(QuestCondition_Hint, (CountingCondition));
};

// Counts the checks that say that something has happened.
class TallyCondition : public CountingCondition {
 public:
  TallyCondition() { isConditionDontValidateOnAddQuest = true; }
  bool Validate_Condition(const ValidateParameters& parameters) override;
};

class QuestCondition_Flash : public TallyCondition {
 public:
  static constexpr char kType[] = "FLASH";
  QUILLET_RECORD(QuestCondition_Flash, (CountingCondition));
};

class QuestCondition_SuperFlash : public TallyCondition {
 public:
  static constexpr char kType[] = "SUPERFLASH";
  QUILLET_RECORD(QuestCondition_SuperFlash, (CountingCondition));
};

class QuestCondition_Hidden : public TallyCondition {
 public:
  static constexpr char kType[] = "HIDDEN";
  QUILLET_RECORD(QuestCondition_Hidden, (CountingCondition));
};

// Played on so many days.
class QuestCondition_Play : public CountingCondition {
 public:
  static constexpr char kType[] = "PLAY";
  int LastDayOfTheYearPlayed = -1;

  QuestCondition_Play() { isConditionValidateOnMenuLoad = true; }
  bool Validate_Condition(const ValidateParameters&) override;
  QUILLET_RECORD(QuestCondition_Play, (CountingCondition), LastDayOfTheYearPlayed);
};

// Met by the first check that says that something has happened.
class OneOffCondition : public QuestCondition {
 public:
  bool Validate_Condition(const ValidateParameters& parameters) override {
    return parameters.ParameterBool1;
  }
};

class QuestCondition_Share : public OneOffCondition {
 public:
  static constexpr char kType[] = "SHARE";
  QUILLET_RECORD(QuestCondition_Share, (QuestCondition));
};

class QuestCondition_Shop : public OneOffCondition {
 public:
  static constexpr char kType[] = "SHOP";
  QUILLET_RECORD(QuestCondition_Shop, (QuestCondition));
};

// So many wins within 24 hours.
class QuestCondition_Rush : public QuestCondition {
 public:
  static constexpr char kType[] = "RUSH";
  std::vector<DateTime> HoraDeNivelesPasados;  // when each counted level was won

  QuestCondition_Rush();
  bool Validate_Condition(const ValidateParameters& parameters) override;
  int GetIntCurrent() const override { return static_cast<int>(HoraDeNivelesPasados.size()); }
  void ResetCondition() override;
  void BeforeSave();
  void AfterLoad();

 private:
  std::vector<int64_t> _horasLong;
  QUILLET_RECORD(QuestCondition_Rush, (QuestCondition), _horasLong);
};

}  // namespace quillet
