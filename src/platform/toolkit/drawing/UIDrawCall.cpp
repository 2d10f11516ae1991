#include "platform/toolkit/drawing/UIDrawCall.h"

#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/drawing/Compositor.h"

#include <algorithm>
#include <limits>

namespace peldram {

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

bool UIDrawCall::CheckActiveTexture(Handle<Texture> texture) {
    return texture && std::ranges::count(ActiveList(), texture, &UIDrawCall::DrawTexture) > 0;
}

std::int32_t UIDrawCall::DrawIndex() {
    return Compositor::Current().drawIndex;
}

void UIDrawCall::UpdateIndex() {
    std::int32_t& index = Compositor::Current().drawIndex;
    index = (index + 1) % std::numeric_limits<std::int32_t>::max();
}

void UIDrawCall::Begin(const DrawStyle& style) {
    mStyle = style;
    mBaseMaterial = style.material;
    mTexture = style.texture;
    if (!mMaterial || mCopiedFrom != style.material)
        CreateMaterial();
    else if (style.material)
        mMaterial->CopyPropertiesFrom(*style.material);
    mMaterial->SetMainTexture(style.texture);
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
    if (mWidgets.size() == 1 && !style.material && style.shader != mStyle.shader) {
        mStyle.shader = style.shader;
        mShaderClipValue.reset();
    }
    return style == mStyle;
}

void UIDrawCall::Update(int renderQueue, int clipValue) {
    mMaterial->renderQueue = mRenderQueue = renderQueue;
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

void UIDrawCall::Refill() {
    ++mRefillCount;
    mGeometry.Reset();
    for (const Handle<UIWidget>& widget : mWidgets) {
        if (!widget)
            continue;
        const Geometry& source = widget->mGeometry;
        const Matrix4 toWorld = widget->GeometryToWorld();
        for (int i = 0; i < source.VertexCount(); ++i)
            mGeometry.AddVertex(toWorld * Vector4(source.positions[i], 1), source.uvs[i], source.colors[i]);
    }
}

} // namespace peldram
