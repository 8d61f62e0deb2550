// The check that a page holds no NaN or infinity: the engineer's own texts are recognised where
// the page writes them, and a non-finite number beside or between them is still caught.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/fuzz_target.h"

namespace {

struct PageCase {
  const char* what;
  std::string_view page;
  std::vector<std::string_view> typed;
  bool clean;
};

TEST(CleanPage, TellsTypedTextsFromNonFiniteNumbers) {
  const std::vector<PageCase> cases = {
      {"a name holding another name", "│断面   │\r\n│inf断面6│200.0", {"断面", "inf断面6"}, true},
      {"the shorter name typed last", "│inf断面6│200.0", {"inf断面6", "断面"}, true},
      {"typed names in other letter case", "│NaN河│Inf桥│", {"NaN河", "Inf桥"}, true},
      {"a number after a name", "│断面│inf   │", {"断面"}, false},
      {"a number right behind a name", "│断面inf│", {"断面"}, false},
      {"a name's end and a number", "│xin│\r\n│xinf│", {"xin"}, false},
      {"letters a taken-out name would join", "│in断f│", {"断"}, true},
      {"no typed texts", "│ 1.5 │-NaN │", {}, false},
  };
  for (const PageCase& c : cases) {
    bool broken = false;
    try {
      fuzz::RequireCleanPage(c.page, "page", c.typed);
    } catch (const fuzz::Broken&) {
      broken = true;
    }
    EXPECT_EQ(broken, !c.clean) << c.what;
  }
}

}  // namespace
