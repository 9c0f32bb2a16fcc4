-- The wireless set's signal, once it is awake: the lamp blinks six times, and while it is lit
-- the scope shows that flag and its place (the pip under the screen, the figure beside the
-- flag); then the screen stays dark a while before the message starts again.
-- The timing is kit.props.radio's radio.signal: a flag every 1.7 s from 1.2 s, each 1.3 s.
local first, every, show, length = 1.2, 1.7, 1.3, 12.5

local curves = {}
local lamp = { { 0, 0 } }
for i = 1, 6 do
  local on = first + (i - 1) * every
  lamp[#lamp + 1] = { on, 1 }
  lamp[#lamp + 1] = { on + show, 0 }
  local keys = { { 0, 0 }, { on, 1 }, { on + show, 0 } }
  curves[#curves + 1] = { path = "Pictures/Flag" .. i, property = "active", keys = keys }
  curves[#curves + 1] = { path = "Pips/Pip" .. i, property = "active", keys = keys }
end
curves[#curves + 1] = { path = "Lamp", property = "active", keys = lamp }

return {
  name = "radio_signal",
  length = length,
  wrap = "loop",
  curves = curves,
}
