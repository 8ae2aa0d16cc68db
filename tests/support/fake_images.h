// The smallest whole images the stand-ins for ImageMagick write: a file in
// the format its name says, which the wholeness checks take as made.
#pragma once

#include <cstdint>
#include <string>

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

}  // namespace testing_support
