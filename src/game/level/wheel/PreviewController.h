#pragma once

#include <string>

#include "foundation/events/DataEvents.h"
#include "foundation/events/LetterEvents.h"
#include "platform/engine/Node.h"

namespace quillet {

class Animator;
class Image;
class Text;

// The box above the wheel that shows the word being traced, reacts to the verdict on it, and sends
// the letters of a good word on their way.
class PreviewController : public Component {
 public:
  Ref<Text> PreviewText;
  Ref<Node> PreviewGO;   // active while there is a text
  Ref<Animator> myAnim;  // "Normal", "OnCorrectAnim" and "OnWrongAnim"
  Ref<Image> myImage;
  Ref<Node> _targetTransform;  // where the letters of a hidden word fly

  void OnEnabled() override;

 private:
  void OnLetterSet(const GEvent_Letter_OnLetterSet& event);
  void OnCorrect(const GEvent_Data_WordIsCorrect& event);
  void OnWrong();
  void OnHidden(const GEvent_Data_WordIsHidden& event);
  Routine SendHiddenWord(std::shared_ptr<LevelSession> session, std::string word);

  void SetPreviewText(const std::string& text);
  // Plays the state, and clears the text after that long unless a new trace has begun.
  void React(const char* state, float seconds, Action then = nullptr);
  void StopAfterAnim();

  RoutineHandle afterAnimCor;
};

}  // namespace quillet
