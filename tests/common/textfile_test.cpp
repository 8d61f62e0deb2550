// GBK files, case-insensitive names and safe replacement.
#include "common/textfile.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

using namespace common;

namespace {

// A fresh folder per test under the system temp folder, removed afterwards.
class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/common_tests_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const char* kBoxUtf8 =
    "    ┏━━┯━━━━┓\r\n"
    "    ┃节点│  下  柱  ┃\r\n"
    "    ┠──┼────┨  \r\n"
    "    ├────┼────┤\r\n"
    "    ┗━━┷━━━━┛  \r\n"
    "  ┣━━┿━━━╂━━┫ ┻┳ ╂ ΣL 第一页 工程框架结构计算\r\n";

}  // namespace

TEST(Gbk, BoxDrawingRoundTripByteForByte) {
  const std::string gbk = Slurp(fs::path(TEST_DATA_DIR) / "boxes_gbk.out");
  ASSERT_FALSE(gbk.empty());
  auto utf8 = GbkToUtf8(gbk);
  ASSERT_TRUE(utf8.has_value());
  EXPECT_EQ(*utf8, kBoxUtf8);
  auto back = Utf8ToGbk(*utf8);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, gbk);
}

TEST(Gbk, KnownBytes) {
  EXPECT_EQ(Utf8ToGbk("┏━┯┓┃│├┼┨┠┗┷┛"),
            std::string("\xA9\xB3\xA9\xA5\xA9\xD3\xA9\xB7\xA9\xA7\xA9\xA6\xA9\xC0\xA9\xE0"
                        "\xA9\xCC\xA9\xC4\xA9\xBB\xA9\xDB\xA9\xBF"));
  EXPECT_EQ(Utf8ToGbk("第一页"), std::string("\xB5\xDA\xD2\xBB\xD2\xB3"));
  EXPECT_EQ(Utf8ToGbk("abc 1.5\r\n"), std::string("abc 1.5\r\n"));
}

TEST(Gbk, Unconvertible) {
  EXPECT_FALSE(Utf8ToGbk("emoji \xF0\x9F\x98\x80").has_value());
  EXPECT_FALSE(Utf8ToGbk("bad \xFF utf8").has_value());
  EXPECT_FALSE(GbkToUtf8("\xB5").has_value());  // a lead byte without its trail byte
}

// The conversion of a whole text in one go, as iconv does it: what the character-by-character
// conversion must give, for good text and for every kind of bad byte.
std::optional<std::string> WholeIconv(const char* to, const char* from, const std::string& in) {
  iconv_t cd = iconv_open(to, from);
  std::string out(in.size() * 2 + 16, '\0');
  char* src = const_cast<char*>(in.data());
  char* dst = out.data();
  size_t srcLeft = in.size(), dstLeft = out.size();
  const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  if (r != 0) return std::nullopt;
  out.resize(out.size() - dstLeft);
  return out;
}

TEST(Gbk, CharacterByCharacterAsAWholeText) {
  const std::string utf8[] = {
      kBoxUtf8, "", "abc", "\xE7\xAC", "tail \xE7", "\x80 lone", "\xC0\xAF overlong",
      "\xED\xA0\x80 surrogate", "\xF4\x90\x80\x80 beyond", "€ ½ 第 x", "\xE7\xACx"};
  for (const std::string& t : utf8)
    EXPECT_EQ(Utf8ToGbk(t), WholeIconv("GBK", "UTF-8", t)) << t;
  const std::string gbk[] = {*Utf8ToGbk(kBoxUtf8), "\x81\x20", "\x80", "\xFF", "a\xB5",
                             "\xB5\xDA\xB5", "\xA1\x7F", "\xFE\xFE", "\x81\x40 ok"};
  for (const std::string& t : gbk)
    EXPECT_EQ(GbkToUtf8(t), WholeIconv("UTF-8", "GBK", t)) << t;
}

TEST_F(TempDir, WriteAndFindWithoutCase) {
  std::string err;
  ASSERT_TRUE(WriteGbkFile(dir_ / "QX-1a.out", "第一页\n┏━┓\r\n", &err)) << err;
  const fs::path found = FindNoCase(dir_, "QX-1a.OUT");
  EXPECT_EQ(found, dir_ / "QX-1a.out");
  EXPECT_EQ(InFolder(dir_, "qx-1A.Out"), dir_ / "QX-1a.out");
  EXPECT_EQ(Slurp(found), *Utf8ToGbk("第一页\r\n┏━┓\r\n"));
  auto text = ReadGbkFile(dir_ / "QX-1A.OUT");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, "第一页\r\n┏━┓\r\n");
  // A missing name gives folder/name.
  EXPECT_EQ(FindNoCase(dir_, "HD-2B.out"), dir_ / "HD-2B.out");
  EXPECT_FALSE(ReadGbkFile(dir_ / "HD-2B.out").has_value());
}

TEST_F(TempDir, ExactMatchPreferred) {
  std::ofstream(dir_ / "a.TXT") << "1";
  std::ofstream(dir_ / "a.txt") << "2";
  EXPECT_EQ(FindNoCase(dir_, "a.txt"), dir_ / "a.txt");
  EXPECT_EQ(FindNoCase(dir_, "a.TXT"), dir_ / "a.TXT");
  EXPECT_EQ(FindNoCase(dir_, "A.Txt"), dir_ / "a.TXT");  // first in name order
}

TEST_F(TempDir, ChineseNamesFoldOnlyAscii) {
  std::ofstream(dir_ / "河道A.Lia") << "x";
  EXPECT_EQ(FindNoCase(dir_, "河道a.LIA"), dir_ / "河道A.Lia");
  EXPECT_EQ(FindNoCase(dir_, "河流a.LIA"), dir_ / "河流a.LIA");
}

TEST_F(TempDir, WriteReplacesOtherCaseInsteadOfDoubling) {
  std::string err;
  ASSERT_TRUE(WriteGbkFile(dir_ / "HD-2A.OUT", "old\n", &err)) << err;
  ASSERT_TRUE(WriteGbkFile(dir_ / "hd-2a.out", "new\n", &err)) << err;
  int count = 0;
  for (auto& e : fs::directory_iterator(dir_)) {
    (void)e;
    ++count;
  }
  EXPECT_EQ(count, 1);
  EXPECT_EQ(*ReadGbkFile(dir_ / "HD-2A.out"), "new\r\n");
}

TEST_F(TempDir, ReplaceFileKeepsNoTempBehind) {
  std::string err;
  ASSERT_TRUE(ReplaceFile(dir_ / "f.bin", std::string("a\0b", 3), &err)) << err;
  ASSERT_TRUE(ReplaceFile(dir_ / "f.bin", "second", &err)) << err;
  EXPECT_EQ(Slurp(dir_ / "f.bin"), "second");
  EXPECT_EQ(*ReadBytes(dir_ / "f.bin"), "second");
  int count = 0;
  for (auto& e : fs::directory_iterator(dir_)) {
    (void)e;
    ++count;
  }
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(FolderWritable(dir_));
}

// A save killed between writing its temporary file and the rename leaves that file beside the
// project; the next save of the same file clears its own, and nothing else. Process numbers past
// the largest Linux allows belong to no running program.
TEST_F(TempDir, ReplaceFileClearsOnlyItsOwnStaleTemporaries) {
  const std::string self = std::to_string(::getpid());
  const struct {
    std::string name;
    bool stays;
  } files[] = {
      {".工程.pro.tmp4194400_0", false},        // killed save of this file
      {".工程.pro.tmp4194401_17", false},
      {".工程.pro.tmp" + self + "_900", false},  // this program's own leftover
      {".工程.pro.tmp1_0", true},               // a save still running in another program
      {".其它.pro.tmp4194400_0", true},         // another file's
      {".工程.pro.bak.tmp4194400_0", true},
      {".工程.PRO.tmp4194400_0", true},
      {"工程.pro.tmp4194400_0", true},          // not hidden: not ours
      {".工程.pro.tmp4194400_0x", true},
      {".工程.pro.tmp_0", true},
      {".工程.pro.tmp4194400_", true},
      {".工程.pro.tmp-4194400_0", true},
  };
  for (const auto& f : files) std::ofstream(dir_ / f.name) << "partial";
  std::string err;
  ASSERT_TRUE(ReplaceFile(dir_ / "工程.pro", "saved", &err)) << err;
  EXPECT_EQ(Slurp(dir_ / "工程.pro"), "saved");
  for (const auto& f : files) EXPECT_EQ(fs::exists(dir_ / f.name), f.stays) << f.name;
}

// Pages that belong together are replaced together: when the second cannot be written the
// first keeps its earlier content, and no temporary file stays behind.
TEST_F(TempDir, FilesReplacedAsASetOrNotAtAll) {
  const fs::path first = dir_ / "QX-1a.out";
  const struct {
    const char* what;
    fs::path second;
    std::string secondText;
  } cases[] = {
      {"second name taken by a folder", dir_ / "taken", "b\n"},
      {"second folder missing", dir_ / "没有" / "QX-1b.out", "b\n"},
      {"second text not GBK", dir_ / "QX-1b.out", "\xF0\x9F\x98\x80"},
  };
  fs::create_directory(dir_ / "taken");
  std::string err;
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteGbkFile(first, "earlier\n", &err)) << err;
    EXPECT_FALSE(WriteGbkFiles({{first, "new\n"}, {c.second, c.secondText}}, &err)) << c.what;
    EXPECT_NE(err.find(c.second.string()), std::string::npos) << c.what << ": " << err;
    EXPECT_EQ(Slurp(first), "earlier\r\n") << c.what;
    for (auto& e : fs::directory_iterator(dir_))
      EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << c.what;
  }
  ASSERT_TRUE(WriteGbkFiles({{first, "一\n"}, {dir_ / "QX-1b.out", "二\n"}}, &err)) << err;
  EXPECT_EQ(Slurp(first), *Utf8ToGbk("一\r\n"));
  EXPECT_EQ(Slurp(dir_ / "QX-1b.out"), *Utf8ToGbk("二\r\n"));
}

TEST_F(TempDir, ReplaceFileFailsInMissingFolder) {
  std::string err;
  const fs::path p = dir_ / "没有" / "QX-1a.out";
  EXPECT_FALSE(ReplaceFile(p, "x", &err));
  EXPECT_NE(err.find("无法写入文件"), std::string::npos) << err;
  EXPECT_NE(err.find(p.string()), std::string::npos) << err;
  EXPECT_FALSE(WriteGbkFile(p, "x", &err));
  EXPECT_FALSE(FolderWritable(dir_ / "没有"));
}

TEST_F(TempDir, ReplaceFileFailsInReadOnlyFolderAndKeepsOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  std::string err;
  const fs::path p = dir_ / "QX-1a.out";
  ASSERT_TRUE(ReplaceFile(p, "old", &err)) << err;
  fs::permissions(dir_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_FALSE(FolderWritable(dir_));
  EXPECT_FALSE(ReplaceFile(p, "new", &err));
  EXPECT_NE(err.find("无法写入文件"), std::string::npos) << err;
  EXPECT_NE(err.find(p.string()), std::string::npos) << err;
  EXPECT_EQ(Slurp(p), "old");
}

TEST_F(TempDir, ReplaceFileFailsOverFolderAndUnconvertibleText) {
  std::string err;
  fs::create_directory(dir_ / "sub");
  EXPECT_FALSE(ReplaceFile(dir_ / "sub", "x", &err));
  EXPECT_NE(err.find("无法写入文件"), std::string::npos);
  ASSERT_TRUE(WriteGbkFile(dir_ / "a.out", "keep\n", &err));
  EXPECT_FALSE(WriteGbkFile(dir_ / "a.out", "\xF0\x9F\x98\x80", &err));
  EXPECT_NE(err.find(( dir_ / "a.out").string()), std::string::npos) << err;
  EXPECT_EQ(Slurp(dir_ / "a.out"), "keep\r\n");
  EXPECT_FALSE(ReadBytes(dir_ / "sub").has_value());
}

// Long pages are converted and written a piece at a time: a character that falls across the
// end of a piece, and a character with no GBK form far into the text.
TEST_F(TempDir, LongPagesWrittenWholeOrNotAtAll) {
  const fs::path page = dir_ / "QX-1a.out";
  std::string err;
  for (std::size_t ascii = (std::size_t{256} << 10) - 3; ascii <= (std::size_t{256} << 10) + 1; ++ascii) {
    std::string text(ascii, 'x');
    for (int i = 0; i < 40000; ++i) text += "第┃ 12.5\r\n";
    ASSERT_TRUE(WriteGbkFiles({{page, text}}, &err)) << err;
    EXPECT_TRUE(Slurp(page) == *Utf8ToGbk(text)) << ascii << " ASCII bytes first";
  }
  const std::string written = Slurp(page);
  std::string bad(std::size_t{900} << 10, 'y');
  bad += "\xF0\x9F\x98\x80\r\n";
  EXPECT_FALSE(WriteGbkFiles({{dir_ / "QX-1b.out", "b\n"}, {page, bad}}, &err));
  EXPECT_NE(err.find("GBK"), std::string::npos) << err;
  EXPECT_TRUE(Slurp(page) == written);
  EXPECT_FALSE(fs::exists(dir_ / "QX-1b.out"));
  // Both wrong at once: the text is named rather than the missing folder.
  EXPECT_FALSE(WriteGbkFiles({{dir_ / "没有" / "a.out", "a\n"}, {page, bad}}, &err));
  EXPECT_NE(err.find("GBK"), std::string::npos) << err;
  for (auto& e : fs::directory_iterator(dir_))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}
