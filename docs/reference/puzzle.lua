---@meta
-- The board, its word packages and the level creator. docs/levels.md explains them. Levels count from 1.

---The current word package.
---@class WordGlobal
WordGlobal = {}

---Makes a package the current one. A missing one is empty; a broken one is an error. The name is kept as given; one
---that is no text leaves the package without a name.
---@param package string
function WordGlobal.LoadPackage(package) end

---Makes sure that the folder of packages is set.
function WordGlobal.CreatePackage() end

---The current package's name, or nil when it was loaded without one.
---@return string?
function WordGlobal.GetPackageName() end

---Whether the current package has the level.
---@param level integer
---@return boolean
function WordGlobal.IsValidLevel(level) end

---The answers of the level as its row of the package's answer table lists them, separated by "|"; nil when the table
---has no row for it.
---@param level integer
---@return string?
function WordGlobal.GetAnswers(level) end

---Whether the package has a level file.
---@param package string
---@return boolean
function WordGlobal.IsValidPackage(package) end

---Whether the package has a table of answers with rows.
---@param package string
---@return boolean
function WordGlobal.IsValidAnswerPackage(package) end

---The board that is on the screen. Without one these do nothing; once any board has been destroyed there is none until
---the next is made.
---@class WordPuzzle
WordPuzzle = {}

---For the next load: deals the level's keep count, one more, or every piece.
---@param mode 1|2|3
function WordPuzzle.CrossFitCount(mode) end

---Starts a level of the current package, unzoomed. A faulty one is an error, and the board stays as it was, and so is
---one that would get stuck with the pieces that `CrossFitCount` deals. Any value but nil and false makes it the
---tutorial.
---@param level integer
---@param tutorial? boolean
function WordPuzzle.LoadLevel(level, tutorial) end

---Whether the level has a tutorial.
---@param package string
---@param level integer
---@return boolean
function WordPuzzle.GetIsTutoLevel(package, level) end

---Shows the finger, once the pieces have faded in.
---@param level integer
function WordPuzzle.StartTuto(level) end

---Lights the first unsolved word that lies whole on the board, and shows its meaning. 1 whenever the level has its
---answer cells, also when no word lit up; 0 without them or without a board.
---@return 0|1
function WordPuzzle.ClickUseHint() end

---How long to wait for the word that cleared the level.
---@return number seconds
function WordPuzzle.ClearAnimation() end

---Hides the meanings, and tells how long to wait for the last compliment.
---@return number seconds
function WordPuzzle.FadeAnimation() end

---Shrinks the finished crossword between the thumbnail markers.
function WordPuzzle.CenteringFitBlock() end

---Takes the pieces away.
function WordPuzzle.ClearCrossBoard() end

---The level creator that is on the screen. Without one these do nothing.
---@class WordCreator
WordCreator = {}

---Lays out the empty grid. Call this first.
function WordCreator.ShowCrossBoard() end

---Opens a level. The one after the last is first laid out from its words and saved. A level that exists needs no row
---of its own in the answer table, only a table that has as many rows as its number; a new one needs its row.
---@param level integer
function WordCreator.LoadLevelDraw(level) end

---Shows a new layout of the level's words, which must have their row in the answer table.
---@param level integer
function WordCreator.LoadRandomDraw(level) end

---Cuts the painted board into pieces, sends PELDRAM_CREATELEVEL_OKAY and then saves the level. A letter without a
---colour is in no piece, and the board will not deal a level whose pieces spell some word nowhere. A word that two
---answers share needs its pieces only once, since solving it solves both.
---@param level integer
function WordCreator.ClickCutup(level) end

---Saves the level without cutting it.
---@param level integer
function WordCreator.SaveLevel(level) end

---Sends the event "PELDRAM_CREATELEVEL_TEST" with the level.
---@param level integer
function WordCreator.PlayGame(level) end

---Eight slots along a drawn line, as on a page of the level map.
---@class WordLINE
WordLINE = {}

---Arranges the slots. The layout changes every eight indices, and four layouts repeat.
---@param index integer
function WordLINE:SetLinePosition(index) end

---The eight slots.
---@return HostArray<GameObject>
function WordLINE:GetRadioArray() end

---The area of the BlockFlowHandler that is on the screen.
---@class BlockFlowing
BlockFlowing = {}

---A random place across the area, to send a tile from.
---@return number x
---@return number y
function BlockFlowing.GetTopPosition() end
