// Report lines: items, Tab counted in characters, wrap, page in GBK.
#include "common/reportline.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "common/textfile.h"

using namespace common;

TEST(ReportLine, CharCountAndWidth) {
  EXPECT_EQ(CharCount(""), 0);
  EXPECT_EQ(CharCount("abc"), 3);
  EXPECT_EQ(CharCount("    ┃节点│"), 8);
  EXPECT_EQ(DisplayWidth("    ┃节点│"), 12);
  EXPECT_EQ(DoubleWidthCount("三里桥"), 3);
  EXPECT_EQ(DoubleWidthCount("Bridge"), 0);
}

TEST(ReportLine, ItemsOneAfterAnother) {
  ReportPage p;
  p.Text("           框架层数      N=").Num(2).Text(" 层");
  EXPECT_EQ(p.Utf8(), "           框架层数      N= 2  层\r\n");
}

TEST(ReportLine, SpanAndStoreyLines) {
  ReportPage p;
  p.Text("               第 ").Num(1).Text(" 跨度   L(").Num(1).Text(")=").Num(6.0f).Text(" 米").EndLine();
  p.Text("               第 ").Num(1).Text(" 层高   H(").Num(1).Text(")=").Num(3.6f).Text(" 米").EndLine();
  EXPECT_EQ(p.Utf8(),
            std::string(15, ' ') + "第  1  跨度   L( 1 )= 6  米\r\n" +
            std::string(15, ' ') + "第  1  层高   H( 1 )= 3.6  米\r\n");
}

TEST(ReportLine, ColumnRuleCountsCharacters) {
  struct Case { int node; const char* want; };
  const Case cases[] = {
      {7, "    ┃ 7  │"},            // one more blank from the tab stop
      {12, "    ┃ 12 │"},           // the │ is the tenth character, no blank
      {123, "    ┃ 123 \r\n         │"},  // past column 10: wraps, 9 blanks
  };
  for (const auto& c : cases) {
    ReportPage p;
    p.Text("    ┃").Num(c.node).Tab(10).Text("│");
    EXPECT_EQ(p.Utf8(), std::string(c.want) + "\r\n") << c.node;
  }
  ReportPage p;
  p.Text("    ┃").Num(12).Tab(10);
  EXPECT_EQ(p.CurrentColumn(), 9);
}

TEST(ReportLine, TabWithChineseTextAndWrap) {
  // A place name of 3 Chinese characters: k = 3 moves the later tabs left by 3, so the
  // frame character stands at the same display column as behind an ASCII name.
  auto row = [](const std::string& name) {
    ReportPage p;
    const int k = DoubleWidthCount(name);
    p.Text("  ┃").Text(" 1 ").Tab(8).Text("│").Text(" 1 +").Mask(250.4, " 000")
        .Tab(19).Text("│").Text(name).Tab(32 - k).Text("│").Mask(12.5, "###0.0");
    return p.Utf8();
  };
  const std::string cn = row("三里桥"), ascii = row("ABC");
  EXPECT_EQ(cn, "  ┃ 1  │ 1 + 250  │三里桥      │12.5\r\n");
  EXPECT_EQ(ascii, "  ┃ 1  │ 1 + 250  │ABC         │12.5\r\n");
  auto prefix = [](const std::string& l) { return l.substr(0, l.rfind("│")); };
  EXPECT_EQ(DisplayWidth(prefix(cn)), DisplayWidth(prefix(ascii)));
  EXPECT_EQ(CharCount(prefix(ascii)), 31);
  // A name that passes the tab wraps and continues at the tab's position.
  ReportPage q;
  q.Text("┃").Tab(3).Text("一二三四五六七八九十").Tab(8).Text("│");
  EXPECT_EQ(q.Utf8(), "┃ 一二三四五六七八九十\r\n       │\r\n");
  // A tab at the current position writes nothing.
  ReportPage r;
  r.Text("abc").Tab(4).Text("d").Tab(1);
  EXPECT_EQ(r.Utf8(), "abcd\r\n\r\n");
}

TEST(ReportLine, EmptyLinesAndUnfinishedLine) {
  ReportPage p;
  p.EndLine().Text("x").EndLine().Text("y");
  EXPECT_EQ(p.Utf8(), "\r\nx\r\ny\r\n");
  ReportPage empty;
  EXPECT_EQ(empty.Utf8(), "");
}

TEST(ReportLine, SaveWritesGbk) {
  char tmpl[] = "/tmp/common_tests_XXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const std::filesystem::path dir = tmpl;
  ReportPage p;
  p.Text("    ┏━━┯").EndLine().Text("    ┃").Num(7).Tab(10).Text("│").Mask(0.3, "  ##0.000");
  std::string err;
  ASSERT_TRUE(p.Save(dir / "QX-1a.out", &err)) << err;
  std::ifstream in(dir / "QX-1a.OUT" == FindNoCase(dir, "QX-1a.OUT") ? dir / "QX-1a.OUT"
                                                                      : dir / "QX-1a.out",
                   std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes, *Utf8ToGbk("    ┏━━┯\r\n    ┃ 7  │  0.300\r\n"));
  std::filesystem::remove_all(dir);
}
