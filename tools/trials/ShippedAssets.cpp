/*
 * Finds shipped files by name in the asset folders, reads them whole, and turns the table of
 * remote defaults into JSON.
 */
#include "trials/ShippedAssets.h"

#include "foundation/RemoteConfig/DefaultsTable.h"
#include "platform/desktop/AssetFolders.h"
#include "trials/Playtest.h"

namespace quillet::trials {

std::string ShippedFile(std::string_view name) {
  // The first folder in which the file opens wins, so later copies are never read.
  for (const std::string& folder : FindAssetFolders()) {
    std::ifstream file(fmt::format("{}/{}", folder, name), std::ios::binary);
    if (file) return {std::istreambuf_iterator<char>(file), {}};
  }
  throw Failure(fmt::format("There is no asset {}", name));
}

Json ShippedRemoteValues() {
  const auto rows = DefaultsTable::Read(ShippedFile("tables/Default_RC.csv")).value();
  Json values = Json::Object();
  // Takes the text of a row's first cell, so no row may be empty.
  for (const auto& [key, cells] : rows) values.Set(key, cells.front().text);
  return values;
}

}  // namespace quillet::trials
