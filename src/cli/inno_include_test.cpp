/*
 * Checks the include text byte for byte and the paths RelativeFolder gives. Folder turns
 * POSIX-style paths into the platform's own form, so that one set of cases serves Windows and
 * other systems, and Request builds an IncludeRequest on top of it. The expected texts are pieced
 * together from kHead, kPngGuard and kTail, which hold the parts that cases share.
 */
#include "cli/inno_include.h"

#include <gtest/gtest.h>

#include "platform/paths.h"

namespace cli {
namespace {

// The folders in the platform's own form.
std::string Folder(const std::string& posix) {
  std::string path = platform::paths::Clean(posix);
  // Serves as the test for Windows: only there is a drive path absolute. "/b/dist" then becomes
  // "C:\b\dist".
  if (platform::paths::IsAbs("C:\\")) {
    for (char& c : path) c = c == '/' ? '\\' : c;
    path = "C:" + path;
  }
  return path;
}

// Takes bare file names and places them in the output folder, as the steps' own paths would be.
// The default folders are siblings, so files come out under "..\dist". back_images_error stays
// empty, and a case that needs it sets it afterwards.
IncludeRequest Request(std::vector<SetupDirective> directives, const std::string& include_folder = "/b/build",
                       const std::string& output_folder = "/b/dist") {
  IncludeRequest request;
  for (SetupDirective& directive : directives) {
    for (std::string& file : directive.files) file = platform::paths::Join(Folder(output_folder), file);
  }
  request.directives = std::move(directives);
  request.include_folder = Folder(include_folder);
  request.output_folder = Folder(output_folder);
  request.comment = "comment";
  request.png_error = "png error";
  return request;
}

// The ";" also ends the last hex escape, which would otherwise swallow any hexadecimal digit that
// followed it.
constexpr char kHead[] =
    "\xEF\xBB\xBF; comment\r\n"
    "#define OrvikPictures ExtractFileDir(__PATHFILENAME__)\r\n";
// Expected only where a picture other than the icon is a PNG.
constexpr char kPngGuard[] =
    "#if VER < EncodeVer(6,5,2)\r\n"
    "  #error png error\r\n"
    "#endif\r\n";
constexpr char kTail[] = "#undef OrvikPictures\r\n";

// Whole texts are compared, so the order of the lines and their CR LF ends are checked along with
// the words; `what` names the failing case.
TEST(InnoIncludeTest, DirectivesGuardsAndPaths) {
  struct Case {
    const char* what;
    IncludeRequest request;
    std::string expected;
  };
  // Its pictures are PNG files, so both checks are expected, the PNG one first.
  IncludeRequest back_needed = Request({{"WizardImageFile", {"a-100.png"}}, {"WizardBackImageFile", {"b-100.png"}}});
  back_needed.back_images_error = "back error";
  // The inputs are chosen to single out one rule each. "logo-55.PNG" shows that the extension's
  // case does not matter, the dark directive stands between two plain ones to show that it moves
  // behind them, and the guarded background pictures are BMP files to keep the PNG check out.
  const Case cases[] = {
      {"an icon alone: no check", Request({{"SetupIconFile", {"logo.ico"}}}),
       std::string(kHead) + "[Setup]\r\nSetupIconFile={#OrvikPictures}\\..\\dist\\logo.ico\r\n" + kTail},
      {"BMP pictures: no check",
       Request({{"SetupIconFile", {"logo.ico"}}, {"WizardImageFile", {"logo-96.bmp", "logo-120.bmp"}}}),
       std::string(kHead) +
           "[Setup]\r\n"
           "SetupIconFile={#OrvikPictures}\\..\\dist\\logo.ico\r\n"
           "WizardImageFile={#OrvikPictures}\\..\\dist\\logo-96.bmp,{#OrvikPictures}\\..\\dist\\logo-120.bmp\r\n" +
           kTail},
      {"PNG pictures: the compiler's version checked", Request({{"WizardSmallImageFile", {"logo-55.PNG"}}}, "/b", "/b"),
       std::string(kHead) + kPngGuard + "[Setup]\r\nWizardSmallImageFile={#OrvikPictures}\\logo-55.PNG\r\n" + kTail},
      {"dark pictures under 6.6",
       Request({{"WizardImageFile", {"w.png"}},
                {"WizardImageFileDynamicDark", {"d.png"}},
                {"WizardSmallImageFile", {"s.png"}}},
               "/b", "/b/out/pics"),
       std::string(kHead) + kPngGuard +
           "[Setup]\r\n"
           "WizardImageFile={#OrvikPictures}\\out\\pics\\w.png\r\n"
           "WizardSmallImageFile={#OrvikPictures}\\out\\pics\\s.png\r\n"
           "#if VER >= EncodeVer(6,6,0)\r\n"
           "WizardImageFileDynamicDark={#OrvikPictures}\\out\\pics\\d.png\r\n"
           "#endif\r\n" +
           kTail},
      {"background pictures under 6.7, the dark one too",
       Request({{"WizardBackImageFile", {"b.bmp"}}, {"WizardBackImageFileDynamicDark", {"bd.bmp"}}}, "/b", "/b"),
       std::string(kHead) +
           "[Setup]\r\n"
           "#if VER >= EncodeVer(6,7,0)\r\n"
           "WizardBackImageFile={#OrvikPictures}\\b.bmp\r\n"
           "WizardBackImageFileDynamicDark={#OrvikPictures}\\bd.bmp\r\n"
           "#endif\r\n" +
           kTail},
      {"background pictures the target needs: an older compiler stops", back_needed,
       std::string(kHead) + kPngGuard +
           "#if VER < EncodeVer(6,7,0)\r\n"
           "  #error back error\r\n"
           "#endif\r\n"
           "[Setup]\r\n"
           "WizardImageFile={#OrvikPictures}\\..\\dist\\a-100.png\r\n"
           "WizardBackImageFile={#OrvikPictures}\\..\\dist\\b-100.png\r\n" +
           kTail},
      {"a brace in a folder's name is doubled", Request({{"SetupIconFile", {"logo.ico"}}}, "/b", "/b/{app}"),
       std::string(kHead) + "[Setup]\r\nSetupIconFile={#OrvikPictures}\\{{app}\\logo.ico\r\n" + kTail},
  };
  for (const Case& c : cases) EXPECT_EQ(InnoIncludeText(c.request), c.expected) << c.what;
}

TEST(InnoIncludeTest, RelativeFolders) {
  // Equal only when the result holds an empty string; a missing value would not match "".
  EXPECT_EQ(RelativeFolder(Folder("/a/b"), Folder("/a/b")), "");
  EXPECT_EQ(RelativeFolder(Folder("/a/b"), Folder("/a/b/c/d")), "c\\d");
  EXPECT_EQ(RelativeFolder(Folder("/a/b/c"), Folder("/a")), "..\\..");
  EXPECT_EQ(RelativeFolder(Folder("/a/b"), Folder("/a/x")), "..\\x");
  // The root has no parts, so there is nothing to climb out of and no ".." appears.
  EXPECT_EQ(RelativeFolder(Folder("/"), Folder("/x")), "x");
}

// Windows: an output folder on another drive is named by its absolute path.
TEST(InnoIncludeTest, AnotherVolume) {
  if (!platform::paths::IsAbs("C:\\")) GTEST_SKIP() << "drives are Windows' own";
  // The folder names are the same on purpose: the drive alone decides.
  EXPECT_EQ(RelativeFolder("C:\\a", "D:\\a"), std::nullopt);
  IncludeRequest request;
  // Filled in by hand, because Folder puts every path on drive C.
  request.directives = {{"SetupIconFile", {"D:\\out\\logo.ico"}}};
  request.include_folder = "C:\\b";
  request.output_folder = "D:\\out";
  request.comment = "comment";
  // The file is named without the variable, yet the #define and #undef lines are still expected
  // around it.
  EXPECT_EQ(InnoIncludeText(request), std::string(kHead) + "[Setup]\r\nSetupIconFile=D:\\out\\logo.ico\r\n" + kTail);
}

}  // namespace
}  // namespace cli
