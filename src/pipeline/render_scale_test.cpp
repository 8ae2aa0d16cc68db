#include "pipeline/render_scale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pipeline {
namespace {

// Every output of a full run: the icons by their largest image, then the
// bitmaps.
const std::vector<PixelSize> kAllOutputs = {{256, 256}, {48, 48}, {164, 314}, {205, 392}, {246, 471},
                                            {328, 628}, {55, 55}, {68, 68},   {80, 80},   {110, 110}};
const std::vector<PixelSize> kIconsOnly = {{256, 256}, {48, 48}};

TEST(RenderScaleTest, ProbeAnswers) {
  struct Case {
    std::string answer;
    std::optional<ProbedImage> want;
  };
  const Case cases[] = {
      {"32,32,30x29+2+2", ProbedImage{{32, 32}, {30, 29}}},
      {"187,187,171x171+9+9\n", ProbedImage{{187, 187}, {171, 171}}},
      {" 300,200,121x121+90+40\r\n", ProbedImage{{300, 200}, {121, 121}}},
      {"40,30,40x30-1+0", ProbedImage{{40, 30}, {40, 30}}},
      {"1000000,1,1x1+0+0", ProbedImage{{1000000, 1}, {1, 1}}},
      {"", std::nullopt},                 // the fake's default, or a tool that said nothing
      {"20,10,0x0+20+10", std::nullopt},  // one colour: nothing would be left of it
      {"0,32,1x1+0+0", std::nullopt},
      {"32,32,33x29+0+0", std::nullopt},                 // a trim box beyond the image
      {"32 32 30x29+2+2", std::nullopt},                 // another format
      {"32,32,30x29", std::nullopt},                     // no offsets
      {"32,32,30x29+2+232,32,30x29+2+2", std::nullopt},  // two frames
      {"32,32,30x29+2+2\n32,32,30x29+2+2", std::nullopt},
      {"-32,32,30x29+2+2", std::nullopt},
      {"1000001,1,1x1+0+0", std::nullopt},  // beyond any image of ours
      {"99999999999999999999,1,1x1+0+0", std::nullopt},
      {"32,32,30x29+2+2 extra", std::nullopt},
      {"magick: no decode delegate for this image format", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseProbeAnswer(c.answer), c.want) << "'" << c.answer << "'";
}

TEST(RenderScaleTest, EnlargementAndTheLargestOutput) {
  struct Case {
    FractionalSize working;
    std::vector<PixelSize> outputs;
    double want;
  };
  const Case cases[] = {
      {{147, 147}, kAllOutputs, 328.0 / 147},  // the wizard's width decides for a square
      {{56, 55}, kIconsOnly, 256.0 / 56},      // the longer side decides
      {{300, 100}, kAllOutputs, 328.0 / 300},  // a wide image: the widest canvas
      {{100, 700}, kAllOutputs, 628.0 / 700},  // a tall one: nothing enlarged
      {{1000, 1000}, kAllOutputs, 328.0 / 1000},
      {{56, 55}, {}, 0},          // no outputs
      {{0, 55}, kAllOutputs, 0},  // no working image
      {{-14, -15}, kAllOutputs, 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(Enlargement(c.working, c.outputs), c.want) << c.working.width << "x" << c.working.height;
  }
  EXPECT_EQ(LargestOutput(kAllOutputs), (PixelSize{328, 628}));
  EXPECT_EQ(LargestOutput(kIconsOnly), (PixelSize{256, 256}));
  const std::vector<PixelSize> equals = {{55, 55}, {110, 110}, {110, 110}};
  EXPECT_EQ(LargestOutput(equals), (PixelSize{110, 110}));
  EXPECT_EQ(LargestOutput({}), (PixelSize{0, 0}));
  EXPECT_EQ(WorkingExtent({{32, 32}, {30, 29}}, true, 13).width, 56);
  EXPECT_EQ(WorkingExtent({{32, 32}, {30, 29}}, true, 13).height, 55);
  EXPECT_EQ(WorkingExtent({{32, 32}, {30, 29}}, false, 13).height, 32);
}

// From the first probe to the density, through the second. The figures of
// the first case are ImageMagick 6's own for a 32-unit disc (its renderer
// strokes the outline, hence 30x29), and the probe density is the one it
// was asked at.
TEST(RenderScaleTest, VectorRenders) {
  struct Case {
    std::string name;
    ProbedImage natural;  // the drawing at its own size
    bool trim;
    int64_t margin;
    std::vector<PixelSize> outputs;
    int64_t want_probe_density;  // 0: no second probe
    ProbedImage dense;           // its answer
    std::optional<int64_t> want_density;
    int64_t want_margin = 0;
    double want_working = 0;  // the working image's width
  };
  const Case cases[] = {
      // 56x55 at its own size; the wizard's 328 px width (and the allowance) needs 5.93
      // times that. The margin, 13 x 5.93 = 77 px, takes over the 1.7 px of
      // soft edge the coarse render gave the trim box besides.
      {"a 32-unit logo",
       {{32, 32}, {30, 29}},
       true,
       13,
       kAllOutputs,
       563,
       {{187, 187}, {171, 171}},
       572,
       79,
       171.0 * 572 / 563 + 158},
      // ImageMagick 6 on the disc of the end-to-end tests, a margin of 82 at 593 dpi.
      {"a 26x22-unit logo",
       {{32, 32}, {28, 24}},
       true,
       13,
       kAllOutputs,
       584,
       {{194, 194}, {165, 141}},
       593,
       82,
       165.0 * 593 / 584 + 164},
      // Untrimmed, the whole render is the working image.
      {"untrimmed", {{32, 32}, {30, 29}}, false, 13, kAllOutputs, 984, {{328, 328}, {320, 320}}, 996, 135, 332},
      // The icons alone need less.
      {"icons only",
       {{32, 32}, {30, 29}},
       true,
       13,
       kIconsOnly,
       439,
       {{146, 146}, {134, 134}},
       447,
       62,
       134.0 * 447 / 439 + 124},
      // A 1-unit drawing: the margin makes most of the picture and grows with it.
      {"one unit",
       {{1, 1}, {1, 1}},
       true,
       13,
       kAllOutputs,
       1167,
       {{12, 12}, {12, 12}},
       1196,
       160,
       12.0 * 1196 / 1167 + 320},
      // A negative margin cuts into the picture at any size.
      {"negative margin",
       {{300, 300}, {200, 200}},
       true,
       -30,
       kAllOutputs,
       225,
       {{703, 703}, {469, 469}},
       228,
       -71,
       469.0 * 228 / 225 - 142},
      // A dot on a large page: the whole render stays within four times the
      // largest output's long side, and the dot stays small.
      {"a dot on a page", {{1000, 1000}, {2, 2}}, true, 0, kAllOutputs, 241, {{2510, 2510}, {5, 5}}, 241, 0, 5},
      // The probe renders no larger than without a density: nonsense.
      {"density not honoured", {{32, 32}, {30, 29}}, true, 13, kAllOutputs, 563, {{32, 32}, {30, 29}}, std::nullopt},
      // Large enough already: drawn at its own size, no second probe.
      {"large", {{1000, 1000}, {640, 560}}, true, 13, kAllOutputs, 0, {}, std::nullopt},
      {"just large enough", {{400, 400}, {302, 302}}, true, 13, kAllOutputs, 0, {}, std::nullopt},
      {"no outputs", {{32, 32}, {30, 29}}, true, 13, {}, 0, {}, std::nullopt},
      {"favicon only", {{32, 32}, {30, 29}}, true, 13, {{48, 48}}, 0, {}, std::nullopt},
      // A margin that leaves nothing of the picture.
      {"margin eats the picture", {{32, 32}, {30, 29}}, true, -20, kAllOutputs, 0, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    const int64_t probe_density = ProbeDensity(c.natural, c.trim, c.margin, c.outputs);
    EXPECT_EQ(probe_density, c.want_probe_density) << c.name;
    if (probe_density == 0) continue;
    const std::optional<VectorRender> render =
        PlanVectorRender(c.natural, probe_density, c.dense, c.trim, c.margin, c.outputs);
    ASSERT_EQ(render.has_value(), c.want_density.has_value()) << c.name;
    if (!render) continue;
    EXPECT_EQ(render->density, *c.want_density) << c.name;
    EXPECT_EQ(render->margin, c.want_margin) << c.name;
    EXPECT_NEAR(render->working.width, c.want_working, 1e-9) << c.name;
    // No output enlarges the working image unless a bound held it back.
    if (c.name != "a dot on a page") {
      EXPECT_LE(Enlargement(render->working, c.outputs), 1) << c.name;
    }
  }
}

// The bounds hold for any size: the working image's long side within twice
// the largest output's, the whole render's within four times.
TEST(RenderScaleTest, BoundsHoldForEverySize) {
  for (const int64_t side : {1, 2, 7, 32, 100, 255}) {
    for (const int64_t content : {int64_t{1}, side / 2 + 1, side}) {
      const ProbedImage natural{{side, side}, {content, content}};
      const int64_t probe_density = ProbeDensity(natural, true, 0, kAllOutputs);
      ASSERT_GT(probe_density, 0) << side << " " << content;
      EXPECT_LE(static_cast<double>(side * probe_density) / kReferenceDensity, 4 * 628) << side << " " << content;
      // ImageMagick honouring density / 96 exactly.
      const auto at = [&](int64_t value) { return value * probe_density / kReferenceDensity; };
      const ProbedImage dense{{at(side), at(side)}, {at(content), at(content)}};
      const std::optional<VectorRender> render = PlanVectorRender(natural, probe_density, dense, true, 0, kAllOutputs);
      ASSERT_TRUE(render.has_value()) << side << " " << content;
      EXPECT_LE(std::max(render->working.width, render->working.height), 2 * 628 + 1e-9) << side << " " << content;
      EXPECT_LE(static_cast<double>(side * render->density) / kReferenceDensity, 4 * 628 + 1) << side;
    }
  }
}

// A renderer that draws density / 96 exactly needs no second probe: the
// drawing at its own size tells all.
TEST(RenderScaleTest, LinearVectorRenders) {
  struct Case {
    std::string name;
    ProbedImage natural;
    bool trim;
    std::optional<int64_t> want_density;
    int64_t want_margin = 0;
  };
  const Case cases[] = {
      // 56x55 with the margin; the wizard's 332 x 632 with the allowance
      // needs 5.93 times that: density 570, the margin 13 x 5.94 = 77.
      {"a 32-unit logo", {{32, 32}, {30, 29}}, true, 570, 77},
      {"untrimmed", {{32, 32}, {30, 29}}, false, 996, 135},
      // A dot on a page: the drawing stays within four times the largest
      // output's long side.
      {"a dot on a page", {{1000, 1000}, {2, 2}}, true, 241, 0},
      {"large enough", {{1000, 1000}, {640, 560}}, true, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<VectorRender> render =
        PlanLinearVectorRender(c.natural, c.trim, c.name == "a dot on a page" ? 0 : 13, kAllOutputs);
    ASSERT_EQ(render.has_value(), c.want_density.has_value()) << c.name;
    if (!render) continue;
    EXPECT_EQ(render->density, *c.want_density) << c.name;
    EXPECT_EQ(render->margin, c.want_margin) << c.name;
    if (c.name != "a dot on a page") {
      EXPECT_LE(Enlargement(render->working, kAllOutputs), 1) << c.name;
    }
  }
}

// A source's header: its size, a size too large for the limits included.
TEST(RenderScaleTest, SizeAnswers) {
  EXPECT_EQ(ParseSizeAnswer("4096,4096\n"), (HeaderAnswer{{4096, 4096}, 1}));
  EXPECT_EQ(ParseSizeAnswer(" 20000,100 "), (HeaderAnswer{{20000, 100}, 1}));
  EXPECT_EQ(ParseSizeAnswer("1000000000,1"), (HeaderAnswer{{1000000000, 1}, 1}));
  EXPECT_EQ(ParseSizeAnswer("32,32,1\n"), (HeaderAnswer{{32, 32}, 1}));
  // An animation: a line for each image, the first one's size.
  EXPECT_EQ(ParseSizeAnswer("48,40,3\n16,16,3\n16,16,3\n"), (HeaderAnswer{{48, 40}, 3}));
  for (const char* nonsense :
       {"", "4096", "4096x4096", "0,5", "5,0", "-5,5", "5,5,0", "5,5,5,5", "1000000001,1", "a,b", "5,5,x"}) {
    EXPECT_EQ(ParseSizeAnswer(nonsense), std::nullopt) << nonsense;
  }
}

// Large sources both ways: a document beyond the bound is first drawn at
// about the bound; a working image beyond it is drawn smaller, the margin
// shrunk alike; one within it is left as it is.
TEST(RenderScaleTest, LargeVectorSourcesAreDrawnSmaller) {
  EXPECT_EQ(WorkingSideBound(kAllOutputs), 1256);
  EXPECT_EQ(WorkingSideBound(kIconsOnly), 512);
  EXPECT_EQ(FirstDrawingDensity({8000, 8000}, kAllOutputs), 7);
  EXPECT_EQ(FirstDrawingDensity({8000, 4000}, kIconsOnly), 3);
  EXPECT_EQ(FirstDrawingDensity({1256, 300}, kAllOutputs), 0);
  EXPECT_EQ(FirstDrawingDensity({106, 106}, kAllOutputs), 0);
  EXPECT_EQ(AtOwnSize({{1250, 1250}, {801, 701}}, 15), (ProbedImage{{8000, 8000}, {5126, 4486}}));
  EXPECT_EQ(AtOwnSize({{583, 583}, {374, 327}}, 7), (ProbedImage{{7995, 7995}, {5129, 4485}}));
  EXPECT_EQ(AtOwnSize({{32, 32}, {30, 29}}, 0), (ProbedImage{{32, 32}, {30, 29}}));

  // 5152 x 4512 with the margin: the wizard's 332 px need 0.0644 of it,
  // density 6.2, taken up to 7 so that no output enlarges it.
  const ProbedImage huge = {{8000, 8000}, {5126, 4486}};
  const std::optional<VectorRender> linear = PlanLinearVectorRender(huge, true, 13, kAllOutputs);
  ASSERT_TRUE(linear.has_value());
  EXPECT_EQ(linear->density, 7);
  EXPECT_EQ(linear->margin, 1);
  EXPECT_LE(std::max(linear->working.width, linear->working.height), 1256);
  EXPECT_LE(Enlargement(linear->working, kAllOutputs), 1);

  // ImageMagick's second probe asks below 96 for a working image of 2000 px:
  // the wizard's 328 px are 0.164 of it, density 16.
  const ProbedImage large = {{2100, 2100}, {1974, 1974}};
  EXPECT_EQ(ProbeDensity(large, true, 13, kAllOutputs), 16);
  const std::optional<VectorRender> measured =
      PlanVectorRender(large, 16, {{350, 350}, {329, 329}}, true, 13, kAllOutputs);
  ASSERT_TRUE(measured.has_value());
  EXPECT_EQ(measured->density, 16);
  EXPECT_LE(std::max(measured->working.width, measured->working.height), 1256);
  EXPECT_LE(Enlargement(measured->working, kAllOutputs), 1);
  // A dense probe that grew where its density says shrink: nonsense.
  EXPECT_EQ(PlanVectorRender(large, 16, {{2200, 2200}, {2000, 2000}}, true, 13, kAllOutputs), std::nullopt);
  // Within the bound: as it is.
  EXPECT_EQ(ProbeDensity({{1000, 1000}, {640, 560}}, true, 13, kAllOutputs), 0);
  EXPECT_EQ(PlanLinearVectorRender({{1200, 1200}, {1200, 1200}}, false, 13, kAllOutputs), std::nullopt);
}

}  // namespace
}  // namespace pipeline

namespace pipeline {
namespace {

// A margin of a share of the picture's long side, laid at the output's
// resolution: the picture and its margin fill the canvas as a padded
// working image would, to the pixel.
// The renderer's first drawing: as large as the outputs need were the
// picture the whole document, 5% to spare; kept when the probe's picture
// needs no more and the bounds allow it.
TEST(RenderScaleTest, FirstDrawingOfTheRendererIsMostlyTheRunsOwn) {
  // 32 units: the whole document and the default margin (58) need 550 for
  // the 328x628 picture, 578 with the spare; untrimmed 996, 1046.
  EXPECT_EQ(FirstRendererDensity({32, 32}, true, 13, kAllOutputs), 578);
  EXPECT_EQ(FirstRendererDensity({32, 32}, false, 13, kAllOutputs), 1046);
  EXPECT_EQ(FirstRendererDensity({32, 32}, true, 13, kIconsOnly), 453);
  // Large enough at its own size, or to be drawn smaller: no first density.
  EXPECT_EQ(FirstRendererDensity({1000, 1000}, true, 13, kAllOutputs), 0);
  EXPECT_EQ(FirstRendererDensity({20000, 20000}, true, 13, kAllOutputs), 0);

  struct Case {
    const char* name;
    ProbedImage natural;
    bool trim;
    int64_t density;
    std::optional<int64_t> margin;  // of the drawing kept; nothing: drawn again
  };
  const Case cases[] = {
      // The picture fills its page: 570 needed, 578 drawn, the margin grown
      // by 578 / 96.
      {"fills its page", {{32, 32}, {30, 29}}, true, 578, 78},
      {"untrimmed", {{32, 32}, {30, 29}}, false, 1046, 142},
      // Half its page: 778 needed, more than drawn.
      {"half its page", {{32, 32}, {15, 15}}, true, 578, std::nullopt},
      // Beyond the working image's bound (twice the largest output's long
      // side, 1256 px: a density of 2153): drawn again smaller.
      {"beyond the bound", {{32, 32}, {30, 29}}, true, 2200, std::nullopt},
      // Not larger than its own size: nothing to keep.
      {"its own size", {{1000, 1000}, {640, 560}}, true, 96, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<VectorRender> kept = KeepLinearVectorRender(c.natural, c.trim, 13, kAllOutputs, c.density);
    ASSERT_EQ(kept.has_value(), c.margin.has_value()) << c.name;
    if (!kept) continue;
    EXPECT_EQ(kept->density, c.density) << c.name;
    EXPECT_EQ(kept->margin, *c.margin) << c.name;
    const double factor = static_cast<double>(c.density) / 96;
    const double border = c.trim ? 2.0 * static_cast<double>(*c.margin) : 0;
    const PixelSize picture = c.trim ? c.natural.trimmed : c.natural.full;
    EXPECT_NEAR(kept->working.width, static_cast<double>(picture.width) * factor + border, 1e-9) << c.name;
    // No output enlarges it.
    EXPECT_LE(Enlargement(kept->working, kAllOutputs), 1.0) << c.name;
  }
}

TEST(RenderScaleTest, FitWithAShareOfThePicture) {
  struct Case {
    int64_t width, height;
    PixelSize picture;
    double percent;
    converter::FitBox fit;
  };
  const Case cases[] = {
      // 5 % of 100 on each side: 110 across, fitted into 256.
      {256, 256, {100, 100}, 5, {233, 233}},
      // The same from a 16 px picture: the same box, no whole source pixel.
      {256, 256, {16, 16}, 5, {233, 233}},
      // A wide picture: its long side sets the margin, the short one is
      // fitted alike.
      {256, 256, {200, 100}, 10, {213, 107}},
      // The tall wizard image: the width binds.
      {328, 628, {100, 100}, 5, {298, 298}},
      {164, 314, {50, 80}, 0, {164, 262}},
      // Never below a pixel.
      {16, 16, {1000, 1}, 45, {8, 1}},
  };
  for (const Case& c : cases) {
    const converter::FitBox fit = FitWithShare(c.width, c.height, c.picture, c.percent);
    EXPECT_EQ(fit.width, c.fit.width) << c.width << "x" << c.height << " " << c.percent;
    EXPECT_EQ(fit.height, c.fit.height) << c.width << "x" << c.height << " " << c.percent;
  }
}

}  // namespace
}  // namespace pipeline
