#pragma once

#include <string>

#include "foundation/RemoteConfig/RemoteConfigModel.h"
#include "foundation/persistence/SerializableDictionary.h"

namespace quillet {

// Remote rows for the translation table: each key with its texts, separated by commas.
struct LocalizationRCData : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "LOCALIZATION";
  std::string_view key() const override { return RC_KEY; }

  using LocRCDataSerDic = SerializableDictionary<std::string, std::string>;

  LocRCDataSerDic extraKeysDic;
  QUILLET_RECORD(LocalizationRCData, (), extraKeysDic);

  // Takes those members of the object that are texts.
  void SetDictionary(const Json& rows) {
    extraKeysDic.Clear();
    for (size_t i = 0; i < rows.Keys().size(); ++i) {
      if (rows[i].IsString()) extraKeysDic[rows.Keys()[i]] = rows[i].AsString();
    }
  }
};

}  // namespace quillet
