// Lets the UI toolkit, which lies below the catalogue, load through it.
#pragma once

namespace peldram {

struct ToolkitHooks;

void ConnectToCatalogue(ToolkitHooks& hooks);

} // namespace peldram
