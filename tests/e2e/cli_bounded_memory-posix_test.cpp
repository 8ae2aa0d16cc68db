// Hostile sources small on disk and huge once read, with the real tools
// (POSIX, where wait4 tells a finished program's peak memory with its
// children's): the whole run stays within 1 GB.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>

#include "image_probe.h"
#include "png_fixtures.h"
#include "test_support.h"

extern char** environ;

namespace e2e {
namespace {

using testing_support::TempDir;

struct BoundedRun {
  int status = -1;
  int64_t peak_bytes = 0;  // of orvik and every child it waited for
};

// Runs orvik in `folder` with its output on the null device.
BoundedRun RunMeasured(const std::vector<std::string>& args, const TempDir& folder) {
  const testing_support::ScopedCurrentFolder in_folder(folder.path());
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv = {const_cast<char*>(ORVIK_EXE)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, ORVIK_EXE, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  BoundedRun run;
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.peak_bytes = static_cast<int64_t>(usage.ru_maxrss) * 1024;
  return run;
}

constexpr int64_t kRunBound = 1000LL * 1000 * 1000;

// A 200 px picture with a compressed comment of 512 MiB (3 MB on disk):
// ImageMagick reading it as it is inflates the comment into memory.
TEST(CliBoundedMemoryTest, ACompressedCommentOfGigabytesIsNeverInflated) {
  TempDir work;
  const testing_support::PngPicture picture = testing_support::RgbaPicture(200, 200, "\x2a\x6f\xdb\xff");
  const std::string comment =
      testing_support::PngChunkBytes("zTXt", std::string("Comment\0\0", 9) +
                                                 testing_support::RepeatedByteZlib('x', 512LL * 1024 * 1024));
  testing_support::WriteFile(work.path() / "logo.png", testing_support::kPngSignatureBytes + picture.ihdr + comment +
                                                           picture.idat + picture.iend);
  const BoundedRun run = RunMeasured({"logo.png"}, work);
  EXPECT_EQ(run.status, 0);
  EXPECT_LT(run.peak_bytes, kRunBound) << run.peak_bytes;
  EXPECT_EQ(testing_support::ListFolder(work.path()).size(), 11u);
  // The outputs carry no comment.
  EXPECT_EQ(testing_support::RunImageMagick({work.str("logo-192.png"), "-format", "%c", "info:"}), "");
}

// An SVG of 8 MB that embeds a PNG of 16000 x 16000 pixels as a data: URL:
// drawn, it asks for a gigabyte. The SVG renderer's bound ends it, and the
// run stops with the renderer's failure, the folder as it was.
TEST(CliBoundedMemoryTest, AnEmbeddedHugePictureEndsWithTheRenderersBound) {
  if (!std::filesystem::exists("/usr/bin/rsvg-convert")) GTEST_SKIP() << "rsvg-convert draws SVG only where installed";
  TempDir work;
  const uint32_t side = 16000;
  const std::string ihdr =
      testing_support::BigEndian32(side) + testing_support::BigEndian32(side) + std::string("\x08\x06\0\0\0", 5);
  const std::string rows = testing_support::RepeatedByteZlib('\0', (uint64_t{side} * 4 + 1) * side);
  const std::string png = testing_support::kPngSignatureBytes + testing_support::PngChunkBytes("IHDR", ihdr) +
                          testing_support::PngChunkBytes("IDAT", rows) + testing_support::PngChunkBytes("IEND", "");
  testing_support::WriteFile(work.path() / "logo.svg",
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
                             "<image width=\"64\" height=\"64\" href=\"data:image/png;base64," +
                                 testing_support::Base64(png) + "\"/></svg>");
  const BoundedRun run = RunMeasured({"logo.svg"}, work);
  EXPECT_LT(run.peak_bytes, kRunBound) << run.peak_bytes;
  if (run.status == 0) {
    EXPECT_EQ(testing_support::ListFolder(work.path()).size(), 11u);
  } else {
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(testing_support::ListFolder(work.path()), std::vector<std::string>{"logo.svg"});
  }
}

// A real icon drawn with blur filters (breeze's rocs.svg), its document
// claiming 1024 px a side, as many logos do: drawn at its own size and then
// larger for the outputs, it fits the renderer's bound on a machine of many
// cores (librsvg draws a filter with a thread a core, whose malloc arenas
// alone passed the bound of 1 GiB on 15 cores: "rendering error: NoMemory").
TEST(CliBoundedMemoryTest, AFilteredIconOfALargeDocumentSizeIsDrawnWithinTheRenderersBound) {
  const std::filesystem::path icon = "/usr/share/icons/breeze/apps/48/rocs.svg";
  if (!std::filesystem::exists("/usr/bin/rsvg-convert") || !std::filesystem::exists(icon)) {
    GTEST_SKIP() << "needs rsvg-convert and breeze-icon-theme";
  }
  std::string svg = testing_support::ReadFile(icon);
  for (const char* size : {"width=\"128\"", "height=\"128\""}) {
    const size_t at = svg.find(size);
    ASSERT_NE(at, std::string::npos) << size;
    svg.replace(at, std::string(size).size(), std::string(size).replace(std::string(size).find("128"), 3, "1024"));
  }
  ASSERT_NE(svg.find("feGaussianBlur"), std::string::npos);
  TempDir work;
  testing_support::WriteFile(work.path() / "logo.svg", svg);
  const BoundedRun run = RunMeasured({"logo.svg"}, work);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(testing_support::ListFolder(work.path()).size(), 11u);
  EXPECT_LT(run.peak_bytes, kRunBound) << run.peak_bytes;
}

}  // namespace
}  // namespace e2e
