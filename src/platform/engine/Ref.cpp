#include "platform/engine/Ref.h"

#include <stdexcept>
#include <vector>

namespace quillet {
namespace {

// A token is alive while its slot holds its generation. The table outlasts every run, so a token
// from an earlier run stays dead.
struct LifeTable {
  std::vector<uint32_t> generations;
  std::vector<uint32_t> freeSlots;
};

LifeTable& Table() {
  static auto& table = *new LifeTable;
  return table;
}

}  // namespace

bool LifeToken::Alive() const {
  return generation != 0 && Table().generations[index] == generation;
}

void Life::Begin() {
  End();
  LifeTable& table = Table();
  if (table.freeSlots.empty()) {
    table.freeSlots.push_back(static_cast<uint32_t>(table.generations.size()));
    table.generations.push_back(1);
  }
  token_ = {table.freeSlots.back(), table.generations[table.freeSlots.back()]};
  table.freeSlots.pop_back();
}

void Life::End() {
  if (!token_.Alive()) return;
  ++Table().generations[token_.index];
  Table().freeSlots.push_back(token_.index);
}

void ThrowNullReference() { throw std::logic_error("A reference to a missing object was used"); }

}  // namespace quillet
