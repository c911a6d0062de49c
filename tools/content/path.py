"""A level's route as a designer sketches it, turned into the control points of its spline: straights, curves
(positive angles turn right) and climbs or descents, walked in steps of a few units."""

import math

STEP = 5.0


class Route:
    def __init__(self, pieces):
        self.points = [(0.0, 0.0, 0.0)]
        self.heading = 0.0  # radians from +Z towards +X
        self.slopes = []  # (start distance, end distance, rise) of every climb or descent
        self.walked = 0.0
        for piece in pieces:
            getattr(self, "_" + piece[0])(*piece[1:])

    def _advance(self, length, turn, rise):
        steps = max(1, int(math.ceil(length / STEP)))
        x, y, z = self.points[-1]
        for _ in range(steps):
            self.heading += math.radians(turn) / steps / 2
            x += math.sin(self.heading) * length / steps
            z += math.cos(self.heading) * length / steps
            self.heading += math.radians(turn) / steps / 2
            y += rise / steps
            self.points.append((x, y, z))
        if rise:
            self.slopes.append((self.walked, self.walked + length, rise))
        self.walked += length

    def _straight(self, length):
        self._advance(length, 0.0, 0.0)

    def _curve(self, angle, radius):
        self._advance(abs(math.radians(angle)) * radius, angle, 0.0)

    def _slope(self, length, rise):
        self._advance(length, 0.0, rise)
