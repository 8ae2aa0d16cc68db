#include "pipeline/working_image.h"

#include <algorithm>
#include <cmath>

#include "converter/catalogue.h"
#include "converter/colour_profile.h"
#include "converter/names.h"
#include "converter/operations.h"
#include "converter/png_header.h"
#include "converter/resource_limits.h"
#include "converter/source_copy.h"
#include "converter/source_formats.h"
#include "converter/srgb_profile.h"
#include "converter/svg_root_size.h"
#include "converter/vector_drawing.h"
#include "pipeline/message_paths.h"
#include "pipeline/render_scale.h"
#include "platform/ascii.h"
#include "platform/files.h"
#include "platform/interruption.h"
#include "platform/work_folder.h"
#include "tools/format_list.h"

namespace pipeline {

// The square a vector source whose own size cannot be read is drawn within
// when no output asks for a size.
constexpr int64_t kBoxWithoutOutputs = 512;

// librsvg draws a document of 12.5 px at 13: its size rounded up, but not
// for the rounding error of a unit's conversion.
constexpr double kWholePixelSlack = 1e-6;

// A step on the way from the source to the working image: it reads the file
// of the step before it (the first one reads the source) and writes its own.
struct WorkingImage::PreparingStep {
  Step step;
  std::string output;
  std::function<converter::Fault(const std::string& input, const std::string& output)> run;
};

WorkingImage::WorkingImage(const Request& request, const std::string& source, converter::PictureFormat format,
                           const converter::WorkingFiles& files, const platform::WorkFolder& folder,
                           const converter::InvocationContext& context, Reporter& reporter, bool dark)
    : request_(request),
      source_(source),
      files_(files),
      folder_(folder),
      context_(context),
      reporter_(reporter),
      dark_(dark),
      format_(format),
      is_ico_(converter::KindOf(format) == converter::SourceKind::kIcon),
      is_vector_(converter::KindOf(format) == converter::SourceKind::kVector),
      draws_vector_(is_vector_ && !request.svg_renderer.empty()),
      margin_{.source = request.margin, .trim = request.margin} {}

// The steps from the source to the working image, in the order they run.
// Every file they write is in the run's own folder, which goes with the run.
std::vector<WorkingImage::PreparingStep> WorkingImage::PreparingSteps() const {
  std::vector<PreparingStep> steps;
  if (is_ico_) {
    steps.push_back({Step::kExtractIcon, files_.extraction, [this](const auto& input, const auto& output) {
                       return converter::extractLargestFromICO(context_, input, output);
                     }});
  }
  if (request_.make_transparent) {
    steps.push_back({Step::kMakeTransparent, files_.transparent, [this](const auto& input, const auto& output) {
                       return converter::makeTransparent(context_, input, output, DensityFor(input),
                                                         ImageMagickDraws(input));
                     }});
  }
  if (request_.trim) {
    steps.push_back({Step::kTrim, files_.processed, [this](const auto& input, const auto& output) {
                       return converter::trimAndAddMargin(context_, input, output, margin_.trim, DensityFor(input),
                                                          shrink_to_);
                     }});
  }
  return steps;
}

// The drawing of a vector source by the SVG renderer at `density` (0: its
// own), or, with `box` above 0, as large as fits a square of that side. Its
// size is always set in pixels: the document's own size (as librsvg reads
// it, or else as ImageMagick does) times density / 96, rounded up so that the drawing is never
// smaller than the density asks. It reads the source and writes the
// drawing, which the steps after it read.
WorkingImage::PreparingStep WorkingImage::DrawingStep(int64_t density, int64_t box) const {
  int64_t width = box;
  int64_t height = box;
  if (box <= 0) {
    const int64_t d = density > 0 ? density : kReferenceDensity;
    width = (natural_size_.width * d + kReferenceDensity - 1) / kReferenceDensity;
    height = (natural_size_.height * d + kReferenceDensity - 1) / kReferenceDensity;
  }
  return {Step::kDrawVector, files_.drawing, [this, width, height](const auto&, const auto& output) {
            return converter::drawVector(converter::SvgRendererContext(context_, request_.svg_renderer), source_,
                                         output, width, height);
          }};
}

// The source under a name of ours, its extension that of the format of its
// bytes (ImageMagick reads "[...]", "%d", wildcards and more in a file
// name, and a name of ours holds none), without what no picture needs
// (converter/source_copy.h).
WorkingImage::PreparingStep WorkingImage::StagingStep() const {
  return {Step::kStageSource, files_.staged,
          [this](const auto& input, const auto& output) { return converter::BringSourceIn(input, format_, output); }};
}

// The source read once into a PNG of its first image, in sRGB, without
// metadata: for a raster source not named .png (a JPEG's EXIF, a GIF's
// frames), one that holds several images, or one with a colour profile of
// its own (written beside it for the conversion). A PNG without any of
// these came in filtered already.
WorkingImage::PreparingStep WorkingImage::ReadSourceStep(bool convert_profile) const {
  return {Step::kReadSource, files_.read_source, [this, convert_profile](const auto& input, const auto& output) {
            if (convert_profile) {
              if (platform::Status written = platform::WriteNewFile(files_.profile, converter::SrgbIccProfile());
                  !written.ok()) {
                return converter::Fault::System(std::move(written));
              }
            }
            return converter::readSource(context_, input, output, convert_profile ? files_.profile : "");
          }};
}

// A large source that is not trimmed: its working image shrunk to the bound.
WorkingImage::PreparingStep WorkingImage::ShrinkingStep() const {
  return {Step::kShrink, files_.processed, [this](const auto& input, const auto& output) {
            return converter::shrinkToSide(context_, input, output, shrink_to_);
          }};
}

// The source is linked in under a name of ours (a PNG filtered, an ICO
// source's largest image copied), an ICO source's largest image extracted; then the working image is sized
// (SizeVectorSource, SizeRasterSource) from what ImageMagick tells of the
// image the next step reads, and the steps after it make it at that size.
bool WorkingImage::Prepare(std::span<const PixelSize> outputs) {
  working_ = source_;
  if (is_ico_) ico_images_ = converter::ListIcoImagesInFile(source_);
  if (!files_.staged.empty() && !RunPreparingStep(StagingStep())) return false;
  const std::vector<PreparingStep> steps = PreparingSteps();
  size_t next = 0;
  if (is_ico_ && !RunPreparingStep(steps[next++])) return false;
  if (!(is_vector_ ? SizeVectorSource(outputs) : SizeRasterSource(outputs))) return false;
  for (; next < steps.size(); ++next) {
    if (steps[next].step == Step::kTrim) SettleMarginBeforeTrim();
    if (!RunPreparingStep(steps[next])) return false;
  }
  if (!request_.trim && shrink_to_ > 0 && !RunPreparingStep(ShrinkingStep())) return false;
  if (warning_from_working_image_) WarnFromWorkingImage(outputs);
  if (!dark_) NoteLargeDefaultMargin();
  return true;
}

// The default margin is pixels, whatever the picture's size: around a 16 px
// picture 13 px is most of the composition. More than a fifth of the
// picture's long side brings the hint that a share keeps the composition
// from any size. The picture is the vector's trimmed drawing at its own
// size, or the raster working image less its margin.
void WorkingImage::NoteLargeDefaultMargin() {
  if (!request_.trim || request_.margin_percent || request_.margin != converter::kDefaultMargin) return;
  int64_t picture = 0;
  if (is_vector_) {
    if (!natural_probe_) return;
    picture = std::max(natural_probe_->trimmed.width, natural_probe_->trimmed.height);
  } else {
    const std::optional<PixelSize> working = converter::ReadPngSize(working_);
    if (!working || shrink_to_ > 0) return;
    picture = std::max(working->width, working->height) - 2 * request_.margin;
  }
  if (picture <= 0 || 5 * request_.margin <= picture) return;
  large_margin_ = warning::LargeDefaultMargin{
      .margin = request_.margin,
      .margin_percent = std::llround(100.0 * static_cast<double>(request_.margin) / static_cast<double>(picture))};
}

// A margin given as a share of the picture, from the box the trim keeps of
// the image it reads. The reporter hears the pixels it makes, or that they
// are unknown when the probe fails; the outputs lay the share all the same.
void WorkingImage::SettleMarginBeforeTrim() {
  if (!request_.margin_percent) return;
  std::optional<int64_t> measured = margin_.source;
  if (margin_from_trim_box_) {
    measured.reset();
    if (const std::optional<ProbedImage> probed = Probe(DensityFor(working_))) {
      margin_.source = ShareOf(std::max(probed->trimmed.width, probed->trimmed.height));
      measured = margin_.source;
    }
    // The working image is the picture alone; each output lays the share
    // around it at its own resolution (OutputFit).
    margin_.trim = 0;
    share_at_outputs_ = true;
  } else if (is_vector_) {
    // A vector's share, too, is laid by each output at its own size, not
    // rounded to whole pixels of the document's own size and grown with
    // the density.
    margin_.trim = 0;
    share_at_outputs_ = true;
  }
  if (!dark_) reporter_.TrimMargin(measured);
}

int64_t WorkingImage::ShareOf(int64_t long_side) const {
  return std::llround(request_.margin_percent.value_or(0) / 100.0 * static_cast<double>(long_side));
}

// The steps that only bring the source in go unannounced, as do those of
// the dark source.
// A run's folder found replaced under its name, before or after the step,
// stops the run: the step's file went elsewhere, or would.
bool WorkingImage::RunPreparingStep(const PreparingStep& step) {
  if (!folder_.StillOurs()) return FolderReplaced();
  const bool announced = !dark_ && step.step != Step::kStageSource && step.step != Step::kReadSource;
  if (announced) reporter_.StepStarted(step.step);
  const converter::Fault fault = step.run(working_, step.output);
  if (!folder_.StillOurs()) return FolderReplaced();
  if (!fault.ok()) return StepFailed(step.step, fault);
  if (std::find(intermediates_.begin(), intermediates_.end(), step.output) == intermediates_.end()) {
    intermediates_.push_back(step.output);
  }
  if (announced) reporter_.FileMade(MadeFile(step));
  working_ = step.output;
  return true;
}

// The file a preparing step made, as the reporter hears of it: for the
// ICO extraction, also which image it took (its size and place in the
// file), as the directory lists it.
StepFile WorkingImage::MadeFile(const PreparingStep& step) const {
  StepFile file{.step = step.step, .path = step.output};
  if (step.step != Step::kExtractIcon) return file;
  const std::optional<size_t> largest = converter::LargestIcoImageInFile(source_);
  if (!largest || *largest >= ico_images_.size()) return file;
  file.width = static_cast<int64_t>(ico_images_[*largest].width);
  file.height = static_cast<int64_t>(ico_images_[*largest].height);
  file.ico_image = static_cast<int64_t>(*largest) + 1;
  file.ico_images = static_cast<int64_t>(ico_images_.size());
  return file;
}

// A vector source is drawn at the density at which its working image is
// as large as the outputs need, from below or, for one beyond the bound,
// from above: it is first measured cheaply (its header), drawn at its own
// size or, when that is beyond the bound, smaller, and probed; the renderer
// (rsvg-convert, or ImageMagick, whose second probe checks how it scales)
// then draws it at the density settled here. A question that fails or is
// answered with nonsense leaves the drawing as it would be without it. No
// outputs, no question.
bool WorkingImage::SizeVectorSource(std::span<const PixelSize> outputs) {
  if (!draws_vector_ && !dark_) WarnIfImageMagickDrawsSvgItself();
  if (outputs.empty() && !draws_vector_) return true;
  std::optional<HeaderAnswer> header;
  QuerySize(&header);  // a vector the query cannot read is drawn within the bound
  SizeAsLibrsvgReadsIt(&header);
  if (outputs.empty()) {
    if (header) natural_size_ = header->size;
    return RunPreparingStep(DrawingStep(0, header ? 0 : kBoxWithoutOutputs));
  }
  const std::optional<PixelSize> natural_size = header ? std::optional(header->size) : std::nullopt;
  if (natural_size) natural_size_ = *natural_size;
  int64_t first_density = natural_size ? FirstDrawingDensity(*natural_size, outputs) : 0;
  // A document whose own size cannot be read is drawn within the working
  // image's bound, never at whatever size it claims, and taken as it is.
  if (draws_vector_ && !natural_size) {
    margin_from_trim_box_ = request_.margin_percent.has_value();
    return RunPreparingStep(DrawingStep(0, WorkingSideBound(outputs)));
  }
  // A share of the picture: until the probe tells the picture's box, of the
  // whole document.
  if (request_.margin_percent && natural_size) {
    margin_.Set(ShareOf(std::max(natural_size->width, natural_size->height)));
  }
  // The renderer's first drawing, when the document is smaller than the
  // outputs need, is as large as they need (mostly the run's own drawing).
  if (draws_vector_ && first_density == 0) {
    first_density = FirstRendererDensity(*natural_size, request_.trim, margin_.source, outputs);
  }
  if (draws_vector_ && !RunPreparingStep(DrawingStep(first_density, 0))) return false;
  // Drawn smaller than its own size, the margin shrinks alike.
  if (first_density > 0) {
    margin_.trim = std::llround(static_cast<double>(margin_.source) * first_density / kReferenceDensity);
  }
  const std::optional<ProbedImage> probed = Probe(draws_vector_ ? 0 : MagickDensity(first_density));
  if (!probed) {
    if (!draws_vector_) density_ = first_density;
    return true;
  }
  const ProbedImage natural = AtOwnSize(*probed, first_density);
  natural_probe_ = natural;
  if (request_.margin_percent) {
    margin_.source = ShareOf(std::max(natural.trimmed.width, natural.trimmed.height));
    if (first_density == 0) margin_.trim = margin_.source;
  }
  std::optional<VectorRender> render = draws_vector_ || first_density > 0
                                           ? PlanLinearVectorRender(natural, request_.trim, margin_.source, outputs)
                                           : PlanImageMagickRender(natural, outputs);
  if (draws_vector_ && first_density > kReferenceDensity) {
    if (std::optional<VectorRender> kept =
            KeepLinearVectorRender(natural, request_.trim, margin_.source, outputs, first_density)) {
      render = kept;
    }
  }
  FractionalSize working = WorkingExtent(natural, request_.trim, static_cast<double>(margin_.source));
  const int64_t density = render ? render->density : first_density;
  if (render) {
    margin_.trim = render->margin;
    working = render->working;
  }
  if (!draws_vector_) {
    density_ = density;
  } else if (density != first_density && !RunPreparingStep(DrawingStep(density, 0))) {
    return false;
  }
  WarnIfBlurred(working, natural.full, outputs);
  return true;
}

// A raster source (or an ICO source's image) is measured from its header
// (a PNG's read here, any other's asked of ImageMagick):
// one beyond the size limits stops the run, one whose working image could
// pass the bound is shrunk to it by the step that makes the working image,
// and the warning of a small source waits for the working image's own
// header, so that no pixel step decodes the source but the one that makes
// the working image. A header ImageMagick cannot read stops the run; an
// answer that makes no sense leaves the run as it would be without it.
bool WorkingImage::SizeRasterSource(std::span<const PixelSize> outputs) {
  if (outputs.empty()) return true;
  // A header ImageMagick cannot read stops the run: read whole instead,
  // the file might cost without bound what its header would have told.
  std::optional<HeaderAnswer> header;
  if (converter::Fault queried = QuerySize(&header); !queried.ok()) return StepFailed(Step::kStageSource, queried);
  if (!header) return true;
  const PixelSize* size = &header->size;
  std::optional<std::string> limit = converter::SizeLimitPassed(size->width, size->height);
  if (!limit) limit = ListedLimitPassed(*size);
  if (limit) {
    return Stopped(stop::SourceTooLarge{
        .source = source_, .width = size->width, .height = size->height, .limit = *limit});
  }
  frames_ = header->frames;
  if (!files_.read_source.empty()) {
    const bool profile = converter::HoldsColourProfile(working_);
    const bool png = is_ico_ || format_ == converter::PictureFormat::kPng;
    if (frames_ > 1 || profile || !png) {
      if (!RunPreparingStep(ReadSourceStep(profile))) return false;
    }
  }
  source_size_ = *size;
  // A share of the picture is settled on the picture's box right before the
  // trim; until then, as a share of the whole image, the most it can be.
  margin_from_trim_box_ = request_.margin_percent.has_value();
  if (margin_from_trim_box_) margin_.Set(ShareOf(std::max(size->width, size->height)));
  const int64_t margin = request_.trim ? margin_.source : 0;
  const int64_t bound = WorkingSideBound(outputs);
  if (std::max(size->width, size->height) + 2 * margin > bound) shrink_to_ = bound;
  if (!request_.trim && shrink_to_ == 0) {
    WarnIfBlurred({static_cast<double>(size->width), static_cast<double>(size->height)}, *size, outputs);
  } else {
    warning_from_working_image_ = true;
  }
  return true;
}

// The small-source warning from the working image as written.
void WorkingImage::WarnFromWorkingImage(std::span<const PixelSize> outputs) {
  const std::optional<PixelSize> working = converter::ReadPngSize(working_);
  if (!working) return;
  WarnIfBlurred({static_cast<double>(working->width), static_cast<double>(working->height)}, source_size_, outputs);
}

// An output that enlarges the working image enough to blur it is worth a
// warning, with the source's size as read.
void WorkingImage::WarnIfBlurred(FractionalSize working, PixelSize source, std::span<const PixelSize> outputs) {
  if (Enlargement(working, outputs) <= kBlurringEnlargement) return;
  const PixelSize largest = LargestOutput(outputs);
  small_source_ = warning::SmallSource{.source_width = source.width,
                                       .source_height = source.height,
                                       .output_width = largest.width,
                                       .output_height = largest.height};
}

// ImageMagick's drawing of the vector source, from a second probe at a
// density: how ImageMagick scales with the density is measured, not assumed.
std::optional<VectorRender> WorkingImage::PlanImageMagickRender(const ProbedImage& natural,
                                                                std::span<const PixelSize> outputs) const {
  const int64_t probe_density = ProbeDensity(natural, request_.trim, margin_.source, outputs);
  const std::optional<ProbedImage> dense = probe_density > 0 ? Probe(MagickDensity(probe_density)) : std::nullopt;
  if (!dense) return std::nullopt;
  return PlanVectorRender(natural, probe_density, *dense, request_.trim, margin_.source, outputs);
}

// ImageMagick draws SVG right where its SVG coder is librsvg; its own
// renderer draws many drawings wrong. A format list that cannot be had
// says nothing either way.
void WorkingImage::WarnIfImageMagickDrawsSvgItself() {
  std::string formats;
  if (!tools::ListFormats(context_, &formats).ok()) return;
  if (tools::SvgCoderIsLibrsvg(formats).value_or(false)) return;
  reporter_.Warn(warning::SvgWithoutLibrsvg{});
}

// The size of the image the next step reads, from its header: read here
// for a PNG, asked of ImageMagick for any other format. Fails when
// ImageMagick does; an answer that makes no sense leaves `header` empty.
converter::Fault WorkingImage::QuerySize(std::optional<HeaderAnswer>* header) const {
  header->reset();
  if (const std::optional<PixelSize> png = converter::ReadPngSize(working_)) {
    *header = HeaderAnswer{*png, 1};
    return converter::Fault::None();
  }
  std::string answer;
  converter::Fault queried = converter::QueryImageSize(context_, working_, &answer);
  if (queried.ok()) *header = ParseSizeAnswer(answer);
  return queried;
}

// A large source against the limits ImageMagick lists, its policy's among
// them: the line of the one it passes. Below the sizes any policy allows,
// and when the list cannot be had, nothing is asked or said.
std::optional<std::string> WorkingImage::ListedLimitPassed(PixelSize size) const {
  if (size.width <= converter::kPolicyCheckSide && size.height <= converter::kPolicyCheckSide &&
      size.width * size.height <= converter::kPolicyCheckArea) {
    return std::nullopt;
  }
  std::string list;
  if (!converter::ListResources(context_, &list).ok()) return std::nullopt;
  return converter::ListedLimitPassed(size.width, size.height, converter::ParseListedSizeLimits(list));
}

std::optional<ProbedImage> WorkingImage::Probe(double density) const {
  std::string answer;
  if (!converter::ProbeImage(context_, working_, &answer, density).ok()) return std::nullopt;
  return ParseProbeAnswer(answer);
}

// Whether a step reading `input` has ImageMagick draw the vector source.
bool WorkingImage::ImageMagickDraws(const std::string& input) const {
  return is_vector_ && !draws_vector_ && input == MagickSource();
}

double WorkingImage::DensityFor(const std::string& input) const {
  return ImageMagickDraws(input) ? MagickDensity(density_) : 0;
}

double WorkingImage::MagickDensity(int64_t density) const {
  if (magick_scale_ == 1) return static_cast<double>(density);
  const double own = static_cast<double>(density > 0 ? density : kReferenceDensity);
  return std::floor(own * magick_scale_ * 1000) / 1000;  // to the thousandth, as it stands in the argument vector
}

// The document's own size as librsvg reads it (its root element's width,
// height and viewBox, converter/svg_root_size.h) stands for the size
// ImageMagick's query answered, so that the default margin is laid at the
// same scale whoever draws; where ImageMagick draws and reads the size
// otherwise (Debian's ImageMagick 6 takes 282pt for 282 px), its densities
// are scaled by the two readings' ratio. A root that cannot be read for
// sure leaves ImageMagick's answer.
void WorkingImage::SizeAsLibrsvgReadsIt(std::optional<HeaderAnswer>* header) {
  const std::optional<converter::SvgSize> own = converter::ReadSvgRootSize(working_);
  if (!own) return;
  const PixelSize size = {static_cast<int64_t>(std::ceil(own->width - kWholePixelSlack)),
                          static_cast<int64_t>(std::ceil(own->height - kWholePixelSlack))};
  if (*header && !draws_vector_) {
    const PixelSize& magick = (*header)->size;
    const double scale = std::max(own->width, own->height) / static_cast<double>(std::max(magick.width, magick.height));
    // Within a pixel of one another, the readings agree.
    if (std::abs(scale - 1) * static_cast<double>(std::max(magick.width, magick.height)) >= 1) magick_scale_ = scale;
  }
  if (*header) {
    (*header)->size = size;
  } else {
    *header = HeaderAnswer{size, 1};
  }
}

std::optional<WorkingImage::SmallEntryDrawing> WorkingImage::SmallEntry(int64_t size) const {
  if (is_ico_) return OwnArtEntry(size);
  if (!is_vector_ || !natural_probe_) return std::nullopt;
  const ProbedImage& natural = *natural_probe_;
  const bool trim = request_.trim;
  const double picture = trim ? static_cast<double>(std::max(natural.trimmed.width, natural.trimmed.height))
                              : static_cast<double>(std::max(natural.full.width, natural.full.height));
  // A share of the picture is taken as it is, and rounded only at the
  // entry's own size.
  const double margin = !trim                     ? 0
                        : request_.margin_percent ? *request_.margin_percent / 100 * picture
                                                  : static_cast<double>(margin_.source);
  if (!(picture + 2 * margin > 0)) return std::nullopt;
  // The scale at which picture and margin fill the square; taken down, never
  // up, so that the drawing is not shrunk again by a pixel.
  const double scale = static_cast<double>(size) / (picture + 2 * margin);
  SmallEntryDrawing drawing;
  drawing.box_width = std::max<int64_t>(1, static_cast<int64_t>(std::floor(natural.full.width * scale)));
  drawing.box_height = std::max<int64_t>(1, static_cast<int64_t>(std::floor(natural.full.height * scale)));
  // ImageMagick takes a fractional density: a whole one would draw a 16 px
  // entry of an 800-unit document at half its size. Taken down to the
  // thousandth it stands in the argument vector with.
  drawing.density = std::max(0.001, std::floor(kReferenceDensity * scale * magick_scale_ * 1000) / 1000);
  drawing.margin = std::llround(margin * scale);
  drawing.trim = trim;
  drawing.renderer = draws_vector_;
  return drawing;
}

std::optional<WorkingImage::SmallEntryDrawing> WorkingImage::OwnArtEntry(int64_t size) const {
  if (request_.make_transparent) return std::nullopt;
  const std::optional<size_t> image = converter::IcoImageOfSize(ico_images_, static_cast<uint64_t>(size));
  if (!image) return std::nullopt;
  SmallEntryDrawing drawing{.trim = request_.trim, .renderer = false, .ico_image = image, .box = size};
  if (!request_.trim) return drawing;
  if (share_at_outputs_) {
    const converter::FitBox fit = OutputFit(size, size);
    if (fit.width > 0) drawing.box = std::max(fit.width, fit.height);
    return drawing;
  }
  // The large entries fit the working image, picture and margin, into
  // their square: the picture takes its share of that.
  const std::optional<PixelSize> working = converter::ReadPngSize(working_);
  if (!working) return std::nullopt;
  const double side = static_cast<double>(std::max(working->width, working->height));
  const double picture = side - 2 * static_cast<double>(margin_.trim);
  if (!(picture > 0)) return std::nullopt;
  drawing.box = std::max<int64_t>(1, std::llround(static_cast<double>(size) * picture / side));
  return drawing;
}

converter::FitBox WorkingImage::OutputFit(int64_t width, int64_t height) const {
  if (!share_at_outputs_) return {};
  const std::optional<PixelSize> picture = converter::ReadPngSize(working_);
  if (!picture) return {};
  return FitWithShare(width, height, *picture, *request_.margin_percent);
}

converter::Fault WorkingImage::WithSourceNamed(converter::Fault fault) const {
  return WithKnownPath(std::move(fault), files_.staged, source_);
}

bool WorkingImage::FolderReplaced() { return Stopped(stop::WorkFolderReplaced{.folder = folder_.path()}); }

// A step's failure, or the interruption that ended it.
bool WorkingImage::StepFailed(Step step, const converter::Fault& fault) {
  const platform::Interruption interruption = platform::InterruptionSeen();
  if (interruption != platform::Interruption::kNone) return Stopped(stop::Interrupted{.interruption = interruption});
  return Stopped(stop::StepFailed{.step = step,
                                  .error = WithSourceNamed(fault),
                                  .source = source_,
                                  .role = dark_ ? WhichSource::kDarkSource : WhichSource::kSource});
}

bool WorkingImage::Stopped(Stop stop) {
  stop_ = std::move(stop);
  return false;
}

}  // namespace pipeline
