/*
 * Checks DecideDrop against a table of path lists, comparing both the kind of decision and the
 * path it carries. The rows cover an empty drop, several paths at once, letter case, both slash
 * styles and names without a supported extension. The path has to come back unchanged, also when
 * the drop is refused.
 */
#include "gui/drop_rules.h"

#include <gtest/gtest.h>

namespace gui {
namespace {

TEST(DropRulesTest, Decision) {
  using Kind = DropDecision::Kind;
  // The order within a row matters: b.jpg followed by logo.png is refused, while logo.svg followed
  // by b.jpg is accepted.
  const struct {
    std::vector<std::string> paths;
    Kind kind;
    std::string path;
  } cases[] = {
      {{}, Kind::kIgnore, ""},
      {{"C:\\a\\logo.png"}, Kind::kAccept, "C:\\a\\logo.png"},
      {{"C:\\a\\LOGO.PNG"}, Kind::kAccept, "C:\\a\\LOGO.PNG"},
      {{"C:\\a\\logo.svg", "C:\\a\\b.jpg", "C:\\a\\c"}, Kind::kAccept, "C:\\a\\logo.svg"},
      {{"C:\\a\\b.jpg", "C:\\a\\logo.png"}, Kind::kRefuse, "C:\\a\\b.jpg"},
      {{"C:\\a\\logo.ico"}, Kind::kAccept, "C:\\a\\logo.ico"},
      {{"C:\\a\\logo.jpg"}, Kind::kRefuse, "C:\\a\\logo.jpg"},
      {{"C:\\a\\logo.svgz"}, Kind::kRefuse, "C:\\a\\logo.svgz"},
      {{"/img/logo.Svg"}, Kind::kAccept, "/img/logo.Svg"},
      {{"logo.tar.ICO"}, Kind::kAccept, "logo.tar.ICO"},
      {{".png"}, Kind::kAccept, ".png"},
      {{"/my.pics/logo"}, Kind::kRefuse, "/my.pics/logo"},  // the only "." is in a folder name
      {{"logo."}, Kind::kRefuse, "logo."},
      {{"C:\\img\\"}, Kind::kRefuse, "C:\\img\\"},
      {{""}, Kind::kRefuse, ""},
      {{"C:\\képek\\LOGÓ.ÁPNG"}, Kind::kRefuse, "C:\\képek\\LOGÓ.ÁPNG"},
      {{"C:\\a\\logo.icon"}, Kind::kRefuse, "C:\\a\\logo.icon"},
      {{"C:\\a\\logo"}, Kind::kRefuse, "C:\\a\\logo"},
      {{"C:\\my.pics\\logo"}, Kind::kRefuse, "C:\\my.pics\\logo"},
      {{"C:\\a\\logo.png "}, Kind::kRefuse, "C:\\a\\logo.png "},
  };
  for (const auto& c : cases) {
    const DropDecision decision = DecideDrop(c.paths);
    // The condition keeps the failure message from indexing paths[0] in the row without paths.
    EXPECT_EQ(decision.kind, c.kind) << (c.paths.empty() ? "(none)" : c.paths[0]);
    EXPECT_EQ(decision.path, c.path);
  }
}

}  // namespace
}  // namespace gui
