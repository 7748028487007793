// The profile's JSON form, compiled here alone because it needs every record that the profile
// holds.

#include "foundation/persistence/Profile.h"
#include "game/ScriptableBBDD/EndGameLevelList.h"
#include "meta/Quests/Quest.h"
#include "meta/Quests/QuestConditions.h"
#include "services/consent/CMP_ProfileData.h"

namespace quillet {

template class Data<Profile>;

}  // namespace quillet
