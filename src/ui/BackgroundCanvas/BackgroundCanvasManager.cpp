/*
 * Keeps one manager for the run and answers picture and colours from the theme that matches the
 * player's rank. The manager comes from the module or, if asked for sooner, from i(), which loads
 * the settings on the spot. Every getter goes through CurrentTheme, so they agree on the theme.
 */
#include "ui/BackgroundCanvas/BackgroundCanvasManager.h"

#include "foundation/persistence/Profile.h"
#include "platform/engine/Resources.h"
#include "ui/BackgroundCanvas/BackgroundCanvasSettings.h"

namespace quillet {
namespace {

constexpr Background_Item kNoTheme;

PerRun<bool> ApplicationIsQuitting;

int CurrentRank() {
  const Profile* profile = Profile::instance();
  return profile ? profile->CurrentRank() : 1;
}

}  // namespace

BackgroundCanvasManager* BackgroundCanvasManager::i() {
  // Once the manager is gone, a late caller gets null instead of a new manager made during
  // shutdown.
  if (ApplicationIsQuitting) return nullptr;
  if (BackgroundCanvasManager* found = instance()) return found;
  auto& made = Scenes::Persistent().AddChild("_BACMANAGER").Add<BackgroundCanvasManager>();
  made.Initialize(Resources::Load<BackgroundCanvasSettings>(prefsPathFromResources));
  return &made;
}

void BackgroundCanvasManager::Initialize(std::shared_ptr<BackgroundCanvasSettings> settings) {
  settings_ = std::move(settings);
  ClaimIfEmpty();
  // A second manager goes alone: its node is the module loader's, which the whole game lives on.
  if (instance() != this) return Destroy();
  node().KeepAcrossScenes();
}

void BackgroundCanvasManager::OnDestroyed() {
  // A rejected second manager does not set the flag, since the instance is then another one.
  if (isInstanceNull() || instance() == this) ApplicationIsQuitting = true;
}

const Background_Item& BackgroundCanvasManager::CurrentTheme() const {
  if (!settings_ || settings_->backgrounds.empty()) return kNoTheme;
  // Rank 1 gives the first theme. With three themes, rank 5 gives step 4, and 4 % 3 = 1 picks the
  // second. A rank of 0 would give -1, which is raised to 0 to keep the index valid.
  const int64_t step = std::max<int64_t>(int64_t{CurrentRank()} + cheat_ - 1, 0);
  return settings_->backgrounds[step % std::ssize(settings_->backgrounds)];
}

const Sprite* BackgroundCanvasManager::GetCurrentBackgroundSprite() const {
  return CurrentTheme().Background;
}

Color BackgroundCanvasManager::GetCurrentTileColor() const { return CurrentTheme().TileColor; }

Color BackgroundCanvasManager::GetCurrentEmptyCellColor() const {
  return CurrentTheme().EmptyCellColor;
}

Color BackgroundCanvasManager::GetCurrentMarkedTextColor() const {
  return CurrentTheme().MarkedText;
}

Color BackgroundCanvasManager::GetCurrentUnMarkedTextColor() const {
  return CurrentTheme().UnMarkedText;
}

}  // namespace quillet
