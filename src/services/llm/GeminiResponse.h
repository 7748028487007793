#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Record.h"

namespace quillet {

// The generative-language API's answer. The fields are named as its JSON has them.
struct GeminiResponse {
  struct Part {
    std::string text;
    QUILLET_RECORD(Part, (), text);
  };
  struct Content {
    std::vector<Part> parts;
    std::string role;
    QUILLET_RECORD(Content, (), parts, role);
  };
  struct Candidate {
    Content content;
    std::string finishReason;
    int index = 0;
    QUILLET_RECORD(Candidate, (), content, finishReason, index);
  };
  struct TokenDetail {
    std::string modality;
    int tokenCount = 0;
    QUILLET_RECORD(TokenDetail, (), modality, tokenCount);
  };
  struct UsageMetadata {
    int promptTokenCount = 0;
    int candidatesTokenCount = 0;
    int totalTokenCount = 0;
    std::vector<TokenDetail> promptTokensDetails;
    QUILLET_RECORD(UsageMetadata, (), promptTokenCount, candidatesTokenCount, totalTokenCount,
                   promptTokensDetails);
  };

  std::vector<Candidate> candidates;
  UsageMetadata usageMetadata;
  std::string modelVersion;
  std::string responseId;
  QUILLET_RECORD(GeminiResponse, (), candidates, usageMetadata, modelVersion, responseId);

  static std::optional<GeminiResponse> FromJson(
      std::string_view text);  // none unless it is an object
  // The first candidate's first text, out of its fence. Empty when there is none.
  std::string GetDefaultResponse() const;
};

}  // namespace quillet
