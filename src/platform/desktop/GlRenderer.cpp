#include "platform/desktop/GlRenderer.h"

#include "core/Format.h"
#include "platform/desktop/Sdl.h"

#define GL_GLEXT_PROTOTYPES
#include <SDL_opengl.h>

#include <array>
#include <cmath>

namespace peldram {
namespace {

// Every vertex lies at w = 1, so interpolating without perspective gives the same values, and spares a software
// renderer a division for each varying of each pixel. Drivers without the extension interpolate as before.
constexpr const char* kPreamble = R"(#version 120
#extension GL_EXT_gpu_shader4 : enable
#ifdef GL_EXT_gpu_shader4
#define VARYING noperspective varying
#define APART_VARYING noperspective centroid varying
#else
#define VARYING varying
#define APART_VARYING centroid varying
#endif
)";

// What the vertex shader hands to the fragment shader, in both sources. A command must look the same whichever variant
// draws it, but Mesa's software renderer interpolates the colour and texture coordinates of a fragment shader that has
// only two varying slots otherwise than one with three, and lands a few pixels one step of 255 away. The clipped
// variants have three with their position; the others keep u and v apart. Centroid sampling, which without
// multisampling is the pixel's centre as before, is what keeps the linker from packing the two into one slot.
constexpr const char* kVaryings = R"(
VARYING vec4 atColor;
#if CLIP_COUNT > 0
VARYING vec2 atUv;
VARYING vec4 atPosition;
#else
VARYING float atU;
APART_VARYING float atV;
#endif
)";

// Each combination of effects that a command uses gets a program of its own, built from these sources with that
// combination defined, so that a plain sprite or glyph pays for no clip, mask or light. The fragment shader is the twin
// of Painter in engine/graphics/Rasterizer.cpp: keep their arithmetic in the same order.
constexpr const char* kVertexShader = R"(
uniform vec2 screenSize;
attribute vec3 position;
attribute vec2 uv;
attribute vec4 color;

void main() {
#if CLIP_COUNT > 0
    atPosition = vec4(position, 1.0);
    atUv = uv;
#else
    atU = uv.x;
    atV = uv.y;
#endif
    atColor = color;
    gl_Position = vec4(position / vec3(screenSize, 1.0) * 2.0 - 1.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D mainTexture;

#if LIGHT
uniform sampler2D lightTexture;
uniform float lightShift;
#endif

#if CLIP_COUNT > 0
uniform vec4 clipX[CLIP_COUNT], clipY[CLIP_COUNT];
uniform vec2 clipSharpness[CLIP_COUNT];

vec2 across(int i) {
    return vec2(dot(clipX[i], atPosition), dot(clipY[i], atPosition));
}

#if MASK
uniform sampler2D maskTexture;
#endif

float visibility() {
    float least = 1.0;
    for (int i = 0; i < CLIP_COUNT; ++i) {
        vec2 inside = (1.0 - abs(across(i))) * clipSharpness[i];
        least = min(least, min(inside.x, inside.y));
    }
#if MASK
    least *= texture2D(maskTexture, across(0) * 0.5 + 0.5).a;
#endif
    return max(least, 0.0);
}
#endif

void main() {
#if CLIP_COUNT == 0
    vec2 atUv = vec2(atU, atV);
#endif
    vec4 texel = texture2D(mainTexture, atUv);
#if TEXT
    vec4 color = atColor * texel.aaaa;
#else
    vec4 color = atColor * texel;
#endif
#if GRAY
    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#if LIGHT
    vec2 lightUv = vec2(atUv.x + lightShift, atUv.y);
    vec3 light = texture2D(lightTexture, lightUv).rgb * step(0.0, lightUv.x) * step(lightUv.x, 1.0);
    color.rgb = min(color.rgb + light * color.a, color.a);
#endif
#if CLIP_COUNT > 0
    gl_FragColor = color * visibility();
#else
    gl_FragColor = color;
#endif
})";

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

// What a command asks of the shaders.
struct Variant {
    enum class Tint { Plain, Text, Gray };

    static Variant Of(const DrawCommand& command);
    static constexpr std::size_t kCount = 3 * 2 * 2 * (Shader::kMaxClipCount + 1);

    // Below kCount, and different for each combination.
    std::size_t Index() const;
    // The lines that open both shaders' sources.
    std::string Defines() const;

    Tint tint = Tint::Plain;
    bool light = false;
    bool mask = false;
    int clipCount = 0;
};

struct Program {
    unsigned name = 0;
    int screenSizeAt = -1, lightShiftAt = -1, clipXAt = -1, clipYAt = -1, clipSharpnessAt = -1;
    // What screenSize holds.
    glm::ivec2 screenSize{};
};

Variant Variant::Of(const DrawCommand& command) {
    Variant variant;
    variant.tint = command.effect == ShaderEffect::Text   ? Tint::Text
                   : command.effect == ShaderEffect::Gray ? Tint::Gray
                                                          : Tint::Plain;
    variant.light = command.light != nullptr;
    variant.clipCount = command.clipCount;
    variant.mask = command.mask != nullptr && command.clipCount > 0;
    return variant;
}

std::size_t Variant::Index() const {
    return ((static_cast<std::size_t>(tint) * 2 + light) * 2 + mask) * (Shader::kMaxClipCount + 1) +
           static_cast<std::size_t>(clipCount);
}

std::string Variant::Defines() const {
    return Format(
        "{0}#define TEXT {1}\n#define GRAY {2}\n#define LIGHT {3}\n#define MASK {4}\n#define CLIP_COUNT {5}\n",
        kPreamble, int(tint == Tint::Text), int(tint == Tint::Gray), int(light), int(mask), clipCount);
}

// The functions are looked up at run time, so that the program also starts on a machine without OpenGL.
#define GL_FUNCTION(name) const decltype(&gl##name) name = LoadFunction<decltype(&gl##name)>("gl" #name)

// Deleting the context frees the programs, the buffers and the textures with it.
struct Context {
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
    GL_FUNCTION(DeleteShader);
    GL_FUNCTION(Disable);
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
    GL_FUNCTION(Scissor);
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

    explicit Context(SDL_Window& window) : handle(CreateContext(window)) {}

    std::string Text(GLenum name) const {
        const GLubyte* text = GetString(name);
        return text ? reinterpret_cast<const char*>(text) : "";
    }

    Program Build(const Variant& variant) const {
        const GLuint built = CreateProgram();
        const std::string defines = variant.Defines();
        const auto attach = [&](GLenum stage, const char* source) {
            const GLuint shader = CreateShader(stage);
            const char* parts[] = {defines.c_str(), kVaryings, source};
            ShaderSource(shader, 3, parts, nullptr);
            CompileShader(shader);
            AttachShader(built, shader);
            // Freed with the program.
            DeleteShader(shader);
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

        const auto uniform = [&](const char* name) { return GetUniformLocation(built, name); };
        UseProgram(built);
        Uniform1i(uniform("mainTexture"), kMainUnit);
        Uniform1i(uniform("lightTexture"), kLightUnit);
        Uniform1i(uniform("maskTexture"), kMaskUnit);
        return {built,
                uniform("screenSize"),
                uniform("lightShift"),
                uniform("clipX"),
                uniform("clipY"),
                uniform("clipSharpness")};
    }
};

#undef GL_FUNCTION

} // namespace

// What the drawing thread needs of a frame. Its commands' textures are names of `textures`, never followed there.
struct GlRenderer::Frame {
    struct TextureUse {
        TextureKey key;
        bool smooth = false;
        bool repeat = false;
        // When the drawing thread has not seen these pixels yet.
        std::shared_ptr<const std::vector<Image>> levels;
    };

    int width = 0, height = 0;
    Color clearColor;
    std::vector<ScreenVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand> commands;
    // Nothing to draw when false; otherwise the areas that changed, or the whole screen when there are none.
    bool draw = false;
    std::vector<PixelArea> areas;
    // Each texture that the commands use, once.
    std::vector<TextureUse> textures;
    // Dead since the last frame handed over, before any texture of the frame.
    std::vector<TextureKey> dropped;
    std::optional<int> swapInterval;
    bool read = false;
    bool show = false;
};

// The OpenGL side, on the drawing thread: the context and everything in it.
class GlRenderer::Drawer {
public:
    explicit Drawer(SDL_Window& window);

    // Whether the picture in the back buffer outlasts a swap. Run once, first.
    bool KeepsBackBuffer();
    GraphicsDevice Device() const;
    // Into `picture` when the frame is read.
    void Run(const Frame& frame, Image& picture);

private:
    struct Upload {
        unsigned name = 0;
        bool smooth = false;
        bool repeat = false;
        bool mipmapped = false;
    };

    void Learn(const Frame::TextureUse& use);
    void Draw(const Frame& frame);
    void DrawCommands(const Frame& frame, std::optional<PixelArea> area);
    const Program& Use(const Variant& variant);
    void SetUniforms(const Program& program, const DrawCommand& command);
    void Bind(int unit, const TextureKey& key);
    void UploadLevels(std::span<const Image> levels);

    SDL_Window& mWindow;
    std::unique_ptr<Context> mGl;
    std::array<Program, Variant::kCount> mPrograms;
    const Program* mCurrent = nullptr;
    glm::ivec2 mScreenSize{};
    unsigned mWhite = 0;
    std::map<TextureKey, Upload> mUploads;
};

GlRenderer::Drawer::Drawer(SDL_Window& window) : mWindow(window), mGl(std::make_unique<Context>(window)) {
    // The plainest program is built at once, so that a machine that cannot run it draws in software from the start.
    Use(Variant{});
    for (const Attribute attribute : {kPosition, kUv, kColor})
        mGl->EnableVertexAttribArray(attribute);
    mGl->Enable(GL_BLEND);
    mGl->BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const Image white[] = {Image(1, 1, Color::White().ToBytes())};
    mGl->GenTextures(1, &mWhite);
    mGl->BindTexture(GL_TEXTURE_2D, mWhite);
    UploadLevels(white);
}

// OpenGL leaves the back buffer undefined after a swap, and drivers that rotate buffers hand back an older picture.
// Three swaps of three shades tell a driver that keeps it: each buffer of a rotation would show an older shade. They
// touch one pixel of the hidden window, which the first frame clears.
bool GlRenderer::Drawer::KeepsBackBuffer() {
    // The window sets its own later; a hidden window may never see a vertical blank to wait for.
    SDL_GL_SetSwapInterval(0);
    mGl->Enable(GL_SCISSOR_TEST);
    mGl->Scissor(0, 0, 1, 1);
    for (const float shade : {0.2f, 0.4f, 0.6f}) {
        mGl->ClearColor(shade, shade, shade, 1);
        mGl->Clear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(&mWindow);
    }
    mGl->Disable(GL_SCISSOR_TEST);
    std::uint8_t pixel[4] = {};
    mGl->ReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return pixel[0] == 153 && pixel[1] == 153 && pixel[2] == 153;
}

GraphicsDevice GlRenderer::Drawer::Device() const {
    GraphicsDevice device{mGl->Text(GL_RENDERER), mGl->Text(GL_VENDOR), "OpenGL " + mGl->Text(GL_VERSION), true};
    mGl->GetIntegerv(GL_MAX_TEXTURE_SIZE, &device.maxTextureSize);
    return device;
}

void GlRenderer::Drawer::Run(const Frame& frame, Image& picture) {
    for (const TextureKey& key : frame.dropped) {
        if (const auto upload = mUploads.find(key); upload != mUploads.end()) {
            mGl->DeleteTextures(1, &upload->second.name);
            mUploads.erase(upload);
        }
    }
    for (const Frame::TextureUse& use : frame.textures)
        Learn(use);
    if (frame.swapInterval)
        SDL_GL_SetSwapInterval(*frame.swapInterval);
    if (frame.draw)
        Draw(frame);
    if (frame.read) {
        picture = Image(frame.width, frame.height);
        mGl->ReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    }
    if (frame.show)
        SDL_GL_SwapWindow(&mWindow);
}

void GlRenderer::Drawer::Learn(const Frame::TextureUse& use) {
    const auto [entry, isNew] = mUploads.try_emplace(use.key);
    Upload& upload = entry->second;
    upload.smooth = use.smooth;
    upload.repeat = use.repeat;
    if (isNew)
        mGl->GenTextures(1, &upload.name);
    if (use.levels) {
        mGl->ActiveTexture(GL_TEXTURE0 + kMainUnit);
        mGl->BindTexture(GL_TEXTURE_2D, upload.name);
        UploadLevels(*use.levels);
        upload.mipmapped = use.levels->size() > 1;
    }
}

// Redrawing only where the picture changed needs a back buffer that keeps the last picture. Keeping it elsewhere and
// copying it over costs a software renderer more than it saves, so without one any change redraws all.
void GlRenderer::Drawer::Draw(const Frame& frame) {
    mScreenSize = {frame.width, frame.height};
    mGl->Viewport(0, 0, frame.width, frame.height);
    mGl->ClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, frame.clearColor.a);
    if (!frame.vertices.empty()) {
        const ScreenVertex& first = frame.vertices.front();
        mGl->VertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
        mGl->VertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
        mGl->VertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, sizeof first, &first.color);
    }
    if (frame.areas.empty()) {
        mGl->Clear(GL_COLOR_BUFFER_BIT);
        DrawCommands(frame, std::nullopt);
        return;
    }

    mGl->Enable(GL_SCISSOR_TEST);
    for (const PixelArea& area : frame.areas) {
        mGl->Scissor(area.x, area.y, area.width, area.height);
        mGl->Clear(GL_COLOR_BUFFER_BIT);
        DrawCommands(frame, area);
    }
    mGl->Disable(GL_SCISSOR_TEST);
}

// Within an area, only the commands that reach into it, each drawn whole: the scissor cuts away the rest. Mesa's
// software renderer rounds some pixels of a triangle a step differently when it comes in a call with only some of its
// command's neighbours, so a part redrawn from fewer triangles would not match the screen drawn whole.
void GlRenderer::Drawer::DrawCommands(const Frame& frame, std::optional<PixelArea> area) {
    const auto reaches = [&](std::size_t index) {
        Vector2 low(INFINITY), high(-INFINITY);
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vector3 position = frame.vertices[frame.indices[index + corner]].position;
            low = glm::min(low, Vector2(position));
            high = glm::max(high, Vector2(position));
        }
        return high.x >= static_cast<float>(area->x) - 1 && low.x <= static_cast<float>(area->x + area->width) + 1 &&
               high.y >= static_cast<float>(area->y) - 1 && low.y <= static_cast<float>(area->y + area->height) + 1;
    };
    const auto reached = [&](const DrawCommand& command) {
        for (std::size_t i = command.firstIndex; i < command.firstIndex + command.indexCount; i += 3) {
            if (reaches(i))
                return true;
        }
        return false;
    };

    for (const DrawCommand& command : frame.commands) {
        if (area && !reached(command))
            continue;

        const Variant variant = Variant::Of(command);
        SetUniforms(Use(variant), command);
        Bind(kMainUnit, {command.texture, command.effect == ShaderEffect::Premultiplied});
        if (variant.light)
            Bind(kLightUnit, {command.light, false});
        if (variant.mask)
            Bind(kMaskUnit, {command.mask, false});
        mGl->DrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                          &frame.indices[command.firstIndex]);
    }
}

// Built when first needed: most combinations never are.
const Program& GlRenderer::Drawer::Use(const Variant& variant) {
    Program& program = mPrograms[variant.Index()];
    if (!program.name)
        program = mGl->Build(variant);
    if (mCurrent != &program) {
        mCurrent = &program;
        mGl->UseProgram(program.name);
    }
    if (program.screenSize != mScreenSize) {
        program.screenSize = mScreenSize;
        mGl->Uniform2f(program.screenSizeAt, static_cast<float>(mScreenSize.x), static_cast<float>(mScreenSize.y));
    }
    return program;
}

void GlRenderer::Drawer::SetUniforms(const Program& program, const DrawCommand& command) {
    if (command.light)
        mGl->Uniform1f(program.lightShiftAt, command.lightShift);
    if (command.clipCount == 0)
        return;

    Vector4 x[Shader::kMaxClipCount], y[Shader::kMaxClipCount];
    Vector2 sharpness[Shader::kMaxClipCount];
    for (int i = 0; i < command.clipCount; ++i) {
        x[i] = command.clips[i].x;
        y[i] = command.clips[i].y;
        sharpness[i] = command.clips[i].sharpness;
    }
    mGl->Uniform4fv(program.clipXAt, command.clipCount, &x[0].x);
    mGl->Uniform4fv(program.clipYAt, command.clipCount, &y[0].x);
    mGl->Uniform2fv(program.clipSharpnessAt, command.clipCount, &sharpness[0].x);
}

void GlRenderer::Drawer::Bind(int unit, const TextureKey& key) {
    mGl->ActiveTexture(GL_TEXTURE0 + unit);
    const auto upload = key.first ? mUploads.find(key) : mUploads.end();
    if (upload == mUploads.end()) {
        mGl->BindTexture(GL_TEXTURE_2D, mWhite);
        return;
    }
    mGl->BindTexture(GL_TEXTURE_2D, upload->second.name);
    const GLint wrap = upload->second.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    mGl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, upload->second.smooth ? GL_LINEAR : GL_NEAREST);
    // With one level, mip filtering samples it as plain filtering does, but the driver would still work out which.
    const GLint shrunk = !upload->second.smooth     ? GL_NEAREST
                         : upload->second.mipmapped ? GL_LINEAR_MIPMAP_LINEAR
                                                    : GL_LINEAR;
    mGl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk);
    mGl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    mGl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlRenderer::Drawer::UploadLevels(std::span<const Image> levels) {
    GLint index = 0;
    for (const Image& level : levels) {
        mGl->TexImage2D(GL_TEXTURE_2D, index++, GL_RGBA8, level.Width(), level.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.Pixels().data());
    }
    mGl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, index - 1);
    mGl->TexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, DisplayList::kMipBias);
}

GlRenderer::GlRenderer(SDL_Window& window)
    : mNext(std::make_unique<Frame>()), mDrawn(std::make_unique<Frame>()), mWindow(window) {
    std::future<void> started = mStarted.get_future();
    const auto run = [](void* renderer) {
        static_cast<GlRenderer*>(renderer)->RunDrawer();
        return 0;
    };
    mThread = SDL_CreateThread(run, "drawing", this);
    if (!mThread)
        ThrowSdlError("cannot start drawing");
    try {
        started.get();
    } catch (...) {
        SDL_WaitThread(mThread, nullptr);
        throw;
    }
}

GlRenderer::~GlRenderer() {
    {
        const std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mTurn.notify_all();
    SDL_WaitThread(mThread, nullptr);
}

// The context is made, used and deleted on this thread alone.
void GlRenderer::RunDrawer() {
    std::optional<Drawer> drawer;
    try {
        drawer.emplace(mWindow);
        mKeepsBackBuffer = drawer->KeepsBackBuffer();
        mDevice = drawer->Device();
    } catch (...) {
        mStarted.set_exception(std::current_exception());
        return;
    }
    mStarted.set_value();

    std::unique_lock lock(mMutex);
    while (true) {
        mTurn.wait(lock, [this] { return mDrawing || mStopping; });
        if (!mDrawing)
            return;
        lock.unlock();
        std::exception_ptr failure;
        try {
            drawer->Run(*mDrawn, mPicture);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        mDrawing = false;
        mFailure = failure;
        mTurn.notify_all();
    }
}

void GlRenderer::Present(const DisplayList& list) {
    mUnshown |= Prepare(list);
    if (!mUnshown)
        return;
    mNext->show = true;
    HandOver();
    mUnshown = false;
    mBackBufferLost = !mKeepsBackBuffer;
}

Image GlRenderer::Capture(const DisplayList& list) {
    // Drawn whole then, even if nothing changed.
    if (mBackBufferLost)
        mChanges.Forget();
    mUnshown |= Prepare(list);
    mNext->read = true;
    HandOver();
    AwaitDrawer();
    return std::move(mPicture);
}

void GlRenderer::Expose() {
    mUnshown = true;
    mChanges.Forget();
}

void GlRenderer::SetSwapInterval(int interval) {
    mNext->swapInterval = interval;
}

bool GlRenderer::Prepare(const DisplayList& list) {
    Frame& frame = *mNext;
    frame.width = list.width;
    frame.height = list.height;
    DropDeadTextures();
    const std::span<const PixelArea> areas = mChanges.Update(list);
    if (areas.empty())
        return false;

    const bool whole = mBackBufferLost || areas.front() == PixelArea{0, 0, list.width, list.height};
    mBackBufferLost = false;
    frame.draw = true;
    frame.clearColor = list.clearColor;
    frame.vertices.assign(list.vertices.begin(), list.vertices.end());
    frame.indices.assign(list.indices.begin(), list.indices.end());
    frame.commands.assign(list.commands.begin(), list.commands.end());
    frame.areas.clear();
    if (!whole)
        frame.areas.assign(areas.begin(), areas.end());
    ++mFrames;
    frame.textures.clear();
    for (const DrawCommand& command : list.commands) {
        Include(command.texture, command.effect == ShaderEffect::Premultiplied);
        if (command.light)
            Include(command.light);
        if (command.mask && command.clipCount > 0)
            Include(command.mask);
    }
    return true;
}

void GlRenderer::Include(const Texture* texture, bool alreadyPremultiplied) {
    if (!texture)
        return;
    const auto [entry, isNew] = mSent.try_emplace({texture, alreadyPremultiplied});
    Sent& sent = entry->second;
    if (sent.frame == mFrames)
        return;
    sent.frame = mFrames;
    Frame::TextureUse& use = mNext->textures.emplace_back();
    use.key = entry->first;
    use.smooth = texture->filterMode != FilterMode::Point;
    use.repeat = texture->wrapMode == WrapMode::Repeat;
    if (isNew || sent.revision != texture->Revision()) {
        sent.texture = texture->Id();
        sent.revision = texture->Revision();
        use.levels = texture->SharedLevels(alreadyPremultiplied);
    }
}

// Runs before any lookup, since a new texture may have the address of a dead one.
void GlRenderer::DropDeadTextures() {
    std::erase_if(mSent, [this](const auto& entry) {
        if (entry.second.texture.Resolve())
            return false;
        mNext->dropped.push_back(entry.first);
        return true;
    });
}

void GlRenderer::HandOver() {
    AwaitDrawer();
    {
        const std::lock_guard lock(mMutex);
        std::swap(mNext, mDrawn);
        mDrawing = true;
    }
    mTurn.notify_all();
    // What the drawer was done with, to be filled again.
    Frame& next = *mNext;
    next.draw = next.read = next.show = false;
    next.textures.clear();
    next.dropped.clear();
    next.swapInterval.reset();
}

// Rethrows what went wrong in the frame handed over last.
void GlRenderer::AwaitDrawer() {
    std::unique_lock lock(mMutex);
    mTurn.wait(lock, [this] { return !mDrawing; });
    if (const std::exception_ptr failure = std::exchange(mFailure, nullptr))
        std::rethrow_exception(failure);
}

} // namespace peldram
