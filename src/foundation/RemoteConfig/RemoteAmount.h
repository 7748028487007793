#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Record.h"

namespace quillet {

// What a remote number that pays the player or costs them may be.
struct AmountRange {
  int64_t least = 0;
  int64_t most = 0;

  constexpr bool Holds(int64_t amount) const { return least <= amount && amount <= most; }
};

namespace amounts {
inline constexpr AmountRange kPrice{1, 10'000};  // in coins; a price of nothing would be a gift
inline constexpr AmountRange kCoins{0, 10'000};  // paid at once
inline constexpr AmountRange kGoods{0, 100};     // hints, bees or letters, at once
inline constexpr AmountRange kPercent{0, 100};
// Each number in a reward text: coins, goods or a booster's minutes.
inline constexpr AmountRange kRewarded{0, 10'000};
}  // namespace amounts

// A remote number that pays or costs, in the place of an int. A member of another kind, or a number
// outside the range, marks it misread and leaves it as it was, and so does a missing member whose
// range holds no 0, as a price's does. A record that holds a misread amount is refused whole
// (`FirstMisreadAmount`), like one that cannot be read, so the value in force before it stays.
template <AmountRange kRange>
class RemoteAmount {
 public:
  constexpr RemoteAmount(int amount = 0) : amount_(amount) {}
  constexpr operator int() const { return amount_; }

  bool Misread() const { return misread_ || !kRange.Holds(amount_); }

  Json WriteJson() const { return amount_; }
  void ReadJson(const Json& json) {
    misread_ = json.GetKind() != Json::Kind::kInteger || !kRange.Holds(json.AsInt());
    if (!misread_) amount_ = static_cast<int>(json.AsInt());
  }

 private:
  int amount_ = 0;
  bool misread_ = false;
};

// A remote text of rewards, one or up to `kMostItems` separated by commas: "25c50", "10,1h,25,1w".
// Every number in such a text is an amount, so a sign or a number outside `amounts::kRewarded`
// marks it misread, and so do more items than a game needs, or a member that is not a text.
template <size_t kMostItems>
class RemoteRewardText {
 public:
  RemoteRewardText(std::string text = {}) : text_(std::move(text)) {}
  RemoteRewardText(const char* text) : text_(text) {}
  operator const std::string&() const { return text_; }
  const std::string& Text() const { return text_; }
  bool empty() const { return text_.empty(); }

  bool Misread() const { return misread_; }

  Json WriteJson() const { return text_; }
  void ReadJson(const Json& json) {
    misread_ = !json.IsString() || !Fits(json.AsString());
    if (!misread_) text_ = json.AsString();
  }

  static bool Fits(std::string_view text) {
    if (std::ranges::count(text, ',') >= static_cast<std::ptrdiff_t>(kMostItems)) return false;
    int64_t number = 0;
    for (const char character : text) {
      if (character == '-' || character == '+') return false;
      const bool digit = character >= '0' && character <= '9';
      number = digit ? number * 10 + (character - '0') : 0;
      if (!amounts::kRewarded.Holds(number)) return false;
    }
    return true;
  }

 private:
  std::string text_;
  bool misread_ = false;
};

using RemotePrice = RemoteAmount<amounts::kPrice>;
using RemoteCoins = RemoteAmount<amounts::kCoins>;
using RemoteGoods = RemoteAmount<amounts::kGoods>;
using RemotePercent = RemoteAmount<amounts::kPercent>;

template <class T>
concept MisreadableAmount = requires(const T& value) {
  { value.Misread() } -> std::same_as<bool>;
};

// The path of the first member, at any depth, whose amount was misread
// ("tables.loots.reward_string"); nothing when all fit.
template <class T>
std::optional<std::string> FirstMisreadAmount(const T& value) {
  if constexpr (MisreadableAmount<T>) {
    return value.Misread() ? std::optional<std::string>("") : std::nullopt;
  } else if constexpr (DescribedRecord<T>) {
    std::optional<std::string> found;
    ForEachField<T>([&](auto field) {
      if (found) return;
      if (const auto inner = FirstMisreadAmount(value.*field.pointer)) {
        found = inner->empty() ? field.name : fmt::format("{}.{}", field.name, *inner);
      }
    });
    return found;
  } else if constexpr (requires {
                         value.begin();
                         typename T::value_type;
                       } && !std::is_same_v<T, std::string>) {
    for (const auto& item : value) {
      if (auto inner = FirstMisreadAmount(item)) return inner;
    }
    return std::nullopt;
  } else if constexpr (requires {
                         value.has_value();
                         *value;
                       }) {
    return value ? FirstMisreadAmount(*value) : std::nullopt;
  } else {
    return std::nullopt;
  }
}

}  // namespace quillet
