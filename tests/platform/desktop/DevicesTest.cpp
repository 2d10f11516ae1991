// The window tests run against an X server of their own, and the sound tests against SDL's file-writing device.
#include "Stage.h"
#include "core/Files.h"
#include "core/Text.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/InputTranslator.h"
#include "platform/desktop/Sdl.h"
#include "platform/desktop/SoundMixer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/graphics/Graphics.h"
#include "platform/engine/graphics/ImageCodec.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/toolkit/input/PointerDispatcher.h"
#include "puzzle/board/Anagram.h"
#include "puzzle/board/CrossBoard.h"
#include "support/HostTest.h"
#include "support/Player.h"
#include "support/Tone.h"
#include "support/UIStage.h"
#include "support/VirtualDisplay.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <list>
#include <thread>

namespace peldram {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : mName(name) {
        if (const char* old = std::getenv(name))
            mOld = old;
        Set(value);
    }
    ~ScopedVariable() { Set(mOld); }

private:
    void Set(const std::optional<std::string>& value) { value ? setenv(mName, value->c_str(), 1) : unsetenv(mName); }

    const char* mName;
    std::optional<std::string> mOld;
};

class DevicesTest : public HostTest {
protected:
    DevicesTest() {
        // Whatever happens, stay off the developer's own screen and speakers.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
            SetVariable(name, std::nullopt);
        SetVariable("XDG_RUNTIME_DIR", data.Path());
        SetVariable("SDL_AUDIODRIVER", "none");
    }

    void SetVariable(const char* name, const std::optional<std::string>& value) {
        mVariables.emplace_front(name, value);
    }

    void OpenWindow(int width = 0, int height = 0, bool withOpenGl = true) {
        Stop();
        SetVariable("DISPLAY", mDisplay.emplace(withOpenGl, displaySize.x, displaySize.y).Name());
        options.headless = false;
        options.width = width;
        options.height = height;
        Start();
        RunFrames();
    }

    // In the commands, %1 is the game's window.
    static void Xdotool(const std::string& commands) {
        ASSERT_EQ(std::system(("xdotool search --sync --onlyvisible --name '^Peldram$' " + commands).c_str()), 0);
    }

    static AudioSource& AddSource(float seconds) {
        AudioSource& source = *GameObject::Create("Sound")->AddComponent<AudioSource>();
        source.SetClip(AudioClip::Create(ToneWav(seconds)));
        return source;
    }

    SDL_Point displaySize{800, 720};

private:
    std::list<ScopedVariable> mVariables;
    std::optional<VirtualDisplay> mDisplay;
};

void DescribeInput(std::string& seen) {
    const Vector2 mouse = Input::MousePosition();
    for (int button = 0; button < Input::kMouseButtons; ++button) {
        if (Input::WasMousePressed(button) || Input::WasMouseReleased(button))
            seen += Format("{0}{1}@{2},{3} ", Input::IsMouseHeld(button) ? "down" : "up", button, int(mouse.x),
                           int(mouse.y));
    }
    if (Input::WheelDelta() != 0)
        seen += Format("wheel{0} ", Input::WheelDelta());
    for (const char* name : {"backspace", "left", "escape"})
        seen += Input::WasKeyPressed(*KeyFromName(name)) ? Format("<{0}>", name) : "";
    seen += Input::TypedText();
}

TEST_F(DevicesTest, TheWindowFitsTheDisplayAndHearsMouseAndKeyboard) {
    OpenWindow();
    EXPECT_EQ(std::pair(Screen::Width(), Screen::Height()), std::pair(360, 640));

    std::string seen;
    const Subscription watch = Engine::On(FrameStage::DispatchInput, [&] { DescribeInput(seen); });
    Xdotool("windowfocus --sync %1 mousemove --window %1 10 0 mousedown 1 mousemove --window %1 200 600 mouseup 1 "
            "click 3 click 2 click 5 key --window 0 H i BackSpace Left Escape");
    EXPECT_TRUE(RunUntil([&] { return seen.ends_with("<escape>"); }));
    EXPECT_EQ(seen, "down0@10,639 up0@200,39 down1@200,39 up1@200,39 down2@200,39 up2@200,39 wheel-1 "
                    "Hi<backspace><left><escape>");

    Xdotool("windowsize %1 300 500");
    EXPECT_TRUE(RunUntil([] { return Screen::Width() == 300 && Screen::Height() == 500; }));

    SDL_Event close{.type = SDL_QUIT};
    SDL_PushEvent(&close);
    RunFrames();
    EXPECT_TRUE(Application::Current().quitRequested);
}

// The threads of the window closed before may still be ending while the list is read: one that is gone by the time
// its name is read counts as not named.
int ThreadsNamed(std::string_view prefix) {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::ifstream(task.path() / "comm") >> name;
        count += name.starts_with(prefix);
    }
    return count;
}

// Mesa's software renderer draws with as many threads as it is told, and it is told when the window opens.
TEST_F(DevicesTest, TheSoftwareRendererGetsAThreadForEachHalfMillionPixelsOfTheDisplay) {
    struct Case {
        SDL_Point display;
        std::optional<std::string> setting;
        int threads;
    };
    for (const Case& c :
         {Case{{800, 720}, std::nullopt, 2}, Case{{1600, 1280}, std::nullopt, 5}, Case{{800, 720}, "3", 3}}) {
        SetVariable("LP_NUM_THREADS", c.setting);
        displaySize = c.display;
        OpenWindow(200, 300);
        ASSERT_TRUE(Graphics::Current().device.isOpenGl);
        // Each thread names itself once it first runs, which on a busy machine can be a few frames later.
        const int wanted = std::min(c.threads, SDL_GetCPUCount());
        EXPECT_TRUE(RunUntil([&] { return ThreadsNamed("llvmpipe-") >= wanted; }));
        EXPECT_EQ(ThreadsNamed("llvmpipe-"), wanted) << c.display.x;
        // Programs that the game starts see what it was started with.
        const char* left = std::getenv("LP_NUM_THREADS");
        EXPECT_EQ(left ? std::optional<std::string>(left) : std::nullopt, c.setting);
    }
}

// One of everything that the renderers can do. Gives the quad that is turned.
Quad& DrawSampler() {
    Camera& camera = AddCamera();
    camera.clearBackground = true;
    camera.backgroundColor = Color::FromBytes(Rgb(0x304060));
    const Image stripes = Strip({Rgb(0xff4000), {0, 0, 0, 0}, {40, 200, 90, 160}, Rgb(0xffffff)});

    // The window has a program for each combination, so each effect comes with another number of clips.
    float y = 4;
    for (const char* shader : {"Hidden/Unlit/Transparent Colored 4", "Hidden/Unlit/Premultiplied Colored 3",
                               "Unlit/Text", "Hidden/Unlit/GrayShader 1", "Hidden/Unlit/EffectFlowLight 2"}) {
        Quad& quad = AddQuad({4, y, 190, 36}, {200, 220, 180, 230}, shader);
        quad.Showing(stripes).clips = {ClipTo({10, 0, 170, 400}, {30, 0}), ClipTo({0, 12, 200, 180}, {0, 10}),
                                       ClipTo({0, 0, 185, 400}, {8, 0}), ClipTo({0, 20, 200, 380}, {0, 4})};
        quad.material->SetTexture("_FlowLightTex", Texture::Create(Strip({{}, Rgb(0x8080ff), {}})));
        quad.material->SetFloat("_FlowLightOffset", 0.2f);
        quad.material->SetFloat("_IsOpenFlowLight", 1);
        y += 40;
    }

    Quad& masked = AddQuad({4, 210, 90, 80}, Rgb(0xffff00), "Hidden/Unlit/Text (TextureClip)");
    masked.clips = {ClipTo({10, 220, 70, 60})};
    masked.mask = Texture::Create(stripes);
    Quad& tiled = AddQuad({100, 210, 90, 80}).Showing(stripes);
    tiled.material->MainTexture()->wrapMode = WrapMode::Repeat;
    tiled.uvs[2].x = tiled.uvs[3].x = 3;
    tiled.corners[2].z = tiled.corners[3].z = 15;
    AddQuad({0, 0, 60, 60}).Showing(Checkers(256, 32), true).transform().SetPosition({130.3f, 310.7f, 0});
    Quad& turned = AddQuad({-35, -35, 70, 70}).Showing(Checkers(64, 8));
    turned.transform().SetPosition({60, 345, 0});
    turned.transform().SetLocalEulerAngles({0, 0, 20});
    return turned;
}

void ExpectTheRasterizersPicture(std::string_view name) {
    const Image shown = TakePicture(name), drawn = Graphics::CaptureScreen();
    SavePicture(drawn, Format("{0}-rasterizer", name));
    int different = 0;
    for (std::size_t i = 0; i < shown.Pixels().size(); ++i)
        different += Distance(shown.Pixels()[i], drawn.Pixels()[i]) > 8;
    EXPECT_LT(different, 20) << name;
}

// The window draws again only where something changed, so the pictures are compared after changes too.
TEST_F(DevicesTest, TheWindowShowsWhatTheRasterizerDraws) {
    OpenWindow(200, 400);
    ASSERT_TRUE(Graphics::Current().device.isOpenGl);
    Quad& turned = DrawSampler();
    RunFrames();
    turned.material->MainTexture()->SetPixels(0, 0, Image(20, 10, Rgb(0xff00ff)));
    ExpectTheRasterizersPicture("window");

    turned.transform().SetPosition({150, 40, 0});
    RunFrames();
    turned.gameObject().SetActive(false);
    RunFrames();
    ExpectTheRasterizersPicture("window-changed");
}

// OpenGL draws on a thread of its own while the game goes on with the next frame, so the game changes and ends textures
// of a frame that may still be being drawn, and a new texture may have the address of a dead one. Under the thread
// sanitizer this also shows that the drawing thread reads nothing of the game's.
class DrawingThreads : public DevicesTest {};

TEST_F(DrawingThreads, TexturesChangeAndDieWhileTheirFrameIsDrawn) {
    OpenWindow(200, 400);
    ASSERT_TRUE(Graphics::Current().device.isOpenGl);
    AddCamera().backgroundColor = Color::FromBytes(Rgb(0x304060));
    Quad& quad = AddQuad({10, 10, 180, 380});
    const Image spot(8, 8, Rgb(0xff00ff));
    for (int frame = 0; frame < 40; ++frame) {
        const Handle<Texture> old = quad.material->MainTexture();
        // Each is changed once before it is drawn, as the dead ones were.
        quad.Showing(Checkers(64, 1 + frame % 8)).material->MainTexture()->SetPixels(0, 0, spot);
        if (Texture* dead = old.Get())
            dead->DestroyImmediate();
        RunFrames(1);
        if (frame % 2)
            quad.material->MainTexture()->SetPixels(frame, frame, spot);
        else
            ExpectTheRasterizersPicture("window-textures");
    }
}

TEST_F(DevicesTest, PlaysOnWithoutOpenGlOrSound) {
    SetVariable("SDL_FRAMEBUFFER_ACCELERATION", "0");
    OpenWindow(50, 80, false);
    EXPECT_EQ(log.Count("drawing without the graphics card"), 1);
    EXPECT_EQ(log.Count("no sound device"), 1);
    AddCamera();
    AddQuad({0, 0, 10, 20}, Rgb(0xff0000));
    AudioSource& source = AddSource(0.05f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(RunUntil([&] { return !source.IsPlaying(); }));
    EXPECT_EQ(BoundsOf(TakePicture(), IsColor(0xff0000)), (Rect{0, 0, 10, 20}));
}

// The toolkit lays out its draw calls before the window presents them, so a change shows in the frame after it and not
// one frame late. A capture draws the state anew and cannot tell; the window's own surface keeps what it showed.
TEST_F(DevicesTest, AFrameShowsWhatChangedBeforeIt) {
    SetVariable("SDL_FRAMEBUFFER_ACCELERATION", "0");
    OpenWindow(50, 80, false);
    UIWidget& box = *InstantiateJson(R"({"components": {"UIColorBox": {"size": [720, 1280]}}})", CreateUIRoot())
                         ->GetComponent<UIWidget>();
    RunFrames(2);
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_TRUE(window);
    SDL_Surface& shown = *SDL_GetWindowSurface(window);
    EXPECT_THAT(ToImage(shown).At(25, 40), IsColor(0xffffff));
    box.SetColor(Color::FromBytes(Rgb(0xff0000)));
    RunFrames(1);
    EXPECT_THAT(ToImage(shown).At(25, 40), IsColor(0xff0000));
}

TEST_F(DevicesTest, OpensAnAddressOnlyWithAWindow) {
    const std::string url = "https://example.invalid/?a=1&b=$(two) three";
    const std::string opened = data / "opened";
    chmod(data.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s;' \"$@\" >>" + opened).c_str(), 0700);
    SetVariable("PATH", data / "bin:" + std::getenv("PATH"));
    Application::OpenUrl("https://example.invalid/headless");
    OpenWindow();
    Application::OpenUrl(url);
    EXPECT_TRUE(RunUntil([&] { return FileExists(opened) && ReadFile(opened) == url + ";"; }));
}

TEST_F(DevicesTest, TheProgramAsksForHeadlessAndThenTakesItsScreenshot) {
    std::vector<std::string> command{
        BuildPath("peldram"), "--mode=browse",         "--frames=2",
        "--size=30x40",       "--data=" + data.Path(), "--screenshot=" + data / "last.png"};
    Process refused(command);
    EXPECT_EQ(refused.Wait(), 1);
    EXPECT_THAT(refused.Output(), HasSubstr("--headless"));

    command.push_back("--headless");
    ASSERT_EQ(Process(command).Wait(), 0);
    EXPECT_EQ(ImageCodec::Current().Decode(ReadFile(data / "last.png")), Image(30, 40, Rgb(0)));
}

TEST_F(DevicesTest, FingersGetSmallIdsAndPointsBecomePixels) {
    Screen::Resize(200, 400);
    InputTranslator translator;
    const auto finger = [&](Uint32 type, SDL_FingerID id, float x) {
        translator.Post({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.25f}}, {100, 200});
        RunFrames();
    };
    const auto isTouch = [](int id, float x, TouchPhase phase) {
        return testing::FieldsAre(id, Vector2(x, 300), testing::_, phase);
    };
    const auto touches = [] { return std::vector(Input::Touches().begin(), Input::Touches().end()); };

    finger(SDL_FINGERDOWN, 700, 0.25f);
    finger(SDL_FINGERDOWN, 701, 0.5f);
    finger(SDL_FINGERMOTION, 999, 0);
    finger(SDL_FINGERUP, 700, 0.25f);
    EXPECT_THAT(touches(), ElementsAre(isTouch(0, 50, TouchPhase::Ended), isTouch(1, 100, TouchPhase::Stationary)));
    finger(SDL_FINGERDOWN, 702, 0);
    finger(SDL_FINGERMOTION, 701, 0.75f);
    EXPECT_THAT(touches(), ElementsAre(isTouch(1, 150, TouchPhase::Moved), isTouch(0, 0, TouchPhase::Stationary)));

    translator.Post({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 199}}, {100, 200});
    RunFrames();
    EXPECT_EQ(glm::round(Input::MousePosition()), Vector2(21, 1));
}

// The keys that the engine names otherwise, and those of a phone that an SDL port may send.
TEST_F(DevicesTest, KeysThatTheEngineNamesOtherwiseArriveAsTheirNearestKey) {
    InputTranslator translator;
    const std::pair<SDL_Keycode, Key> cases[] = {{SDLK_KP_ENTER, Key::Return}, {SDLK_APPLICATION, Key::Menu},
                                                 {SDLK_HOME, Key::LineStart},  {SDLK_END, Key::LineEnd},
                                                 {SDLK_AC_HOME, Key::Home},    {SDLK_AC_BACK, Key::Escape}};
    for (const auto& [code, key] : cases) {
        SDL_Event event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = code}}};
        translator.Post(event, {100, 200});
        RunFrames();
        EXPECT_TRUE(Input::IsKeyHeld(key)) << SDL_GetKeyName(code);
        event.key.type = SDL_KEYUP;
        event.key.state = SDL_RELEASED;
        translator.Post(event, {100, 200});
        RunFrames();
        EXPECT_FALSE(Input::IsKeyHeld(key)) << SDL_GetKeyName(code);
    }
}

// The sample's board, as the desktop zooms it. A pinch can be taken for a tap or a drag by what is under the fingers.
TEST_F(DevicesTest, CtrlWithTheWheelPinchesTheBoardAndPressesNothing) {
    Player player(*this);
    player.WriteSave({"ROOKIE", 2});
    player.Start();
    player.Tap("Home/Play");
    player.Await("Play");
    RunSeconds(1);
    const auto scale = [] { return Anagram::main->View()->transform().LocalScale().x; };
    const float start = scale();
    std::string touched, ends;
    const Subscription watch = Engine::On(FrameStage::DispatchInput, [&] {
        if (const Handle<GameObject> object = PointerDispatcher::Current().LastHit().object; !Input::Touches().empty())
            touched += object ? object->Name() + " " : "";
        for (const Touch& touch : Input::Touches())
            ends += touch.phase == TouchPhase::Ended      ? "ended "
                    : touch.phase == TouchPhase::Canceled ? "cancelled "
                                                          : "";
    });

    InputTranslator translator;
    const auto turn = [&](SDL_Keymod keys, float notches, int frames) {
        SDL_SetModState(keys);
        translator.Post({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches}}, {360, 640});
        for (int frame = 0; frame < frames; ++frame) {
            translator.EndEvents();
            RunFrames();
        }
        SDL_SetModState(KMOD_NONE);
    };
    turn(KMOD_LCTRL, 2, 3);
    EXPECT_FLOAT_EQ(scale(), start + 0.16f);
    EXPECT_EQ(Input::Touches().size(), 2u);
    turn(KMOD_RCTRL, -1, 3);
    EXPECT_FLOAT_EQ(scale(), start + 0.08f);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(ends, "cancelled cancelled ");
    turn(KMOD_NONE, 1, 3);
    EXPECT_FLOAT_EQ(scale(), start + 0.08f) << "a plain wheel scrolls";
    EXPECT_EQ(touched, "");
    EXPECT_FALSE(Anagram::main->CurrentRoot());
}

TEST(FramePacer, KeepsTheRateWithoutCatchingUpAfterAStall) {
    FramePacer pacer;
    const FramePacer::Clock::time_point start(1h);
    EXPECT_EQ(pacer.NextFrame(start, 50), start);
    EXPECT_EQ(pacer.NextFrame(start + 3ms, 50), start + 20ms);
    EXPECT_EQ(pacer.NextFrame(start + 35ms, 50), start + 40ms);
    EXPECT_EQ(pacer.NextFrame(start + 500ms, 50), start + 500ms);
    EXPECT_EQ(pacer.NextFrame(start + 501ms, 0), start + 500ms + 1'000'000'000ns / 60);
}

TEST_F(DevicesTest, WithoutSoundClipsEndByTheUnscaledClock) {
    Time::SetScale(0);
    AudioSource &once = AddSource(0.51f), &looped = AddSource(0.1f);
    looped.loop = true;
    once.Play();
    looped.Play();
    RunFrames(30);
    EXPECT_TRUE(once.IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    looped.gameObject().SetActive(false);
    looped.Play();
    EXPECT_FALSE(looped.IsPlaying());

    const std::string wav = ToneWav(0.1f);
    for (const std::string& bad : {std::string("OggS"), wav.substr(0, 40), ReplaceAll(wav, "fmt ", "junk")})
        EXPECT_THROW(AudioClip::Create(bad), std::invalid_argument);
}

TEST_F(DevicesTest, TheMixerPlaysAtTheSourcesVolume) {
    SetVariable("SDL_AUDIODRIVER", "disk");
    SetVariable("SDL_DISKAUDIOFILE", data / "heard");
    std::unique_ptr<AudioDevice> mixer = OpenSoundMixer();
    ASSERT_TRUE(mixer);

    AudioSource &muted = AddSource(0.01f), &half = AddSource(0.1f);
    muted.loop = true;
    muted.SetMuted(true);
    muted.Play();
    half.SetVolume(0.5f);
    half.Play();
    // The device keeps its own time.
    for (int i = 0; i < 1000 && half.IsPlaying(); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(muted.IsPlaying());
    muted.Stop();
    EXPECT_FALSE(muted.IsPlaying());
    mixer.reset();

    const std::string heard = ReadFile(data / "heard");
    std::vector<std::int16_t> samples(heard.size() / 2);
    std::memcpy(samples.data(), heard.data(), samples.size() * 2);
    std::erase(samples, 0);
    ASSERT_EQ(samples.size(), 2 * 4410u);
    EXPECT_THAT(samples, testing::Each(testing::AllOf(testing::Ge(kToneLevel / 2 - 2), testing::Le(kToneLevel / 2))));
}

} // namespace
} // namespace peldram
