#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// What an endpoint's address tells of its model.
struct GeminiPredictedModel {
  std::string Name;
  int version = 0;
  bool isPro = false;
};

namespace GeminiUtils {

std::optional<GeminiPredictedModel> GetGeminiPredictedModel(std::string_view text);
// Takes a text out of its Markdown fence for JSON.
std::string RemoveJsonNotations(std::string_view text);
// These two ignore case.
std::string_view TextRemoveFromStart(std::string_view text, std::string_view prefix);
std::string_view TextRemoveFromEnd(std::string_view text, std::string_view suffix);

}  // namespace GeminiUtils
}  // namespace quillet
