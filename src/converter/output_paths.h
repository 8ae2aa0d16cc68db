// The files a run writes, named in one place: the source guard checks the
// whole list before the first image step, and the make steps write exactly
// the files listed here, in the order listed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "converter/catalogue.h"

namespace converter {

struct OutputSelection {
  bool app_icon = true;
  bool favicon = true;
  bool wizard_images = true;
  bool wizard_small_images = true;
  // The format of the wizard_images and wizard_small_images bitmaps.
  BitmapFormat bitmap_format = BitmapFormat::kPng;
};

// An ICO output: the edge lengths of its images and its full path.
struct PlannedIcon {
  std::span<const int64_t> sizes;
  std::string path;
};

// A bitmap output: its canvas, the screen scale it serves and its full path.
struct PlannedBitmap {
  int64_t width = 0;
  int64_t height = 0;
  int64_t dpi = 0;
  std::string path;
};

// The outputs of the catalogue that a selection asks for.
struct PlannedOutputs {
  std::optional<PlannedIcon> app_icon;
  std::optional<PlannedIcon> favicon;
  std::vector<PlannedBitmap> wizard_images;        // empty when not selected
  std::vector<PlannedBitmap> wizard_small_images;  // empty when not selected

  // Every path above, in the order the outputs are made.
  std::vector<std::string> Paths() const;
};

PlannedOutputs PlanOutputs(const std::string& folder, const std::string& base, const OutputSelection& selection);

// The steps before the outputs that write a file of their own.
struct IntermediateSteps {
  bool extract_icon = false;      // the first image of an ICO source
  bool draw_vector = false;       // a vector source drawn into pixels by the SVG renderer
  bool make_transparent = false;  // white made transparent (the windowed program)
  bool trim = true;               // trimmed and padded
  bool may_shrink = false;        // a large raster source's working image shrunk, also when not trimmed
};

// Every file of one run: the intermediate files (a path is empty when its
// step does not run) and the outputs.
struct RunFiles {
  std::string extraction;
  std::string drawing;
  std::string transparent;
  std::string processed;  // the working image: trimmed and padded, or shrunk
  PlannedOutputs outputs;

  // The files the run writes, intermediates first: what the source guard checks.
  std::vector<std::string> All() const;
};

RunFiles PlanRunFiles(const std::string& folder, const std::string& base, const IntermediateSteps& steps,
                      const OutputSelection& selection);

}  // namespace converter
