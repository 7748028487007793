#pragma once

namespace quillet::OstrelGDPR {

// The consent answer in profiles from before the consent rules. Stored as a number.
enum class GDPRAnswerEnum { NoAnswer, AnswerYes, AnswerNo };

}  // namespace quillet::OstrelGDPR
