-- The settings dialog. The host itself stores the switches for sound and music.

local save, text, widgets = game.save, game.text, game.widgets

-- In the order of the board's modes.
local DIFFICULTIES = {"easy", "normal", "hard"}
local LANGUAGES = {u_english = "en_us", u_chinese = "zh_cn"}

Back = game.screens.CloseDialog

local function OpenSwitch(self, switch, IsOn, SetOn)
    switch:SetChecked(IsOn())
    widgets.OnClick(switch, function()
        SetOn(not IsOn())
        Refresh(self)
    end)
end

function Open(self, isInLevel)
    self.isInLevel, self.firstDifficulty = isInLevel, save.data.difficulty
    OpenSwitch(self, self.u_soundSwitch, Morvid.Game_GetSoundEnable, Morvid.Game_SetSoundEnable)
    OpenSwitch(self, self.u_musicSwitch, Morvid.Game_GetMusicEnable, Morvid.Game_SetMusicEnable)
    for difficulty, name in ipairs(DIFFICULTIES) do
        self["u_" .. name]:SetChecked(difficulty == save.data.difficulty)
        widgets.OnClick(self["u_" .. name], save.Set, {difficulty = difficulty})
    end
    for name, language in pairs(LANGUAGES) do
        self[name]:SetChecked(language == save.data.language)
        widgets.OnClick(self[name], text.SetLanguage, language)
    end
    widgets.OnClick(self.u_close, Back)
    self.u_veil:GO_SetScript("OnClick", Back)
end

function Refresh(self)
    local card = self.u_card
    card:GO_GetFontString("Title").text = text.Get("settings")
    card:GO_GetVexaTexture("Sound/Icon"):SetTexture(Morvid.Game_GetSoundEnable() and "sound" or "sound_off")
    for _, row in ipairs({"Sound", "Music", "Difficulty", "Language"}) do
        card:GO_GetFontString(row .. "/Caption").text = text.Get(row:lower())
    end
    for _, name in ipairs(DIFFICULTIES) do
        widgets.SetCaption(self["u_" .. name], name)
    end
    local note = text.Get(DIFFICULTIES[save.data.difficulty] .. "_note")
    if self.isInLevel and save.data.difficulty ~= self.firstDifficulty then
        note = note .. "\n" .. text.Get("from_next_level")
    end
    card:GO_GetFontString("Difficulty/Note").text = note
end
