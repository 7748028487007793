/*
 * Turns GeminiCallParameters into one HTTP POST and its answer into GeminiCallResults. CallPrompt
 * wraps CallPromptInternal so that anything thrown while the request is put together reaches the
 * callback as a failed result. The address comes from BuildUrl and the body from BuildRequestBody,
 * which asks ThinkingConfig for the settings that suit the model named in the endpoint.
 */
#include "services/llm/OstrelGeminiManager.h"

#include "foundation/trace/Trace.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"
#include "platform/services/Http.h"
#include "services/llm/GeminiUtils.h"

namespace quillet {
namespace {

constexpr int kFirstVersionWithLevels = 3;
// The floor for a budget set by hand on a pro model.
constexpr int kLeastProBudget = 128;

struct Thinking {
  const char* name;
  int budget;
};

// Gives each level in both forms, a name for newer models and a budget for older ones. None would
// come out as "high", so the caller must rule it out first.
Thinking ThinkingAt(ThinkingLevel level) {
  if (level == ThinkingLevel::Low) return {"low", 500};
  if (level == ThinkingLevel::Medium) return {"medium", 2000};
  return {"high", 5000};
}

// Null when the request says nothing of thinking.
Json ThinkingConfig(const GeminiCallParameters& parameters) {
  const auto model = GeminiUtils::GetGeminiPredictedModel(parameters.EndpointUrl);
  // An endpoint with no recognizable model gets no thinking settings, whatever the request asks
  // for.
  if (!model) return nullptr;
  const bool takesLevels = model->version >= kFirstVersionWithLevels;
  // A budget set by hand beats the level, but only below version 3. A budget of 50 becomes 128 for
  // gemini-2.5-pro and stays 50 for gemini-2.5-flash; for a version 3 model it is passed over and
  // the level decides.
  if (const auto budget = parameters.Pre3ThinkingBudget; budget && !takesLevels) {
    return Json::Object(
        {{"thinkingBudget", model->isPro ? std::max(*budget, kLeastProBudget) : *budget}});
  }
  if (parameters.ThinkingLevel == ThinkingLevel::None) return nullptr;
  const Thinking thinking = ThinkingAt(parameters.ThinkingLevel);
  if (takesLevels) return Json::Object({{"thinkingLevel", thinking.name}});
  return Json::Object({{"thinkingBudget", thinking.budget}});
}

std::string ErrorOf(const HttpResponse& response) {
  // The transport's own error goes first; the status stands in only when a failed call brought no
  // text.
  if (response.Succeeded() || !response.error.empty()) return response.error;
  return fmt::format("HTTP status {}", response.status);
}

}  // namespace

void OstrelGeminiManager::CallPrompt(GeminiCallParameters parameters, Callback callback) {
  try {
    CallPromptInternal(parameters, callback);
  } catch (const std::exception& error) {
    const GeminiCallResults failure{.OriginalParameters = parameters, .Error = error.what()};
    // Posted rather than called, so that the caller never gets its answer inside CallPrompt.
    PostToMainThread([callback, failure] { callback(failure); });
  }
}

void OstrelGeminiManager::CallPromptInternal(GeminiCallParameters parameters,
                                             const Callback& callback) {
  if (parameters.QueryParameters.empty())
    throw std::invalid_argument("Query Parameters are empty, ensure key");
  // Changes only this function's copy. A blank endpoint must be filled before BuildUrl, which
  // throws for one.
  if (Strings::Trim(parameters.EndpointUrl).empty()) parameters.withModel("gemini-3-flash-preview");

  HttpRequest request{.url = BuildUrl(parameters),
                      .method = "POST",
                      .headers = {{"Content-Type", "application/json"}},
                      .body = BuildRequestBody(parameters),
                      .timeoutSeconds = static_cast<double>(parameters.TimeoutSeconds),
                      .carriesSecret = true};  // the key is in the address
  // The prompt may hold what the player wrote, so only its size is logged.
  Trace::LogWarning(fmt::format("[GEMINI] Body is {} bytes", request.body.size()));
  // `sent` is taken when the lambda is made, just before Send, so TimeTakenSpan covers the whole
  // wait for the answer.
  Service<Http>().Send(std::move(request), [parameters, callback, sent = DateTime::UtcNow()](
                                               const HttpResponse& response) {
    callback({.Success = response.Succeeded(),
              .StatusCode = response.status,
              .ResponseText = GeminiUtils::RemoveJsonNotations(response.body),
              .OriginalParameters = parameters,
              .TimeTakenSpan = DateTime::UtcNow() - sent,
              .Error = ErrorOf(response)});
  });
}

std::string OstrelGeminiManager::BuildUrl(const GeminiCallParameters& parameters) {
  // Drops the fragment, since parameters added behind a '#' would not be part of the query.
  std::string url = parameters.EndpointUrl.substr(0, parameters.EndpointUrl.find('#'));
  if (!url.starts_with("https://") && !url.starts_with("http://"))
    throw std::invalid_argument("The endpoint is no web address");
  for (const auto& [name, value] : parameters.QueryParameters) {
    if (name.empty()) continue;
    // Puts '?' before the first parameter and '&' before later ones. An endpoint that already has
    // "?a=1" goes on with '&', and one that ends in '?' needs neither.
    if (!url.ends_with('?')) url += Strings::Contains(url, "?") ? '&' : '?';
    // Encoded so that a '&' or '=' within a value can't split it.
    url += Strings::PercentEncode(name) + "=" + Strings::PercentEncode(value);
  }
  return url;
}

std::string OstrelGeminiManager::BuildRequestBody(const GeminiCallParameters& parameters) {
  if (parameters.CustomBuildRequestBody) return parameters.CustomBuildRequestBody(parameters);
  // The prompt ends up as {"contents":[{"parts":[{"text":"..."}]}]}.
  const Json parts = Json::Array({Json::Object({{"text", parameters.Prompt}})});
  Json body = Json::Object({{"contents", Json::Array({Json::Object({{"parts", parts}})})}});
  // generationConfig is left out altogether when there is nothing to say of thinking, which leaves
  // the choice to the model.
  if (const Json thinking = ThinkingConfig(parameters); !thinking.IsNull()) {
    body.Set("generationConfig", Json::Object({{"thinkingConfig", thinking}}));
  }
  return body.Dump();
}

}  // namespace quillet
