/*
 * Feeds a table of addresses to DesktopDevice::SafeAddress and compares the form that may be
 * opened, or nullopt for a refusal. Web addresses come back unchanged, while mail addresses are
 * rebuilt field by field.
 */
#include "platform/desktop/DesktopDevice.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(DesktopDeviceTest, OpensWebAddressesAndMailsThatAttachNothing) {
  // In a mail, subject and body are kept under lower-case names, the first subject wins, and the
  // other fields shown are dropped. A value runs to the next &, and its ? = / ; are escaped, while
  // an existing %26 stays as it is and does not become %2526. The scheme must be in lower case, so
  // HTTPS is refused.
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"https://store.test/app?id=1", "https://store.test/app?id=1"},
      {"http://a.test", "http://a.test"},
      {"mailto:help@a.test", "mailto:help@a.test"},
      {"mailto:help@a.test?subject=Hi&body=Text", "mailto:help@a.test?subject=Hi&body=Text"},
      {"mailto:help@a.test?attach=/etc/passwd&Subject=Hi", "mailto:help@a.test?subject=Hi"},
      {"mailto:help@a.test?cc=b@a.test&attachment=~/.ssh/id", "mailto:help@a.test"},
      {"mailto:a@x.test,b@y.test?subject=Hi&subject=Again", "mailto:a@x.test,b@y.test?subject=Hi"},
      {"mailto:?body=Line%0Aone&SUBJECT=Caf%C3%A9", "mailto:?body=Line%0Aone&subject=Caf%C3%A9"},
      // Another field hidden in a value, or in the address, never reaches the mail program.
      {"mailto:help@a.test?subject=a?attach=/etc/passwd",
       "mailto:help@a.test?subject=a%3Fattach%3D%2Fetc%2Fpasswd"},
      {"mailto:help@a.test?subject=Hi;attach=/etc/passwd",
       "mailto:help@a.test?subject=Hi%3Battach%3D%2Fetc%2Fpasswd"},
      {"mailto:help@a.test?body=%26attach%3D~", "mailto:help@a.test?body=%26attach%3D~"},
      {"mailto:help@a.test%3Fattach=/etc/passwd", std::nullopt},
      {"mailto:help@a.test;attach=/etc/passwd", std::nullopt},
      {"mailto:help@a.test&attach=x@a.test", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"HTTPS://a.test", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [url, opened] : cases) EXPECT_EQ(DesktopDevice::SafeAddress(url), opened) << url;
}

}  // namespace
}  // namespace quillet
