"""Particle effects: a puff where a piece is knocked off (its life is how long hit feedback stays quiet),
a burst when the last piece goes, sparkles on a pickup, a pop when a detail leaves, and the finish confetti."""


def effect(**fields):
    return dict({"type": "ParticleEffect"}, **fields)


HIT = effect(burst=22, duration=0.05, lifetime=0.45, speed=5, direction=[0, 1, 0], spread=0.9, radius=0.2,
             gravity=9, startSize=0.32, endSize=0.04, startColor="#ff5a3c", endColor="#ffd04a00", seed=11)
HIT_SPARKS = effect(burst=30, duration=0.05, lifetime=0.4, speed=7, direction=[0, 1, 0], spread=1, radius=0.1,
                    gravity=14, startSize=0.16, endSize=0.02, startColor="#ffffff", endColor="#ff3c6f00", seed=12)
DEATH = effect(burst=80, duration=0.1, lifetime=0.9, speed=6, direction=[0, 1, 0], spread=1, radius=0.4, gravity=6,
               startSize=0.4, endSize=0.05, startColor="#ff3c6f", endColor="#7a5cff00", seed=13)
COLLECT = effect(burst=18, duration=0.05, lifetime=0.5, speed=3.5, direction=[0, 1, 0], spread=0.5, radius=0.3,
                 gravity=-1, startSize=0.22, endSize=0.02, startColor="#fff36b", endColor="#ffffff00", seed=14)
DETAIL_POP = effect(burst=24, duration=0.05, lifetime=0.5, speed=4, direction=[0, 1, 0], spread=1, radius=0.15,
                    gravity=4, startSize=0.2, endSize=0.02, startColor="#ffcf33", endColor="#ff4fd800", seed=15)
CONFETTI = effect(burst=60, rate=70, duration=1.5, lifetime=2.2, speed=9, direction=[0, 1, 0], spread=0.45,
                  radius=2.5, gravity=5, startSize=0.3, endSize=0.18, startColor="#ff4fd8", endColor="#3df2ff",
                  loop=True, destroyWhenDone=False, seed=16)

TEMPLATES = {
    "HitEffect": HIT,
    "HitEffectSparks": HIT_SPARKS,
    "DeathEffect": DEATH,
    "CollectEffect": COLLECT,
    "DetailPopEffect": DETAIL_POP,
}


def templates():
    return {name: {"components": [component]} for name, component in TEMPLATES.items()}
