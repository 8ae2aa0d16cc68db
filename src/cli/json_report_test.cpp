/*
 * Checks the JSON text by parsing it back and comparing values, so spacing and key order are not
 * tested. One test covers a filled record with a made and a failed output, then a default one.
 */
#include "cli/json_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace cli {
namespace {

TEST(JsonReportTest, TheSchemaParsedBack) {
  RunRecord record;
  record.source = "logo.svg";
  record.target = "6.4.1";
  record.inno_setup_folder = "C:\\IS6";
  // The zeros in the icon's entry take the branch without size keys; the bitmap's entry takes the
  // one with them, and has an error because it was not made.
  record.outputs = {{"SetupIconFile", "out/logo.ico", "ico", 0, 0, 0, 0, true, ""},
                    {"WizardImageFile", "out/logo-wizard-100.bmp", "bmp", 164, 314, 96, 100, false,
                     "  Hiba (164x314): x"}};
  record.fragment = {"Inno Setup használat:", "  [Setup]"};
  record.include_file = "build/p.iss";
  // A name that is no UTF-8 comes out replaced, not as an exception.
  const nlohmann::json document =
      nlohmann::json::parse(JsonReport(record, {"Figyelem: \xff"}, {"  Hiba (164x314): x"}, 1));
  EXPECT_EQ(document["source"], "logo.svg");
  EXPECT_EQ(document["target"], "6.4.1");
  EXPECT_EQ(document["inno_setup_folder"], "C:\\IS6");
  // Whole objects are compared, so a key too many, such as a width or an error here, fails as well
  // as a missing one.
  EXPECT_EQ(document["outputs"][0], nlohmann::json::parse(R"({"directive": "SetupIconFile", "path": "out/logo.ico",
      "format": "ico", "made": true, "scaling": null})"));
  EXPECT_EQ(document["outputs"][1],
            nlohmann::json::parse(R"({"directive": "WizardImageFile", "path": "out/logo-wizard-100.bmp",
      "format": "bmp", "made": false, "width": 164, "height": 314, "dpi": 96, "scaling": 100,
      "error": "  Hiba (164x314): x"})"));
  // The lone byte FF comes back as U+FFFD, which is three bytes in UTF-8.
  EXPECT_EQ(document["warnings"][0], "Figyelem: \xEF\xBF\xBD");
  EXPECT_EQ(document["errors"].size(), 1u);
  EXPECT_EQ(document["fragment"][1], "  [Setup]");
  EXPECT_EQ(document["include_file"], "build/p.iss");
  EXPECT_EQ(document["exit_status"], 1);

  // With nothing settled the keys remain: unset texts are null and the outputs an empty array.
  const nlohmann::json empty = nlohmann::json::parse(JsonReport(RunRecord{}, {}, {}, 2));
  EXPECT_EQ(empty["target"], nullptr);
  EXPECT_EQ(empty["include_file"], nullptr);
  EXPECT_TRUE(empty["outputs"].is_array());
}

}  // namespace
}  // namespace cli
