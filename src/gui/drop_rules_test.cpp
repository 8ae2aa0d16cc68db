#include "gui/drop_rules.h"

#include <gtest/gtest.h>

namespace gui {
namespace {

TEST(DropRulesTest, Extension) {
  const struct {
    const char* path;
    const char* extension;
  } cases[] = {
      {"C:\\img\\logo.png", ".png"},
      {"C:\\img\\LOGO.PNG", ".png"},
      {"/img/logo.Svg", ".svg"},
      {"logo.tar.ICO", ".ico"},
      {"C:\\my.pics\\logo", ""},   // the only "." is in a folder name
      {"/my.pics/logo", ""},
      {"C:\\img\\logo", ""},
      {"logo.", "."},
      {".png", ".png"},
      {"C:\\img\\", ""},
      {"", ""},
      {"C:\\képek\\LOGÓ.ÁPNG", ".Ápng"},  // only ASCII letters change case
  };
  for (const auto& c : cases) EXPECT_EQ(DroppedExtension(c.path), c.extension) << c.path;
}

TEST(DropRulesTest, Decision) {
  using Kind = DropDecision::Kind;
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
      {{"C:\\a\\logo.icon"}, Kind::kRefuse, "C:\\a\\logo.icon"},
      {{"C:\\a\\logo"}, Kind::kRefuse, "C:\\a\\logo"},
      {{"C:\\my.pics\\logo"}, Kind::kRefuse, "C:\\my.pics\\logo"},
      {{"C:\\a\\logo.png "}, Kind::kRefuse, "C:\\a\\logo.png "},
  };
  for (const auto& c : cases) {
    const DropDecision decision = DecideDrop(c.paths);
    EXPECT_EQ(decision.kind, c.kind) << (c.paths.empty() ? "(none)" : c.paths[0]);
    EXPECT_EQ(decision.path, c.path);
  }
}

}  // namespace
}  // namespace gui
