-- The windowed benchmark puts this in place of the sample's glue frame: no screens, only a grid of lettered tiles,
-- each of which slides a little in every frame. The benchmark reads the lines that begin with "bench".
--   BENCH_TILES   how many tiles (200)
--   BENCH_FRAMES  how many frames are timed, after a second to settle in (600)
--   BENCH_STILL   when set, the tiles are laid out once and never move again

local count = tonumber(os.getenv("BENCH_TILES")) or 200
local timed = tonumber(os.getenv("BENCH_FRAMES")) or 600
local still = os.getenv("BENCH_STILL") ~= nil
local SIZE, PER_ROW, SETTLE, TEMPLATE_SIZE = 52, 12, 60, 90

local function Say(text)
    io.stdout:write("\nbench ", text, "\n")
    io.stdout:flush()
end

local function Place(tiles, shift)
    for i, tile in ipairs(tiles) do
        local column, row = (i - 1) % PER_ROW, math.floor((i - 1) / PER_ROW)
        tile:GO_SetPosition((column - PER_ROW / 2 + 0.5) * SIZE + shift, 450 - row * SIZE)
    end
end

function OnLoad(self)
    self.Component:RegisterEvent("SCENE_ACCOUNT_LOGIN")
end

function OnEvent(self, event)
    if event ~= "SCENE_ACCOUNT_LOGIN" then
        return
    end
    local tiles = {}
    for i = 1, count do
        local tile = self.gameObject:GO_AddChild("parts/Tile")
        tile:GO_GetFontString("Letter").text = string.char(string.byte("A") + (i - 1) % 26)
        tile:GO_SetScale(SIZE / TEMPLATE_SIZE, SIZE / TEMPLATE_SIZE)
        tiles[i] = tile
    end
    Place(tiles, 0)
    Say("ready")

    local frame = 0
    lua_core.EveryFrame("bench", function()
        frame = frame + 1
        if not still then
            Place(tiles, 12 * math.sin(frame / 9))
        end
        if frame == SETTLE then
            Say("timing")
        elseif frame == SETTLE + timed then
            Say("done")
        end
        return true
    end)
end
