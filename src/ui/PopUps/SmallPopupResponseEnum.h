#pragma once

#include <boost/describe.hpp>

namespace quillet {

// The answer of a small choice popup. Stored as a number.
BOOST_DEFINE_ENUM_CLASS(SmallPopupResponseEnum, None, Unknown, Yes, No, Cancel)

}  // namespace quillet
