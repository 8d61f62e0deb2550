// Project-file records: writer, field-stream reader, errors.
#include "common/records.h"

#include <gtest/gtest.h>

#include "common/textfile.h"

using namespace common;

// Commas separate fields and each End closes a record with CR LF. Text is quoted so its comma
// stays in one field, and reals take their shortest form (1.0f / 3 as 0.33333334).
TEST(Records, WriterForm) {
  RecordWriter w;
  w.Text("河道,一号").Integer(2).Integer(-3).Real(0.45f).End();
  w.Real(6.0f).Real(-0.33f).Real(1.0f / 3).End();
  EXPECT_EQ(w.Utf8(), "\"河道,一号\",2,-3,0.45\r\n6,-0.33,0.33333334\r\n");
  EXPECT_EQ(w.Bytes(), *Utf8ToGbk(w.Utf8()));
}

// A character with no GBK form makes Bytes throw.
TEST(Records, WriterBytesThrowsOutsideGbk) {
  RecordWriter w;
  w.Text("\xF0\x9F\x98\x80").End();
  EXPECT_THROW(w.Bytes(), std::runtime_error);
}

// Writing, converting to GBK and back, then reading returns every value. Integer takes -32768 and
// Long takes 100000, and AtEnd stays false until the last field is read.
TEST(Records, RoundTrip) {
  const float reals[] = {0.1f, 1.0f / 3, -0.33f, 1e-7f, 3.4e38f, 6.0f, 0.0f, 2.675f, 123456.79f};
  RecordWriter w;
  w.Text("框架,工程 \"A\"").Integer(3).Integer(-32768).Integer(100000).End();
  for (float f : reals) w.Real(f);
  w.End();
  w.Text("").Text("x y").End();
  auto gbk = w.Bytes();
  FieldReader r(*GbkToUtf8(gbk));
  EXPECT_EQ(r.Text(), "框架,工程 A");  // a double quote cannot be written and is dropped
  EXPECT_EQ(r.Integer(), 3);
  EXPECT_EQ(r.Integer(), -32768);
  EXPECT_EQ(r.Long(), 100000);
  for (float f : reals) EXPECT_EQ(r.Real(), f);
  EXPECT_EQ(r.Text(), "");
  EXPECT_FALSE(r.AtEnd());
  EXPECT_EQ(r.Text(), "x y");
  EXPECT_TRUE(r.AtEnd());
}

// The reader takes fields as one stream, so a file whose records break at other lines gives the
// same values as the writer's output.
TEST(Records, MovedLineBreaksReadTheSame) {
  auto text = ReadGbkFile(fs::path(TEST_DATA_DIR) / "project_moved.txt");
  ASSERT_TRUE(text.has_value());
  RecordWriter w;
  w.Text("河道,一号").Integer(2).Integer(3).Integer(0).End();
  w.Real(6).Real(4.5f).End();
  w.Real(0.45f).Real(-0.33f).End();
  w.Real(1e-3f).Real(150).End();
  for (const std::string& content : {*text, w.Utf8()}) {
    FieldReader r(content);
    EXPECT_EQ(r.Text(), "河道,一号");
    EXPECT_EQ(r.Integer(), 2);
    EXPECT_EQ(r.Integer(), 3);
    EXPECT_EQ(r.Integer(), 0);
    EXPECT_EQ(r.Real(), 6.0f);
    EXPECT_EQ(r.Real(), 4.5f);
    EXPECT_EQ(r.Real(), 0.45f);
    EXPECT_EQ(r.Real(), -0.33f);
    EXPECT_EQ(r.Real(), 1e-3f);
    EXPECT_EQ(r.Real(), 150.0f);
    EXPECT_TRUE(r.AtEnd());
  }
}

TEST(Records, NumberForms) {
  // An empty field between two commas reads as 0, and both \r\n and \n end a line.
  FieldReader r(".5,-.5,1E-3,1.5D+2, 7 ,\t2.5e1\r\n+3,,4\n");
  EXPECT_EQ(r.Double(), 0.5);
  EXPECT_EQ(r.Double(), -0.5);
  EXPECT_EQ(r.Double(), 0.001);
  EXPECT_EQ(r.Double(), 150.0);
  EXPECT_EQ(r.Integer(), 7);
  EXPECT_EQ(r.Real(), 25.0f);
  EXPECT_EQ(r.Long(), 3);
  EXPECT_EQ(r.Double(), 0.0);  // an empty field reads as 0, as Input # did
  // Line is 2 because the empty field just read lies on the second line.
  EXPECT_EQ(r.Line(), 2);
  EXPECT_EQ(r.Integer(), 4);
  EXPECT_TRUE(r.AtEnd());
}

// Integer rounds halves to even: 2.5 gives 2, 3.5 gives 4.
TEST(Records, IntegerRoundsHalfEven) {
  FieldReader r("2.5,3.5,-2.5,4.4999");
  EXPECT_EQ(r.Integer(), 2);
  EXPECT_EQ(r.Integer(), 4);
  EXPECT_EQ(r.Integer(), -2);
  EXPECT_EQ(r.Integer(), 4);
}

TEST(Records, ErrorsSayWhere) {
  {
    FieldReader r("1,2\r\n3,abc\r\n");
    r.Integer();
    r.Integer();
    r.Integer();
    try {
      r.Real();
      FAIL() << "no error";
    } catch (const RecordError& e) {
      EXPECT_EQ(e.line, 2);
      EXPECT_EQ(e.field, 2);
      EXPECT_STREQ(e.what(), "第 2 行第 2 项不是数字：abc");
    }
  }
  {
    // Reading past the end reports the last line, here 5.
    FieldReader r("1\r\n2\r\n3\r\n4\r\n5\r\n");
    for (int i = 0; i < 5; ++i) r.Integer();
    EXPECT_TRUE(r.AtEnd());
    try {
      r.Real();
      FAIL() << "no error";
    } catch (const RecordError& e) {
      EXPECT_EQ(e.line, 5);
      EXPECT_STREQ(e.what(), "文件在第 5 行提前结束");
    }
  }
  {
    // 40000 is past the 16-bit range of Integer.
    FieldReader r("1,40000\r\n");
    r.Integer();
    try {
      r.Integer();
      FAIL() << "no error";
    } catch (const RecordError& e) {
      EXPECT_EQ(e.line, 1);
      EXPECT_EQ(e.field, 2);
      EXPECT_NE(std::string(e.what()).find("第 1 行第 2 项"), std::string::npos) << e.what();
    }
  }
  {
    // 1e39 is past the single range, a quoted text is no number, and 5x has a trailing letter;
    // each read throws in turn.
    FieldReader r("1e39,\"a\",5x");
    EXPECT_THROW(r.Real(), RecordError);
    EXPECT_THROW(r.Double(), RecordError);  // a text where a number belongs
    EXPECT_THROW(r.Integer(), RecordError);
  }
  {
    FieldReader r("3000000000");
    EXPECT_THROW(r.Long(), RecordError);
  }
}

// Whatever the reader accepts, the writer writes so that it reads back the same.
TEST(Records, WhatIsReadIsWrittenBackTheSame) {
  // Texts that round to a finite single are accepted and written back in a form that reads the
  // same.
  struct Case {
    const char* text;
    float value;
  } cases[] = {
      {"3.4028234E+38", 3.4028235e38f},    // rounds to the largest single
      {"-3.40282356E+38", -3.4028235e38f},  // just below the rounding point to infinity
      {"1E-45", 1e-45f},
  };
  for (const Case& c : cases) {
    FieldReader r(c.text);
    const float f = r.Real();
    EXPECT_EQ(f, c.value) << c.text;
    RecordWriter w;
    w.Real(f).End();
    FieldReader back(w.Utf8());
    EXPECT_EQ(back.Real(), f) << w.Utf8();
  }
  // This text rounds past the largest single to infinity, so Real refuses it.
  FieldReader beyond("3.4028236E+38");
  EXPECT_THROW(beyond.Real(), RecordError);
}
