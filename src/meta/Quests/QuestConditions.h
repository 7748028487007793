#pragma once

#include <cstdint>
#include <vector>

#include "meta/Quests/QuestCondition.h"
#include "platform/engine/DateTime.h"

namespace quillet {

// A condition that counts up to its target.
class CountingCondition : public QuestCondition {
 public:
  int CurrentProgress = 0;
  QUILLET_RECORD(CountingCondition, (QuestCondition), CurrentProgress);
};

class QuestCondition_Levels : public CountingCondition {
  QUILLET_RECORD(QuestCondition_Levels, (CountingCondition));
};

class QuestCondition_Tile : public CountingCondition {
  QUILLET_RECORD(QuestCondition_Tile, (CountingCondition));
};

class QuestCondition_Hint : public CountingCondition {
  QUILLET_RECORD(QuestCondition_Hint, (CountingCondition));
};

class QuestCondition_Flash : public CountingCondition {
  QUILLET_RECORD(QuestCondition_Flash, (CountingCondition));
};

class QuestCondition_SuperFlash : public CountingCondition {
  QUILLET_RECORD(QuestCondition_SuperFlash, (CountingCondition));
};

class QuestCondition_Hidden : public CountingCondition {
  QUILLET_RECORD(QuestCondition_Hidden, (CountingCondition));
};

class QuestCondition_Play : public CountingCondition {
 public:
  int LastDayOfTheYearPlayed = -1;
  QUILLET_RECORD(QuestCondition_Play, (CountingCondition), LastDayOfTheYearPlayed);
};

class QuestCondition_Share : public QuestCondition {
  QUILLET_RECORD(QuestCondition_Share, (QuestCondition));
};

class QuestCondition_Shop : public QuestCondition {
  QUILLET_RECORD(QuestCondition_Shop, (QuestCondition));
};

class QuestCondition_Rush : public QuestCondition {
 public:
  std::vector<DateTime> HoraDeNivelesPasados;  // when each counted level was won

  void BeforeSave() {
    _horasLong.clear();
    for (const DateTime time : HoraDeNivelesPasados) _horasLong.push_back(time.ToBinary());
  }
  void AfterLoad() {
    HoraDeNivelesPasados.clear();
    for (const int64_t time : _horasLong)
      HoraDeNivelesPasados.push_back(DateTime::FromBinary(time));
  }

 private:
  std::vector<int64_t> _horasLong;
  QUILLET_RECORD(QuestCondition_Rush, (QuestCondition), _horasLong);
};

}  // namespace quillet
