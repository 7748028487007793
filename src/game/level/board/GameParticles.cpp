#include "game/level/board/GameParticles.h"

#include <optional>

#include "foundation/events/DataEvents.h"
#include "foundation/events/LetterEvents.h"
#include "game/level/WordData.h"
#include "game/level/board/UIGridPanelController.h"
#include "platform/engine/Unicode.h"
#include "platform/ui/Text.h"

namespace quillet {
namespace {

constexpr float kHiddenArrivalScale = 0.25f;

float DelayOf(size_t turn) { return 0.1f * static_cast<float>(turn); }

// The middle of the letter as the preview shows it, when it shows the word's letters. Tiles are
// wider than the preview's letters, so side by side they would start beside the word.
std::optional<Vec2> LetterInPreview(const Node& preview, size_t index, size_t count) {
  const Ref<Text> text = preview.GetInChildren<Text>();
  if (!text) return std::nullopt;
  const TextLayout& layout = text->GetLayout();
  std::vector<const TextLayout::Character*> shown;
  for (const auto& character : layout.characters) {
    if (!character.style.markup) shown.push_back(&character);
  }
  if (shown.size() != count || index >= count || layout.lines.empty()) return std::nullopt;
  const TextLayout::Character& letter = *shown[index];
  const Vec2 middle = letter.position + Vec2{letter.width / 2, -layout.lines.front().height / 2};
  return text->node().ToWorld()(middle);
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
  const float place = static_cast<float>(index) + (1 - static_cast<float>(count)) / 2;
  flight.start =
      LetterInPreview(preview, index, count)
          .value_or(preview.WorldPosition() + Vec2{particle.node().WorldBounds().width * place, 0});
  flight.curveX = keys_AnimationCurveX;
  flight.curveY = keys_AnimationCurveY;
  particle.Animate(std::move(flight));
}

}  // namespace quillet
