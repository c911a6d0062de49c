"""The eight levels as designed: a route (straights, curves turning right for positive angles, climbs and
descents) and what stands along it, by distance from the start in units (the player runs 9 a second) and
sideways offset from the centre line (right positive; the player reaches 2.5 either way).

Entries:
  items(distance, side, counts)            a line of items, 3 units apart, worth 1 to 3 pieces each
  arc(distance, from, to, counts)          items sweeping from one side to the other
  obstacle(template, distance, side)       a wall, block or low bar
  barrier(template, distance, guard[, a])  a spinning, sliding or swinging barrier over the "left" or
                                           "right" of the track, started by an activator a units before it
  gap(from, to, bridge, width)             a hole with a bridge of that width on one side
  jump(distance)                           a jump plate over a hole

Rhythm: items, a hazard, a breather. The items before a hazard lead to its safe side."""


def items(distance, side, counts):
    return ("items", distance, side, counts)


def arc(distance, side_from, side_to, counts):
    return ("arc", distance, side_from, side_to, counts)


def obstacle(template, distance, side):
    return ("obstacle", template, distance, side)


def barrier(template, distance, guard, activator=None):
    return ("barrier", template, distance, guard, activator)


def gap(start, end, bridge, width):
    return ("gap", start, end, bridge, width)


def jump(distance):
    return ("jump", distance)


def straight(length):
    return ("straight", length)


def curve(angle, radius):
    return ("curve", angle, radius)


def slope(length, rise):
    return ("slope", length, rise)


LEVELS = [
    {"number": 1,  # Learn to steer: items, and one wall to go round.
     "route": [straight(70), curve(35, 70), straight(40), curve(-35, 70), straight(80)],
     "content": [
         items(20, 0, [1, 1, 1]),
         items(42, 1.2, [1, 2, 1]),
         arc(64, 1.5, -1.5, [1, 1, 1, 1, 1]),
         items(100, 1.8, [1, 1, 1]),
         items(115, 1.8, [1, 1]),
         obstacle("ObstacleWall", 118, -1.9),
         arc(140, 1.8, -1.2, [1, 1, 1, 1]),
         items(175, 0, [1, 1]),
         arc(205, -1.5, 1.5, [1, 1, 1]),
     ]},
    {"number": 2,  # Blocks, and a gap with a bridge on the right.
     "route": [straight(45), curve(-40, 55), straight(55), curve(45, 55), straight(45), curve(-15, 80),
               straight(50)],
     "content": [
         items(18, 0, [1, 1, 1]),
         items(36, 1.3, [1, 1]),
         items(52, 1.5, [1, 1]),
         obstacle("ObstacleBlock", 55, -1.0),
         arc(72, 0, 2.0, [1, 1, 1]),
         items(88, 2.0, [1, 2]),
         gap(100, 108, "right", 3.0),
         items(101, 2.0, [1, 1]),
         arc(118, 2.0, -1.0, [1, 1, 1]),
         items(146, -1.5, [1, 1]),
         obstacle("ObstacleWall", 150, 1.9),
         items(170, 0, [2, 1]),
         items(197, -1.3, [1, 1]),
         obstacle("ObstacleBlock", 200, 1.2),
         items(232, 1.8, [1, 1]),
         obstacle("ObstacleLowBar", 235, -1.7),
         arc(252, 1.8, 0, [1, 1, 1]),
         items(268, 0, [1]),
     ]},
    {"number": 3,  # Over a hill with a spinning barrier on top; a gap with a bridge on the left.
     "route": [straight(50), curve(30, 60), straight(20), slope(40, 6), straight(30), slope(40, -6), straight(30),
               curve(-40, 60), straight(60)],
     "content": [
         items(18, 0, [1, 1, 1]),
         items(35, -1.2, [1, 2]),
         items(58, 1.8, [1, 1]),
         obstacle("ObstacleBlock", 62, 0),
         arc(80, 1.8, 0, [1, 1, 1]),
         items(110, -1.5, [1, 1, 1]),
         obstacle("ObstacleLowBar", 120, 1.7),
         items(148, 1.8, [1, 1, 1]),
         barrier("BarrierSpin", 156, "left"),
         arc(180, 1.8, -1.5, [1, 1, 1, 1]),
         items(212, -1.5, [1, 1]),
         gap(222, 230, "left", 3.0),
         items(223, -2.0, [1, 1]),
         items(258, 1.6, [1, 2]),
         obstacle("ObstacleWall", 262, -1.9),
         arc(285, 1.6, 0, [1, 1, 1]),
         items(305, 0, [2]),
     ]},
    {"number": 4,  # Barriers that wait: run through the glowing line and they start.
     "route": [straight(45), curve(35, 65), straight(35), slope(35, 5), straight(25), curve(-45, 55), slope(35, -5),
               straight(35), straight(55)],
     "content": [
         items(18, 0, [1, 1, 1]),
         items(36, 1.5, [1, 1]),
         obstacle("ObstacleBlock", 40, -1.2),
         arc(58, 1.5, -1.5, [1, 1, 1, 1]),
         items(92, -1.8, [1, 1, 1]),
         barrier("BarrierSlide", 100, "right", 16),
         items(130, 1.8, [1, 1]),
         obstacle("ObstacleLowBar", 135, -1.7),
         items(160, -1.8, [1, 1, 1]),
         barrier("BarrierSpin", 167, "right", 14),
         items(190, 0, [2, 1]),
         items(206, -1.5, [1, 1]),
         obstacle("ObstacleWall", 210, 1.9),
         arc(240, -1.5, 1.8, [1, 1, 1, 1]),
         items(258, 2.0, [1, 1]),
         gap(268, 276, "right", 2.6),
         items(269, 2.0, [1, 1]),
         arc(290, 2.0, 0, [1, 1, 1]),
     ]},
    {"number": 5,  # Jump plates throw you over holes.
     "route": [straight(50), curve(-30, 60), straight(50), slope(40, 6), straight(40), slope(40, -6), straight(30),
               curve(40, 55), straight(55)],
     "content": [
         items(18, 0, [1, 1, 1]),
         items(36, 1.4, [1, 2]),
         items(58, -1.5, [1, 1]),
         obstacle("ObstacleWall", 62, 1.9),
         arc(72, -1.5, 0, [1, 1, 1]),
         jump(95),
         items(112, 0, [1, 1]),
         items(122, 1.8, [1, 1, 1]),
         barrier("BarrierSlide", 128, "left", 15),
         items(145, -1.6, [1, 1]),
         obstacle("ObstacleLowBar", 150, 1.7),
         jump(182),
         items(196, 0, [1, 1]),
         items(222, 1.8, [1, 1, 1]),
         barrier("BarrierSpin", 230, "left"),
         items(256, -2.0, [1, 1, 1]),
         gap(262, 270, "left", 3.0),
         items(265, -2.0, [1]),
         items(291, -1.4, [1, 2]),
         obstacle("ObstacleBlock", 295, 0.8),
         arc(320, -1.4, 1.0, [1, 1, 1]),
     ]},
    {"number": 6,  # Swinging hammers.
     "route": [straight(45), curve(40, 60), straight(40), slope(40, 6), straight(40), curve(-50, 50), straight(15),
               slope(40, -6), straight(35), straight(40)],
     "content": [
         items(18, 0, [1, 1, 1]),
         items(38, 1.9, [1, 1]),
         barrier("BarrierSwing", 45, "left"),
         arc(62, 1.9, -1.0, [1, 1, 1]),
         items(76, -1.5, [1, 1]),
         obstacle("ObstacleBlock", 80, 1.0),
         jump(100),
         items(118, 0, [2, 1]),
         items(140, 1.8, [1, 1]),
         obstacle("ObstacleLowBar", 145, -1.7),
         items(172, -1.9, [1, 1, 1]),
         barrier("BarrierSwing", 180, "right", 16),
         items(214, 1.8, [1, 1]),
         barrier("BarrierSpin", 220, "left"),
         arc(235, 1.8, -1.0, [1, 1, 1]),
         items(250, -2.0, [1, 1]),
         gap(255, 262, "left", 2.8),
         items(256, -2.0, [1, 1]),
         items(285, -1.6, [1, 1]),
         obstacle("ObstacleWall", 290, 1.9),
         items(314, 1.8, [1, 1]),
         barrier("BarrierSlide", 320, "left", 15),
     ]},
    {"number": 7,  # Denser hazards, narrower lanes, two jumps.
     "route": [straight(45), curve(-35, 60), straight(45), slope(45, 7), straight(45), slope(40, -7), straight(20),
               curve(45, 55), straight(35), curve(-20, 80), straight(40)],
     "content": [
         items(16, 0, [1, 1, 1]),
         items(34, 1.9, [1, 1]),
         obstacle("ObstacleWideWall", 38, -1.3),
         items(54, -1.9, [1, 1]),
         barrier("BarrierSpin", 60, "right", 14),
         jump(92),
         items(108, 0, [1, 1]),
         items(120, 2.0, [1, 1]),
         barrier("BarrierSwing", 125, "left"),
         items(146, -1.7, [1, 1]),
         obstacle("ObstacleLowBar", 150, 1.7),
         jump(185),
         items(208, -1.8, [1, 1]),
         barrier("BarrierSlide", 214, "right", 14),
         items(240, 1.5, [1, 1]),
         gap(262, 270, "right", 2.4),
         items(263, 2.0, [1, 1]),
         items(283, -1.9, [1, 1]),
         barrier("BarrierSwing", 290, "right", 15),
         obstacle("ObstacleBlock", 305, -0.3),
         items(310, 1.6, [1, 2]),
         items(324, 1.8, [1, 1]),
         barrier("BarrierSpin", 330, "left"),
         items(351, -1.6, [1, 1]),
         obstacle("ObstacleWall", 355, 1.9),
         arc(372, -1.6, 0, [1, 1]),
     ]},
    {"number": 8,  # Everything at once, over two hills.
     "route": [straight(40), curve(40, 55), straight(35), slope(40, 7), straight(45), curve(-40, 55), slope(40, -7),
               straight(60), slope(25, 3), straight(15), slope(25, -3), straight(40)],
     "content": [
         items(15, 0, [1, 1]),
         items(31, -1.8, [1, 1]),
         obstacle("ObstacleBlock", 35, 0),
         items(50, -2.0, [1, 1]),
         barrier("BarrierSwing", 55, "right"),
         jump(88),
         items(126, 1.8, [1, 1]),
         obstacle("ObstacleLowBar", 130, -1.7),
         items(154, 1.8, [1, 1]),
         barrier("BarrierSlide", 160, "left", 14),
         jump(175),
         items(191, 0, [1, 1]),
         items(206, -1.9, [1, 1]),
         barrier("BarrierSpin", 212, "right", 14),
         items(226, -2.0, [1, 1]),
         obstacle("ObstacleWideWall", 230, 1.3),
         items(245, 2.0, [1, 1]),
         barrier("BarrierSwing", 250, "left"),
         items(279, -2.0, [1, 1]),
         gap(285, 293, "left", 2.4),
         items(287, -2.0, [1, 1]),
         jump(310),
         items(326, 0, [1, 2]),
         items(344, -1.8, [1, 1]),
         barrier("BarrierSlide", 350, "right", 14),
         obstacle("ObstacleBlock", 368, -1.5),
         items(384, 1.8, [1, 1]),
         barrier("BarrierSpin", 390, "left"),
         arc(405, 1.8, 0, [1]),
     ]},
]
