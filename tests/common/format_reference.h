// Format masks worked out the plain way, digit strings and all: what the fast formatter of
// the report pages must give, value for value.
#pragma once
#include <string>
#include <string_view>

namespace reference {

std::string Format(double v, std::string_view mask);

}  // namespace reference
