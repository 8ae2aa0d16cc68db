#include "platform/child_environment.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ChildEnvironmentTest, DefaultsJoinOnlyWhereTheParentHasNoValue) {
  const std::vector<EnvironmentDefault> defaults = {{"MAGICK_AREA_LIMIT", "128MP"}, {"MAGICK_TIME_LIMIT", "300"}};
  struct Case {
    std::string name;
    std::vector<std::string> current;
    bool ignore_case;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"none set", {"PATH=/bin"}, false, {"PATH=/bin", "MAGICK_AREA_LIMIT=128MP", "MAGICK_TIME_LIMIT=300"}},
      // The user's own value wins, larger or smaller, even when empty.
      {"one set",
       {"MAGICK_AREA_LIMIT=1GP", "PATH=/bin"},
       false,
       {"MAGICK_AREA_LIMIT=1GP", "PATH=/bin", "MAGICK_TIME_LIMIT=300"}},
      {"set empty", {"MAGICK_TIME_LIMIT="}, false, {"MAGICK_TIME_LIMIT=", "MAGICK_AREA_LIMIT=128MP"}},
      // Windows names ignore case; POSIX names do not.
      {"other case, Windows", {"magick_area_limit=1GP"}, true, {"magick_area_limit=1GP", "MAGICK_TIME_LIMIT=300"}},
      {"other case, POSIX",
       {"magick_area_limit=1GP"},
       false,
       {"magick_area_limit=1GP", "MAGICK_AREA_LIMIT=128MP", "MAGICK_TIME_LIMIT=300"}},
      // Windows' per-drive entries start with "=".
      {"drive entry", {"=C:=C:\\dir"}, true, {"=C:=C:\\dir", "MAGICK_AREA_LIMIT=128MP", "MAGICK_TIME_LIMIT=300"}},
      // A value holding "=" is no name.
      {"value with =",
       {"X=MAGICK_AREA_LIMIT=1"},
       false,
       {"X=MAGICK_AREA_LIMIT=1", "MAGICK_AREA_LIMIT=128MP", "MAGICK_TIME_LIMIT=300"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WithEnvironmentDefaults(c.current, defaults, c.ignore_case), c.want) << c.name;
  EXPECT_EQ(WithEnvironmentDefaults({"PATH=/bin"}, {}, false), std::vector<std::string>{"PATH=/bin"});
}

// A replacing variable takes the place of the parent's entries of its name,
// in either letter case on Windows, and joins where the parent has none.
TEST(ChildEnvironmentTest, ReplacingVariablesTakeThePlaceOfTheParentsOwn) {
  const std::vector<EnvironmentDefault> defaults = {{"TMP", "/run/tmp", true}, {"MAGICK_TIME_LIMIT", "300"}};
  struct Case {
    std::string name;
    std::vector<std::string> current;
    bool ignore_case;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"none set", {"PATH=/bin"}, false, {"PATH=/bin", "TMP=/run/tmp", "MAGICK_TIME_LIMIT=300"}},
      {"set", {"TMP=/tmp", "PATH=/bin"}, false, {"PATH=/bin", "TMP=/run/tmp", "MAGICK_TIME_LIMIT=300"}},
      {"other case, Windows", {"tmp=C:\\t", "Tmp=D:\\t"}, true, {"TMP=/run/tmp", "MAGICK_TIME_LIMIT=300"}},
      {"other case, POSIX", {"tmp=/t"}, false, {"tmp=/t", "TMP=/run/tmp", "MAGICK_TIME_LIMIT=300"}},
      {"value naming it", {"X=TMP=1"}, false, {"X=TMP=1", "TMP=/run/tmp", "MAGICK_TIME_LIMIT=300"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WithEnvironmentDefaults(c.current, defaults, c.ignore_case), c.want) << c.name;
}

}  // namespace
}  // namespace platform
