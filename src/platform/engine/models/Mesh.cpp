/*
 * Describes the fields of meshes and of the component that refers to one, each under a fixed name.
 */
#include "platform/engine/models/Mesh.h"

#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& Mesh::StaticType() {
    // Built on the first call and kept from then on, so later calls return the same object.
    static const Type type = Describe<Mesh, Asset>("CorvaneEngine.Mesh")
                                 .With("vertices", &Mesh::vertices)
                                 .With("triangles", &Mesh::triangles)
                                 .With("isReadable", &Mesh::isReadable)
                                 .Build();
    return type;
}

const Type& MeshFilter::StaticType() {
    static const Type type =
        Describe<MeshFilter, Component>("CorvaneEngine.MeshFilter").With("sharedMesh", &MeshFilter::sharedMesh).Build();
    return type;
}

} // namespace peldram
