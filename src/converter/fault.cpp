#include "converter/fault.h"

namespace converter {

const fault::ToolRun* ToolRunOf(const Fault& fault) {
  // Every kind that holds a run names it `run`.
  return std::visit(
      [](const auto& kind) -> const fault::ToolRun* {
        if constexpr (requires { kind.run; }) {
          return &kind.run;
        } else {
          return nullptr;
        }
      },
      fault);
}

}  // namespace converter
