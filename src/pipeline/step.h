// The steps of a run, which the reporter hears of one by one.
#pragma once

namespace pipeline {

// The steps of a run in the order they can run: the steps that prepare the
// working image from the source, then one step per output section.
enum class Step {
  kStageSource,      // the source linked (a PNG filtered) into the run's folder under a name of ours
  kReadSource,       // the source read once: its first image, in sRGB, without metadata
  kExtractIcon,      // the largest image of an ICO source
  kDrawVector,       // a vector source drawn into pixels by the SVG renderer
  kMakeTransparent,  // white to transparent
  kTrim,             // trim and margin (a large working image shrunk in the same run)
  kShrink,           // a large source that is not trimmed, shrunk to the working image's bound
  kAppIcon,
  kFavicon,
  kWizardImages,
  kWizardSmallImages,
  // The dark pages' pictures of a target Inno Setup, from the dark source.
  kDarkWizardImages,
  kDarkWizardSmallImages,
  // The pages' background pictures (6.7 on), from the background sources.
  kBackImages,
  kDarkBackImages,
};

// The output steps that make an ICO file, and those that make bitmaps.
inline bool IsIcon(Step step) { return step == Step::kAppIcon || step == Step::kFavicon; }
inline bool IsBitmap(Step step) {
  return step == Step::kWizardImages || step == Step::kWizardSmallImages || step == Step::kDarkWizardImages ||
         step == Step::kDarkWizardSmallImages || step == Step::kBackImages || step == Step::kDarkBackImages;
}

}  // namespace pipeline
