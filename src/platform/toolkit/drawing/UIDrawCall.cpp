/*
 * Packs the geometry of several widgets into one world-space vertex list and keeps a private
 * material to draw it with. A use starts with Begin, takes widgets through Add and finishes with
 * End, after which the object can be begun again with its material and storage still in place.
 * Update has to come after Begin and before the batch is drawn, since it picks the shader for the
 * current clipping and does any pending refill. Widgets and draw calls point at each other, so
 * both sides are unhooked together.
 */
#include "platform/toolkit/drawing/UIDrawCall.h"

#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/drawing/Compositor.h"

#include <algorithm>
#include <limits>

namespace peldram {
namespace {

// A widget may have fewer coordinates or colours than positions; the rest are zero.
template <class T>
void CopyPadded(const RawListBase<T>& from, T* to, int count) {
    // With 4 positions but 1 colour, one colour is copied and three zero ones follow. Entries
    // beyond the position count are dropped.
    const int copied = std::min(from.size(), count);
    std::copy_n(from.begin(), copied, to);
    std::fill_n(to + copied, count - copied, T{});
}

// Grows by doubling, as appending does, so that a batch that grows a little in every frame does not allocate in every.
template <class T>
void Resize(RawListBase<T>& list, int count) {
    // With a capacity of 100, a count of 104 first reserves 200; the second Reset then sets the
    // size to 104.
    if (count > list.capacity())
        list.Reset(std::max(count, 2 * list.capacity()));
    list.Reset(count);
}

// Writes the vertices of `source`, moved by `toWorld`, into `target` from vertex `first` on.
void Place(const Geometry& source, const Matrix4& toWorld, Geometry& target, int first) {
    // The target must already hold first plus the source's vertex count, as nothing here grows it.
    Vector3* position = target.positions.begin() + first;
    for (const Vector3& from : source.positions)
        *position++ = toWorld * Vector4(from, 1);
    CopyPadded(source.uvs, target.uvs.begin() + first, source.VertexCount());
    CopyPadded(source.colors, target.colors.begin() + first, source.VertexCount());
}

} // namespace

// Widgets hold a plain pointer to their draw call, so End has to clear it before this object goes.
// The material is a private copy and is destroyed with it.
UIDrawCall::~UIDrawCall() {
    End();
    if (mMaterial)
        mMaterial->DestroyImmediate();
}

std::vector<const UIDrawCall*> UIDrawCall::ActiveList() {
    std::vector<const UIDrawCall*> active;
    for (const Handle<UIPanel>& panel : Compositor::Current().Panels()) {
        for (int i = 0; panel && i < panel->DrawCallCount(); ++i)
            active.push_back(&panel->GetDrawCall(i));
    }
    return active;
}

// An empty handle is never active, although draw calls without a texture hold one too.
bool UIDrawCall::CheckActiveTexture(Handle<Texture> texture) {
    return texture && std::ranges::count(ActiveList(), texture, &UIDrawCall::DrawTexture) > 0;
}

std::int32_t UIDrawCall::DrawIndex() {
    return Compositor::Current().drawIndex;
}

void UIDrawCall::UpdateIndex() {
    std::int32_t& index = Compositor::Current().drawIndex;
    // The value after 2147483646 is 0, so the addition can't overflow.
    index = (index + 1) % std::numeric_limits<std::int32_t>::max();
}

void UIDrawCall::Begin(const DrawStyle& style) {
    mStyle = style;
    mBaseMaterial = style.material;
    mTexture = style.texture;
    // A copy made from the same material is kept and just takes its properties again, since they
    // may have changed since.
    if (!mMaterial || mCopiedFrom != style.material)
        CreateMaterial();
    else if (style.material)
        mMaterial->CopyPropertiesFrom(*style.material);
    // Set after the properties are copied, so that the style's texture has the last word.
    mMaterial->SetMainTexture(style.texture);
    // Forces the next Update to look the shader up again, even if the clip value is the same as
    // before.
    mShaderClipValue.reset();
    mNeedsRefill = true;
}

void UIDrawCall::CreateMaterial() {
    if (mMaterial)
        mMaterial->DestroyImmediate();
    mMaterial = Material::Create({});
    mCopiedFrom = mBaseMaterial;
    if (!mBaseMaterial)
        return;
    mMaterial->CopyPropertiesFrom(*mBaseMaterial);
    if (const auto& shaderKeywords = Toolkit::Hooks().shaderKeywords) {
        for (const std::string& keyword : shaderKeywords(*mBaseMaterial))
            mMaterial->EnableKeyword(keyword);
    }
}

void UIDrawCall::Add(UIWidget& widget) {
    mWidgets.emplace_back(widget);
    widget.mDrawCall = this;
}

void UIDrawCall::End() {
    for (const Handle<UIWidget>& widget : mWidgets) {
        // A widget that has moved to another draw call in the meantime keeps its new pointer.
        if (widget && widget->mDrawCall == this)
            widget->mDrawCall = nullptr;
    }
    mWidgets.clear();
    mBaseMaterial = nullptr;
    mTexture = nullptr;
    if (mMaterial)
        mMaterial->SetMainTexture({});
}

bool UIDrawCall::TryFollow(const DrawStyle& style) {
    // Without a material of its own, a lone widget going from one shader to another keeps its draw
    // call. A different texture still fails the comparison below, and so does a draw call that was
    // begun with a material.
    if (mWidgets.size() == 1 && !style.material && style.shader != mStyle.shader) {
        mStyle.shader = style.shader;
        mShaderClipValue.reset();
    }
    return style == mStyle;
}

void UIDrawCall::Update(int renderQueue, int clipValue) {
    mMaterial->renderQueue = mRenderQueue = renderQueue;
    // An empty optional differs from every clip value, so a reset leads here as well.
    if (mShaderClipValue != clipValue) {
        Handle<Shader> source = mStyle.shader;
        if (!source && mBaseMaterial)
            source = mBaseMaterial->shader;
        mMaterial->shader = Compositor::Current().shaders.Find(source, clipValue).shader;
        mShaderClipValue = clipValue;
    }
    if (std::exchange(mNeedsRefill, false))
        Refill();
}

// Two widgets with 4 and 8 vertices give a total of 12, with the second placed from vertex 4 on.
// Both passes must skip the same missing widgets, or the offsets would not match the size.
// Positions are stored in world space, which is why a widget that moves needs a refill.
void UIDrawCall::Refill() {
    ++mRefillCount;
    int total = 0;
    for (const Handle<UIWidget>& widget : mWidgets)
        total += widget ? widget->mGeometry.VertexCount() : 0;
    // Sized once and written in place, with no check for each vertex: this runs for every frame that moves a widget.
    Resize(mGeometry.positions, total);
    Resize(mGeometry.uvs, total);
    Resize(mGeometry.colors, total);
    int first = 0;
    for (const Handle<UIWidget>& widget : mWidgets) {
        if (widget) {
            Place(widget->mGeometry, widget->GeometryToWorld(), mGeometry, first);
            first += widget->mGeometry.VertexCount();
        }
    }
}

} // namespace peldram
