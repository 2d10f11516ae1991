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
