"""Turns a level design (levels.py) into the level's template: the track along its spline with the gaps
left open, solid floor pieces for loose pieces to land on, the follower and the player, the items and
hazards at their distances along the track, camera zones at the climbs and the finish at the end.

It also checks what a person needs to win: every hazard leaves a lane the body fits through however the
barrier moves (its ease overshoots), hazards stand far enough apart to be seen coming and not behind a bend
or a crest, a barrier that waits is started early enough to be seen sweeping, a bridge leaves room for an
aim that is a little off, and the items fill the body late in the run with a hazard still to come."""

import math

import barrier_motion
import finish
import hazards
import rig
from parts import obj
from path import Route
from spline import Frame, Spline

HALF_WIDTH = 3.5
SPLINE_WIDTH = 2.5  # the largest sideways offset of the player's centre (MainData._splineWidth)
BODY_HALF_WIDTH = 0.55  # from the player's centre to its outermost piece
MIN_LANE = 0.8  # the narrowest stretch of centre positions a safe lane may leave
MOVE_SPEED = 9.0
SEE_AHEAD = 1.5 * MOVE_SPEED
MAX_TURN_IN_VIEW = 10.0  # degrees the track may bend or crest over the 1.5 s before a hazard
REACTION = 0.4  # the slowest player's reaction, seconds
MIN_BRIDGE = 2.8  # falls grow fast below this width
PIECES = (1.05, 1.4)  # the items and the two starting pieces, in bodies
RUN_SECONDS = (20, 40)
FLOOR_STEP = 4.0
ITEM_SPACING = 3.0
RUN_IN = 14.0  # track behind the start, so that the camera behind the player looks at track, not its end
RUN_OUT = 14.0  # track past the finish line, where the column stands
JUMP_GAP = (2.5, 10.0)  # the hole after a jump plate, from the plate, clear of the arc


class Level:
    def __init__(self, design):
        self.number = design["number"]
        self.brings = design["brings"]
        self.finish = design.get("finish", "Finish")
        self.name = "level%02d" % self.number
        self.route = Route([("straight", RUN_IN)] + design["route"])
        self.spline = Spline(self.route.points)
        self.start = RUN_IN
        self.finish_at = self.spline.length - RUN_OUT
        self.children = []
        self.gaps = []  # (from, to, bridge side or None, bridge width)
        self.blocked = []  # (distance, lateral from, lateral to, name) for the lane checks
        self.pieces = 0
        self.pieces_at = []  # (distance, count) of every item
        self.barriers = []  # (template, distance, activator distance or None)
        self.counters = {}
        for entry in design["content"]:
            getattr(self, "_" + entry[0])(*entry[1:])

    @property
    def run_length(self):
        return self.finish_at - self.start

    # Naming and placing.

    def _next_name(self, kind):
        self.counters[kind] = self.counters.get(kind, 0) + 1
        return "%s%02d" % (kind, self.counters[kind])

    def _place(self, template, kind, distance, side=0.0, mirrored=False, lift=0.0, overrides=None):
        """Places a template at a distance from the start line (design distances)."""
        frame = Frame(self.spline, self.start + distance, side, lift)
        rotation = frame.euler()
        if mirrored:
            rotation[1] = (rotation[1] + 180) % 360
        name = self._next_name(kind)
        out = {"template": "@" + template, "name": name, "position": list(frame.position), "rotation": rotation}
        if overrides:
            out["components"] = overrides
        self.children.append(out)
        return name

    # Content entries of a design.

    def _items(self, distance, side, counts, spacing=ITEM_SPACING):
        for i, count in enumerate(counts):
            self._item(distance + i * spacing, side, count)

    def _item(self, distance, side, count):
        self._place("Item%d" % count, "Item", distance, side)
        self.pieces += count
        self.pieces_at.append((distance, count))

    def _arc(self, distance, side_from, side_to, counts, spacing=ITEM_SPACING):
        last = max(len(counts) - 1, 1)
        for i, count in enumerate(counts):
            t = i / last
            side = side_from + (side_to - side_from) * (0.5 - 0.5 * math.cos(math.pi * t))
            self._item(distance + i * spacing, side, count)

    def _obstacle(self, template, distance, side):
        low, high = hazards.LANES[template]
        self.blocked.append((distance, side + low, side + high, template))
        self._place(template, "Obstacle", distance, side)

    def _barrier(self, template, distance, guard, activator=None):
        """A moving barrier on the left ("left") or turned round onto the right ("right"), started by an
        activator that many units before it when given."""
        low, high = barrier_motion.reach(template)
        mirrored = guard == "right"
        if mirrored:
            low, high = -high, -low
        self.blocked.append((distance, low, high, template))
        self.barriers.append((template, distance, activator))
        overrides = None
        if activator is not None:
            name = self._place("Activator", "Activator", distance - activator)
            motion = {"BarrierSpin": "BarrierRotateTransition", "BarrierSlide": "BarrierMoveTransition",
                      "BarrierSwing": "BarrierSwingTransition"}[template]
            overrides = [{"type": motion, "_useActivator": True, "_activator": "/%s/%s" % (self.name, name)}]
        self._place(template, template.replace("Barrier", ""), distance, 0.0, mirrored, overrides=overrides)

    def _gap(self, start, end, bridge, bridge_width):
        """A hole in the track; with a bridge on one side ("left" or "right") it has a way round."""
        if bridge is not None and bridge_width < MIN_BRIDGE:
            raise ValueError("%s: the bridge at %.0f is %.1f wide, under %.1f" % (self.name, start, bridge_width,
                                                                                 MIN_BRIDGE))
        self.gaps.append((self.start + start, self.start + end, bridge, bridge_width))
        middle = (start + end) / 2
        length = end - start
        if bridge is None:
            low, high = -HALF_WIDTH - 1, HALF_WIDTH + 1
        elif bridge == "right":
            low, high = -HALF_WIDTH - 1, HALF_WIDTH - bridge_width
        else:
            low, high = -HALF_WIDTH + bridge_width, HALF_WIDTH + 1
        self.blocked.append((start, low, high, "Gap"))
        trigger = [high - low, 1.2, length - 0.8]
        self._place("Gap", "Gap", middle, (low + high) / 2,
                    overrides=[{"type": "BoxCollider", "size": trigger}, {"type": "MeshRenderer", "size": trigger}])
        if bridge is not None:
            centre = (HALF_WIDTH - bridge_width / 2) * (1 if bridge == "right" else -1)
            plank = [bridge_width, 0.5, length + 0.6]
            self._place("Bridge", "Bridge", middle, centre,
                        overrides=[{"type": "BoxCollider", "size": plank, "centre": [0, -0.25, 0]},
                                   {"type": "MeshRenderer", "size": plank, "offset": [0, -0.25, 0]}])

    def _jump(self, distance):
        """A jump plate with a hole behind it that only the jump clears."""
        self._place("JumpPlate", "JumpPlate", distance)
        self._gap(distance + JUMP_GAP[0], distance + JUMP_GAP[1], None, 0)
        self.blocked.pop()  # the plate carries everyone over it
        self._check_straight(distance - 2, distance + hazards.JUMP_LENGTH + 2, "jump plate")

    # Checks.

    def _check_straight(self, start, end, what):
        a, b = self.spline.tangent_at(self.start + start), self.spline.tangent_at(self.start + end)
        turn = self._turn(start, end)
        if turn > 2 or abs(a[1]) > 0.02 or abs(b[1]) > 0.02:
            raise ValueError("%s: %s at %.0f needs a straight flat run (turns %.1f degrees)" %
                             (self.name, what, start, turn))

    def _turn(self, start, end):
        """Degrees between the track's directions at two design distances, bends and crests alike."""
        a, b = self.spline.tangent_at(self.start + start), self.spline.tangent_at(self.start + end)
        return math.degrees(math.acos(max(-1.0, min(1.0, sum(x * y for x, y in zip(a, b))))))

    def _check_lanes(self):
        reach = SPLINE_WIDTH + BODY_HALF_WIDTH
        for distance, low, high, what in self.blocked:
            free = [(-reach, low), (high, reach)]
            widest = max(b - a - 2 * BODY_HALF_WIDTH for a, b in free)
            if widest < MIN_LANE:
                raise ValueError("%s: %s at %.0f leaves no lane (widest %.2f)" % (self.name, what, distance, widest))
            turn = self._turn(max(distance - SEE_AHEAD, 0), distance)
            if turn > MAX_TURN_IN_VIEW:
                raise ValueError("%s: %s at %.0f is hidden by a bend or crest (%.0f degrees in the last 1.5 s)" %
                                 (self.name, what, distance, turn))
        ordered = sorted(self.blocked)
        for (d0, _, _, w0), (d1, _, _, w1) in zip(ordered, ordered[1:]):
            if d1 - d0 < SEE_AHEAD:
                raise ValueError("%s: %s at %.0f follows %s at %.0f too closely" % (self.name, w1, d1, w0, d0))

    def _check_activators(self):
        for template, distance, activator in self.barriers:
            if activator is None:
                continue
            least = MOVE_SPEED * (REACTION + barrier_motion.sweep_time(template))
            if activator < least:
                raise ValueError("%s: %s at %.0f starts %.0f units ahead, under the %.0f to show its sweep" %
                                 (self.name, template, distance, activator, least))

    def _check_pieces(self):
        body = rig.piece_count()
        low, high = PIECES
        if not low * body <= self.pieces + 2 <= high * body:
            raise ValueError("%s: items give %d pieces for a body of %d" % (self.name, self.pieces, body))
        first_half = sum(count for distance, count in self.pieces_at if distance < self.run_length / 2)
        if first_half + 2 >= body:
            raise ValueError("%s: the body can be whole by half the run (%d pieces)" % (self.name, first_half))
        if not any(distance > 0.75 * self.run_length for distance, _, _, _ in self.blocked):
            raise ValueError("%s: no hazard in the last quarter of the run" % self.name)

    def check(self):
        if self.finish not in finish.LAYOUTS:
            raise ValueError("%s: no finish layout %s" % (self.name, self.finish))
        self._check_lanes()
        self._check_activators()
        self._check_pieces()
        low, high = (MOVE_SPEED * seconds for seconds in RUN_SECONDS)
        if not low <= self.run_length <= high:
            raise ValueError("%s: %.0f units to the finish" % (self.name, self.run_length))

    # The level's own objects.

    def _in_gap(self, a, b):
        return any(a < end and b > start for start, end, _, _ in self.gaps)

    def _floor(self):
        pieces = []
        distance = 0.0
        while distance < self.spline.length - 0.01:
            end = min(distance + FLOOR_STEP, self.spline.length)
            for start, stop, _, _ in self.gaps:
                if distance < start < end:
                    end = start
            if self._in_gap(distance, end):
                distance = next(stop for start, stop, _, _ in self.gaps if start <= distance < stop)
                continue
            middle = (distance + end) / 2
            frame = Frame(self.spline, middle)
            pieces.append(obj("Floor%03d" % (len(pieces) + 1), position=frame.position, rotation=frame.euler(),
                              components=[{"type": "BoxCollider", "size": [2 * HALF_WIDTH, 0.6, end - distance + 0.1],
                                           "centre": [0, -0.3, 0]}]))
            distance = end
        return obj("Floor", components=[], children=pieces)

    def _supports(self):
        pillars = []
        distance = 10.0
        while distance < self.spline.length - 4:
            if not self._in_gap(distance - 3, distance + 3):
                frame = Frame(self.spline, distance)
                top = frame.position[1] - 0.6
                height = top + 16
                pillars.append(obj("Pillar%02d" % (len(pillars) + 1),
                                   position=(frame.position[0], top - height / 2, frame.position[2]),
                                   components=[{"type": "MeshRenderer", "mesh": "Cylinder",
                                                "material": "@TrackEdge", "size": [1.2, height / 2, 1.2]}]))
            distance += 24.0
        return obj("Supports", children=pillars)

    def _camera_zones(self):
        for start, end, rise in self.route.slopes:
            self._place("CameraZoneUphill" if rise > 0 else "CameraZoneDownhill", "CameraZone",
                        start - self.start + 1)
            self._place("CameraZoneStandard", "CameraZone", end - self.start + 2)

    def template(self):
        self._camera_zones()
        finish_frame = Frame(self.spline, self.finish_at)
        self._check_straight(self.run_length - 4, self.run_length + RUN_OUT, "finish")
        start = Frame(self.spline, self.start)
        track = obj("Track", components=[
            {"type": "SplinePath", "points": [list(p) for p in self.spline.points]},
            {"type": "TrackShape", "halfWidth": HALF_WIDTH, "thickness": 0.6, "spacing": 1,
             "gaps": [{"from": a, "to": b} for a, b, _, _ in self.gaps]},
            {"type": "MeshRenderer", "mesh": "Track", "material": "@TrackSurface"}])
        follower = obj("Follower", position=start.position, components=[
            {"type": "SplineFollower", "path": "/%s/Track" % self.name, "startDistance": self.start}])
        player = {"template": "@Player", "name": "Player", "position": list(start.position),
                  "rotation": start.yaw_only()}
        finish = {"template": "@" + self.finish, "name": "Finish", "position": list(finish_frame.position),
                  "rotation": finish_frame.yaw_only()}
        return {
            "// about": "Level %d: %.0f units from the start to the finish, items worth %d pieces. %s" %
                        (self.number, self.run_length, self.pieces, self.brings),
            "components": [{"type": "LevelSettings"}],
            "children": [track, self._floor(), self._supports(), follower, player] + self.children + [finish],
        }


def check_order(levels):
    """A barrier kind that waits for its activator comes after the player has met one that always moves."""
    seen = set()
    for level in levels:
        for template, distance, activator in sorted(level.barriers, key=lambda b: b[1]):
            if activator is None:
                seen.add(template)
            elif template not in seen:
                raise ValueError("%s: the %s at %.0f waits for its activator before one was seen moving" %
                                 (level.name, template, distance))
