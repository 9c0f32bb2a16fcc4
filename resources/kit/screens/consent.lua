-- The consent form: what the videos for free gold may use, kept on this device, and the two
-- answers. consent { at, name } makes one node with the consent manager and the form's screen;
-- the form ("Root") hangs under it, hidden until the consent service opens it.
local ui = require "kit.ui"
local window = require "kit.screens.window"
local c = ui.colors

return function(t)
  local here = t.at .. "/" .. t.name
  local call = function(method) return ui.call(here, "UI_ConsentForm", method) end
  local children = {
    ui.image({ name = "Shield", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -230 },
               size = { 150, 150 }, sprite = "Image/UI/Rewards/consent_shield" }),
    window.text({ name = "Body", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -410 },
                  size = { 800, 420 }, key = "consent_body", fontSize = 42, wrap = true,
                  color = c.cream, lineSpacing = 1.2, minSize = 26 }),
    window.text({ name = "Later", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -850 },
                  size = { 800, 110 }, key = "consent_later", fontSize = 36, wrap = true,
                  color = "#A9B5C3", lineSpacing = 1.1 }),
    window.button({ name = "Agree", at = { 0, 230 }, size = { 780, 150 }, key = "consent_agree",
                    brass = true, onClick = call("Click_Agree") }),
    window.button({ name = "Decline", at = { 0, 60 }, size = { 780, 140 },
                    key = "consent_decline", fontSize = 46, onClick = call("Click_Decline") }),
  }
  return ui.node({
    name = t.name, anchor = "fill",
    components = {
      { type = "UI_ConsentForm", obj_root = ui.ref(here .. "/Root") },
      { type = "GDPA_Manager", formScreen = ui.ref(here, "UI_ConsentForm") },
    },
    children = { window.screen({ title = "consent_title", size = { 940, 1480 },
                                 children = children }) },
  })
end
