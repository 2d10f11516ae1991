#include "support/PuzzleSolver.h"

#include "core/Text.h"
#include "puzzle/creator/LayoutSearch.h"
#include "puzzle/creator/PaintedBoard.h"

namespace peldram {
namespace {

using Group = std::vector<const Piece*>;

// The pieces that hold the word, or none while some of it is still in the queue.
Group PiecesOf(const JigsawBoard& board, const CrossKeyword& keyword) {
    Group group;
    for (int i = 0; i < keyword.Length(); ++i) {
        const Piece* piece = board.PieceAt(keyword.Cell(i));
        if (!piece)
            return {};
        if (std::ranges::find(group, piece) == group.end())
            group.push_back(piece);
    }
    return group;
}

// Such as "at" in "seat". The pieces need not be cut where it ends, and it is solved along with the longer word.
bool LiesInLongerWord(const JigsawBoard& board, const CrossKeyword& keyword) {
    return std::ranges::any_of(board.Answers().Keywords(), [&](const CrossKeyword& longer) {
        if (longer.isSolved || longer.dir != keyword.dir || longer.Length() <= keyword.Length())
            return false;
        const int skipped = PlaceInLine(keyword.Cell() - longer.Cell(), keyword.dir);
        return skipped >= 0 && skipped + keyword.Length() <= longer.Length() && longer.Cell(skipped) == keyword.Cell();
    });
}

bool IsAt(const Piece& piece, BlockPoint offset) {
    return piece.IsPlaced() && piece.GetOffset() == offset;
}

struct Place {
    bool isOnGrid = true;
    // Some other piece that lies in the way.
    std::optional<int> blocker;
};

Place Inspect(const JigsawBoard& board, const Piece& piece, BlockPoint offset) {
    Place place;
    for (const BlockPoint point : piece.Points()) {
        if (!board.PlacementGrid().Contains(point + offset))
            return {false};
        if (const int index = board.Cells().At(point + offset); index != BoardInfo::kFree && index != piece.RootIndex())
            place.blocker = index;
    }
    return place;
}

int DistanceFromMiddle(const JigsawBoard& board, BlockPoint cell) {
    return std::abs(cell.x - board.PlacementGrid().width / 2) + std::abs(cell.y - board.PlacementGrid().height / 2);
}

// The offset at which the group is put together with the fewest moves.
std::optional<BlockPoint> BestOffset(const JigsawBoard& board, const Group& group) {
    constexpr int kMoveCost = 100;
    std::optional<std::pair<int, BlockPoint>> best;
    for (const BoardInfo& record : board.Cells().Records()) {
        const BlockPoint offset = record.point - group.front()->Points().front();
        int cost = DistanceFromMiddle(board, record.point);
        bool isOnGrid = true;
        for (const Piece* piece : group) {
            const Place place = Inspect(board, *piece, offset);
            isOnGrid &= place.isOnGrid;
            cost += (IsAt(*piece, offset) ? 0 : kMoveCost) + (place.blocker ? 3 * kMoveCost : 0);
        }
        if (isOnGrid && (!best || cost < best->first))
            best = {cost, offset};
    }
    return best ? std::optional(best->second) : std::nullopt;
}

std::optional<PuzzleMove> MoveAside(const JigsawBoard& board, const Piece& blocker, const Group& group,
                                    BlockPoint offset) {
    Occupancy cells = board.Cells();
    for (const Piece* piece : group)
        cells.Mark(piece->Points(), piece->Points().front() + offset, piece->RootIndex());
    const auto rootPoint = cells.PixBlockPosition(blocker.Points(), {0, 0}, cells.Grid().width);
    return rootPoint ? std::optional(PuzzleMove{blocker.RootIndex(), *rootPoint}) : std::nullopt;
}

std::optional<PuzzleMove> MoveToJoin(const JigsawBoard& board, const Group& group) {
    const auto offset = BestOffset(board, group);
    if (!offset)
        return std::nullopt;
    std::optional<int> blocker;
    for (const Piece* piece : group) {
        if (IsAt(*piece, *offset))
            continue;
        blocker = Inspect(board, *piece, *offset).blocker;
        if (!blocker)
            return PuzzleMove{piece->RootIndex(), piece->Points().front() + *offset};
    }
    if (blocker)
        return MoveAside(board, board.Pieces()[*blocker], group, *offset);
    // The word lies there already, but only a drop makes the board read it.
    return PuzzleMove{group.front()->RootIndex(), group.front()->GetVec2()};
}

} // namespace

std::optional<PuzzleMove> NextMove(const JigsawBoard& board) {
    // A word that lies whole in one piece may have to wait for that piece's next merge, so those come last. A word in a
    // longer one comes with it, and is only put together by itself when nothing else is left: the pieces may have been
    // cut where it ends.
    for (const bool isInLonger : {false, true}) {
        for (const bool isWhole : {false, true}) {
            for (const CrossKeyword& keyword : board.Answers().Keywords()) {
                const Group group = keyword.isSolved || LiesInLongerWord(board, keyword) != isInLonger
                                        ? Group()
                                        : PiecesOf(board, keyword);
                if (!group.empty() && (group.size() == 1) == isWhole)
                    return MoveToJoin(board, group);
            }
        }
    }
    return std::nullopt;
}

bool Solve(JigsawBoard& board) {
    constexpr int kMostMoves = 300;
    for (int moves = 0; moves < kMostMoves; ++moves) {
        const auto move = NextMove(board);
        if (!move || !board.TakeUp(move->rootIndex))
            break;
        DropAndRefill(board, move->rootPoint);
    }
    return board.Answers().AreAllSolved();
}

JigsawBoard::DropResult DropAndRefill(JigsawBoard& board, BlockPoint cell) {
    JigsawBoard::DropResult result = board.Drop(cell);
    if (!result.answerlist.empty())
        board.GenerateFitPixBlock();
    return result;
}

RandomIndex DrawFrom(std::mt19937& source) {
    return [&source](int count) { return static_cast<int>(source() % count); };
}

WordData::LEVEL MakeLevel(std::string_view answerinfo, std::string_view colors, int keepcount) {
    PaintedBoard board(ParseAnswerLayout(answerinfo));
    const auto rows = Split(colors, '/');
    for (int y = 0; y < std::ssize(rows); ++y)
        for (int x = 0; x < std::ssize(rows[y]); ++x)
            board.Paint({x, y}, IsDigit(rows[y][x]) ? rows[y][x] - '0' : rows[y][x] - 'a' + 10);
    WordData::LEVEL level = board.Cut([](int) { return 0; }).value();
    level.keepcount = keepcount;
    return level;
}

WordData::LEVEL MakeRandomLevel(std::mt19937& source) {
    const RandomIndex random = DrawFrom(source);
    std::vector<CrossKeyword> layout;
    while (layout.empty()) {
        auto words = Randomize<std::string>(
            {"at", "ate", "to", "toe", "tea", "eat", "eat", "oat", "tot", "seat", "east", "toast", "state"}, random);
        words.resize(2 + random(5));
        layout = LayoutSearch::Find(words, {12, 14});
    }
    PaintedBoard board(layout);
    const int colors = 2 + random(8);
    int color = 1;
    for (const CrossKeyword& keyword : layout) {
        for (int i = 0; i < keyword.Length(); ++i) {
            board.Paint(keyword.Cell(i), color);
            color = random(2) == 0 ? color : color % colors + 1;
        }
    }
    WordData::LEVEL level = board.Cut(random).value();
    level.keepcount = random(5);
    return level;
}

} // namespace peldram
