// Usage texts of the two wall programs and the help file they write.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/textfile.h"
#include "wall/wall_help.h"

namespace wall {
namespace {

namespace fs = std::filesystem;

// Splits on CR LF. The final CR LF ends the last line without adding an empty one, and trailing
// text lacking CR LF fails the test and is dropped.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    if (end == std::string::npos) break;
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

TEST(WallHelp, LayoutOfBothTexts) {
  struct Case {
    WallProgram program;
    size_t lines, textLines;
    const char* flowLine;
  } cases[] = {
      {WallProgram::Gravity, 33, 17,
       "               新建工程时；打开主菜单：文件---新建--[校对]--运行--成果。"},
      {WallProgram::Balance, 37, 19,
       "               新建工程时；打开主菜单：文件--新建--输入资料--[校对]--运行--成果。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.program));
    const auto lines = Lines(WallHelpText(c.program));
    ASSERT_EQ(lines.size(), c.lines);
    size_t text = 0;
    // Counts non-empty lines: 17 of 33 for the gravity text, 19 of 37 for the balance text.
    for (const auto& l : lines) text += !l.empty();
    EXPECT_EQ(text, c.textLines);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], std::string(27, ' ') + "说" + std::string(28, ' ') + "明   ");
    EXPECT_EQ(lines[3], std::string(12, ' ') + std::string(66, '=') + "   ");
    EXPECT_EQ(lines[11], c.flowLine);
    // Item 六, two empty lines, then three contact lines indented by 57 blanks.
    EXPECT_EQ(lines[c.lines - 6],
              std::string(11, ' ') + "六；打印机属性中：纸张用A4，纵向打印较为适宜。" +
                  std::string(18, ' '));
    EXPECT_EQ(lines[c.lines - 5], "");
    EXPECT_EQ(lines[c.lines - 4], "");
    for (size_t i = c.lines - 3; i < c.lines; ++i)
      EXPECT_EQ(lines[i].rfind(std::string(57, ' '), 0), 0u);
  }
}

TEST(WallHelp, GravityTextHasNoItemTwo) {
  const std::string t = WallHelpText(WallProgram::Gravity);
  EXPECT_EQ(t.find("二；"), std::string::npos);
  // Item three must stand on a line of its own, with CR LF on both sides.
  EXPECT_NE(t.find("\r\n           三；本程序演算流程是：\r\n"), std::string::npos);
  EXPECT_NE(t.find("最好采用‘Tab‘ \r\n"), std::string::npos);
}

TEST(WallHelp, WritesTheFileInGbk) {
  // The folder name carries the steady clock count, so runs started at different moments do not
  // share it.
  const fs::path folder =
      fs::temp_directory_path() /
      ("wall_help_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  fs::create_directories(folder);
  std::string error;
  ASSERT_TRUE(WriteWallHelpFile(folder, WallProgram::Balance, &error)) << error;
  std::ifstream in(folder / "Tt-1.Txt", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  // Read back as raw bytes and decoded from GBK, the file must equal the text, so the writer
  // encodes it but changes no line ending.
  EXPECT_EQ(common::GbkToUtf8(s.str()), WallHelpText(WallProgram::Balance));
  // Writing into a folder that does not exist must fail and fill the error text.
  EXPECT_FALSE(WriteWallHelpFile(folder / "missing", WallProgram::Gravity, &error));
  EXPECT_FALSE(error.empty());
  fs::remove_all(folder);
}

}  // namespace
}  // namespace wall
