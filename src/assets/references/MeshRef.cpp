/*
 * Builds the type description of MeshRef once, on first use, with mMesh as its field.
 */
#include "assets/references/MeshRef.h"

#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& MeshRef::StaticType() {
    static const Type type = Describe<MeshRef, Asset>("MeshRef").With("mMesh", &MeshRef::mMesh).Build();
    return type;
}

} // namespace peldram
