-- Where the letters of a PlayBoard are, read from its scene objects.

-- The box around the middles of the letters, in the units of `space`.
local function Extent(board, space)
    local box = {left = math.huge, right = -math.huge, bottom = math.huge, top = -math.huge}
    local pieces = board:GO_Find("Area/Clip/Board/Pieces")
    for p = 0, pieces.GO_childCount - 1 do
        local piece = pieces:GO_GetChild(p)
        for l = 0, piece.GO_active and piece.GO_childCount - 1 or -1 do
            local point = space:GO_WorldPointToLocal(piece:GO_GetChild(l).GO_worldPoint)
            box.left, box.right = math.min(box.left, point.x), math.max(box.right, point.x)
            box.bottom, box.top = math.min(box.bottom, point.y), math.max(box.top, point.y)
        end
    end
    return box
end

-- The set of the sides ("left", "right", "top", "bottom") beyond which more than half of some letter lies.
function HiddenSides(board)
    local box = Extent(board, board)
    local left = board:GO_WorldPointToLocal(Pebla.ScreenToWorldPoint({x = 0, y = 0})).x
    local _, top = board:GO_Find("top"):GO_GetPosition()
    local _, bottom = board:GO_Find("bottom"):GO_GetPosition()
    return {
        left = box.left < left or nil,
        right = box.right > -left or nil,
        top = box.top > top or nil,
        bottom = box.bottom < bottom or nil,
    }
end

-- The letters on the board, in no order. A piece in the player's hand is not on it.
function Letters(board)
    local letters = {}
    local pieces = board:GO_Find("Area/Clip/Board/Pieces")
    for p = 0, pieces.GO_childCount - 1 do
        local piece = pieces:GO_GetChild(p)
        for l = 0, piece.GO_active and piece.GO_childCount - 1 or -1 do
            letters[#letters + 1] = piece:GO_GetChild(l)
        end
    end
    return letters
end

-- Half a cell, in the units of the board at its own scale.
local HALF_CELL = 26
local SLIDE_SECONDS = 0.3

-- The box around the whole cells of the letters that are still shown, and the part of the board's clip that the screen
-- shows, both in the units of the clip; no box for no letters.
local function Measure(board, letters)
    local clip = board:GO_Find("Area/Clip")
    local half = HALF_CELL * clip:GO_Find("Board"):GO_GetScale()
    local box
    for _, letter in ipairs(letters) do
        if letter.GO_active and letter.GO_parent and letter.GO_parent.GO_active then
            local point = clip:GO_WorldPointToLocal(letter.GO_worldPoint)
            box = box or {left = math.huge, right = -math.huge, bottom = math.huge, top = -math.huge}
            box.left, box.right = math.min(box.left, point.x - half), math.max(box.right, point.x + half)
            box.bottom, box.top = math.min(box.bottom, point.y - half), math.max(box.top, point.y + half)
        end
    end
    local left = clip:GO_WorldPointToLocal(Pebla.ScreenToWorldPoint({x = 0, y = 0})).x
    local view = {
        left = left,
        right = -left,
        top = clip:GO_WorldPointToLocal(board:GO_Find("top").GO_worldPoint).y,
        bottom = clip:GO_WorldPointToLocal(board:GO_Find("bottom").GO_worldPoint).y,
    }
    return box, view
end

-- How far to move what reaches from `low` to `high` so that it lies between `from` and `to`; when it is longer, so that
-- its end toward which `toward` points (-1 the low one, 1 the high one, 0 its middle) does.
local function Shift(low, high, from, to, toward)
    if high - low > to - from then
        return toward < 0 and from - low or toward > 0 and to - high or (from + to - low - high) / 2
    end
    return low < from and from - low or high > to and to - high or 0
end

-- Whether the letters are all in sight.
function IsInView(board, letters)
    local box, view = Measure(board, letters)
    return not box or Shift(box.left, box.right, view.left, view.right, 0) == 0
        and Shift(box.bottom, box.top, view.bottom, view.top, 0) == 0
end

-- Whether the letters could all be in sight at once, at the board's scale.
function Fits(board, letters)
    local box, view = Measure(board, letters)
    return not box or box.right - box.left <= view.right - view.left and box.top - box.bottom <= view.top - view.bottom
end

-- Slides the board as little as brings the letters into sight; those that do not fit at once, toward `side` ("left",
-- "right", "top" or "bottom"), or else their middle. Their cells lie on the board, so it never slides past its edge.
-- Returns how long the slide takes, 0 when there is none.
function BringIntoView(board, letters, side)
    local box, view = Measure(board, letters)
    if not box then
        return 0
    end
    local x = Shift(box.left, box.right, view.left, view.right, side == "left" and -1 or side == "right" and 1 or 0)
    local y = Shift(box.bottom, box.top, view.bottom, view.top, side == "bottom" and -1 or side == "top" and 1 or 0)
    if x == 0 and y == 0 then
        return 0
    end
    local content = board:GO_Find("Area/Clip/Board")
    local px, py, pz = content:GO_GetPosition()
    content:GO_TweenPosition({x = px + x, y = py + y, z = pz}, SLIDE_SECONDS, "OutQuad")
    return SLIDE_SECONDS
end

-- Whether a letter glows, as those of the word that a hint lit do until it is solved.
function Glows(board)
    local pieces = board:GO_Find("Area/Clip/Board/Pieces")
    for p = 0, pieces.GO_childCount - 1 do
        local piece = pieces:GO_GetChild(p)
        for l = 0, piece.GO_active and piece.GO_childCount - 1 or -1 do
            if piece:GO_GetChild(l):GO_Find("ANAG/glow").GO_active then
                return true
            end
        end
    end
    return false
end

-- A text that changes whenever a piece is dealt, dropped or joined, but not when the board is scrolled or zoomed.
function Layout(board)
    local parts = {}
    local pieces = board:GO_Find("Area/Clip/Board/Pieces")
    for p = 0, pieces.GO_childCount - 1 do
        local piece = pieces:GO_GetChild(p)
        if piece.GO_active then
            local x, y = piece:GO_GetPosition()
            parts[#parts + 1] = string.format("%d@%.0f,%.0f", piece.GO_childCount, x, y)
        end
    end
    return table.concat(parts, " ")
end

-- Returns the picture's path. The board centres by whole cells, so the picture is aimed at the letters themselves.
function TakePicture(board)
    local photo, path = board:GO_Find("Area/Clip/Photo"), Morvid.CONST.dataPath .. "CACHE/cleared.jpg"
    local box = Extent(board, photo.GO_parent)
    photo:GO_SetPosition((box.left + box.right) / 2, (box.bottom + box.top) / 2)
    Morvid.PCall(Pebla.ScreenSnapshot, photo, path, false, true)
    return path
end
