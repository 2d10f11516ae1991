/*
 * Reduces a shader's name to its unclipped form and builds from it the names under which a clipped
 * form may exist. Find keeps the result for each pair of source and clip value, including the
 * default shader where the search came up empty, so a failed search is not repeated.
 */
#include "platform/toolkit/drawing/ClipShaders.h"

#include "core/Text.h"
#include "platform/toolkit/Toolkit.h"

namespace peldram {
namespace {

// The name of the unclipped form.
std::string PlainName(std::string_view shaderName) {
    constexpr std::string_view kHidden = "Hidden/";
    std::string name = ReplaceAll(shaderName, "GUI/Text Shader", "Unlit/Text");
    // Takes off a clip count from 1 to 9, so "Hidden/Unlit/Text 2" ends up as "Unlit/Text".
    // Otherwise a source that is already a clipped form would get a second count.
    if (name.size() > 2 && name[name.size() - 2] == ' ' && IsDigit(name.back()) && name.back() != '0')
        name.resize(name.size() - 2);
    if (name.starts_with(kHidden))
        name.erase(0, kHidden.size());
    return ReplaceAll(ReplaceAll(name, " (SoftClip)", ""), " (TextureClip)", "");
}

ClipShaders::Choice Choose(const std::string& name, int clipValue) {
    if (clipValue == ClipShaders::kTextureMask)
        return {.shader = Toolkit::LoadShader("Hidden/" + name + " (TextureClip)"), .textureClip = true};
    if (clipValue == 0)
        return {Toolkit::LoadShader(name)};

    // For "Unlit/Text" and 2 this tries "Hidden/Unlit/Text 2", then "Unlit/Text 2". The older name
    // has no count, so it can serve for a single clipping panel only.
    const std::string numbered = name + " " + std::to_string(clipValue);
    Handle<Shader> shader = Toolkit::LoadShader("Hidden/" + numbered);
    if (!shader)
        shader = Toolkit::LoadShader(numbered);
    if (!shader && clipValue == 1)
        return {.shader = Toolkit::LoadShader(name + " (SoftClip)"), .legacy = true};
    return {shader};
}

} // namespace

Handle<Shader> ClipShaders::Default() {
    if (!mDefault)
        mDefault = Toolkit::LoadShader(kDefaultName);
    return mDefault;
}

Handle<Shader> ClipShaders::Text() {
    if (!mText)
        mText = Toolkit::LoadShader("Unlit/Text");
    return mText;
}

const ClipShaders::Choice& ClipShaders::Find(Handle<Shader> source, int clipValue) {
    // Entries of a map stay where they are, so references returned earlier survive later
    // insertions.
    Choice& choice = mChoices[{source, clipValue}];
    if (!choice.shader)
        choice = Choose(PlainName(source ? source->Name() : kDefaultName), clipValue);
    if (!choice.shader)
        choice.shader = Default();
    return choice;
}

} // namespace peldram
