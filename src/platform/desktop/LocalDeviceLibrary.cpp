/*
 * Answers questions about country and system level from the HostSettings, and shows toasts, alerts
 * and the rating page through the HostOverlay. Whatever is shown is journaled first. An alert's
 * outcome comes back through a callback, which turns a position in the dialog into the number of
 * the button that stood there.
 */
#include "platform/desktop/LocalDeviceLibrary.h"

#include <algorithm>
#include <array>

#include "platform/desktop/HostOverlay.h"
#include "platform/desktop/HostSettings.h"
#include "platform/desktop/Journal.h"
#include "platform/engine/Service.h"

namespace quillet {
namespace {

constexpr float kToastSeconds = 2.5f;

// The Union with the territories that are part of it, which have codes of their own, and the three
// countries that share its privacy rules.
constexpr std::array kEuropeanCountries{"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI",
                                        "FR", "GR", "HR", "HU", "IE", "IT", "LT", "LU", "LV", "MT",
                                        "NL", "PL", "PT", "RO", "SE", "SI", "SK", "GF", "GP", "MQ",
                                        "RE", "YT", "MF", "AX", "IS", "LI", "NO"};

const std::string& Country() { return Service<HostSettings>().country; }

}  // namespace

bool LocalDeviceLibrary::IsEU() {
  // The match is exact: "DE" is found, while "de" or an empty country counts as outside.
  return std::ranges::find(kEuropeanCountries, Country()) != kEuropeanCountries.end();
}

std::string LocalDeviceLibrary::GetCountryCode() {
  // A country of "DE" gives "network,DE".
  return Country().empty() ? "unknown,XX" : "network," + Country();
}

int LocalDeviceLibrary::GetSDKLevel() { return Service<HostSettings>().apiLevel; }

void LocalDeviceLibrary::Toast(const std::string& text) {
  Service<Journal>().Record("device", "toast", Json::Object({{"text", text}}));
  Service<HostOverlay>().ShowToast(text, kToastSeconds);
}

void LocalDeviceLibrary::ShowAlert(const Alert& alert, std::function<void(int button)> answer) {
  Service<Journal>().Record("device", "alert", Json::Object({{"message", alert.message}}));
  HostDialog dialog{.name = "Alert", .message = alert.message};
  // Runs parallel to dialog.buttons. If an alert has no negative text, positive and neutral stand
  // at positions 0 and 1, and a choice of 1 must give kNeutral.
  std::vector<int> buttons;
  const auto offer = [&](const std::string& name, AlertButton button) {
    if (name.empty()) return;
    dialog.buttons.push_back(name);
    buttons.push_back(button);
  };
  offer(alert.positive, kPositive);
  offer(alert.negative, kNegative);
  offer(alert.neutral, kNeutral);
  // kDismissed is tested before the lookup, as it stands for no button. The list and the answer
  // are captured by copy, so the callback does not depend on this call's locals.
  Service<HostOverlay>().ShowDialog(std::move(dialog), [buttons, answer](int choice) {
    answer(choice == HostOverlay::kDismissed ? kNoButton : buttons.at(choice));
  });
}

std::string LocalDeviceLibrary::OpenAppRating() {
  Service<Journal>().Record("device", "rating_page");
  Service<HostOverlay>().ShowDialog(
      {"RatingPage", "<HOST_RATING_TITLE>", "<HOST_RATING_TEXT>", {"<HOST_CLOSE>"}}, [](int) {});
  return "OK";
}

}  // namespace quillet
