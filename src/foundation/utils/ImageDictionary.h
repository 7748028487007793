#pragma once

#include <memory>
#include <string>

#include "foundation/Corvel/OstrelInitializer.h"
#include "foundation/persistence/SerializableDictionary.h"
#include "platform/ui/Sprite.h"

namespace quillet {

using ImageSerDic = SerializableDictionary<std::string, const Sprite*>;
using ColorSerDic = SerializableDictionary<std::string, Color>;

// The pictures and colours for keys that come from data, such as a reward's currency.
struct ImageDictionary {
  static constexpr auto prefsPathFromResources = "ImageDictionary";

  // An unknown key is reported, and gives null or black.
  static const Sprite* GetImage(const std::string& key);
  static Color GetColor(const std::string& key);
  static void SetSingletonInstanceTo(std::shared_ptr<ImageDictionary> newInstance);

  ImageSerDic ImagesDictionary;
  ColorSerDic ColorsDictionary;

  QUILLET_RECORD(ImageDictionary, (), ImagesDictionary, ColorsDictionary);
};

struct ImageDictionary_wrapper {
  std::string Alias = "New ImageDicctionary";
  ImageSerDic Dictionary;
};

struct ImageDictionaryInitialize : Module<ImageDictionaryInitialize> {
  static constexpr auto Name = "ImageDictionary";
  ImageDictionaryInitialize() : Module({.ScriptingSymbol = "OST_IDC"}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

}  // namespace quillet
