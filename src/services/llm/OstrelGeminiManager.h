#pragma once

#include "foundation/Corvel/OstrelInitializer.h"
#include "services/llm/GeminiCallParameters.h"
#include "services/llm/GeminiResponse.h"

namespace quillet {

struct GeminiCallResults {
  bool Success = false;
  int64_t StatusCode = 0;
  std::string ResponseText;  // out of its fence; a failed call may have one too
  GeminiCallParameters OriginalParameters;
  TimeSpan TimeTakenSpan;
  std::string Error;  // never quotes the address, which holds the key

  std::optional<GeminiResponse> Response() const { return GeminiResponse::FromJson(ResponseText); }
};

// Sends one prompt to a generative-language model.
class OstrelGeminiManager {
 public:
  using Callback = std::function<void(const GeminiCallResults&)>;

  // Never throws. Answers once, on the main thread, and not inside this call.
  static void CallPrompt(GeminiCallParameters parameters, Callback callback);

  static std::string BuildUrl(const GeminiCallParameters& parameters);  // throws for a bad endpoint
  static std::string BuildRequestBody(const GeminiCallParameters& parameters);

 private:
  static void CallPromptInternal(GeminiCallParameters parameters, const Callback& callback);
};

struct OstrelGeminiInitializer : Module<OstrelGeminiInitializer> {
  static constexpr auto Name = "OstrelGemini";
  OstrelGeminiInitializer()
      : Module({.ScriptingSymbol = "OST_GEMINI",
                .Initialization = InitType::Initialize_SDK,
                .version = "1.0"}) {}
};

}  // namespace quillet
