// An asset that stands for a mesh. Loading it gives the mesh.
#pragma once

#include "platform/engine/models/Mesh.h"

namespace peldram {

class MeshRef final : public Asset {
public:
    PELDRAM_TYPE

    Strong<Mesh> mMesh;
};

} // namespace peldram
