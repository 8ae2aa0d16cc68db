// The smallest whole images the stand-ins for ImageMagick write: a file in
// the format its name says, which the wholeness checks take as made.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// One transparent pixel, 8-bit RGBA; its header may state another size.
std::string FakePng(uint32_t width = 1, uint32_t height = 1);

// An icon with a 1x1 PNG as its one image.
std::string FakeIco();

// A 1x1 24-bit BMP with a white pixel.
std::string FakeBmp();

// The bytes a stand-in writes to `path`, by its extension in any letter case
// (.png, .ico, .bmp; a text line for any other). A PNG's header states
// `stated_size` ("WxH") when one is given.
std::string FakeImageFor(const std::string& path, const std::string& stated_size = "");

// A source file for runs against a stand-in for ImageMagick: bytes that
// begin as a file of the format `name`'s extension says (PNG, ICO, SVG,
// SVGZ, GIF, JPEG, BMP, TIFF, WebP; any letter case) and hold `tail`, so
// that a run takes it in as that format; `tail` alone for any other name.
// The PNG is whole in its chunks, but its header states no size (0x0), so
// that its size comes from the stand-in's answer as any other format's
// does; the ICO lists one image it does not hold, so that the run cannot
// read its directory and extracts its first image.
std::string FakeSourceFor(const std::string& name, const std::string& tail = "source");
// The files an ImageMagick run of `args` writes, each with its bytes: the
// one each "-write" names and the last argument (`last_name`, "%%" read as
// "%"), a coder prefix ("PNG32:", "RGBA:") taken off. Raw "RGBA:" pixels
// and a "PNG32:" picture are of the square the nearest "-resize" or
// "-extent" before them gives (transparent), so that an icon can be joined
// from them; any other file is FakeImageFor()'s.
std::vector<std::pair<std::string, std::string>> FakeWrites(const std::vector<std::string>& args,
                                                            const std::string& last_name,
                                                            const std::string& stated_size = "");

// The file an ImageMagick run of `args` makes, by its last argument: a
// coder prefix taken off, and an icon entry's picture
// ("RGBA:<dir>/logo.ico-16.rgba") named as the icon it is for
// ("<dir>/logo.ico"), which orvik joins from the pictures.
std::string WrittenFile(const std::vector<std::string>& args);

}  // namespace testing_support
