/*
 * Shows the shared content in a dialog, whose first button copies the text. Opening and copying
 * are journaled separately, and the copy is journaled even where the clipboard is left alone.
 */
#include "platform/desktop/LocalShareSheet.h"

#include <SDL.h>

#include "platform/desktop/HostOverlay.h"
#include "platform/desktop/Journal.h"
#include "platform/engine/Log.h"
#include "platform/engine/Service.h"

namespace quillet {

void LocalShareSheet::Open(const Content& content) {
  Service<Journal>().Record("share", "open",
                            Json::Object({{"subject", content.subject},
                                          {"title", content.title},
                                          {"text", content.text},
                                          {"file", content.file}}));
  // The file is added for the dialog only: the clipboard gets the text without it.
  const std::string message =
      content.file.empty() ? content.text : content.text + "\n\n" + content.file;
  // Holds copies of the flag and the text, so it needs neither this object nor content when it
  // runs.
  const auto copy = [usesClipboard = usesClipboard_, text = content.text](int choice) {
    if (choice != 0) return;
    Service<Journal>().Record("share", "copy", Json::Object({{"text", text}}));
    if (usesClipboard && SDL_SetClipboardText(text.c_str()) != 0) {
      Log::Warning(std::string("Cannot copy a text: ") + SDL_GetError());
    }
  };
  Service<HostOverlay>().ShowDialog(
      {"ShareSheet", content.title, message, {"<HOST_COPY>", "<HOST_CLOSE>"}}, copy);
}

}  // namespace quillet
