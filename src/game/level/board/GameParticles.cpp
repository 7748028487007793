#include "game/level/board/GameParticles.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "foundation/events/DataEvents.h"
#include "foundation/events/LetterEvents.h"
#include "game/level/LevelTheme.h"
#include "game/level/WordData.h"
#include "game/level/board/UIGridPanelController.h"
#include "platform/engine/Time.h"
#include "platform/engine/Unicode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace quillet {
namespace {

constexpr float kHiddenArrivalScale = 0.25f;
// The tray follows its letters as they leave, and goes with the last one.
constexpr float kTrayFollowRate = 30;
constexpr float kTrayFadeSeconds = 0.04f;
constexpr float kTrayEmptyScale = 0.5f;

float DelayOf(size_t turn) { return 0.1f * static_cast<float>(turn); }

// The middles of the letters as the preview shows them, when it shows the word's letters. Tiles
// are wider than the preview's letters, so side by side they would start beside the word.
std::vector<Vec2> LettersInPreview(const Node& preview, size_t count) {
  const Ref<Text> text = preview.GetInChildren<Text>();
  if (!text) return {};
  const TextLayout& layout = text->GetLayout();
  std::vector<Vec2> middles;
  if (layout.lines.empty()) return {};
  for (const auto& letter : layout.characters) {
    if (letter.style.markup) continue;
    const Vec2 middle = letter.position + Vec2{letter.width / 2, -layout.lines.front().height / 2};
    middles.push_back(text->node().ToWorld()(middle));
  }
  if (middles.size() != count) return {};
  return middles;
}

// The pill behind the preview's letters.
Ref<Image> PillOf(const Node& preview) {
  const Ref<Text> text = preview.GetInChildren<Text>();
  const Node* box = text ? text->node().Parent() : nullptr;
  return box ? box->GetInChildren<Image>() : Ref<Image>{};
}

Rect Around(const Rect& a, const Rect& b) {
  return Rect::Between({std::min(a.x, b.x), std::min(a.y, b.y)},
                       {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

// As large as the tiles can be on their letters without covering one another.
float ScaleOnLetters(const std::vector<Vec2>& letters, float tileWidth) {
  constexpr float kGap = 0.94f;
  float scale = 1;
  for (size_t i = 1; i < letters.size() && tileWidth > 0; ++i) {
    scale = std::min(scale, kGap * (letters[i].x - letters[i - 1].x) / tileWidth);
  }
  return std::max(scale, 0.f);
}

}  // namespace

void GameParticles::OnEnabled() {
  GEvent_Controller_UILetterController_WordHidden::RegisterWhileEnabled(
      this, &GameParticles::FlyHiddenWord);
  GEvent_Controller_UILetterController_WordCorrect::RegisterWhileEnabled(
      this, [this](const auto& event) {
        StartRoutine(
            FlyCorrectWord(event, event.correctWord->WordID(), event.correctWord->FullWord()));
      });
  GEvent_Letter_OnLetterSet::RegisterWhileEnabled(this, &GameParticles::ClearThePreview);
}

// A new trace shows in the preview under the tray and the letters that wait on it: they go, so as
// to hide none of it, and so that the next word's letters never wait beside this one's.
void GameParticles::ClearThePreview() {
  trayHeld_ = false;
  for (const Ref<KeyParticle>& tile : particleKey_pool_Green.Copies()) {
    if (tile && tile->Waiting()) tile->LeaveNow();
  }
}

Routine GameParticles::FlyCorrectWord(GEvent_Controller_UILetterController_WordCorrect event,
                                      int wordID, std::string word) {
  if (event.Rocket_Delay >= 1)
    co_await Seconds(event.Rocket_Delay * double{UILetter::ROCKET_DELAY});

  const auto characters = Unicode::Characters(word);
  const size_t count = std::min(characters.size(), event.TargetsTransform.size());
  for (size_t i = 0; i < count; ++i) {
    const auto refreshCell = [id = IntVector{wordID, static_cast<int>(i)}] {
      GEvent_Game_UpdateLetter{.IDs = id}.FireEvent("Force Update a letter");
    };
    Launch({.character = characters[i],
            .to = event.TargetsTransform[i],
            .delay = DelayOf(event.ReverseAnimation ? count - 1 - i : i),
            .time = keys_AnimationTime,
            .scale = UIGridPanelController::CurrentScale,
            .onArrival = refreshCell},
           *event.PreviewTransform, i, characters.size());
  }
}

void GameParticles::FlyHiddenWord(const GEvent_Controller_UILetterController_WordHidden& event) {
  const auto characters = Unicode::Characters(event.word);
  for (size_t i = 0; i < characters.size(); ++i) {
    Launch({.character = characters[i],
            .to = event.TargetTransform,
            .delay = DelayOf(i),
            .time = event.keys_AnimationTime,
            .scale = kHiddenArrivalScale},
           *event.PreviewTransform, i, characters.size());
  }
  StartRoutine(After(Seconds(event.keys_AnimationTime), [] {
    GEvent_Data_OnHiddenAdded{.playAnimationOnly = true}.FireEvent(
        "Animamos el boton de hidden words");
  }));
}

void GameParticles::Launch(KeyParticle::Flight flight, const Node& preview, size_t index,
                           size_t count) {
  KeyParticle& particle = GiveMeParticleKey();
  const float width = particle.node().WorldBounds().width;
  const std::vector<Vec2> letters = LettersInPreview(preview, count);
  const float place = static_cast<float>(index) + (1 - static_cast<float>(count)) / 2;
  flight.start =
      index < letters.size() ? letters[index] : preview.WorldPosition() + Vec2{width * place, 0};
  flight.startScale = ScaleOnLetters(letters, width);
  flight.curveX = keys_AnimationCurveX;
  flight.curveY = keys_AnimationCurveY;
  particle.Animate(std::move(flight));
  if (!letters.empty()) HoldOnTray(preview, particle, index, count);
}

// The tray takes the preview's pill as its first and last letters lie on it, so that it can take
// the pill's place unseen.
void GameParticles::HoldOnTray(const Node& preview, const KeyParticle& tile, size_t index,
                               size_t count) {
  const Ref<Image> pill = PillOf(preview);
  if (!tray || !pill) return;
  const Rect around = pill->node().WorldBounds();
  const Rect on = tile.node().WorldBounds();
  if (index == 0) trayLeft_ = on.x - around.x;
  if (index + 1 == count) trayRight_ = around.Max().x - on.Max().x;
  trayBottom_ = around.y;
  trayHeight_ = around.height;
  trayHeld_ = true;
  tray->SetColor(LevelTheme::Current().tile);
}

void GameParticles::LateUpdate() {
  if (!tray || !trayGroup) return;
  std::optional<Rect> waiting;
  float shown = 0;
  for (const Ref<KeyParticle>& tile : particleKey_pool_Green.Copies()) {
    if (!trayHeld_ || !tile || !tile->Waiting()) continue;
    const Rect on = tile->node().WorldBounds();
    waiting = waiting ? Around(*waiting, on) : on;
    shown = std::max(shown, tile->myCG->Alpha());
  }
  const bool wasShown = trayAlpha_ > 0;
  trayAlpha_ = waiting ? shown : std::max(0.f, trayAlpha_ - Time::Delta() / kTrayFadeSeconds);
  tray->node().SetActive(trayAlpha_ > 0);
  if (trayAlpha_ <= 0) return;
  trayGroup->SetAlpha(trayAlpha_);
  // Empty, it shrinks away as it fades, so that it is not seen to wait for anything.
  tray->node().SetScale(waiting ? 1 : Lerp(kTrayEmptyScale, 1.f, trayAlpha_));
  if (!waiting) return;

  const float left = waiting->x - trayLeft_, right = waiting->Max().x + trayRight_;
  const float follow = wasShown ? 1 - std::exp(-kTrayFollowRate * Time::Delta()) : 1;
  trayEdges_ += (Vec2{left, right} - trayEdges_) * follow;
  Node& pill = tray->node();
  const Vec2 scale = pill.Parent() ? pill.Parent()->WorldScale() : Vec2{1, 1};
  pill.SetWorldPosition({(trayEdges_.x + trayEdges_.y) / 2, trayBottom_ + trayHeight_ / 2});
  pill.SetSize({(trayEdges_.y - trayEdges_.x) / scale.x, trayHeight_ / scale.y});
}

}  // namespace quillet
