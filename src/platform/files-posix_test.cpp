/*
 * Checks that the POSIX comparison of file names cleans both paths but keeps letter case, for
 * ASCII and accented letters alike. The paths need not exist, since the comparison works on their
 * text.
 */
#include <gtest/gtest.h>

#include "platform/files.h"

namespace platform {
namespace {

TEST(FilesPosixNameTest, SameFileNameKeepsLetterCase) {
  struct Case {
    std::string a, b;
    bool same;
  };
  const Case cases[] = {
      {"/out/favicon.ico", "/out//./favicon.ico", true},
      {"out/sub/../favicon.ico", "out/favicon.ico", true},
      {"/out/FAVICON.ico", "/out/favicon.ico", false},
      {"/out/\xc3\x81rv\xc3\xadz.ico", "/out/\xc3\xa1rv\xc3\xadz.ico", false},  // Árvíz, árvíz
      {"/out/logo.ico", "/out/logo-96.png", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SameFileName(c.a, c.b), c.same) << c.a << " " << c.b;
}

}  // namespace
}  // namespace platform
