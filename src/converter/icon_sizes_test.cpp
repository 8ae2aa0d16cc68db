/*
 * Runs a table of texts through ParseIconSizes and checks the sizes or the worded reason for each.
 */
#include "converter/icon_sizes.h"

#include <gtest/gtest.h>

#include "messages/command_line_errors.h"

namespace converter {
namespace {

TEST(IconSizesTest, ListsAndTheNamedSet) {
  struct Case {
    const char* text;
    std::vector<int64_t> sizes;  // empty: refused
    // The exact wording from messages::IconSizesReason, so rewording a message there means
    // changing these rows; empty for an accepted text.
    const char* error;
  };
  // Both limits are tried from either side: 1 and 256 pass, 0 and 257 do not. An empty text and
  // "16," get different reasons, since only the first has no item at all.
  const Case cases[] = {
      {"256,64,48,40,32,24,20,16", {256, 64, 48, 40, 32, 24, 20, 16}, ""},
      {"16,256, 32", {256, 32, 16}, ""},  // stored largest first, blanks around an item allowed
      {"48", {48}, ""},
      {"1,256", {256, 1}, ""},
      {"windows11", {256, 128, 96, 64, 48, 40, 32, 24, 20, 16}, ""},
      {"0,16", {}, "a(z) '0' nem ikonméret: 1 és 256 közötti egész szám kell"},
      {"257", {}, "a(z) '257' nem ikonméret: 1 és 256 közötti egész szám kell"},
      {"16,,32", {}, "a(z) '' nem ikonméret: 1 és 256 közötti egész szám kell"},
      {"16,", {}, "a(z) '' nem ikonméret: 1 és 256 közötti egész szám kell"},
      {"32x32", {}, "a(z) '32x32' nem ikonméret: 1 és 256 közötti egész szám kell"},
      {"-16", {}, "a(z) '-16' nem ikonméret: 1 és 256 közötti egész szám kell"},
      {"0016", {}, "a(z) '0016' nem ikonméret: 1 és 256 közötti egész szám kell"},
      {"48,32,48", {}, "a(z) 48 px-es méret kétszer szerepel"},
      {"", {}, "nincs megadva méret"},
      {"Windows11", {}, "a(z) 'Windows11' nem ikonméret: 1 és 256 közötti egész szám kell"},
  };
  for (const Case& c : cases) {
    const std::variant<std::vector<int64_t>, IconSizesFault> parsed = ParseIconSizes(c.text);
    // get_if returns null for the alternative not held, so exactly one of the two pointers is set.
    // Each row then checks both halves: an accepted text must give no reason, a refused one no
    // sizes.
    const auto* sizes = std::get_if<std::vector<int64_t>>(&parsed);
    const auto* fault = std::get_if<IconSizesFault>(&parsed);
    EXPECT_EQ(sizes ? *sizes : std::vector<int64_t>{}, c.sizes) << c.text;
    EXPECT_EQ(fault ? messages::IconSizesReason(*fault) : "", c.error) << c.text;
  }
}

}  // namespace
}  // namespace converter
