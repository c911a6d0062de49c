"""The track curve as the engine builds it (engine/spline/Spline.cpp): a centripetal Catmull-Rom spline with
mirrored end points, addressed by distance through a table of 32 samples per segment. Placing objects with
the same curve puts them where the running player will be."""

import math

SAMPLES_PER_SEGMENT = 32


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def mul(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def normalize(a):
    n = length(a)
    return mul(a, 1.0 / n) if n > 1e-9 else (0.0, 0.0, 1.0)


UP = (0.0, 1.0, 0.0)


class Spline:
    def __init__(self, points):
        self.points = []
        for p in points:
            if not self.points or length(sub(self.points[-1], p)) > 1e-6:
                self.points.append(tuple(float(c) for c in p))
        self._build_segments()
        self._build_table()

    def _point(self, i):
        n = len(self.points)
        if i < 0:
            return sub(mul(self.points[0], 2), self.points[1])
        if i >= n:
            return sub(mul(self.points[n - 1], 2), self.points[n - 2])
        return self.points[i]

    def _build_segments(self):
        self.segments = []
        for i in range(len(self.points) - 1):
            p0, p1, p2, p3 = (self._point(j) for j in (i - 1, i, i + 1, i + 2))
            d01, d12, d23 = (math.sqrt(length(sub(b, a))) for a, b in ((p0, p1), (p1, p2), (p2, p3)))
            m1 = mul(add(sub(mul(sub(p1, p0), 1 / d01), mul(sub(p2, p0), 1 / (d01 + d12))),
                         mul(sub(p2, p1), 1 / d12)), d12)
            m2 = mul(add(sub(mul(sub(p2, p1), 1 / d12), mul(sub(p3, p1), 1 / (d12 + d23))),
                         mul(sub(p3, p2), 1 / d23)), d12)
            c = add(add(mul(p1, -3), mul(m1, -2)), add(mul(p2, 3), mul(m2, -1)))
            d = add(add(mul(p1, 2), m1), add(mul(p2, -2), m2))
            self.segments.append((p1, m1, c, d))

    def _build_table(self):
        self.table = [(0.0, 0.0, self.points[0])]
        count = len(self.segments) * SAMPLES_PER_SEGMENT
        for i in range(1, count + 1):
            parameter = i / SAMPLES_PER_SEGMENT
            position = self._evaluate(parameter)
            last = self.table[-1]
            self.table.append((last[0] + length(sub(position, last[2])), parameter, position))

    def _split(self, parameter):
        index = min(int(max(parameter, 0.0)), len(self.segments) - 1)
        return self.segments[index], parameter - index

    def _evaluate(self, parameter):
        (a, b, c, d), u = self._split(parameter)
        return add(a, mul(add(b, mul(add(c, mul(d, u)), u)), u))

    def _derivative(self, parameter):
        (a, b, c, d), u = self._split(parameter)
        return add(b, mul(add(mul(c, 2), mul(d, 3 * u)), u))

    @property
    def length(self):
        return self.table[-1][0]

    def _parameter_at(self, distance):
        distance = min(max(distance, 0.0), self.length)
        lo, hi = 0, len(self.table) - 1
        while lo < hi:
            mid = (lo + hi) // 2
            if self.table[mid][0] <= distance:
                lo = mid + 1
            else:
                hi = mid
        if self.table[lo][0] <= distance:
            return self.table[-1][1]
        after, before = self.table[lo], self.table[lo - 1]
        span = after[0] - before[0]
        t = (distance - before[0]) / span if span > 0 else 0.0
        return before[1] + (after[1] - before[1]) * t

    def point_at(self, distance):
        return self._evaluate(self._parameter_at(distance))

    def tangent_at(self, distance):
        return normalize(self._derivative(self._parameter_at(distance)))

    def right_at(self, distance):
        r = cross(UP, self.tangent_at(distance))
        return normalize(r) if length(r) > 1e-6 else (1.0, 0.0, 0.0)


class Frame:
    """Where an object stands on the track: the surface point at a distance and lateral offset, and the
    orientation of the ribbon there (forward along the track, right across it, up out of the surface)."""

    def __init__(self, spline, distance, side=0.0, lift=0.0):
        self.forward = spline.tangent_at(distance)
        self.right = spline.right_at(distance)
        self.up = normalize(cross(self.forward, self.right))
        base = spline.point_at(distance)
        self.position = add(add(base, mul(self.right, side)), mul(self.up, lift))

    def euler(self):
        """Euler degrees (applied Z, X, then Y) of the rotation that looks along the track with world up."""
        return look_euler(self.forward)

    def yaw_only(self):
        f = self.forward
        return [0.0, math.degrees(math.atan2(f[0], f[2])) % 360.0, 0.0]

    def at(self, offset):
        """A point given in the frame's right, up and forward axes."""
        x, y, z = offset
        return add(add(add(self.position, mul(self.right, x)), mul(self.up, y)), mul(self.forward, z))


def look_euler(direction):
    """Euler degrees of the rotation that looks along `direction` with world up (no roll)."""
    f = normalize(direction)
    pitch = -math.degrees(math.asin(max(-1.0, min(1.0, f[1]))))
    yaw = math.degrees(math.atan2(f[0], f[2]))
    return [pitch, yaw % 360.0, 0.0]
