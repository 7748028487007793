/*
 * Holds the rules by which conditions count and decide that they are met. Some copy their progress
 * from the parameters, some add one per check, and the rush type keeps a list of times whose
 * length is its progress. Progress is then compared with the target.
 */
#include "meta/Quests/QuestConditions.h"

#include "foundation/utils/Extensions.h"

namespace quillet {
namespace {

constexpr double kRushHours = 24;

int DayOfTheYear(DateTime time) {
  return (time - DateTime::FromDate(time.Year(), 1, 1)).Days() + 1;
}

}  // namespace

void CountingCondition::ResetCondition() {
  QuestCondition::ResetCondition();
  CurrentProgress = 0;
}

// Widened to 64 bits first, so that adding one to the largest int does not overflow.
void CountingCondition::CountOne() { CurrentProgress = Saturated(int64_t{CurrentProgress} + 1); }

bool QuestCondition_Levels::Validate_Condition(const ValidateParameters& parameters) {
  if (!parameters.ParameterBool1) return false;
  CurrentProgress = parameters.ParameterInt1;
  return ReachedOrProgressed();
}

bool QuestCondition_Tile::Validate_Condition(const ValidateParameters& parameters) {
  CurrentProgress = parameters.ParameterInt1;
  // With a target of 10, a win at level 12 meets it and a loss there does not, though both set the
  // progress to 12.
  return Reached() && parameters.ParameterBool1;
}

bool QuestCondition_Hint::Validate_Condition(const ValidateParameters&) {
  CountOne();
  return Reached();
}

bool TallyCondition::Validate_Condition(const ValidateParameters& parameters) {
  if (!parameters.ParameterBool1) return Reached();
  CountOne();
  return ReachedOrProgressed();
}

bool QuestCondition_Play::Validate_Condition(const ValidateParameters&) {
  const int today = DayOfTheYear(DateTime::Now());
  if (LastDayOfTheYearPlayed != today) CountOne();
  // The check that reaches the target leaves the day unmarked. With a target of 2, day 40 gives 1
  // and is marked, a second check that day adds nothing, and day 41 gives 2.
  if (!Reached()) LastDayOfTheYearPlayed = today;
  return ReachedOrProgressed();
}

QuestCondition_Rush::QuestCondition_Rush() {
  isConditionHasProgress = true;
  isConditionHasInterface = true;
  isConditionValidateOnBeforeSessionFinish = true;
}

bool QuestCondition_Rush::Validate_Condition(const ValidateParameters& parameters) {
  if (!parameters.ParameterBool1) return false;
  const DateTime now = DateTime::Now();
  // With wins at 10:00 and 15:00, a win at 10:00 the next day drops the first, which is exactly 24
  // hours old, and the count is 2.
  std::erase_if(HoraDeNivelesPasados,
                [now](DateTime won) { return (now - won).TotalHours() >= kRushHours; });
  HoraDeNivelesPasados.push_back(now);
  return ReachedOrProgressed();
}

void QuestCondition_Rush::ResetCondition() {
  QuestCondition::ResetCondition();
  HoraDeNivelesPasados.clear();
}

void QuestCondition_Rush::BeforeSave() {
  // Only _horasLong is in the record, so AfterLoad rebuilds the times from it. Clearing first
  // keeps repeated saves from adding the same times again.
  _horasLong.clear();
  for (const DateTime time : HoraDeNivelesPasados) _horasLong.push_back(time.ToBinary());
}

void QuestCondition_Rush::AfterLoad() {
  HoraDeNivelesPasados.clear();
  for (const int64_t time : _horasLong) HoraDeNivelesPasados.push_back(DateTime::FromBinary(time));
}

}  // namespace quillet
