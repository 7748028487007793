#pragma once

namespace quillet {

class Node;

// For a developer, a button that opens the cheat and debug panels. For anyone else, nothing.
void BuildDeveloperTools(Node& scene);
// The test scene and the recording scene, which only those panels lead to.
void RegisterDeveloperScenes();

}  // namespace quillet
