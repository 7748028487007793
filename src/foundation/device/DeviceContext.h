#pragma once

namespace quillet::DeviceContext {

// What the device says of its network. It does not mean that any server answers.
bool HasInternet();
// 0 when it cannot be told.
int ApiLevel();

}  // namespace quillet::DeviceContext
