// The command line: the window it describes, the word about the game it asks for instead, and
// the one line it adds for each argument it cannot take.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// One row of the table below: the arguments after the program name, and what parsing them must
// return, store and write. The row's name becomes part of the test's name, so it has to be unique
// and made of letters, digits or underscores.
struct ArgsCase {
  const char* name;
  std::vector<const char*> args;
  int32_t expected_command;
  int32_t expected_scale;
  int32_t expected_fullscreen;
  const char* expected_message;  // or, with bad_scale, the --scale value the message names
  bool bad_scale = false;
};

// Kept as a format so that a row with bad_scale lists only the offending value: "9" expands to the
// full sentence with 9 between the quotes. The comparison is exact, so any change of wording in
// the parser has to be made here too.
const char* const BAD_SCALE =
    "bantoro: --scale takes a whole number from 1 to 8, not \"%s\"; the window keeps its "
    "default size\n";

std::string bad_scale_message(const char* value) {
  char text[256];
  std::snprintf(text, sizeof text, BAD_SCALE, value);
  return text;
}

class CommandLine : public ::testing::TestWithParam<ArgsCase> {};

// Each row runs one parse and checks all its results together, since a refused argument does not
// stop the rest: in BadThenGood the message names x while the later 2 still sets the scale.
TEST_P(CommandLine, SetsTheWindowOrSaysWhyNot) {
  const ArgsCase& c = GetParam();
  // The program name fills argv[0], as it does in main, so the row's own arguments start at index
  // 1.
  std::vector<const char*> argv{"bantoro"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  // Both fields start at 0, so an expected 0 in a row means that the parser left the field alone,
  // as with the refused scale 9.
  VideoOptions options{0, 0};
  char message[512];
  const int32_t command = parse_command_line(static_cast<int>(argv.size()), argv.data(), &options,
                                             message, sizeof message);
  EXPECT_EQ(command, c.expected_command);
  EXPECT_EQ(options.scale, c.expected_scale);
  EXPECT_EQ(options.fullscreen, c.expected_fullscreen);
  EXPECT_EQ(std::string(message),
            c.bad_scale ? bad_scale_message(c.expected_message) : std::string(c.expected_message));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(
        ArgsCase{"None", {}, COMMAND_PLAY, 0, 0, ""},
        ArgsCase{"Two", {"--scale", "2"}, COMMAND_PLAY, 2, 0, ""},
        ArgsCase{"OneIsTheOldWindow", {"--scale", "1"}, COMMAND_PLAY, 1, 0, ""},
        ArgsCase{"EightAtMost", {"--scale=8"}, COMMAND_PLAY, 8, 0, ""},
        ArgsCase{"Fullscreen", {"--fullscreen", "--scale", "3"}, COMMAND_PLAY, 3, 1, ""},
        ArgsCase{"Nine", {"--scale", "9"}, COMMAND_PLAY, 0, 0, "9", true},
        ArgsCase{"Zero", {"--scale", "0"}, COMMAND_PLAY, 0, 0, "0", true},
        ArgsCase{"Fraction", {"--scale", "1.5"}, COMMAND_PLAY, 0, 0, "1.5", true},
        ArgsCase{"Word", {"--scale=big"}, COMMAND_PLAY, 0, 0, "big", true},
        ArgsCase{"Missing", {"--scale"}, COMMAND_PLAY, 0, 0, "", true},
        ArgsCase{"BadThenGood", {"--scale", "x", "--scale", "2"}, COMMAND_PLAY, 2, 0, "x", true},
        ArgsCase{"Unknown",
                 {"--big"},
                 COMMAND_PLAY,
                 0,
                 0,
                 "bantoro: unknown option \"--big\" ignored (try --help)\n"},
        ArgsCase{"UnknownShortFormOfHelp",
                 {"-h"},
                 COMMAND_PLAY,
                 0,
                 0,
                 "bantoro: unknown option \"-h\" ignored (try --help)\n"},
        ArgsCase{"Help", {"--help"}, COMMAND_HELP, 0, 0, ""},
        ArgsCase{"HelpAfterTheWindow", {"--scale", "2", "--help"}, COMMAND_HELP, 2, 0, ""},
        ArgsCase{"HelpWinsOverVersion", {"--version", "--help"}, COMMAND_HELP, 0, 0, ""},
        ArgsCase{"Version", {"--version"}, COMMAND_VERSION, 0, 0, ""},
        ArgsCase{"VersionBesideABadScale",
                 {"--version", "--scale", "0"},
                 COMMAND_VERSION,
                 0,
                 0,
                 "0",
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

// The usage names every option the command line takes, each on a line of its own, and fits a
// terminal of 80 columns.
TEST(CommandLineText, UsageNamesEveryOption) {
  const std::string usage = usage_text();
  // Searching backwards from position 0 can match only at the very start, which makes this a test
  // of the prefix.
  EXPECT_EQ(usage.rfind("usage: bantoro ", 0), 0u) << usage;
  // The line feed and two spaces tie the match to the start of an indented line, so an option
  // mentioned inside another's description does not count.
  for (const char* option : {"--scale N", "--fullscreen", "--help", "--version"})
    EXPECT_NE(usage.find("\n  " + std::string(option)), std::string::npos) << option;
  size_t start = 0;
  // The distance from start to end leaves out the line feed, so a line of exactly 80 characters
  // passes and one of 81 fails.
  for (size_t end = usage.find('\n'); end != std::string::npos; end = usage.find('\n', start)) {
    EXPECT_LE(end - start, 80u) << usage.substr(start, end - start);
    start = end + 1;
  }
  // After the loop, start is just past the last line feed. For "ab\ncd\n" that is 6, the size;
  // without the final line feed it would stay at 3 against a size of 5.
  EXPECT_EQ(start, usage.size()) << "the usage ends with a line feed";
}

// The version line is the game's name and the project's version, a dotted number.
TEST(CommandLineText, VersionIsTheProjectsVersion) {
  const std::string version = version_text();
  EXPECT_EQ(version, std::string("bantoro ") + BANTORO_VERSION + "\n");
  const std::string number = BANTORO_VERSION;
  // This must stop the test, because front() on an empty string is undefined.
  ASSERT_FALSE(number.empty());
  // The cast is needed because isdigit is undefined for negative values other than EOF, which a
  // plain char can hold.
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(number.front()))) << number;
  for (char c : number)
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || c == '.') << number;
}

}  // namespace
