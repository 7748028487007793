/*
 * Fills a request from the shared defaults and keeps its query parameters. The defaults are read
 * when a request is built, so changing them later leaves it as it was.
 */
#include "services/llm/GeminiCallParameters.h"

#include <fmt/core.h>

#include <algorithm>

namespace quillet {

GeminiCallParameters::GeminiCallParameters(std::string prompt, quillet::ThinkingLevel thinkingLevel,
                                           std::optional<int> pre3ThinkingBudget)
    : EndpointUrl(Default_EndpointUrl->value_or(GenerateEndpointURLFromModel("gemini-2.5-flash"))),
      Prompt(std::move(prompt)),
      ThinkingLevel(thinkingLevel),
      Pre3ThinkingBudget(pre3ThinkingBudget),
      TimeoutSeconds(Default_TimeoutSeconds) {
  withApiKey(*Default_ApiKey);
}

std::string GeminiCallParameters::GenerateEndpointURLFromModel(const std::string& model) {
  // For a model "m" this gives the base address followed by "/v1beta/models/m:generateContent".
  return *baseAddress + fmt::format(MODEL_URL_TEMPLATE, model);
}

GeminiCallParameters& GeminiCallParameters::withCustomQueryParameter(const std::string& name,
                                                                     std::string value) {
  const auto known = std::ranges::find_if(
      QueryParameters, [&name](const auto& entry) { return entry.first == name; });
  // A known name, compared with case, gets its new value in its old place, so setting the key
  // again replaces it.
  if (known != QueryParameters.end()) return With(known->second, std::move(value));
  QueryParameters.emplace_back(name, std::move(value));
  return *this;
}

}  // namespace quillet
