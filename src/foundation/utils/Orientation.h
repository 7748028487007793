/*
 * Declares two orientations and describes them to Boost.Describe, which lets generic code list
 * them by name.
 */
#pragma once

#include <boost/describe.hpp>

namespace quillet {

enum class Orientation { Portrait, Landscape };
BOOST_DESCRIBE_ENUM(Orientation, Portrait, Landscape)

}  // namespace quillet
