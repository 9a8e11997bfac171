# Light Ray Simulation
# Rays of light leave a lamp, pass through a glass lens and meet a mirror. Each
# ray moves in small steps: crossing the glass surface it bends (refraction,
# Snell's law), at the mirror it bounces back (reflection). At the end the
# program compares where the rays cross the axis with the lensmaker's equation.

from matplotlib import pyplot as plt   # library needed for plotting
import math                            # needed for sqrt, sin, cos, pi

# ---------- Parameters: change these and run the program again ----------

RAY_COUNT = 9            # number of rays
BEAM_PARALLEL = True     # True: parallel beam (lamp far away), False: point lamp
LAMP_X = -8.0            # where the rays start (x)
LAMP_Y = 0.0             # height of a point lamp (used when BEAM_PARALLEL is False)
BEAM_HALF_WIDTH = 2.4    # half the width of a parallel beam
LAMP_SPREAD_DEG = 16.0   # half the opening angle of a point lamp, in degrees

LENS_X = 0.0             # centre of the lens
LENS_RADIUS = 6.0        # radius of curvature of both glass surfaces
LENS_THICKNESS = 1.6     # thickness of the lens in the middle
LENS_HALF_HEIGHT = 3.0   # the lens is cut off above and below this height
GLASS_INDEX = 1.5        # refractive index of the glass (water 1.33, diamond 2.42)
AIR_INDEX = 1.0          # refractive index of the air around it

MIRROR_ON = True         # put a flat mirror at the right side
MIRROR_X = 10.0          # where the mirror stands
MIRROR_HALF_HEIGHT = 4.0 # half the height of the mirror

STEP = 0.25              # distance a ray moves in one step
STEPS = 110              # number of animation steps
PAUSE = 0.02             # seconds to wait between two pictures
VIEW_LEFT, VIEW_RIGHT = -9.0, 11.0
VIEW_BOTTOM, VIEW_TOP = -5.0, 5.0

RAY_COLORS = ['r', 'orange', 'y', 'g', 'c', 'b', 'm']


# ---------- Small vector helpers: a vector is a tuple (x, y) ----------

def add(a, b):
    return (a[0] + b[0], a[1] + b[1])

def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])

def scale(a, k):
    return (a[0] * k, a[1] * k)

def dot(a, b):
    return a[0] * b[0] + a[1] * b[1]

def length(a):
    return math.sqrt(dot(a, a))

def normalize(a):
    size = length(a)
    if size == 0:
        return (0.0, 0.0)
    return (a[0] / size, a[1] / size)


# ---------- Geometry of the lens and the mirror ----------

# The lens is the part that lies inside two circles at the same time.
# The left surface belongs to the circle whose centre is to the right,
# the right surface to the circle whose centre is to the left.
HALF_T = LENS_THICKNESS / 2
LEFT_CENTRE = (LENS_X - HALF_T + LENS_RADIUS, 0.0)
RIGHT_CENTRE = (LENS_X + HALF_T - LENS_RADIUS, 0.0)


def inside_circle(p, centre, radius):
    return length(sub(p, centre)) < radius


def inside_lens(p):
    if abs(p[1]) > LENS_HALF_HEIGHT:
        return False
    return (inside_circle(p, LEFT_CENTRE, LENS_RADIUS)
            and inside_circle(p, RIGHT_CENTRE, LENS_RADIUS))


def index_at(p):
    # The refractive index of whatever the point p is in.
    if inside_lens(p):
        return GLASS_INDEX
    return AIR_INDEX


def surface_normal(p):
    # The unit vector at right angles to the glass surface nearest to p,
    # pointing out of the glass.
    to_left = abs(length(sub(p, LEFT_CENTRE)) - LENS_RADIUS)
    to_right = abs(length(sub(p, RIGHT_CENTRE)) - LENS_RADIUS)
    if to_left < to_right:
        return normalize(sub(p, LEFT_CENTRE))
    return normalize(sub(p, RIGHT_CENTRE))


def find_crossing(a, b, tests=30):
    # a and b lie in different materials: halve the distance between them
    # until the point where the material changes is found.
    inside_a = inside_lens(a)
    for _ in range(tests):
        middle = scale(add(a, b), 0.5)
        if inside_lens(middle) == inside_a:
            a = middle
        else:
            b = middle
    return scale(add(a, b), 0.5)


def refract(direction, normal, n1, n2):
    # Snell's law in vector form: n1 sin(angle in) = n2 sin(angle out).
    # Returns the new direction, or None when all the light is reflected.
    cos_in = -dot(normal, direction)
    if cos_in < 0:                      # the normal must face the ray
        normal = scale(normal, -1)
        cos_in = -cos_in
    ratio = n1 / n2
    sin_out_sq = ratio * ratio * (1 - cos_in * cos_in)
    if sin_out_sq > 1:
        return None
    cos_out = math.sqrt(1 - sin_out_sq)
    bent = add(scale(direction, ratio), scale(normal, ratio * cos_in - cos_out))
    return normalize(bent)


def reflect(direction, normal):
    # The angle of reflection equals the angle of incidence.
    return sub(direction, scale(normal, 2 * dot(direction, normal)))


def hits_mirror(a, b):
    # True when the step from a to b passes the mirror.
    if not MIRROR_ON:
        return False
    if (a[0] - MIRROR_X) * (b[0] - MIRROR_X) > 0:
        return False
    return abs(a[1]) <= MIRROR_HALF_HEIGHT or abs(b[1]) <= MIRROR_HALF_HEIGHT


def in_view(p):
    return VIEW_LEFT - 1 < p[0] < VIEW_RIGHT + 1 and VIEW_BOTTOM - 1 < p[1] < VIEW_TOP + 1


# ---------- A ray of light ----------

class Ray:
    def __init__(self, start, direction, color):
        self.position = start
        self.direction = normalize(direction)
        self.color = color
        self.xs = [start[0]]        # the corners of the path, for the plot
        self.ys = [start[1]]
        self.active = True          # False once the ray has left the picture
        self.bends = 0              # how often the ray changed direction
        self.axis_crossings = []    # x values where the ray crossed y = 0

    def corner(self, p):
        self.xs.append(p[0])
        self.ys.append(p[1])

    def step(self, distance):
        if not self.active:
            return
        start = self.position
        end = add(start, scale(self.direction, distance))

        if hits_mirror(start, end):
            # Move to the mirror, turn round, and go on with what is left.
            part = (MIRROR_X - start[0]) / self.direction[0]
            spot = add(start, scale(self.direction, part))
            self.corner(spot)
            self.direction = reflect(self.direction, (-1.0, 0.0))
            self.bends += 1
            end = add(spot, scale(self.direction, distance - part))
            start = spot

        n1 = index_at(start)
        n2 = index_at(end)
        if n1 != n2:
            spot = find_crossing(start, end)
            self.corner(spot)
            normal = surface_normal(spot)
            bent = refract(self.direction, normal, n1, n2)
            if bent is None:
                self.direction = reflect(self.direction, normal)
            else:
                self.direction = bent
            self.bends += 1
            # Finish the step in the new direction, just past the surface.
            rest = distance - length(sub(spot, start))
            end = add(spot, scale(self.direction, max(rest, 0.001)))

        self.note_axis_crossing(self.position, end)
        self.position = end
        self.active = in_view(end)

    def note_axis_crossing(self, a, b):
        # Only crossings after the lens and before the mirror are of interest.
        if a[1] * b[1] >= 0 or a[1] == b[1]:
            return
        if a[0] <= LENS_X + HALF_T or self.bends > 2:
            return
        part = a[1] / (a[1] - b[1])
        self.axis_crossings.append(a[0] + part * (b[0] - a[0]))

    def path(self):
        # The corners so far and the point the ray has reached now.
        return self.xs + [self.position[0]], self.ys + [self.position[1]]


# ---------- Setting up the rays and the picture ----------

def make_rays():
    rays = []
    for i in range(RAY_COUNT):
        if RAY_COUNT > 1:
            share = i / (RAY_COUNT - 1)     # 0 for the first ray, 1 for the last
        else:
            share = 0.5
        color = RAY_COLORS[i % len(RAY_COLORS)]
        if BEAM_PARALLEL:
            y = -BEAM_HALF_WIDTH + 2 * BEAM_HALF_WIDTH * share
            rays.append(Ray((LAMP_X, y), (1.0, 0.0), color))
        else:
            angle = math.radians(-LAMP_SPREAD_DEG + 2 * LAMP_SPREAD_DEG * share)
            direction = (math.cos(angle), math.sin(angle))
            rays.append(Ray((LAMP_X, LAMP_Y), direction, color))
    return rays


def lens_outline(points=80):
    # Points around the edge of the lens, for drawing it.
    xs = []
    ys = []
    for i in range(points + 1):
        y = -LENS_HALF_HEIGHT + 2 * LENS_HALF_HEIGHT * i / points
        half = math.sqrt(max(LENS_RADIUS ** 2 - y * y, 0))
        xs.append(LEFT_CENTRE[0] - half)
        ys.append(y)
    for i in range(points + 1):
        y = LENS_HALF_HEIGHT - 2 * LENS_HALF_HEIGHT * i / points
        half = math.sqrt(max(LENS_RADIUS ** 2 - y * y, 0))
        xs.append(RIGHT_CENTRE[0] + half)
        ys.append(y)
    return xs + [xs[0]], ys + [ys[0]]


def draw_scene():
    figure, axes = plt.subplots(figsize=(10, 5))
    axes.set_xlim(VIEW_LEFT, VIEW_RIGHT)
    axes.set_ylim(VIEW_BOTTOM, VIEW_TOP)
    axes.set_aspect('equal')
    axes.set_facecolor('#101020')
    axes.set_title('Light Ray Simulation  (glass index %.2f)' % GLASS_INDEX)
    axes.set_xlabel('x')
    axes.set_ylabel('y')
    axes.axhline(0, color='#404060', linewidth=0.8, linestyle='dashed')

    xs, ys = lens_outline()
    axes.fill(xs, ys, color='#80C0FF', alpha=0.35)
    axes.plot(xs, ys, color='#80C0FF', linewidth=1)

    if MIRROR_ON:
        axes.plot([MIRROR_X, MIRROR_X], [-MIRROR_HALF_HEIGHT, MIRROR_HALF_HEIGHT],
                  color='silver', linewidth=4)
    if not BEAM_PARALLEL:
        axes.scatter([LAMP_X], [LAMP_Y], s=60, c='yellow', zorder=3)
    return figure, axes


# ---------- Physics check: where should parallel rays meet? ----------

def lensmaker_focal_length():
    # The lensmaker's equation for a thick lens with surfaces of radius R
    # (the first bulging to the left, the second to the right):
    # 1/f = (n - 1) * (1/R1 - 1/R2 + (n - 1) * d / (n * R1 * R2))
    n = GLASS_INDEX / AIR_INDEX
    r1 = LENS_RADIUS
    r2 = -LENS_RADIUS
    d = LENS_THICKNESS
    power = (n - 1) * (1 / r1 - 1 / r2 + (n - 1) * d / (n * r1 * r2))
    if power == 0:
        return None
    return 1 / power


def measured_focus(rays):
    # The mean x position where rays close to the axis crossed it.
    crossings = []
    for ray in rays:
        start_height = abs(ray.ys[0])
        if ray.axis_crossings and 0 < start_height < BEAM_HALF_WIDTH * 0.6:
            crossings.append(ray.axis_crossings[0])
    if not crossings:
        return None
    return sum(crossings) / len(crossings)


def report(rays):
    print()
    print('Rays:', len(rays))
    for number, ray in enumerate(rays, start=1):
        print('  ray %d  started at y=%5.2f  changed direction %d times'
              % (number, ray.ys[0], ray.bends))
    if not BEAM_PARALLEL:
        return
    expected = lensmaker_focal_length()
    measured = measured_focus(rays)
    if expected is not None:
        # The focal length is counted from the middle of the lens.
        print('Lensmaker equation: focus at x = %.2f' % (LENS_X + expected))
    if measured is not None:
        print('Simulation:         focus at x = %.2f' % measured)
        print('(rays far from the axis meet a little closer: spherical aberration)')


# ---------- The animation ----------

def main():
    rays = make_rays()
    figure, axes = draw_scene()
    lines = []
    for ray in rays:
        line, = axes.plot(ray.xs, ray.ys, color=ray.color, linewidth=1.5)
        lines.append(line)
    heads = axes.scatter([r.position[0] for r in rays],
                         [r.position[1] for r in rays], s=12, c='white', zorder=4)

    for step_number in range(STEPS):
        for ray in rays:
            ray.step(STEP)
        for ray, line in zip(rays, lines):
            xs, ys = ray.path()
            line.set_data(xs, ys)
        heads.set_offsets([ray.position for ray in rays])
        axes.set_xlabel('x        step %d of %d' % (step_number + 1, STEPS))
        plt.pause(PAUSE)
        if not any(ray.active for ray in rays):
            break

    report(rays)
    plt.show()


main()
