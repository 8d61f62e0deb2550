// A readable name for a case of a parameterised test: its description with every run of
// characters other than letters and digits turned into one underscore.
#pragma once
#include <cctype>
#include <string>

namespace testing_support {

inline std::string CaseName(const std::string& description) {
  std::string name;
  for (const unsigned char c : description) {
    if (std::isalnum(c)) {
      name += static_cast<char>(c);
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "case" : name;
}

}  // namespace testing_support
