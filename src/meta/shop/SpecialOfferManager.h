#pragma once

#include <functional>

namespace quillet {

// Decides when the special offer shows: at the start of a level, or when the shop opens.
class SpecialOfferManager {
 public:
  // Answers whether it shows. The callback, if any, gets the same answer once that is over.
  static bool ShowSpecialOffer(int levelID, int coins, bool isMarketCheck,
                               std::function<void(bool)> OnShowFinished);

 private:
  static bool SpecialOfferCheck(int levelID, int coins, bool isMarketCheck);
};

}  // namespace quillet
