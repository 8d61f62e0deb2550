// Pellisk's usage text: the backwater data list indented by six with the short C1 line, the
// structure data after it, the backwater items five and six, no worked example.
#include "backwater_bridges/help_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "backwater/help_text.h"

using namespace backwater_bridges;

TEST(HelpText, ListsTheStructureDataAfterTheRiverData) {
  const auto t = UsageText();
  ASSERT_GT(t.size(), 40u);
  EXPECT_EQ(t[0], "");
  EXPECT_EQ(t[2], std::string(85, '-'));
  EXPECT_EQ(t.back(), std::string(57, ' '));
  const auto symbols = backwater::SymbolLines(6, true);
  const auto at = std::search(t.begin(), t.end(), symbols.begin(), symbols.end());
  ASSERT_NE(at, t.end());
  EXPECT_EQ(at[-1], "  四 ,输入主要数据有：    ");
  EXPECT_EQ(symbols[3], "      C1 --局部水头损失(逐渐扩展-0.33至-0.5,急剧扩展-0.5至-1.0)");
  EXPECT_EQ(at[15], "      凡有栏河物要输入:");
  EXPECT_EQ(at[16], "      K4--跨河建筑物座数");
  for (const auto& item : {backwater::RaiseLevelItem(), backwater::CheckItem()})
    EXPECT_NE(std::search(t.begin(), t.end(), item.begin(), item.end()), t.end());
  EXPECT_EQ(std::count_if(t.begin(), t.end(),
                          [](const std::string& l) { return l.find("例一") != std::string::npos; }),
            0);
}
