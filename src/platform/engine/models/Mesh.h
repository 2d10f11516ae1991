// Meshes and the component that names one. The game is flat, so they are data that templates and loads fill in, and
// nothing draws them.
#pragma once

#include "core/Math.h"
#include "platform/engine/scene/Component.h"

#include <vector>

namespace peldram {

class Mesh final : public Asset {
public:
    PELDRAM_TYPE

    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    bool isReadable = true;
};

class MeshFilter final : public Component {
public:
    PELDRAM_TYPE

    Strong<Mesh> sharedMesh;
};

} // namespace peldram
