#include "platform/desktop/DesktopDevice.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(DesktopDeviceTest, OpensWebAddressesAndMailsThatAttachNothing) {
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"https://store.test/app?id=1", "https://store.test/app?id=1"},
      {"http://a.test", "http://a.test"},
      {"mailto:help@a.test", "mailto:help@a.test"},
      {"mailto:help@a.test?subject=Hi&body=Text", "mailto:help@a.test?subject=Hi&body=Text"},
      {"mailto:help@a.test?attach=/etc/passwd&Subject=Hi", "mailto:help@a.test?Subject=Hi"},
      {"mailto:help@a.test?cc=b@a.test&attachment=~/.ssh/id", "mailto:help@a.test"},
      {"file:///etc/passwd", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"HTTPS://a.test", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [url, opened] : cases) EXPECT_EQ(DesktopDevice::SafeAddress(url), opened) << url;
}

}  // namespace
}  // namespace quillet
