-- The bank's seal stamp, as the item close-up shows it: upright on its brass foot.
local bank = require "kit.props.bank"

return {
  name = "seal_stamp",
  children = {
    bank.sealStamp { size = 2.2, rotation = { 0, 20, -8 }, position = { 0, -1.1, 0 } },
  },
}
