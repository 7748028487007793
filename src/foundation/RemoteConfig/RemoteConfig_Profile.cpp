/*
 * Matches remote settings records to the profile's fields by the key that each record class
 * declares. VisitField walks the described public fields and compares keys; storing, testing and
 * parsing all go through it, so a field must be listed in QUILLET_RECORD to take part in them.
 * Records with a misread amount are refused by ParseSetting and dropped by AfterLoad.
 */
#include "foundation/RemoteConfig/RemoteConfig_Profile.h"

#include "foundation/RemoteConfig/RemoteRecords.h"

namespace quillet {

namespace {

template <class Record>
using Field = std::shared_ptr<Record> RemoteConfig_Profile::*;

// Visits the field that holds the key's record, and tells whether there is one.
template <class Visit>
bool VisitField(std::string_view key, Visit visit) {
  bool found = false;
  // The record class is deduced from the type of the member pointer, which is how a field leads to
  // its RC_KEY.
  const auto visitIfKeyed = [&]<class Record>(Field<Record> field) {
    if (Record::RC_KEY != key) return;
    found = true;
    visit(field);
  };
  using Fields =
      boost::describe::describe_members<RemoteConfig_Profile, boost::describe::mod_public>;
  // Inherited members are not in this list, so RawStrings is never visited and the base's
  // SetSetting has to place it.
  boost::mp11::mp_for_each<Fields>([&](auto field) { visitIfKeyed(field.pointer); });
  return found;
}

}  // namespace

template class Data<RemoteConfig_Profile>;

bool RemoteConfig_Profile_Template::SetSetting(const std::shared_ptr<RemoteConfigModel>& item) {
  if (item->key() != RC_RawString_RCSettings::RC_KEY) return false;
  // The key alone decides the result: if the item is of another class, the cast stores null and
  // the method still returns true.
  RawStrings = std::dynamic_pointer_cast<RC_RawString_RCSettings>(item);
  return true;
}

bool RemoteConfig_Profile::SetSetting(const std::shared_ptr<RemoteConfigModel>& item) {
  const auto store = [&]<class Record>(Field<Record> field) {
    this->*field = std::dynamic_pointer_cast<Record>(item);
  };
  return VisitField(item->key(), store) || RemoteConfig_Profile_Template::SetSetting(item);
}

void RemoteConfig_Profile::AfterLoad() {
  using Fields =
      boost::describe::describe_members<RemoteConfig_Profile, boost::describe::mod_public>;
  boost::mp11::mp_for_each<Fields>([this](auto field) {
    auto& record = this->*field.pointer;
    // The field becomes null, so HasSetting then answers false for its key.
    if (record && FirstMisreadAmount(*record)) record.reset();
  });
}

bool RemoteConfig_Profile::HasSetting(std::string_view key) const {
  bool held = false;
  VisitField(key, [&](auto field) { held = this->*field != nullptr; });
  return held;
}

std::shared_ptr<RemoteConfigModel> RemoteConfig_Profile::ParseSetting(std::string_view key,
                                                                      std::string_view json) {
  std::shared_ptr<RemoteConfigModel> setting;
  VisitField(key, [&]<class Record>(Field<Record>) {
    // A fresh record for each call, so members that the JSON lacks have their defaults and not
    // values from an earlier parse.
    const auto record = std::make_shared<Record>();
    ParseRecord(json, *record);
    if (const auto amount = FirstMisreadAmount(*record)) {
      throw JsonError(
          fmt::format("The amount {} is of another kind or out of its range.", *amount));
    }
    setting = record;
  });
  return setting;
}

}  // namespace quillet
