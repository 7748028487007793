/*
 * Holds the settings of one model call together with the defaults that new requests start from.
 * Callers set the static defaults first, then build a request and refine it by chaining the `with`
 * methods, which go through With or withCustomQueryParameter and return the same object.
 * OstrelGeminiManager then turns the fields into an address and a body.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/PerRun.h"

namespace quillet {

// None leaves thinking out of the request, unless Pre3ThinkingBudget applies.
enum class ThinkingLevel { None, Low, Medium, High };

// One request to the generative-language API. Each `with` method changes it and answers it. The
// game ships with neither an address nor a key: a caller sets both.
struct GeminiCallParameters {
  using BodyBuilder = std::function<std::string(const GeminiCallParameters&)>;

  static constexpr char DEFAULT_KEY_QUERY_KEY[] = "key";
  static constexpr int DEFAULT_TIMEOUT = 30;
  static constexpr char MODEL_URL_TEMPLATE[] =
      "/v1beta/models/{0}:generateContent";  // after the base address

  std::string EndpointUrl;
  std::string Prompt;
  // The field hides the enum of the same name inside the struct, so the type is written with its
  // namespace.
  quillet::ThinkingLevel ThinkingLevel = ThinkingLevel::None;
  // Goes before ThinkingLevel for models below version 3 and is ignored from 3 on.
  std::optional<int> Pre3ThinkingBudget;  // for models before version 3
  int TimeoutSeconds = DEFAULT_TIMEOUT;
  std::vector<std::pair<std::string, std::string>> QueryParameters;  // the key among them
  // When set, it makes the whole body: the prompt and the thinking settings are then not added by
  // the manager.
  BodyBuilder CustomBuildRequestBody;

  // Leaves the query parameters empty, and CallPrompt answers such a request with an error until
  // one is added.
  GeminiCallParameters() = default;
  // With the default endpoint, key and time-out.
  explicit GeminiCallParameters(std::string prompt,
                                quillet::ThinkingLevel thinkingLevel = ThinkingLevel::None,
                                std::optional<int> pre3ThinkingBudget = {});

  static std::string GenerateEndpointURLFromModel(const std::string& model);
  static void SetBaseAddress(std::string address) { baseAddress = std::move(address); }
  // Stores a finished address, so SetBaseAddress has to come first; a later change of base does
  // not reach it.
  static void SetDefaultModel(const std::string& model) {
    SetDefaultEndpointUrl(GenerateEndpointURLFromModel(model));
  }
  static void SetDefaultEndpointUrl(std::string url) { Default_EndpointUrl = std::move(url); }
  static void SetDefaultApiKey(std::string key) { Default_ApiKey = std::move(key); }
  static void SetDefaultApiKeyQueryParameter(std::string name) {
    Default_ApiKeyQueryParameter = std::move(name);
  }
  static void SetTimeoutSeconds(int seconds) { Default_TimeoutSeconds = seconds; }

  auto& withModel(const std::string& model) {
    return With(EndpointUrl, GenerateEndpointURLFromModel(model));
  }
  auto& withEndpointURL(std::string url) { return With(EndpointUrl, std::move(url)); }
  // Uses the parameter name that is the default at this moment. If that name changes between two
  // calls, the second adds an entry instead of replacing the first.
  auto& withApiKey(std::string key) {
    return withCustomQueryParameter(*Default_ApiKeyQueryParameter, std::move(key));
  }
  GeminiCallParameters& withCustomQueryParameter(const std::string& name, std::string value);
  auto& withThinkingLevel(quillet::ThinkingLevel level) { return With(ThinkingLevel, level); }
  auto& withPre3ThinkingLevel(int budget) { return With(Pre3ThinkingBudget, budget); }
  auto& withCustomBodyBuilder(BodyBuilder build) {
    return With(CustomBuildRequestBody, std::move(build));
  }
  auto& withPrompt(std::string text) { return With(Prompt, std::move(text)); }
  auto& withTimeout(int seconds) { return With(TimeoutSeconds, seconds); }

 private:
  // Value may differ from Field as long as it can be assigned, as with an int for the optional
  // budget.
  template <class Field, class Value>
  GeminiCallParameters& With(Field& field, Value value) {
    field = std::move(value);
    return *this;
  }

  // Must not end in a slash, as MODEL_URL_TEMPLATE begins with one.
  static inline PerRun<std::string> baseAddress;
  static inline PerRun<std::optional<std::string>> Default_EndpointUrl;
  static inline PerRun<std::string> Default_ApiKey;
  static inline PerRun<std::string> Default_ApiKeyQueryParameter{DEFAULT_KEY_QUERY_KEY};
  static inline PerRun<int> Default_TimeoutSeconds{DEFAULT_TIMEOUT};
};

}  // namespace quillet
