/*
 * Reads an answer from JSON and picks its main text.
 */
#include "services/llm/GeminiResponse.h"

#include "services/llm/GeminiUtils.h"

namespace quillet {

std::optional<GeminiResponse> GeminiResponse::FromJson(std::string_view text) {
  const std::optional<Json> json = Json::TryParse(text);
  if (!json || !json->IsObject()) return std::nullopt;
  GeminiResponse response;
  // Qualified, because the plain name would find this struct's own FromJson, which takes text.
  quillet::FromJson(*json, response);
  return response;
}

std::string GeminiResponse::GetDefaultResponse() const {
  // Both lists may be empty, and indexing them then would be undefined.
  if (candidates.empty() || candidates[0].content.parts.empty()) return {};
  return GeminiUtils::RemoveJsonNotations(candidates[0].content.parts[0].text);
}

}  // namespace quillet
