"""The colours that every model shares, as display values."""

from typing import NamedTuple


class Paint(NamedTuple):
    rgb: tuple
    material: str = "plain"

    def shade(self, factor):
        return Paint(tuple(min(1.0, channel * factor) for channel in self.rgb), self.material)

    def mix(self, other, amount):
        return Paint(tuple(a + (b - a) * amount for a, b in zip(self.rgb, other.rgb)), self.material)


def paint(code, material="plain"):
    return Paint(tuple(channel / 255 for channel in bytes.fromhex(code)), material)


def glow(code):
    """A paint that ignores the light."""
    return paint(code, "glow")


# The game multiplies these by the colour of the owner's side.
TEAM = paint("ffffff", "team")
TEAM_DARK = TEAM.shade(0.72)

WHITE = paint("fbfbff")
CREAM = paint("ffeec8")
BONE = paint("f3ead2")
SKIN = paint("ffcba0")
BLUSH = paint("ff9a94")
INK = paint("231c38")
COAL = paint("3d3a55")
IRON = paint("69738f")
STEEL = paint("c6d3e6")
STONE = paint("b9b6c4")
GOLD = paint("ffc832")
WOOD = paint("b9793f")
BARK = paint("82522f")
RED = paint("ee4538")
ORANGE = paint("ff8a26")
YELLOW = paint("ffdd3c")
LEAF = paint("62c43c")
PINE = paint("2f9a4c")
ICE = paint("a5e4ff")
AZURE = paint("4fa8f0")
VIOLET = paint("9159d8")
NIGHT = paint("4d3a86")
PINK = paint("ff84b8")

SHINE = glow("ffffff")
FLAME = glow("ff7a1e")
EMBER = glow("ffe04a")
FROST = glow("bdf3ff")
VENOM = glow("b4ff4a")
HOLY = glow("fff3a8")
HEX = glow("e08cff")
