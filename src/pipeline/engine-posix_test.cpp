// A source whose folder is no folder: only POSIX answers "not a directory"
// for it rather than "does not exist".
#include <gtest/gtest.h>

#include <thread>

#include "fake_image_tool.h"
#include "pipeline/engine.h"
#include "test_support.h"

namespace pipeline {
namespace {

using testing_support::TempDir;

class StopOnly : public Reporter {
 public:
  void RunStarted(const RunStart&) override { started = true; }
  void StepStarted(Step) override {}
  void FileMade(const StepFile&) override {}
  void StepFailed(const StepFile&, const converter::Fault&) override {}
  void Warn(const RunWarning&) override {}
  void RunStopped(const Stop& stop) override { stops.push_back(stop); }
  void Summary(const std::vector<StepFile>&) override {}

  bool started = false;
  std::vector<Stop> stops;
};

// The windowed set-up creates the source's folder like any other and stops
// there; the console's goes on and stops where the run's own folder is to
// be made in it, before any image step.
TEST(EnginePosixTest, SourceUnderAFileStopsAtTheFolderOnlyWhenTheSourceFolderIsCreated) {
  TempDir work;
  testing_support::WriteFile(work.path() / "file.txt", "a file");
  for (const bool create_source_folder : {true, false}) {
    Request request;
    request.source = work.str("file.txt/logo.png");
    request.create_source_folder = create_source_folder;
    const auto fake = std::make_shared<testing_support::FakeImageTool>();
    request.find_imagemagick = [fake] { return std::optional(converter::ConsoleContext(fake, "magick")); };
    StopOnly reporter;
    EXPECT_FALSE(RunRequest(request, reporter).completed);
    EXPECT_TRUE(fake->Calls().empty()) << "no image step ran";
    ASSERT_EQ(reporter.stops.size(), 1u);
    const Stop& stop = reporter.stops.front();
    if (create_source_folder) {
      EXPECT_FALSE(reporter.started);
      const auto* not_made = std::get_if<stop::FolderNotMade>(&stop);
      ASSERT_NE(not_made, nullptr);
      EXPECT_EQ(not_made->folder, work.str("file.txt"));
    } else {
      EXPECT_FALSE(reporter.started);
      const auto* not_made = std::get_if<stop::WorkFolderNotMade>(&stop);
      ASSERT_NE(not_made, nullptr);
      EXPECT_EQ(not_made->folder, work.str("file.txt"));
      EXPECT_FALSE(not_made->error.ok());
    }
  }
  EXPECT_EQ(testing_support::ListFolder(work.path()), std::vector<std::string>{"file.txt"});
}

}  // namespace
}  // namespace pipeline
