#include "menus/tutorials/TutorialComponent_Swipe.h"

#include <algorithm>

#include "DovrinLocalization/LocalizationText.h"
#include "foundation/events/DataEvents.h"
#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow.h"
#include "game/ScriptableBBDD/AccentsDictionary.h"
#include "game/level/LevelSession.h"
#include "game/level/wheel/SingleLetter.h"
#include "menus/tutorials/Tutorial.h"
#include "menus/tutorials/TutorialComponent_Label.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Spline.h"
#include "platform/engine/Unicode.h"
#include "platform/ui/Polyline.h"

namespace quillet {
namespace {

constexpr float kPauseBetweenWords = 0.5f;
constexpr int kPointsPerLeg = 8;

// Takes the wheel letter for a character out of the list: its very own, or else its plain form.
Ref<SingleLetter> Take(SingleLetter::Letters& lettersScene, const std::string& character) {
  const auto plain = AccentsDictionary::GetWordWithoutAccents;
  auto found =
      std::ranges::find(lettersScene, character, [](auto letter) { return letter->myChar; });
  if (found == lettersScene.end()) {
    found = std::ranges::find(lettersScene, plain(character),
                              [plain](auto letter) { return plain(letter->myChar); });
  }
  if (found == lettersScene.end()) return nullptr;
  const Ref<SingleLetter> taken = *found;
  lettersScene.erase(found);
  return taken;
}

}  // namespace

Vec2 TutorialComponent_Swipe::GetCatmullRomPosition(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  return CatmullRom(p0, p1, p2, p3, t);
}

int TutorialComponent_Swipe::GetPos(int pos, int relative, std::span<const Vec2> positions) {
  const int index = pos + relative;
  return index >= 0 && index < std::ssize(positions) ? index : pos;
}

void TutorialComponent_Swipe::StartComponent(Tutorial&, Action) {
  Prepare();
  if (!ChooseWord(*GameFlow::i()->CurrentSession)) return WaitFrame([this] { Finish(); });
  GEvent_Data_WordIsCorrect::RegisterWhileEnabled(this, &TutorialComponent_Swipe::GetNextWord);
  ShowWord();
  WriteText();
}

// The first word that is still open, so that a resumed level goes on where it was left.
bool TutorialComponent_Swipe::ChooseWord(const LevelSession& session) {
  const std::vector<WordData>& words = session.Words();
  const auto open = std::ranges::find_if_not(words, &WordData::IsCompleted);
  Profile::instance()->numWordsTutorial = static_cast<int>(open - words.begin());
  if (open == words.end()) return false;
  CurrentWord = *open;
  return true;
}

// The hand and the label take a breath before they show the next word, which counts only from then
// on: the player follows the hand, and a word found before it shows would skip a lesson.
void TutorialComponent_Swipe::GetNextWord(const GEvent_Data_WordIsCorrect& info) {
  StopPointing();
  pause_.Stop();
  lines->SetPoints({});
  spelling_.clear();
  if (std::ranges::all_of(info.session->Words(), &WordData::IsCompleted)) return Finish();
  pause_ = StartRoutine(After(Seconds(kPauseBetweenWords), [this] {
    if (!ChooseWord(*GameFlow::i()->CurrentSession)) return Finish();
    ShowWord();
    LabelComponent->LerpAgainLoop([this] { WriteText(); });
  }));
}

void TutorialComponent_Swipe::Finish() {
  GEvent_Data_WordIsCorrect::UnregisterListener(this, &TutorialComponent_Swipe::GetNextWord);
  if (Tutorial* tutorial = Tutorial::GetTutorial(Tutorial::kSwipe)) tutorial->FinishTutorial();
}

void TutorialComponent_Swipe::ShowWord() {
  UpdateLetters();
  StartPointing();
}

void TutorialComponent_Swipe::WriteText() {
  if (textComponent) textComponent->Translate(Language::Unknown, {CurrentWord->FullWord()});
}

void TutorialComponent_Swipe::UpdateLetters() {
  SingleLetter::Letters lettersScene = FindComponents<SingleLetter>();
  letters.clear();
  for (const std::string& character : Unicode::Characters(CurrentWord->FullWord())) {
    if (const Ref<SingleLetter> letter = Take(lettersScene, character)) {
      spelling_.push_back(letter);
      letters.push_back(letter->node().WorldPosition());
    }
  }
  DrawLine();
}

// The letters move when the wheel opens and when the screen turns.
void TutorialComponent_Swipe::LateUpdate() {
  bool moved = false;
  for (size_t i = 0; i < spelling_.size(); ++i) {
    const Vec2 position = spelling_[i]->node().WorldPosition();
    moved |= std::exchange(letters[i], position) != position;
  }
  if (moved) DrawLine();
}

void TutorialComponent_Swipe::DrawLine() {
  if (letters.empty()) return;
  std::vector<Vec2> points{letters.front()};
  for (int leg = 0; leg + 1 < std::ssize(letters); ++leg) {
    const auto at = [&](int relative) { return letters[GetPos(leg, relative, letters)]; };
    for (int step = 1; step <= kPointsPerLeg; ++step) {
      const float t = static_cast<float>(step) / kPointsPerLeg;
      points.push_back(GetCatmullRomPosition(t, at(-1), at(0), at(1), at(2)));
    }
  }
  lines->SetWorldPoints(points);
}

}  // namespace quillet
