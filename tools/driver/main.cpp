#include <unistd.h>

#include <csignal>
#include <iostream>

#include "driver/Commands.h"
#include "platform/desktop/LargeBuffers.h"

namespace quillet {
namespace {

// Ending the input closes the window in the ordinary way, after the command in hand.
void EndInput(int /*signal*/) { close(STDIN_FILENO); }

void Drive(const Options& options) {
  // As the game does: without it, each picture asked for at a phone's size stays in the heap.
  ReturnLargeBuffersWhenFreed();
  std::signal(SIGINT, EndInput);
  std::signal(SIGTERM, EndInput);
  Driver driver(options, PrintEngineLog);
  for (std::string line; !driver.Closed() && std::getline(std::cin, line);) {
    if (line == "kill") return;
    std::cout << RunCommand(driver, line).Dump() << std::endl;
  }
  driver.Quit();
}

}  // namespace
}  // namespace quillet

int main(int argc, char** argv) {
  return quillet::RunProgram(quillet::Program::kDriver, argc, argv, quillet::Drive);
}
