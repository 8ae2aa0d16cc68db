/*
 * Pins both title forms, and shows that a version with a suffix, "10.0.0-rc1", is passed on as it
 * is.
 */
#include "messages/product_title.h"

#include <gtest/gtest.h>

namespace messages {
namespace {

TEST(ProductTitleTest, NameVersionAndPurpose) {
  EXPECT_EQ(ProductNameAndVersion("0.3.2"), "Orvik v0.3.2");
  EXPECT_EQ(ProductTitle("0.3.2"), "Orvik v0.3.2 - Kép konvertáló Inno Setup telepítőhöz");
  EXPECT_EQ(ProductTitle("10.0.0-rc1"), "Orvik v10.0.0-rc1 - Kép konvertáló Inno Setup telepítőhöz");
}

}  // namespace
}  // namespace messages
