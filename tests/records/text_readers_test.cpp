// The one line reader and the one number reader of the player's files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/line_reader.h"
#include "records/number_reader.h"

namespace {

// `low` and `high` both belong to the range. `value` counts only when `is_read` is true; the
// refused rows fill it with 0, which the test never compares.
struct NumberCase {
  const char* name;
  const char* text;
  int32_t low;
  int32_t high;
  bool is_read;
  int32_t value;
};
// GoogleTest finds this by argument type and prints the row's name in a failure instead of the
// struct's raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class NumberRow : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberRow, IsReadWholeOrRefused) {
  const NumberCase& c = GetParam();
  // No accepted row expects -77, so a reader that wrote nothing on success, or wrote something on
  // refusal, would show.
  int32_t value = -77;
  EXPECT_EQ(read_bounded_number(c.text, c.low, c.high, &value), c.is_read);
  EXPECT_EQ(value, c.is_read ? c.value : -77) << "a refused number leaves the value as it was";
}

// The range 0 to 9 takes "0" and "9" and refuses "-1" and "10". The last row's digits overflow
// even 64 bits: a conversion that clamped them to INT32_MAX would land inside the range, so a
// range check alone could not refuse it.
INSTANTIATE_TEST_SUITE_P(
    Rows, NumberRow,
    ::testing::Values(NumberCase{"Plain", "42", 0, 100, true, 42},
                      NumberCase{"Negative", "-3", -5, 5, true, -3},
                      NumberCase{"TheLowEdge", "0", 0, 9, true, 0},
                      NumberCase{"TheHighEdge", "9", 0, 9, true, 9},
                      NumberCase{"AboveTheRange", "10", 0, 9, false, 0},
                      NumberCase{"BelowTheRange", "-1", 0, 9, false, 0},
                      NumberCase{"LettersAfter", "5abc", 0, 9, false, 0},
                      NumberCase{"APlusSign", "+5", 0, 9, false, 0},
                      NumberCase{"ASpaceFirst", " 5", 0, 9, false, 0},
                      NumberCase{"Empty", "", 0, 9, false, 0},
                      NumberCase{"AMinusAlone", "-", -9, 9, false, 0},
                      NumberCase{"TheLargest32Bit", "2147483647", INT32_MIN, INT32_MAX, true,
                                 INT32_MAX},
                      NumberCase{"TheSmallest32Bit", "-2147483648", INT32_MIN, INT32_MAX, true,
                                 INT32_MIN},
                      NumberCase{"PastAnyLong", "99999999999999999999999", INT32_MIN, INT32_MAX,
                                 false, 0}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

// Every line of `text` as the reader gives it, with a '+' for one that had its end.
std::vector<std::string> lines_of(const std::string& text) {
  LineReader reader = start_reading_lines(text.data(), text.size());
  TextLine line;
  std::vector<std::string> lines;
  while (read_next_line(&reader, &line)) {
    // Built from pointer and length, so a zero byte inside a line would not cut it short here.
    lines.push_back(std::string(line.text, line.length) + (line.has_end ? "+" : ""));
  }
  return lines;
}

TEST(LineReader, CutsAtLineFeedsWithoutCarriageReturnsOrTheByteOrderMark) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(lines_of("a=1\nb=2\n"), (Lines{"a=1+", "b=2+"}));
  EXPECT_EQ(lines_of("a=1\r\nb=2\r\n"), (Lines{"a=1+", "b=2+"}));
  // The literal is split because a hex escape takes every hex digit after it, and the "a" would
  // join \xBF.
  EXPECT_EQ(lines_of("\xEF\xBB\xBF" "a=1\n"), (Lines{"a=1+"}));
  // A mark anywhere but first is text.
  EXPECT_EQ(lines_of("a=1\n\xEF\xBB\xBF\n"), (Lines{"a=1+", "\xEF\xBB\xBF+"}));
  // A last line cut short is given, and said to lack its end.
  EXPECT_EQ(lines_of("a=1\nb="), (Lines{"a=1+", "b="}));
  // Each line feed ends one empty line, and nothing follows the last one.
  EXPECT_EQ(lines_of("\n\n"), (Lines{"+", "+"}));
  EXPECT_EQ(lines_of(""), Lines{});
}

TEST(LineReader, ACopyRefusesAZeroByteOrALineTooLong) {
  // The length is given because the zero byte would otherwise end the string after "ab": 5 + 7 + 4
  // = 16 bytes.
  const std::string text("ab\0c\nabcdef\nabc\n", 16);
  LineReader reader = start_reading_lines(text.data(), text.size());
  TextLine line;
  // Room for three characters and the closing zero, so "abc" just fits and "abcdef" does not.
  char out[4];
  ASSERT_TRUE(read_next_line(&reader, &line));
  EXPECT_TRUE(line.has_zero);
  EXPECT_FALSE(copy_line(line, out, sizeof out));
  ASSERT_TRUE(read_next_line(&reader, &line));
  EXPECT_FALSE(copy_line(line, out, sizeof out));
  ASSERT_TRUE(read_next_line(&reader, &line));
  // Must stop the test on failure, since `out` may hold no finished string to compare.
  ASSERT_TRUE(copy_line(line, out, sizeof out));
  EXPECT_STREQ(out, "abc");
}

}  // namespace
