std = "lua51"
max_line_length = 120

-- The host's tables, and the modules of content/packages/scripts/lua/src/module.json.
read_globals = {
    "BlockFlowing", "Morvid", "Pebla", "ScrollView", "WordCreator", "WordGlobal", "WordPuzzle", "_PreloadMB",
    "frames", "game", "lua_core",
    string = {fields = {"merge"}},
}

-- A file's globals are the members of its module, which other modules and the host use.
files["content/packages/scripts"] = {allow_defined_top = true, module = true, ignore = {"131"}}

-- The windowed benchmark's glue frame stands in for the sample's.
files["bench/window"] = files["content/packages/scripts"]

-- The update script runs in a state of its own.
files["content/packages/vers-config"] = {
    new_read_globals = {},
    new_globals = {"r4aux", "runs", "onProgress", "onDownloadFinished"},
}
