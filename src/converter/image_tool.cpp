/*
 * Passes a command's program, arguments and options unchanged to platform::RunProcess and hands
 * back its result.
 */
#include "converter/image_tool.h"

namespace converter {

platform::ProcessResult ChildProcessTool::Run(const MagickCommand& command) {
  return platform::RunProcess(command.program, command.args, command.options);
}

std::shared_ptr<ImageTool> ChildProcesses() { return std::make_shared<ChildProcessTool>(); }

}  // namespace converter
