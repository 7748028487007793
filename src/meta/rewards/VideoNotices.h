#pragma once

// What the offers of a rewarded video have in common.
namespace quillet {

class Object;

// How long a press on a video button waits for one to load.
inline constexpr float kVideoWaitSeconds = 4;

int CurrentLevelID();

// Ends all of a component's listening to the rewarded video.
void StopHearingVideos(const Object* listener);

}  // namespace quillet
