#pragma once

#include <boost/describe.hpp>

namespace quillet {

// Stored as numbers, so the order is fixed. As an argument `Unknown` stands for the selected
// language; as a result it means none.
BOOST_DEFINE_ENUM_CLASS(Language, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan,
                        Chinese, Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French,
                        German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese,
                        Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
                        Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
                        Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi,
                        Unknown)

}  // namespace quillet
