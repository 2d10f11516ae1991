// A rectangle of the UI. By itself it draws nothing and serves to group, fade and measure; derived classes fill it with
// quads. The quads are kept until MarkAsChanged, and a widget that only moves is not filled again.
#pragma once

#include "core/lists/CallbackList.h"
#include "platform/toolkit/drawing/Pivot.h"
#include "platform/toolkit/drawing/UIDrawCall.h"
#include "platform/toolkit/drawing/UIElement.h"

namespace peldram {

// Which side decides the other, at the proportions that the widget had when the lock was set.
enum class AspectLock { Free, BasedOnWidth, BasedOnHeight };

class UIWidget : public UIElement {
public:
    PELDRAM_TYPE

    // In whole units.
    virtual glm::ivec2 Dimensions() const { return mSize; }
    int Width() const { return Dimensions().x; }
    int Height() const { return Dimensions().y; }
    void SetDimensions(int width, int height);
    void SetWidth(int width) { SetDimensions(width, mSize.y); }
    void SetHeight(int height) { SetDimensions(mSize.x, height); }

    AspectLock GetAspectLock() const { return mAspectLock; }
    void SetAspectLock(AspectLock lock) { mAspectLock = lock; }

    Pivot GetPivot() const { return mPivot; }
    void SetPivot(Pivot pivot) { Change(mPivot, pivot); }
    Vector2 PivotOffset() const { return peldram::PivotOffset(mPivot); }

    Color GetColor() const { return mColor; }
    void SetColor(Color color) { Change(mColor, color); }
    float Alpha() const override { return mColor.a; }
    void SetAlpha(float alpha) override { mColor.a = alpha; }
    // A second factor on the colour, with which a control shows its state and leaves the colour to the scripts.
    void SetTint(Color tint) { Change(mTint, tint); }

    // Its rectangle around the pivot.
    Vector4 LocalArea() const;
    // The share of the rectangle that is drawn in, as fractions.
    Vector4 DrawRegion() const { return mDrawRegion; }
    void SetDrawRegion(Vector4 region) { Change(mDrawRegion, region); }
    virtual Vector4 DrawingDimensions() { return ApplyDrawRegion(LocalArea(), Vector4(0)); }

    // What it is drawn with. Asked again after MarkAsChanged, and not const because the answer may have to be loaded.
    virtual Handle<Material> GetMaterial() { return {}; }
    virtual Handle<Texture> MainTexture() { return {}; }
    // Null stands for the material's shader, or else the default one.
    virtual Handle<Shader> GetShader() { return {}; }
    bool PremultipliedAlpha();
    // Ignored by the widgets that get theirs elsewhere, such as from an atlas or a font.
    virtual void SetMaterial(Handle<Material> /*material*/) {}
    virtual void SetMainTexture(Handle<Texture> /*texture*/) {}

    // Moves it onto whole units. Images also take the size of their picture.
    virtual void MakePixelPerfect();

    // Has it filled again, and moved to another draw call if need be, before the next picture.
    void MarkAsChanged() { mChanged = true; }

    // Null while it is not drawn. Not to be kept.
    UIDrawCall* DrawCall() const { return mDrawCall; }
    // What the last fill made, in local units.
    const Geometry& GetGeometry() const { return mGeometry; }

    // May rework what a fill has just added, from `firstVertex` on.
    std::function<void(UIWidget& widget, int firstVertex, Geometry& geometry)> onPostFill;
    // Called with its draw call's material, once in every frame in which a camera has it in view.
    CallbackList<Material&> onRender;

protected:
    // Each time it is enabled.
    virtual void OnInit() {}
    // Once a frame while it is enabled, before it is filled.
    virtual void OnUpdate() {}
    virtual void OnFill(Geometry& /*geometry*/) {}
    virtual Matrix4 GeometryToWorld() const { return transform().LocalToWorld(); }

    // The vertex colour: tinted, with the inherited alpha, and premultiplied if the material asks for it.
    Color32 DrawingColor();
    // Shrinks the area to the draw region, but never below the room that the border needs.
    Vector4 ApplyDrawRegion(Vector4 area, Vector4 border) const;

    template <class T>
    void Change(T& member, const std::type_identity_t<T>& value) {
        if (member != value) {
            member = value;
            MarkAsChanged();
        }
    }

    void OnEnabled() final;
    void OnDisabled() final;

private:
    friend class Compositor;
    friend class UIDrawCall;
    friend class UIPanel;

    void OnDepthChanged() final { LeaveDrawCall(); }

    Vector2 AuthoredSize() const { return mSize; }
    void SetAuthoredSize(Vector2 size);

    void Refresh();
    void Fill();
    void LeaveDrawCall();

    glm::ivec2 mSize{100, 100};
    AspectLock mAspectLock = AspectLock::Free;
    float mAspectRatio = 1;
    Pivot mPivot = Pivot::Center;
    Color mColor = Color::White();
    Color mTint = Color::White();
    Vector4 mDrawRegion{0, 0, 1, 1};

    // The last fill, and what it was made from.
    Geometry mGeometry;
    DrawStyle mStyle;
    bool mHadTexture = false;
    float mFilledAlpha = 0;
    bool mChanged = true;

    UIDrawCall* mDrawCall = nullptr;
    Handle<UIPanel> mDrawnIn;
    std::uint32_t mDrawnWorldVersion = 0;
};

} // namespace peldram
