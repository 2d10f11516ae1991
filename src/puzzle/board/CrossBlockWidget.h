// One lettered tile of a piece. A finger on any tile moves the whole piece: the press lifts it above the finger, the
// drag carries it, and the release hands it to the board controller.
//
// The input is in CrossBlockWidget.cpp and the tile's looks are in CrossBlockLooks.cpp.
#pragma once

#include "platform/engine/graphics/Ray.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/toolkit/input/PointerReceiver.h"
#include "puzzle/rules/BlockPoint.h"

namespace peldram {

class BoxCollider;
class BoxWidgetRoot;
class UILabel;
class VexaLazyTexture;

class CrossBlockWidget final : public Component, public PointerReceiver {
public:
    PELDRAM_TYPE

    enum Tile { kLight, kOrange, kWhite, kBlue };
    static constexpr std::array<std::string_view, 4> URI_CROSS{"png/ANAG-LIGHT", "png/ANAG-ORANGE", "png/ANAG-WHITE",
                                                               "png/ANAG-BLUE"};
    enum Ink { kUnsolved, kSolved };
    static constexpr std::array<Color32, 2> COLORS{{{139, 27, 213, 255}, {255, 255, 255, 255}}};
    // Seconds from one letter of a solved word to the next.
    static constexpr float kAnswerStagger = 0.08f;

    // The piece that is being dragged. The board holds only one at a time.
    static constinit inline Handle<BoxWidgetRoot> draggedItem;

    // From the pool, and back.
    static Handle<CrossBlockWidget> Create(Handle<GameObject> parent2);
    void Recycle();

    // Makes it an unsolved letter on a cell of the level grid.
    void Init(BoxWidgetRoot& piece, BlockPoint cell, int crossIndex, std::string letter);
    // For a letter that has moved to another piece.
    void SetPiece(BoxWidgetRoot& piece);

    Handle<BoxWidgetRoot> PieceView() const { return mBoxWidgetRoot; }
    BlockPoint GetVec2() const { return mCell; }
    int CrossIndex() const { return mCrossIndex; }
    const std::string& GetIsLetter() const { return mLetter; }

    // Whether the piece hangs under the drag root.
    bool isStaying() const;
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    // Forgets the finger on it, without a drop.
    void SetDragableState();
    // Drops the piece, if this tile is being dragged.
    void StopDragging();
    static void SetDraggedItemDragEnd();

    void SetOverlayDepth(bool isOverlay, int d);
    // With animation, the hint's pulse; -1 loops are endless. Without, the pulse ends and the tile turns orange.
    void CoCheckingGlowLetter(bool isAnimation, int loops);
    // The white flash of a piece that appears.
    void CoCheckingGlowFadeOut();
    void EndFlash();
    // The solved look, for letter number `abi` of its word.
    void CheckingAnswerLetter(int abi, bool isAnimation);
    void SetThumbnailLetter();

private:
    // A picture of the tile, and the depth that the template gave it.
    struct Layer {
        Handle<VexaLazyTexture> image;
        int depth = 0;

        bool IsShown() const;
        void SetShown(bool shown) const;
        void SetTile(Tile tile) const;
    };

    void OnCreated() override;
    void OnDisabled() override;
    void OnFocus(bool focused) override;
    void OnPress(bool isPressed) override;
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;

    bool IsOwnPointer() const { return mDragID && mDragID == CurrentPointerId(); }
    static std::optional<int> CurrentPointerId();
    // True once the level is cleared, when presses are ignored.
    static bool GetIsDragable();
    void PickUp();
    void Lift();
    void StartDragging();
    void OnDragDropEnd();
    void OnDragDropRelease();

    void FindLayers();
    void ResetLooks();
    void SetInk(Ink ink);
    void CoCheckingAnswerLetter(int abi, bool isAnimation);
    void SetClassicLetter();
    void CoGlowFadeComplete();
    static void CreateStarFX(Vector3 position);

    Handle<BoxWidgetRoot> mBoxWidgetRoot;
    BlockPoint mCell;
    int mCrossIndex = 0;
    std::string mLetter;

    Handle<BoxCollider> mCollider;
    // The pointer that pressed it. Until that one lets go, every other is ignored.
    std::optional<int> mDragID;
    bool mIsDragging = false;
    Plane mPlane;
    // How far the pointer had travelled when the drag began; the piece does not jump to make up for it.
    Vector2 mDragStartOffset{};
    Vector3 mLastPos{};

    Layer mBoxCross;
    Layer mBoxShadow;
    Layer mBoxGlow;
    Layer mBoxColor;
    Layer mBoxGlow2;
    Handle<UILabel> mCrossText;
};

} // namespace peldram
