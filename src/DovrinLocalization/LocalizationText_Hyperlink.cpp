/*
 * Turns link tags in the shown text into coloured words with clickable underlines. TextToShow
 * takes the tags out and records each link's place in `underlined`; BuildMesh then has
 * UpdateUnderlines run at the end of the frame, where it matches those places against the layout.
 * The places fit only the string that the same TextToShow call returned.
 */
#include "DovrinLocalization/LocalizationText_Hyperlink.h"

#include "DovrinLocalization/LinkLine.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"
#include "platform/services/Device.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {
namespace {

constexpr std::string_view kLinkStart = "<url=";
constexpr std::string_view kLinkEnd = "</url>";

}  // namespace

// A tag that never ends stays as text; a link that is never closed runs to the next, or to the end.
std::string LocalizationText_Hyperlink::TextToShow() {
  underlined.clear();
  const std::vector<std::string> pieces = Strings::Split(GetText(), kLinkStart);
  std::string generatedText = pieces.front();
  for (const std::string& piece : std::span(pieces).subspan(1)) {
    const size_t addressEnd = piece.find('>');
    if (addressEnd == piece.npos) {
      generatedText.append(kLinkStart).append(piece);
      continue;
    }
    const std::vector<std::string> parts = Strings::Split(piece.substr(addressEnd + 1), kLinkEnd);
    // The range is measured around the colour tags and so counts their characters: with "See "
    // before a link, `first` is 4 and `end` lies just past the closing colour tag.
    const size_t first = Unicode::Length(generatedText);
    generatedText += "<color=" + linkColor.ToHex() + ">" + parts.front() + "</color>";
    underlined.push_back({first, Unicode::Length(generatedText), piece.substr(0, addressEnd)});
    if (parts.size() > 1) generatedText += parts[1];
  }
  return generatedText;
}

void LocalizationText_Hyperlink::BuildMesh(Mesh& mesh) {
  LocalizationText::BuildMesh(mesh);
  DoUnderlines();
}

void LocalizationText_Hyperlink::DoUnderlines() {
  // Several calls in one frame share a single rebuild.
  if (pendingUpdate_) return;
  pendingUpdate_ = StartRoutine(After(EndOfFrame(), [this] { UpdateUnderlines(); }));
}

void LocalizationText_Hyperlink::UpdateUnderlines() {
  node().DestroyChildren();
  const TextLayout& layout = GetLayout();
  for (const auto& [first, end, link] : underlined) {
    for (const LinkLine& line : LinkLine::Of(layout, first, end)) AddUnderline(line, link);
  }
}

void LocalizationText_Hyperlink::AddUnderline(const LinkLine& line, const std::string& link) {
  LocUnderline& piece = Instantiate(UnderlinePrefab, node());
  line.Draw(piece.node(), lineWidth, lineSprite, linkColor);
  piece.node().SetScale({1, line.sizeFactor});
  const auto open = [self = Ref(this)](const std::string& address) { self->LinkClicked(address); };
  // The node is already stretched by sizeFactor, so the height is divided by it: 40 at a factor of
  // 2 passes 20. A factor below 1 leaves the height as it is.
  piece.Initialize(link, open, line.box.height / std::max(line.sizeFactor, 1.f));
}

void LocalizationText_Hyperlink::LinkClicked(const std::string& link) {
  // An empty address opens nothing, yet the click still sounds.
  if (!link.empty()) Service<Device>().OpenUrl(link);
  if (!OnClickSound.empty()) SoundSystem::Play(OnClickSound);
}

}  // namespace quillet
