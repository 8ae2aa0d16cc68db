#include "converter/srgb_profile.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace converter {
namespace {

void Put32(std::string& bytes, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
}
void Put16(std::string& bytes, uint16_t value) {
  bytes += static_cast<char>(value >> 8);
  bytes += static_cast<char>(value & 0xFF);
}
// A signed 15.16 fixed-point number.
void PutFixed(std::string& bytes, double value) { Put32(bytes, static_cast<uint32_t>(std::lround(value * 65536))); }

std::string XyzTag(double x, double y, double z) {
  std::string tag = "XYZ ";
  Put32(tag, 0);
  PutFixed(tag, x);
  PutFixed(tag, y);
  PutFixed(tag, z);
  return tag;
}

// textDescriptionType: the ASCII text, no Unicode or ScriptCode text.
std::string DescriptionTag(const std::string& text) {
  std::string tag = "desc";
  Put32(tag, 0);
  Put32(tag, static_cast<uint32_t>(text.size() + 1));
  tag += text;
  tag += '\0';
  Put32(tag, 0);  // Unicode language code
  Put32(tag, 0);  // Unicode count
  Put16(tag, 0);  // ScriptCode code
  tag += '\0';    // ScriptCode count
  tag += std::string(67, '\0');
  return tag;
}

std::string TextTag(const std::string& text) {
  std::string tag = "text";
  Put32(tag, 0);
  tag += text;
  tag += '\0';
  return tag;
}

// The sRGB transfer curve, from encoded values to linear light, sampled.
std::string CurveTag() {
  constexpr int kPoints = 1024;
  std::string tag = "curv";
  Put32(tag, 0);
  Put32(tag, kPoints);
  for (int i = 0; i < kPoints; ++i) {
    const double v = static_cast<double>(i) / (kPoints - 1);
    const double linear = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    Put16(tag, static_cast<uint16_t>(std::lround(linear * 65535)));
  }
  return tag;
}

}  // namespace

std::string SrgbIccProfile() {
  struct Tag {
    const char* signature;
    std::string data;
  };
  const std::string curve = CurveTag();
  const std::vector<Tag> tags = {
      {"desc", DescriptionTag("sRGB (Orvik)")},
      {"cprt", TextTag("No copyright, use freely")},
      {"wtpt", XyzTag(0.9642, 1.0, 0.8249)},
      // The sRGB primaries, adapted from D65 to D50 (Bradford).
      {"rXYZ", XyzTag(0.4360747, 0.2225045, 0.0139322)},
      {"gXYZ", XyzTag(0.3850649, 0.7168786, 0.0971045)},
      {"bXYZ", XyzTag(0.1430804, 0.0606169, 0.7141733)},
      {"rTRC", curve},
      {"gTRC", curve},
      {"bTRC", curve},
  };
  // The tag table, then each tag's data on a four-byte boundary; the three
  // curves share one.
  const uint32_t table_end = 128 + 4 + 12 * static_cast<uint32_t>(tags.size());
  std::string data;
  std::vector<std::pair<uint32_t, uint32_t>> places;
  uint32_t curve_offset = 0;
  for (const Tag& tag : tags) {
    const bool shared_curve = tag.data == curve && curve_offset != 0;
    if (!shared_curve) {
      while (data.size() % 4 != 0) data += '\0';
      const uint32_t offset = table_end + static_cast<uint32_t>(data.size());
      if (tag.data == curve) curve_offset = offset;
      data += tag.data;
      places.emplace_back(offset, static_cast<uint32_t>(tag.data.size()));
    } else {
      places.emplace_back(curve_offset, static_cast<uint32_t>(tag.data.size()));
    }
  }
  while (data.size() % 4 != 0) data += '\0';
  const uint32_t size = table_end + static_cast<uint32_t>(data.size());

  std::string header;
  Put32(header, size);
  Put32(header, 0);           // preferred CMM: none
  Put32(header, 0x02100000);  // version 2.1
  header += "mntr";
  header += "RGB ";
  header += "XYZ ";
  for (const uint16_t field : {2000, 1, 1, 0, 0, 0}) Put16(header, field);  // a fixed date: the bytes never change
  header += "acsp";
  Put32(header, 0);  // platform
  Put32(header, 0);  // flags
  Put32(header, 0);  // manufacturer
  Put32(header, 0);  // model
  Put32(header, 0);  // attributes
  Put32(header, 0);
  Put32(header, 0);          // rendering intent: perceptual
  PutFixed(header, 0.9642);  // the connection space's illuminant, D50
  PutFixed(header, 1.0);
  PutFixed(header, 0.8249);
  Put32(header, 0);  // creator
  header += std::string(128 - header.size(), '\0');

  std::string profile = header;
  Put32(profile, static_cast<uint32_t>(tags.size()));
  for (size_t i = 0; i < tags.size(); ++i) {
    profile += tags[i].signature;
    Put32(profile, places[i].first);
    Put32(profile, places[i].second);
  }
  return profile + data;
}

}  // namespace converter
