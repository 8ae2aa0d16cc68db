/*
 * Checks the two decisions behind FindMagick with made-up sources: which of settings, search path
 * and registry answers, and which registry candidate is accepted. FakeSources and FakeMachine hand
 * out functions that reply from fixed values and log calls, so the tables can compare both the
 * result and the steps taken to reach it. One further test goes through the real settings to show
 * that a configured path comes back unchanged.
 */
#include "tools/find_magick.h"

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/config.h"

namespace tools {
namespace {

// Sources that answer from fixed values and log every call.
struct FakeSources {
  std::string configured;
  std::optional<std::string> searched;
  std::string registered;
  std::vector<std::string> calls;

  // The functions hold a pointer to this object, so it must outlive the returned sources and must
  // not be moved. In return, the test can read the log from the object afterwards.
  MagickSources Make() {
    return {
        .configured_path =
            [this] {
              calls.push_back("configured");
              return configured;
            },
        .search_path =
            [this] {
              calls.push_back("search");
              return searched;
            },
        .registry =
            [this] {
              calls.push_back("registry");
              return registered;
            },
    };
  }
};

struct OrderCase {
  const char* what;
  std::string configured;
  std::optional<std::string> searched;
  std::string registered;
  std::string want;
  // The exact log expected: a source asked too early, twice or needlessly fails the case even when
  // the path is right.
  std::vector<std::string> want_calls;
};

// GoogleTest prints parameters through this operator, so a failure shows the case's description;
// it has to live in the namespace of OrderCase to be found.
std::ostream& operator<<(std::ostream& os, const OrderCase& c) { return os << c.what; }

// The first case fills all three sources and expects only "configured" in the log, which proves
// that the others were not asked. The last one leaves all three without an answer, so the log
// holds every step and the result is the registry's empty string.
const OrderCase kOrderCases[] = {
    {"configured path wins, nothing else asked",
     "C:\\missing\\magick.exe",
     "C:\\IM\\magick.exe",
     "C:\\Reg\\magick.exe",
     "C:\\missing\\magick.exe",
     {"configured"}},
    {"blanks count as configured", "   ", "C:\\IM\\magick.exe", "", "   ", {"configured"}},
    {"search when nothing is configured",
     "",
     "C:\\IM\\magick.exe",
     "C:\\Reg\\magick.exe",
     "C:\\IM\\magick.exe",
     {"configured", "search"}},
    {"registry when the search fails",
     "",
     std::nullopt,
     "C:\\Reg\\magick.exe",
     "C:\\Reg\\magick.exe",
     {"configured", "search", "registry"}},
    {"empty when nothing is found", "", std::nullopt, "", "", {"configured", "search", "registry"}},
};

class FindMagickOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(FindMagickOrderTest, StopsAtTheFirstAnswer) {
  const OrderCase& c = GetParam();
  // The members are filled in order of declaration, with the log empty at the start.
  FakeSources sources{c.configured, c.searched, c.registered, {}};
  EXPECT_EQ(FindMagickFrom(sources.Make()), c.want);
  EXPECT_EQ(sources.calls, c.want_calls);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindMagickOrderTest, testing::ValuesIn(kOrderCases));

// FindMagick over the process's own settings, their path brought back at the
// end of the test.
class FindMagickConfiguredTest : public testing::Test {
 protected:
  // The configured path belongs to the whole process, so it is saved here and put back, or later
  // tests would see the value set below.
  void SetUp() override { saved_ = config::GetMagickPath(); }
  void TearDown() override { config::SetMagickPath(saved_); }

 private:
  std::string saved_;
};

TEST_F(FindMagickConfiguredTest, AnswersTheConfiguredPathWithoutAnyCheck) {
  // A missing file, blanks and a bare name would each fail a check for existence or form, so
  // getting them back shows that there is none.
  for (const std::string path : {"C:\\does\\not\\exist\\magick.exe", "   ", "magick"}) {
    config::SetMagickPath(path);
    EXPECT_EQ(FindMagick(), path);
  }
}

// The keys are written out here, so a change to the list in the code under test shows up as a
// failure. They must stay above kRegistryCases, whose entries are built from them when the program
// starts.
const std::string kKey64 = "SOFTWARE\\ImageMagick\\Current";
const std::string kKey32 = "SOFTWARE\\WOW6432Node\\ImageMagick\\Current";

// A registry, file system and version test made of fixed answers.
struct FakeMachine {
  // A key missing from this map reads as no value, while a key mapped to "" reads as an empty one;
  // the two take different ways through the lookup.
  std::map<std::string, std::string> bin_paths;  // key -> BinPath
  std::set<std::string> files;
  std::set<std::string> passing;  // files whose version query succeeds
  std::vector<std::string> calls;

  // Reads and tests are logged but checks for existence are not, so want_calls says nothing about
  // those. As in FakeSources, the functions point back to this object.
  RegistrySources Make() {
    return {
        .read_string = [this](const std::string& key, const std::string& value) -> std::optional<std::string> {
          // Logged before the lookup, so reading a key that is not there leaves its trace as well.
          calls.push_back("read " + key + " " + value);
          auto it = bin_paths.find(key);
          if (it == bin_paths.end()) return std::nullopt;
          return it->second;
        },
        .exists = [this](const std::string& path) { return files.count(path) > 0; },
        .test =
            [this](const std::string& path) {
              calls.push_back("test " + path);
              return passing.count(path) > 0;
            },
    };
  }
};

struct RegistryCase {
  const char* what;
  std::map<std::string, std::string> bin_paths;
  std::set<std::string> files;
  // May name a path that is absent from files, which tells a candidate skipped as missing from one
  // that failed its test.
  std::set<std::string> passing;
  std::string want;
  std::vector<std::string> want_calls;
};

std::ostream& operator<<(std::ostream& os, const RegistryCase& c) { return os << c.what; }

// When the 64-bit candidate fails its test, the log runs read, test, read, test, and the 32-bit
// path is returned. When its file is missing, the first test drops out: read, read, test. With an
// empty BinPath, "magick.exe" is listed as present and passing, so the case fails if the empty
// value is joined and tried instead of skipped.
const RegistryCase kRegistryCases[] = {
    {"no keys", {}, {}, {}, "", {"read " + kKey64 + " BinPath", "read " + kKey32 + " BinPath"}},
    {"64-bit key wins when it passes",
     {{kKey64, "C:\\IM64"}, {kKey32, "C:\\IM32"}},
     {"C:\\IM64\\magick.exe", "C:\\IM32\\magick.exe"},
     {"C:\\IM64\\magick.exe", "C:\\IM32\\magick.exe"},
     "C:\\IM64\\magick.exe",
     {"read " + kKey64 + " BinPath", "test C:\\IM64\\magick.exe"}},
    {"32-bit key when the 64-bit candidate fails its test",
     {{kKey64, "C:\\IM64"}, {kKey32, "C:\\IM32"}},
     {"C:\\IM64\\magick.exe", "C:\\IM32\\magick.exe"},
     {"C:\\IM32\\magick.exe"},
     "C:\\IM32\\magick.exe",
     {"read " + kKey64 + " BinPath", "test C:\\IM64\\magick.exe", "read " + kKey32 + " BinPath",
      "test C:\\IM32\\magick.exe"}},
    {"missing candidate is not tested",
     {{kKey64, "C:\\IM64"}, {kKey32, "C:\\IM32"}},
     {"C:\\IM32\\magick.exe"},
     {"C:\\IM64\\magick.exe", "C:\\IM32\\magick.exe"},
     "C:\\IM32\\magick.exe",
     {"read " + kKey64 + " BinPath", "read " + kKey32 + " BinPath", "test C:\\IM32\\magick.exe"}},
    {"only the 32-bit key",
     {{kKey32, "C:\\IM32"}},
     {"C:\\IM32\\magick.exe"},
     {"C:\\IM32\\magick.exe"},
     "C:\\IM32\\magick.exe",
     {"read " + kKey64 + " BinPath", "read " + kKey32 + " BinPath", "test C:\\IM32\\magick.exe"}},
    {"every candidate fails",
     {{kKey64, "C:\\IM64"}, {kKey32, "C:\\IM32"}},
     {"C:\\IM64\\magick.exe", "C:\\IM32\\magick.exe"},
     {},
     "",
     {"read " + kKey64 + " BinPath", "test C:\\IM64\\magick.exe", "read " + kKey32 + " BinPath",
      "test C:\\IM32\\magick.exe"}},
    {"trailing separator not doubled",
     {{kKey64, "C:\\Program Files\\ImageMagick\\"}},
     {"C:\\Program Files\\ImageMagick\\magick.exe"},
     {"C:\\Program Files\\ImageMagick\\magick.exe"},
     "C:\\Program Files\\ImageMagick\\magick.exe",
     {"read " + kKey64 + " BinPath", "test C:\\Program Files\\ImageMagick\\magick.exe"}},
    {"empty value skipped",
     {{kKey64, ""}},
     {"magick.exe"},
     {"magick.exe"},
     "",
     {"read " + kKey64 + " BinPath", "read " + kKey32 + " BinPath"}},
};

class FindMagickInRegistryTest : public testing::TestWithParam<RegistryCase> {};

// Runs once for each row of the table and compares the path first, then the log.
TEST_P(FindMagickInRegistryTest, TriesBothKeysInOrder) {
  const RegistryCase& c = GetParam();
  // Each case gets a machine of its own, so no calls carry over from one to the next.
  FakeMachine machine{c.bin_paths, c.files, c.passing, {}};
  EXPECT_EQ(FindMagickInRegistryFrom(machine.Make()), c.want);
  EXPECT_EQ(machine.calls, c.want_calls);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindMagickInRegistryTest, testing::ValuesIn(kRegistryCases));

}  // namespace
}  // namespace tools
