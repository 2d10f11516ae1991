// Finds the UI's shaders by name. A package may bring its own, so that an update can replace one; otherwise the
// built-in shader of that name serves.
#pragma once

#include "platform/engine/graphics/Shader.h"

namespace peldram::VexaShaderMgr {

// Null when there is none. With `fullPath` the name is a catalogue name, and nothing stands in for it.
Handle<Shader> Load(std::string_view name, bool fullPath = false);

} // namespace peldram::VexaShaderMgr
