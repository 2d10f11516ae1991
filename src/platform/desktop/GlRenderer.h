// Draws display lists with the graphics card, through OpenGL 2.1, pixel for pixel as the engine's Rasterizer does. The
// OpenGL calls run on a thread of their own, from a copy of the list that needs none of the game's objects, so the game
// goes on with its next frame while the last one is drawn; on a software renderer that is most of the frame. Each
// combination of effects has a program of its own, so that a command pays only for the effects that it uses. A list
// that looks as the last one did is not drawn again, and where the back buffer keeps its picture only the parts of the
// screen that changed are.
#pragma once

#include "platform/engine/graphics/DisplayList.h"
#include "platform/engine/graphics/Graphics.h"
#include "platform/engine/graphics/ScreenChanges.h"
#include "platform/engine/graphics/Texture.h"

#include <condition_variable>
#include <exception>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

struct SDL_Thread;
struct SDL_Window;

namespace peldram {

class GlRenderer {
public:
    // Throws std::runtime_error when the window can't have a context of that version.
    explicit GlRenderer(SDL_Window& window);
    ~GlRenderer();

    // Has what changed since the last list drawn and shown, and returns; while nothing changes it does nothing at all.
    // It waits only while the frame before is still being drawn, and throws what went wrong in drawing that one.
    void Present(const DisplayList& list);
    // The picture of the list, as Present would show it.
    Image Capture(const DisplayList& list);
    // For when the window has lost what it showed.
    void Expose();
    // The vertical blanks to wait for before each picture is shown, from the next one on.
    void SetSwapInterval(int interval);

    GraphicsDevice Device() const { return mDevice; }

private:
    class Drawer;
    struct Frame;
    // A texture as it is uploaded: as it is, or with its colours already premultiplied. The address is only a name on
    // the drawing thread; the game's side says when it is dead, before the address can come back.
    using TextureKey = std::pair<const Texture*, bool>;

    struct Sent {
        ObjectId texture;
        unsigned revision = 0;
        // The last frame that used it.
        std::uint64_t frame = 0;
    };

    // Whether anything changed; if so, the next frame is ready to hand over.
    bool Prepare(const DisplayList& list);
    // Has the drawing thread know the texture in the next frame, with its pixels when it has not seen them yet.
    void Include(const Texture* texture, bool alreadyPremultiplied = false);
    void DropDeadTextures();
    void HandOver();
    void AwaitDrawer();
    void RunDrawer();

    // Everything from here to the thread is the game's side, on the thread that calls the public functions.
    ScreenChanges mChanges;
    GraphicsDevice mDevice;
    // Whether the picture in the back buffer outlasts a swap, so that a change is drawn over it.
    bool mKeepsBackBuffer = false;
    bool mBackBufferLost = false;
    // Drawn but not yet shown.
    bool mUnshown = false;
    std::map<TextureKey, Sent> mSent;
    std::uint64_t mFrames = 0;
    std::unique_ptr<Frame> mNext;

    // Shared with the drawing thread, under the lock.
    std::mutex mMutex;
    std::condition_variable mTurn;
    // Handed over and not yet done with: while true, only the drawing thread touches mDrawn and mPicture.
    bool mDrawing = false;
    bool mStopping = false;
    std::exception_ptr mFailure;
    std::unique_ptr<Frame> mDrawn;
    Image mPicture;

    SDL_Window& mWindow;
    std::promise<void> mStarted;
    // Made by SDL, which ends what it keeps for a thread when the thread ends.
    SDL_Thread* mThread = nullptr;
};

} // namespace peldram
