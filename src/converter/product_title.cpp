/*
 * Builds the title in two layers, the full title extending the name and version, so both texts
 * share one spelling.
 */
#include "converter/product_title.h"

namespace converter {

std::string ProductNameAndVersion(std::string_view version) { return "Orvik v" + std::string(version); }

std::string ProductTitle(std::string_view version) {
  return ProductNameAndVersion(version) + " - " + std::string(kProductPurpose);
}

}  // namespace converter
