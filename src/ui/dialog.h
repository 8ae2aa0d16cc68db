// Modal dialogs.
#pragma once

#include "ui/widgets.h"

namespace ui {

enum class DialogResult { Accepted = 1, Canceled = 2 };

// Builds the dialog from `description` over its owner, raises on_starting
// once it is shown, and runs it modally (the owner is disabled meanwhile)
// until Accept() or Cancel() of its handle, or its close button (Canceled).
// The handles bound in the description are valid until it returns.
DialogResult RunDialog(const Dialog& description);

}  // namespace ui
