/*
 * Instantiates children, sets layers and measures the widgets below a transform. Both bounds
 * functions hand BoundsCollector a matrix from the content to the wanted space; it multiplies in
 * each child's local matrix on the way down and grows one box around the areas it meets. They
 * differ in that matrix and in the box they return when there is no widget.
 */
#include "platform/toolkit/UITools.h"

#include "platform/toolkit/drawing/UIPanel.h"
#include "platform/toolkit/drawing/UIWidget.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

namespace peldram::UITools {
namespace {

// Scales first, then rotates, then moves: with scale 2 and position 10, a point at 1 lands at 12.
Matrix4 LocalToParent(const Transform& transform) {
    return glm::scale(glm::translate(Matrix4(1), transform.LocalPosition()) * glm::mat4_cast(transform.LocalRotation()),
                      transform.LocalScale());
}

// Going through world space would turn a height of 100 into 100.00001, which layouts then round up.
Matrix4 RelativeMatrix(const Transform& from, const Transform& to) {
    if (&from == &to)
        return Matrix4(1);
    // Climbs one parent at a time, so only the local matrices between the two take part.
    if (from.IsChildOf(to))
        return RelativeMatrix(*from.Parent(), to) * LocalToParent(from);
    // Unrelated transforms have to go through world space. If the destination cannot be inverted,
    // the zero matrix puts every corner at the origin.
    return WorldToLocal(to).value_or(Matrix4(0)) * from.LocalToWorld();
}

// Good for one Collect, since the box is not reset.
class BoundsCollector {
public:
    std::optional<Bounds> Collect(const Transform& content, const Matrix4& toResult) {
        AddTree(content, toResult);
        return mBounds;
    }

private:
    // A disabled widget is left out but its children still count, whereas an inactive child drops
    // its whole branch. The starting node's own active state is not asked.
    void AddTree(const Transform& node, const Matrix4& toResult) {
        for (const Component* component : node.gameObject().Components()) {
            if (const auto* widget = dynamic_cast<const UIWidget*>(component); widget && widget->IsEnabled())
                AddArea(widget->LocalArea(), toResult);
        }
        for (int i = 0; i < node.ChildCount(); ++i) {
            const Transform& child = node.GetChild(i);
            if (!child.gameObject().IsActiveSelf())
                continue;
            const Handle<UIPanel> panel = child.gameObject().GetComponent<UIPanel>();
            // A clipping panel stands for its whole branch: its clip area counts, and nothing
            // inside it is visited.
            if (panel && panel->Clips())
                AddArea(panel->ClipArea(), toResult * LocalToParent(child));
            else
                AddTree(child, toResult * LocalToParent(child));
        }
    }

    // The area holds two opposite corners, (x, y) and (z, w). All four corners are transformed,
    // because after a rotation any of them may lie outermost.
    void AddArea(Vector4 area, const Matrix4& toResult) {
        for (const float x : {area.x, area.z}) {
            for (const float y : {area.y, area.w}) {
                const Vector3 corner(toResult * Vector4(x, y, 0, 1));
                // Starts at the first corner; a default box would draw the origin into the result.
                if (!mBounds)
                    mBounds = Bounds{corner, corner};
                mBounds->Encapsulate(corner);
            }
        }
    }

    std::optional<Bounds> mBounds;
};

} // namespace

Handle<GameObject> AddChild(Handle<GameObject> parent, Handle<GameObject> objectTemplate) {
    if (!objectTemplate)
        return {};
    const Handle<GameObject> child = objectTemplate->Instantiate(parent ? &parent->transform() : nullptr);
    // Without a parent the new object keeps the position and layer of its template.
    if (child && parent) {
        child->transform().ResetLocal();
        child->SetLayer(parent->Layer());
    }
    return child;
}

void SetLayer(GameObject& object, int layer) {
    object.VisitTree(true, [layer](GameObject& each) { each.SetLayer(layer); });
}

Bounds RelativeWidgetBounds(const Transform& relativeTo, const Transform& content) {
    // With no widgets this is an empty box at the origin of relativeTo.
    return BoundsCollector().Collect(content, RelativeMatrix(content, relativeTo)).value_or(Bounds());
}

Bounds AbsoluteWidgetBounds(const Transform& content) {
    const Vector3 position = content.Position();
    // With no widgets the box is empty but lies at the content's position, not at the world's
    // origin.
    return BoundsCollector().Collect(content, content.LocalToWorld()).value_or(Bounds{position, position});
}

std::optional<Matrix4> WorldToLocal(const Transform& transform) {
    Matrix4 toWorld = transform.LocalToWorld();
    // Flat content may have a z scale of 0, which has no inverse. Giving z a unit axis fixes that:
    // an unrotated scale of (2, 2, 0) then has determinant 4 instead of 0.
    if (toWorld[2] == Vector4(0))
        toWorld[2].z = 1;
    // Refuses zero, subnormal, infinite and NaN determinants, so a scale of 0 along x or y gives
    // no matrix.
    if (!std::isnormal(glm::determinant(glm::mat3(toWorld))))
        return std::nullopt;
    return glm::affineInverse(toWorld);
}

} // namespace peldram::UITools
