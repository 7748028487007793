/*
 * Passes each call on to the journal under "social". Only Init does more: it posts a step that
 * marks the network as initialized and then calls back.
 */
#include "platform/desktop/LocalSocialNetwork.h"

#include "platform/desktop/Journal.h"
#include "platform/engine/Record.h"
#include "platform/engine/Service.h"

namespace quillet {
namespace {

void Record(std::string_view call, Json args = Json::Object()) {
  Service<Journal>().Record("social", call, std::move(args));
}

}  // namespace

void LocalSocialNetwork::Init(Action onInitComplete) {
  Record("init");
  // The Ref lets the posted step find out whether this object still exists. The callback runs
  // either way, and after the flag is set, so that it already finds IsInitialized true.
  PostToMainThread([self = Ref(this), onInitComplete] {
    if (self) self->initialized_ = true;
    onInitComplete();
  });
}

void LocalSocialNetwork::ActivateApp() { Record("activate"); }

void LocalSocialNetwork::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                     const Json& parameters) {
  Record("event",
         Json::Object({{"name", name}, {"value", ToJson(valueToSum)}, {"parameters", parameters}}));
}

void LocalSocialNetwork::SetDataProcessingOptions(const DataProcessingOptions& options) {
  Record("data_processing", Json::Object({{"options", ToJson(options.options)},
                                          {"country", ToJson(options.country)},
                                          {"state", ToJson(options.state)}}));
}

}  // namespace quillet
