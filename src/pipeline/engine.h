// The one conversion both programs run: source and tool checks, the output
// folder, the guards over the run's files, the steps that prepare the working
// image (ICO extraction, a vector source's drawing by the SVG renderer, the
// questions that size it, white to transparent, trim and margin, or the
// shrink of a large source that is not trimmed), every output of the
// catalogue, clean-up. What the programs
// differ in comes in with the request; what they say comes out through their
// reporter.
//
// The run first learns the size of the image the first pixel step reads (a
// PNG's header, or ImageMagick's answer read from the header): a vector
// source is then drawn at the density at which its working image is as
// large as the outputs need, its margin scaled alike (render_scale.h); a
// raster source whose working image could pass twice the largest output is
// shrunk to that by the step that makes the working image; a source beyond
// the size limits stops the run; a source an output would enlarge more than
// 1.5 times brings a warning before the outputs. A raster source whose
// header ImageMagick cannot read stops the run (read whole, it could cost
// without bound); any other question that fails or is answered with
// nonsense changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "converter/catalogue.h"
#include "converter/invocation.h"
#include "converter/output_paths.h"
#include "pipeline/reporter.h"

namespace pipeline {

// Finds ImageMagick and says how the run's image steps start it (the tool
// that runs them, the program, whether commands are echoed); nothing when
// none answers its version query.
using ImageMagickFinder = std::function<std::optional<converter::InvocationContext>()>;

struct Request {
  std::string source;  // the source image, read as what its bytes are (an ICO source by its header)
  // The picture made for dark pages, prepared like the source, from which
  // the dark pages' bitmaps are made (outputs.dark_images); empty: none.
  std::string dark_source;
  // The pictures behind the wizard's pages (outputs.back_images) and behind
  // its dark pages (outputs.dark_back_images), each filling its area
  // whole: neither trimmed nor made transparent; empty: none.
  std::string back_source;
  std::string dark_back_source;
  std::string output_dir;  // empty: the source's folder
  // The margin, within the margin option's bounds (options::kMargin: the
  // console checks its command line against them, the window's field keeps
  // within them): whole pixels, grown with a vector source's density, or,
  // in their place, a share of the trimmed picture's long side in percent,
  // the same composition from a source of any size.
  int64_t margin = converter::kDefaultMargin;
  std::optional<double> margin_percent;
  bool trim = true;
  bool make_transparent = false;  // white to transparent before the trim
  converter::OutputSelection outputs;
  // The program that draws a vector source (.svg, .svgz) into pixels before
  // the first ImageMagick step reads it (tools::FindSvgRenderer());
  // empty: ImageMagick draws it.
  std::string svg_renderer;
  ImageMagickFinder find_imagemagick;
  // A given "." becomes the absolute working folder, as the source's folder
  // "." always does; otherwise a given folder is used as written.
  bool absolute_given_dot = false;
  // The source's folder is created too when missing; otherwise only a given
  // folder is.
  bool create_source_folder = false;
};

struct Outcome {
  bool completed = false;         // false: the run stopped, and the reporter heard why
  std::vector<std::string> made;  // the outputs made, full paths in catalogue order
};

// Runs one conversion and returns when it is over, every child ended. The
// outputs render side by side (one after another when the context echoes
// commands, so that each echo shows when its run starts);
// the reporter hears of them on the calling thread in catalogue order.
Outcome RunRequest(const Request& request, Reporter& reporter);

}  // namespace pipeline
