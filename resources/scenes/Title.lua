-- The title: a brass clock turns in by a half turn over a quiet navy dial, Tock lands on it, the
-- wordmark rises under it, and a prompt blinks until the first touch. Laid out on the 1080 x 1920
-- design; the backdrop and the gears reach past it so that screens from 3:4 to 9:21 see no edge.
local ui = require "kit.ui"
local c = ui.colors

local pictures = "Image/Title/"
local function picture(name)
  return pictures .. name
end

-- One part of the clock. The parts share one square frame, so each fills the clock's rectangle
-- and turns about its centre.
local function clockPart(name, rotation)
  return ui.image({
    name = name, anchor = "fill", sprite = picture("title_emblem_" .. name:lower()),
    rotation = rotation,
  })
end

-- A faint gear of the backdrop, anchored to a corner so that taller or wider screens show more of
-- it rather than a gap.
local function gear(name, kind, anchor, at, size, alpha)
  return ui.image({
    name = name, anchor = anchor, pivot = { 0.5, 0.5 }, at = at, size = { size, size },
    sprite = picture("title_gear_" .. kind), color = { 1, 1, 1, alpha },
  })
end

local clock = ui.node({
  name = "Clock", at = { 0, 250 }, size = { 700, 700 }, alpha = 0,
  children = {
    clockPart("Ring"),
    clockPart("Dial"),
    clockPart("Hour", 60),
    clockPart("Minute", -60),
    ui.image({
      name = "Glint", at = { 236, 228 }, size = { 150, 150 }, sprite = picture("title_glint"),
      scale = 0, clips = { "Animations/title_glint" },
    }),
  },
})

-- Tock, on the clock's top teeth. Turns and squashes happen about the feet; the lids fall from
-- above the eyes (the pivot's height is where the lids' picture starts).
local tock = ui.node({
  name = "Tock", at = { 0, 562 }, size = { 196, 209 }, pivot = { 0.5, 0 }, alpha = 0,
  clips = { "Animations/title_tock" },
  children = {
    ui.image({ name = "Body", anchor = "fill", sprite = picture("title_tock") }),
    ui.image({ name = "Lids", anchor = "fill", pivot = { 0.5, 0.725 }, scale = { 1, 0 },
               sprite = picture("title_tock_lids") }),
  },
})

local wordmark = ui.node({
  name = "Wordmark", at = { 0, -250 }, size = { 920, 260 }, alpha = 0,
  children = {
    -- The controller gives it the picture of the language.
    ui.image({ name = "Picture", anchor = "fill", sprite = picture("title_eng"),
               preserveAspect = true }),
  },
})

return { objects = {
  { name = "Texts", components = { { type = "JsonDataGame" } } },
  { name = "Game", components = { { type = "Manager_Game" } } },
  {
    name = "Audio",
    components = {
      {
        type = "AudioCtrl",
        audioSource_ui = ui.ref("Audio/UI", "AudioSource"),
        audioSource_sfx = ui.ref("Audio/SFX", "AudioSource"),
        audioSource_effect = ui.ref("Audio/EFFECT", "AudioSource"),
        audioSources_bgm = ui.ref("Audio/BGM", "AudioSource"),
      },
    },
    children = {
      { name = "UI", components = { { type = "AudioSource", playOnAwake = false } } },
      { name = "SFX", components = { { type = "AudioSource", playOnAwake = false } } },
      { name = "EFFECT", components = { { type = "AudioSource", playOnAwake = false } } },
      { name = "BGM",
        components = { { type = "AudioSource", playOnAwake = false, loop = true } } },
    },
  },
  {
    -- Nothing stands in front of it yet; its size is the one kept on screens shorter than 16:9.
    name = "Main Camera", position = { 0, 0, -20 },
    components = {
      { type = "Camera", orthographic = true, orthographicSize = 31,
        backgroundColor = c.navyDeep },
    },
  },
  ui.canvas({
    children = {
      ui.image({ name = "Backdrop", size = { 1440, 2520 }, sprite = picture("title_background") }),
      ui.node({
        name = "Gears", anchor = "fill", clips = { "Animations/title_gears" },
        children = {
          -- Pairs in mesh: the small gears' centres lie the sum of the pitch radii away, and
          -- title_gears turns them at the ratio of their teeth.
          gear("NorthEast", "large", "topRight", { 40, -150 }, 760, 0.55),
          gear("NorthEastSmall", "small", "topRight", { -447, 26 }, 400, 0.5),
          gear("SouthWest", "large", "bottomLeft", { 60, 360 }, 700, 0.5),
          gear("SouthWestSmall", "small", "bottomLeft", { 398, 17 }, 380, 0.45),
        },
      }),
      ui.node({
        name = "Title", anchor = "fill", clips = { "Animations/title_intro" },
        children = {
          clock,
          tock,
          wordmark,
          ui.image({ name = "Rule", at = { 0, -395 }, size = { 620, 34 },
                     sprite = picture("title_rule"), color = { 1, 1, 1, 0 } }),
          ui.label({
            name = "Subtitle", key = "title_subtitle", at = { 0, -462 }, size = { 960, 80 },
            font = "serif", fontSize = 52, tracking = 0.04, color = { 0.94, 0.88, 0.75, 0 },
            shadowColor = { 0, 0, 0, 0.4 }, shadowOffset = { 0, -3 },
          }),
        },
      }),
      ui.label({
        name = "Prompt", key = "title_touch", active = false, at = { 0, -745 },
        size = { 960, 80 }, fontSize = 44, tracking = 0.06, color = c.cream,
        shadowColor = { 0, 0, 0, 0.4 }, shadowOffset = { 0, -3 },
      }),
      ui.button({
        name = "Touch", anchor = "fill", active = false, color = { 0, 0, 0, 0 },
        onClick = ui.call("TitleCtrl", "TitleCtrl", "Cilck_Screen"),
      }),
      require("kit.screens.popup")("Canvas"),
      ui.image({ name = "Fade", anchor = "fill", active = false, color = { 0, 0, 0, 0 },
                 raycast = true }),
    },
  }),
  { name = "BackKey", components = { { type = "BackKeyCtrl" } } },
  {
    name = "TitleCtrl",
    components = {
      {
        type = "TitleCtrl",
        anim_title = ui.ref("Canvas/Title", "Animation"),
        obj_touchScreen = ui.ref("Canvas/Prompt"),
        obj_button = ui.ref("Canvas/Touch"),
        sp_title_kor = picture("title_kor"),
        sp_title_eng = picture("title_eng"),
        img_fade = ui.ref("Canvas/Fade", "ImageView"),
        img_title = ui.ref("Canvas/Title/Wordmark/Picture", "ImageView"),
      },
    },
  },
} }
