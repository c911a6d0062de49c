"""Collectible items worth one to three pieces, and the floating "+N" text a pickup shows."""

from parts import box, obj, visual

# Where the cubes of an item sit: one, two side by side, three in a little pyramid.
CUBES = {
    1: [(0, 0.55, 0)],
    2: [(-0.28, 0.5, 0), (0.28, 0.5, 0)],
    3: [(-0.3, 0.42, 0), (0.3, 0.42, 0), (0, 0.92, 0)],
}
CUBE_SIZE = {1: 0.5, 2: 0.46, 3: 0.44}


def item(count):
    size = CUBE_SIZE[count]
    cubes = [visual("Cube%d" % (i + 1), "Box", "Item", (size, size, size), position, rotation=(0, 45, 0))
             for i, position in enumerate(CUBES[count])]
    halo = visual("Halo", "Cylinder", "ItemHalo", (1.1 + 0.15 * count, 0.02, 1.1 + 0.15 * count), (0, 0.03, 0))
    return obj(components=[box((1.4, 1.5, 1.4), (0, 0.75, 0), trigger=True),
                           {"type": "Part", "addedCount": count, "_particles": ["@CollectEffect"],
                            "_collectText": "@CollectText"}],
               children=[halo] + cubes)


def collect_text():
    return obj(components=[{"type": "TextMesh3D", "text": "+1", "color": "#fff36b", "size": 0.7, "bold": True},
                           {"type": "CollectText", "_endColor": "#fff36b00"}])


def templates():
    out = {"Item%d" % count: item(count) for count in (1, 2, 3)}
    out["CollectText"] = collect_text()
    return out
