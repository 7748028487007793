/*
 * Answers lookups of sprites and colours by key from one record held in a static slot. The
 * start-up module fills that slot and only then signals that it is ready; a lookup that comes
 * earlier loads the record itself. Both getters share one template, which is told by a member
 * pointer which table to search.
 */
#include "foundation/utils/ImageDictionary.h"

#include "foundation/trace/Trace.h"
#include "platform/engine/PerRun.h"

namespace quillet {
namespace {

PerRun<std::shared_ptr<ImageDictionary>> inUse;

template <class Value>
Value LookUp(SerializableDictionary<std::string, Value> ImageDictionary::*table, const char* kind,
             const std::string& key, Value fallback) {
  if (!*inUse) inUse = Resources::Load<ImageDictionary>(ImageDictionary::prefsPathFromResources);
  // Without a record the fallback is returned silently; the log below is for a key missing from a
  // record that did load.
  if (!*inUse) return fallback;
  if (const Value* value = (**inUse.*table).Find(key)) return *value;
  Trace::LogErrorFormat("ImageDictionary: {} {} not present on dictionary", kind, key);
  return fallback;
}

}  // namespace

const Sprite* ImageDictionary::GetImage(const std::string& key) {
  return LookUp<const Sprite*>(&ImageDictionary::ImagesDictionary, "Sprite", key, nullptr);
}

Color ImageDictionary::GetColor(const std::string& key) {
  return LookUp(&ImageDictionary::ColorsDictionary, "Color", key, kBlack);
}

void ImageDictionary::SetSingletonInstanceTo(std::shared_ptr<ImageDictionary> newInstance) {
  inUse = std::move(newInstance);
}

void ImageDictionaryInitialize::Initialize(const OstrelInitParameters& parameters) {
  parameters.ScriptableObjectLoaderHelper<ImageDictionary>(
      ImageDictionary::prefsPathFromResources, [ready = parameters.Callback](auto record) {
        // The slot is filled before ready() is called, so that whatever waits for this module
        // finds the record in place.
        ImageDictionary::SetSingletonInstanceTo(std::move(record));
        ready();
      });
}

}  // namespace quillet
