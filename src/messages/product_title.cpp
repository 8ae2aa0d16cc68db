/*
 * Joins name, version and purpose; the views become std::string first so that + can join them.
 */
#include "messages/product_title.h"

namespace messages {

std::string ProductNameAndVersion(std::string_view version) { return "Orvik v" + std::string(version); }

std::string ProductTitle(std::string_view version) {
  return ProductNameAndVersion(version) + " - " + std::string(kProductPurpose);
}

}  // namespace messages
