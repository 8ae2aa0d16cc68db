// The two ways the programs choose the ImageMagick they run, side by side.
// They differ in where they look and in what they will run:
//
//   the window (window::CheckImageMagick, window::ImageMagickForRun): the
//   path saved in the settings, else "magick" along the search path, else an
//   installation recorded in the registry (FindMagick); then that program's
//   version query (TestMagick), its window hidden;
//
//   the console (console::CheckImageMagickOnPath): no settings and no registry:
//   "magick" along the search path, or, where the platform allows it and no
//   "magick" is there, ImageMagick 6's "convert" when its version names
//   ImageMagick; the child shares the console.
//
// The console's name says what its check is: the search path alone.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "converter/image_tool.h"
#include "tools/find_magick.h"

namespace tools {

namespace window {

// Whether the ImageMagick the settings lead to (FindMagick) is there and
// answers its version query (TestMagick) in a child process. The window's
// check at start-up and before a run.
bool CheckImageMagick();

// The ImageMagick of one run's steps. The settings and the search path are
// asked afresh for every step, so that a path saved during the run takes
// effect from its next step; an installation found only through the
// registry, which costs a version query to find, is looked up once per run.
// Copies share what they found; they may be used from several threads.
class ImageMagickForRun {
 public:
  // Over FindMagick's sources, or others (tests).
  explicit ImageMagickForRun(MagickSources sources = SettingsMagickSources());

  // CheckImageMagick over this run's finder, the version query run through
  // `tool`, the run's.
  bool Check(converter::ImageTool& tool) const;

  // The program to run now: FindMagick with the registry's answer kept.
  std::string Find() const;

  // Find() as a program resolver for the run's invocation context.
  std::function<std::string()> Finder() const;

 private:
  struct RegistryAnswer;
  MagickSources sources_;  // its registry asks through registry_
  std::shared_ptr<RegistryAnswer> registry_;
};

}  // namespace window

namespace console {

// Tests that ImageMagick answers its version query (RunVersionQuery, through
// `tool`) and names the program the image steps run: "magick" found along
// PATH, or, where the platform allows it and no "magick" is there,
// ImageMagick 6's "convert". The child shares the console; its output is
// discarded.
bool CheckImageMagickOnPath(converter::ImageTool& tool, std::string* program);

}  // namespace console

}  // namespace tools
