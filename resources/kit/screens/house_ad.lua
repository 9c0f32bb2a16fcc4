-- The house advertisement a rewarded video plays: a full-screen poster for one of the game's
-- chapters, the countdown, the bar of the time watched and the close button. house_ad { at, name }
-- makes one node with the screen's component; "Root" hangs under it, hidden until an ad plays.
-- Sizes are design pixels of the 1080 x 1920 screen.
local ui = require "kit.ui"
local window = require "kit.screens.window"
local c = ui.colors

local hudArt = "Image/UI/HUD/"

-- The chapters the posters show, each with its tagline.
local posters = {
  { name = "House", chapter = 1 },
  { name = "Town", chapter = 2 },
  { name = "Voyage", chapter = 4 },
}

local function poster(p)
  return ui.node({
    name = p.name, anchor = "fill", active = false,
    children = {
      ui.image({ name = "Backdrop", size = { 1440, 2520 },
                 sprite = "Image/Title/title_background" }),
      ui.image({ name = "Logo", anchor = "top", at = { 0, -250 }, size = { 744, 166 },
                 sprite = "Image/Title/title_eng" }),
      ui.image({
        name = "Frame", anchor = "center", at = { 0, 200 }, size = { 960, 590 },
        sprite = "Image/UI/button_brass", border = window.sliced, borderScale = 1,
        children = {
          ui.image({ name = "Picture", anchor = "fill", size = { -40, -40 },
                     sprite = "Image/UI/Menu/chapter_" .. p.chapter }),
        },
      }),
      window.text({ name = "Chapter", anchor = "center", at = { 0, -190 }, size = { 900, 120 },
                    key = "chapter_" .. p.chapter, font = "serif", fontSize = 92, bold = true,
                    color = c.cream, shadowColor = "#0E151D", shadowOffset = { 0, -5 } }),
      window.text({ name = "Tagline", anchor = "center", at = { 0, -330 }, size = { 900, 150 },
                    key = "ad_tagline_" .. p.chapter, fontSize = 50, wrap = true,
                    color = "#D6CBB5", lineSpacing = 1.15 }),
      window.text({ name = "Call", anchor = "center", at = { 0, -490 }, size = { 900, 80 },
                    key = "ad_cta", fontSize = 46, bold = true, color = c.brassText }),
    },
  })
end

return function(t)
  local here = t.at .. "/" .. t.name
  local root = here .. "/Root"
  local children = {
    ui.image({ name = "Back", anchor = "fill", color = c.navyDeep, raycast = true }),
  }
  local refs, chapters = {}, {}
  for i, p in ipairs(posters) do
    children[#children + 1] = poster(p)
    refs[i] = ui.ref(root .. "/" .. p.name)
    chapters[i] = p.chapter
  end
  local more = {
    -- What is on screen is an advertisement, said in the corner as the stores ask.
    ui.image({
      name = "Tag", anchor = "topLeft", pivot = { 0, 1 }, at = { 196, -70 }, size = { 230, 76 },
      sprite = "Image/UI/button_navy", border = window.sliced, borderScale = 0.7,
      children = { window.text({ key = "ad_label", size = { -30, 0 }, fontSize = 38, bold = true,
                                 color = c.brassText }) },
    }),
    ui.image({
      name = "Count", anchor = "topLeft", pivot = { 0, 1 }, at = { 40, -40 }, size = { 136, 136 },
      sprite = hudArt .. "round",
      children = { ui.label({ name = "Seconds", anchor = "fill", text = "5", fontSize = 64,
                              bold = true, color = c.cream }) },
    }),
    ui.button({
      name = "Close", anchor = "topRight", pivot = { 1, 1 }, at = { -40, -40 },
      size = { 136, 136 }, sprite = hudArt .. "round",
      onClick = ui.call(here, "UI_HouseAd", "Click_Close"),
      children = { ui.image({ name = "Icon", size = { 84, 84 }, at = { 0, 3 },
                              sprite = hudArt .. "icon_close" }) },
    }),
    ui.image({
      name = "Track", anchor = "bottom", pivot = { 0.5, 0 }, at = { 0, 200 }, size = { 900, 36 },
      sprite = "Image/UI/bar_track", border = { 16, 16, 16, 16 }, borderScale = 1,
      children = {
        ui.image({ name = "Fill", anchor = "fill", size = { -12, -12 },
                   sprite = "Image/UI/bar_fill", fill = 0 }),
      },
    }),
    window.text({ name = "Counting", anchor = "bottom", pivot = { 0.5, 0 }, at = { 0, 70 },
                  size = { 900, 100 }, key = "ad_rewardIn", fontSize = 44, color = c.cream }),
    -- Once it has run: a tick in the countdown's place and the word that the reward is earned.
    ui.node({
      name = "Earned", anchor = "fill", active = false,
      children = {
        ui.image({ name = "Tick", anchor = "topLeft", pivot = { 0, 1 }, at = { 44, -44 },
                   size = { 128, 128 }, sprite = "Image/UI/Menu/icon_check" }),
        window.text({ name = "Text", anchor = "bottom", pivot = { 0.5, 0 }, at = { 0, 70 },
                      size = { 900, 100 }, key = "ad_earned", fontSize = 50, bold = true,
                      color = c.brassText }),
      },
    }),
  }
  children = window.join(children, more)
  return ui.node({
    name = t.name, anchor = "fill",
    components = {
      {
        type = "UI_HouseAd",
        obj_root = ui.ref(root),
        posters = refs,
        chapters = chapters,
        tmp_count = ui.ref(root .. "/Count/Seconds", "Label"),
        img_progress = ui.ref(root .. "/Track/Fill", "ImageView"),
        obj_counting = ui.ref(root .. "/Counting"),
        obj_earned = ui.ref(root .. "/Earned"),
        seconds = 5,
      },
    },
    children = {
      -- A backdrop the scene may show behind an ad; the ad controller hides it after a reward.
      ui.image({ name = "AdBack", anchor = "fill", color = c.black, active = false }),
      ui.node({ name = "Root", anchor = "fill", active = false, children = children }),
    },
  })
end
