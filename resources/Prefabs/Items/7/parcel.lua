-- Her parcel, as the item close-up shows it: its string and seal on top; turned over, the plan
-- of the pigeonholes on its underside.
local po = require "kit.props.postoffice"

return {
  name = "parcel",
  children = {
    po.parcel { size = { 1.4, 0.8, 1.05 }, plan = true, rotation = { -25, 20, 0 },
                position = { 0, -0.15, 0 } },
  },
}
