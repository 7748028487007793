#pragma once

namespace quillet {

// What became of a hidden word that was added to the profile's set.
enum class AddHiddenResult { Added, NotAdded_Repeated, Added_SetCompleted, NotAdded_Full };

}  // namespace quillet
