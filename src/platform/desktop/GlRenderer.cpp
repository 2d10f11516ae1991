#include "platform/desktop/GlRenderer.h"

#include "platform/desktop/Sdl.h"

#define GL_GLEXT_PROTOTYPES
#include <SDL_opengl.h>

namespace peldram {
namespace {

constexpr const char* kVertexShader = R"(#version 120
uniform vec2 screenSize;
attribute vec3 position;
attribute vec2 uv;
attribute vec4 color;
varying vec4 atPosition;
varying vec2 atUv;
varying vec4 atColor;

void main() {
    atPosition = vec4(position, 1.0);
    atUv = uv;
    atColor = color;
    gl_Position = vec4(position / vec3(screenSize, 1.0) * 2.0 - 1.0, 1.0);
})";

// The twin of Painter in engine/graphics/Rasterizer.cpp.
constexpr const char* kFragmentShader = R"(#version 120
uniform sampler2D mainTexture, lightTexture, maskTexture;
uniform bool isText, isGray, hasLight, hasMask;
uniform float lightShift;
uniform int clipCount;
uniform vec4 clipX[4], clipY[4];
uniform vec2 clipSharpness[4];
varying vec4 atPosition;
varying vec2 atUv;
varying vec4 atColor;

vec2 across(int i) {
    return vec2(dot(clipX[i], atPosition), dot(clipY[i], atPosition));
}

float visibility() {
    float least = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (i < clipCount) {
            vec2 inside = (1.0 - abs(across(i))) * clipSharpness[i];
            least = min(least, min(inside.x, inside.y));
        }
    }
    if (hasMask)
        least *= texture2D(maskTexture, across(0) * 0.5 + 0.5).a;
    return max(least, 0.0);
}

void main() {
    vec4 texel = texture2D(mainTexture, atUv);
    vec4 color = atColor * (isText ? texel.aaaa : texel);
    if (isGray)
        color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
    if (hasLight) {
        vec2 lightUv = vec2(atUv.x + lightShift, atUv.y);
        vec3 light = texture2D(lightTexture, lightUv).rgb * step(0.0, lightUv.x) * step(lightUv.x, 1.0);
        color.rgb = min(color.rgb + light * color.a, color.a);
    }
    gl_FragColor = color * visibility();
})";
static_assert(Shader::kMaxClipCount == 4, "the fragment shader's arrays have this length");

enum Attribute : GLuint { kPosition, kUv, kColor };
enum TextureUnit { kMainUnit, kLightUnit, kMaskUnit };

template <class Function>
Function LoadFunction(const char* name) {
    void* address = SDL_GL_GetProcAddress(name);
    if (!address)
        throw std::runtime_error(std::string("OpenGL lacks ") + name);
    return reinterpret_cast<Function>(address);
}

SDL_GLContext CreateContext(SDL_Window& window) {
    SDL_GLContext context = SDL_GL_CreateContext(&window);
    if (!context)
        ThrowSdlError("cannot start OpenGL");
    return context;
}

} // namespace

// The functions are looked up at run time, so that the program also starts on a machine without OpenGL.
#define GL_FUNCTION(name) const decltype(&gl##name) name = LoadFunction<decltype(&gl##name)>("gl" #name)

// Deleting the context frees the program, the buffers and the textures with it.
struct GlRenderer::Context {
    const std::unique_ptr<void, SdlDeleter<SDL_GL_DeleteContext>> handle;

    GL_FUNCTION(ActiveTexture);
    GL_FUNCTION(AttachShader);
    GL_FUNCTION(BindAttribLocation);
    GL_FUNCTION(BindTexture);
    GL_FUNCTION(BlendFunc);
    GL_FUNCTION(Clear);
    GL_FUNCTION(ClearColor);
    GL_FUNCTION(CompileShader);
    GL_FUNCTION(CreateProgram);
    GL_FUNCTION(CreateShader);
    GL_FUNCTION(DeleteTextures);
    GL_FUNCTION(DrawElements);
    GL_FUNCTION(Enable);
    GL_FUNCTION(EnableVertexAttribArray);
    GL_FUNCTION(GenTextures);
    GL_FUNCTION(GetIntegerv);
    GL_FUNCTION(GetProgramiv);
    GL_FUNCTION(GetString);
    GL_FUNCTION(GetUniformLocation);
    GL_FUNCTION(LinkProgram);
    GL_FUNCTION(ReadPixels);
    GL_FUNCTION(ShaderSource);
    GL_FUNCTION(TexImage2D);
    GL_FUNCTION(TexParameterf);
    GL_FUNCTION(TexParameteri);
    GL_FUNCTION(Uniform1f);
    GL_FUNCTION(Uniform1i);
    GL_FUNCTION(Uniform2f);
    GL_FUNCTION(Uniform2fv);
    GL_FUNCTION(Uniform4fv);
    GL_FUNCTION(UseProgram);
    GL_FUNCTION(VertexAttribPointer);
    GL_FUNCTION(Viewport);

    const GLuint program = BuildProgram();
    const GLint screenSize = Uniform("screenSize");
    const GLint isText = Uniform("isText"), isGray = Uniform("isGray");
    const GLint hasLight = Uniform("hasLight"), lightShift = Uniform("lightShift");
    const GLint hasMask = Uniform("hasMask"), clipCount = Uniform("clipCount");
    const GLint clipX = Uniform("clipX"), clipY = Uniform("clipY"), clipSharpness = Uniform("clipSharpness");

    explicit Context(SDL_Window& window) : handle(CreateContext(window)) {}

    GLint Uniform(const char* name) const { return GetUniformLocation(program, name); }

    std::string Text(GLenum name) const {
        const GLubyte* text = GetString(name);
        return text ? reinterpret_cast<const char*>(text) : "";
    }

    GLuint BuildProgram() const {
        const GLuint built = CreateProgram();
        const auto attach = [&](GLenum stage, const char* source) {
            const GLuint shader = CreateShader(stage);
            ShaderSource(shader, 1, &source, nullptr);
            CompileShader(shader);
            AttachShader(built, shader);
        };
        attach(GL_VERTEX_SHADER, kVertexShader);
        attach(GL_FRAGMENT_SHADER, kFragmentShader);
        BindAttribLocation(built, kPosition, "position");
        BindAttribLocation(built, kUv, "uv");
        BindAttribLocation(built, kColor, "color");
        LinkProgram(built);

        GLint linked = GL_FALSE;
        GetProgramiv(built, GL_LINK_STATUS, &linked);
        if (!linked)
            throw std::runtime_error("OpenGL " + Text(GL_VERSION) + " cannot run the shaders");
        return built;
    }
};

#undef GL_FUNCTION

GlRenderer::GlRenderer(SDL_Window& window) : mGl(std::make_unique<Context>(window)) {
    mGl->UseProgram(mGl->program);
    mGl->Uniform1i(mGl->Uniform("mainTexture"), kMainUnit);
    mGl->Uniform1i(mGl->Uniform("lightTexture"), kLightUnit);
    mGl->Uniform1i(mGl->Uniform("maskTexture"), kMaskUnit);
    for (const Attribute attribute : {kPosition, kUv, kColor})
        mGl->EnableVertexAttribArray(attribute);
    mGl->Enable(GL_BLEND);
    mGl->BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const Image white[] = {Image(1, 1, Color::White().ToBytes())};
    mGl->GenTextures(1, &mWhite);
    mGl->BindTexture(GL_TEXTURE_2D, mWhite);
    UploadLevels(white);
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Draw(const DisplayList& list) {
    DropDeadTextures();
    mGl->Viewport(0, 0, list.width, list.height);
    mGl->ClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, list.clearColor.a);
    mGl->Clear(GL_COLOR_BUFFER_BIT);
    if (list.commands.empty())
        return;

    const ScreenVertex& first = list.vertices.front();
    mGl->Uniform2f(mGl->screenSize, static_cast<float>(list.width), static_cast<float>(list.height));
    mGl->VertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    mGl->VertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
    mGl->VertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, sizeof first, &first.color);
    for (const DrawCommand& command : list.commands) {
        SetUniforms(command);
        Bind(kMainUnit, command.texture, command.effect == ShaderEffect::Premultiplied);
        Bind(kLightUnit, command.light);
        Bind(kMaskUnit, command.mask);
        mGl->DrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                          &list.indices[command.firstIndex]);
    }
}

Image GlRenderer::ReadBack(int width, int height) const {
    Image image(width, height);
    mGl->ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    return image;
}

GraphicsDevice GlRenderer::Device() const {
    GraphicsDevice device{mGl->Text(GL_RENDERER), mGl->Text(GL_VENDOR), "OpenGL " + mGl->Text(GL_VERSION), true};
    mGl->GetIntegerv(GL_MAX_TEXTURE_SIZE, &device.maxTextureSize);
    return device;
}

void GlRenderer::SetUniforms(const DrawCommand& command) {
    mGl->Uniform1i(mGl->isText, command.effect == ShaderEffect::Text);
    mGl->Uniform1i(mGl->isGray, command.effect == ShaderEffect::Gray);
    mGl->Uniform1i(mGl->hasLight, command.light != nullptr);
    mGl->Uniform1f(mGl->lightShift, command.lightShift);
    mGl->Uniform1i(mGl->hasMask, command.mask != nullptr);
    mGl->Uniform1i(mGl->clipCount, command.clipCount);
    if (command.clipCount == 0)
        return;

    Vector4 x[Shader::kMaxClipCount], y[Shader::kMaxClipCount];
    Vector2 sharpness[Shader::kMaxClipCount];
    for (int i = 0; i < command.clipCount; ++i) {
        x[i] = command.clips[i].x;
        y[i] = command.clips[i].y;
        sharpness[i] = command.clips[i].sharpness;
    }
    mGl->Uniform4fv(mGl->clipX, command.clipCount, &x[0].x);
    mGl->Uniform4fv(mGl->clipY, command.clipCount, &y[0].x);
    mGl->Uniform2fv(mGl->clipSharpness, command.clipCount, &sharpness[0].x);
}

void GlRenderer::Bind(int unit, const Texture* texture, bool alreadyPremultiplied) {
    mGl->ActiveTexture(GL_TEXTURE0 + unit);
    if (!texture) {
        mGl->BindTexture(GL_TEXTURE_2D, mWhite);
        return;
    }

    const auto [entry, isNew] = mUploads.try_emplace({texture, alreadyPremultiplied});
    Upload& upload = entry->second;
    if (isNew) {
        upload.texture = texture->Id();
        mGl->GenTextures(1, &upload.name);
    }
    mGl->BindTexture(GL_TEXTURE_2D, upload.name);
    if (isNew || upload.revision != texture->Revision()) {
        UploadLevels(texture->Levels(alreadyPremultiplied));
        upload.revision = texture->Revision();
    }

    const bool smooth = texture->filterMode != FilterMode::Point;
    const GLint wrap = texture->wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    mGl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    mGl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    mGl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    mGl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlRenderer::UploadLevels(std::span<const Image> levels) {
    GLint index = 0;
    for (const Image& level : levels) {
        mGl->TexImage2D(GL_TEXTURE_2D, index++, GL_RGBA8, level.Width(), level.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.Pixels().data());
    }
    mGl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, index - 1);
    mGl->TexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, DisplayList::kMipBias);
}

// Runs before any lookup, since a new texture may have the address of a dead one.
void GlRenderer::DropDeadTextures() {
    std::erase_if(mUploads, [this](const auto& entry) {
        if (entry.second.texture.Resolve())
            return false;
        mGl->DeleteTextures(1, &entry.second.name);
        return true;
    });
}

} // namespace peldram
