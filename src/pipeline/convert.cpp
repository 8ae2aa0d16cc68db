/*
 * Runs one conversion for the window: the options become an engine request, a LogReporter turns
 * the run's events into log lines, and the outcome becomes a Result. The made files come from the
 * engine's outcome, while the error that stopped the run comes from the reporter.
 */
#include "pipeline/convert.h"

#include <optional>

#include "config/config.h"
#include "converter/invocation.h"
#include "converter/vector_drawing.h"
#include "pipeline/engine.h"
#include "pipeline/log_reporter.h"

namespace pipeline {

void Options::log(const std::string& line) const {
  // Calling an empty std::function would throw, so without a callback the line is dropped.
  if (OnLog) OnLog(line);
}

Result Convert(Options options) {
  Request request;
  request.source = options.Source;
  request.output_dir = options.OutputDir;
  request.margin = options.Margin;
  // The options say what to leave out and the request says what to make, hence the negations here
  // and below.
  request.trim = !options.NoTrim;
  request.make_transparent = true;
  request.outputs = {.app_icon = !options.NoIco,
                     .favicon = !options.NoFavicon,
                     .wizard_images = !options.NoWizard,
                     .wizard_small_images = !options.NoSmall,
                     .bitmap_format = options.Bmp ? converter::BitmapFormat::kBmp : converter::BitmapFormat::kPng};
  request.verbose = options.Verbose;
  // An empty string stands for no renderer found.
  request.svg_renderer = converter::FindSvgRenderer().value_or("");
  // Every image step names its program afresh through the settings, so a
  // path saved during a run takes effect at the next step.
  request.find_imagemagick = []() -> std::optional<converter::InvocationContext> {
    if (!CheckImageMagick()) return std::nullopt;
    return converter::WindowedContext(config::FindMagick);
  };
  request.absolute_given_dot = true;
  request.create_source_folder = true;

  LogReporter reporter(options);
  const Outcome outcome = RunConversion(request, reporter);
  Result result;
  result.GeneratedFiles = outcome.made;
  result.Error = reporter.StopError();
  return result;
}

}  // namespace pipeline
