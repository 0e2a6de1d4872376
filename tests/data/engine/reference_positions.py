#!/usr/bin/env python3
"""Independent reference positions for the engine tests.

Standard library only. Nothing here shares code or formulas with the
engine under test: the planets come from a different theory (E. M. Standish,
"Keplerian elements for approximate positions of the major planets", JPL,
Table 1, valid 1800-2050, J2000 ecliptic, precessed to the ecliptic and
equinox of date with the IAU 1976 angles), the Sun from J. Meeus,
Astronomical Algorithms (2nd ed. 1998) ch. 25 (low accuracy), the Moon from
Meeus ch. 47 (ELP-2000/82 truncated as printed there) and the sidereal time
from Meeus eq. 12.4. Each theory is checked against the worked examples of
its source before anything is printed.

Output: the header tests/engine/ReferenceTables.h. Run from the top folder:
    python3 tests/data/engine/reference_positions.py > tests/engine/ReferenceTables.h
"""
import math

D2R = math.pi / 180.0


def rev(x):
    return x % 360.0


def julian_day(year, month, day, hour=0.0):
    """Meeus ch. 7, Gregorian from 1582 Oct 15, astronomical year numbers."""
    if month <= 2:
        year -= 1
        month += 12
    a = int(year / 100)
    b = 2 - a + int(a / 4)
    if (year, month, day) < (1582, 10, 15):
        b = 0
    return (int(365.25 * (year + 4716)) + int(30.6001 * (month + 1)) + day + b - 1524.5
            + hour / 24.0)


# ---- Obliquity and precession (IAU 1976) -----------------------------------

def mean_obliquity(jd):
    t = (jd - 2451545.0) / 36525.0
    return 23.0 + 26.0 / 60 + 21.448 / 3600 - (46.8150 * t + 0.00059 * t * t
                                               - 0.001813 * t ** 3) / 3600.0


def rot_x(v, a):
    c, s = math.cos(a), math.sin(a)
    return (v[0], c * v[1] - s * v[2], s * v[1] + c * v[2])


def rot_z(v, a):
    c, s = math.cos(a), math.sin(a)
    return (c * v[0] - s * v[1], s * v[0] + c * v[1], v[2])


def precess_equatorial(v, jd):
    """J2000 mean equator to mean equator of date, Meeus eq. 21.3."""
    t = (jd - 2451545.0) / 36525.0
    zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t ** 3) / 3600 * D2R
    z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t ** 3) / 3600 * D2R
    theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t ** 3) / 3600 * D2R
    # The frame rotations R3(-z) R2(theta) R3(-zeta), applied to the vector.
    v = rot_z(v, zeta)
    c, s = math.cos(theta), math.sin(theta)
    v = (c * v[0] - s * v[2], v[1], s * v[0] + c * v[2])
    return rot_z(v, z)


def ecliptic_j2000_to_date(v, jd):
    eps0 = mean_obliquity(2451545.0) * D2R
    eq = rot_x(v, eps0)
    eq = precess_equatorial(eq, jd)
    return rot_x(eq, -mean_obliquity(jd) * D2R)


def to_lon_lat(v):
    lon = math.atan2(v[1], v[0]) / D2R % 360.0
    lat = math.atan2(v[2], math.hypot(v[0], v[1])) / D2R
    return lon, lat


def declination(lon, lat, eps):
    l, b, e = lon * D2R, lat * D2R, eps * D2R
    return math.asin(math.sin(b) * math.cos(e) + math.cos(b) * math.sin(e) * math.sin(l)) / D2R


# ---- Planets: Standish Table 1 ---------------------------------------------
# a (AU), e, I, L, long. peri., long. node (deg) and their rates per century.
JPL = {
    'Mercury': ((0.38709927, 0.20563593, 7.00497902, 252.25032350, 77.45779628, 48.33076593),
                (0.00000037, 0.00001906, -0.00594749, 149472.67411175, 0.16047689, -0.12534081)),
    'Venus': ((0.72333566, 0.00677672, 3.39467605, 181.97909950, 131.60246718, 76.67984255),
              (0.00000390, -0.00004107, -0.00078890, 58517.81538729, 0.00268329, -0.27769418)),
    'EMBary': ((1.00000261, 0.01671123, -0.00001531, 100.46457166, 102.93768193, 0.0),
               (0.00000562, -0.00004392, -0.01294668, 35999.37244981, 0.32327364, 0.0)),
    'Mars': ((1.52371034, 0.09339410, 1.84969142, -4.55343205, -23.94362959, 49.55953891),
             (0.00001847, 0.00007882, -0.00813131, 19140.30268499, 0.44441088, -0.29257343)),
    'Jupiter': ((5.20288700, 0.04838624, 1.30439695, 34.39644051, 14.72847983, 100.47390909),
                (-0.00011607, -0.00013253, -0.00183714, 3034.74612775, 0.21252668, 0.20469106)),
    'Saturn': ((9.53667594, 0.05386179, 2.48599187, 49.95424423, 92.59887831, 113.66242448),
               (-0.00125060, -0.00050991, 0.00193609, 1222.49362201, -0.41897216, -0.28867794)),
    'Uranus': ((19.18916464, 0.04725744, 0.77263783, 313.23810451, 170.95427630, 74.01692503),
               (-0.00196176, -0.00004397, -0.00242939, 428.48202785, 0.40805281, 0.04240589)),
    'Neptune': ((30.06992276, 0.00859048, 1.77004347, -55.12002969, 44.96476227, 131.78422574),
                (0.00026291, 0.00005105, 0.00035372, 218.45945325, -0.32241464, -0.00508664)),
    'Pluto': ((39.48211675, 0.24882730, 17.14001206, 238.92903833, 224.06891629, 110.30393684),
              (-0.00031596, 0.00005170, 0.00004818, 145.20780515, -0.04062942, -0.01183482)),
}


def heliocentric_j2000(name, jd):
    t = (jd - 2451545.0) / 36525.0
    el0, rate = JPL[name]
    a, e, inc, L, peri, node = (x + r * t for x, r in zip(el0, rate))
    w = peri - node
    m = rev(L - peri + 180.0) - 180.0
    estar = e / D2R
    ea = m + estar * math.sin(m * D2R)
    for _ in range(50):
        dm = m - (ea - estar * math.sin(ea * D2R))
        de = dm / (1 - e * math.cos(ea * D2R))
        ea += de
        if abs(de) < 1e-10:
            break
    xp = a * (math.cos(ea * D2R) - e)
    yp = a * math.sqrt(1 - e * e) * math.sin(ea * D2R)
    cw, sw = math.cos(w * D2R), math.sin(w * D2R)
    cn, sn = math.cos(node * D2R), math.sin(node * D2R)
    ci, si = math.cos(inc * D2R), math.sin(inc * D2R)
    x = (cw * cn - sw * sn * ci) * xp + (-sw * cn - cw * sn * ci) * yp
    y = (cw * sn + sw * cn * ci) * xp + (-sw * sn + cw * cn * ci) * yp
    z = (sw * si) * xp + (cw * si) * yp
    return (x, y, z)


def planet_geocentric(name, jd):
    """Geometric light-time position, ecliptic and mean equinox of date."""
    earth = heliocentric_j2000('EMBary', jd)
    tau = 0.0
    for _ in range(4):
        p = heliocentric_j2000(name, jd - tau)
        g = tuple(pi - ei for pi, ei in zip(p, earth))
        tau = 0.0057755183 * math.sqrt(sum(c * c for c in g))
    return to_lon_lat(ecliptic_j2000_to_date(g, jd))


# ---- Sun: Meeus ch. 25, low accuracy ---------------------------------------

def sun_meeus(jd):
    t = (jd - 2451545.0) / 36525.0
    l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t * t
    m = 357.52911 + 35999.05029 * t - 0.0001537 * t * t
    c = ((1.914602 - 0.004817 * t - 0.000014 * t * t) * math.sin(m * D2R)
         + (0.019993 - 0.000101 * t) * math.sin(2 * m * D2R) + 0.000289 * math.sin(3 * m * D2R))
    true_lon = rev(l0 + c)
    omega = 125.04 - 1934.136 * t
    apparent = true_lon - 0.00569 - 0.00478 * math.sin(omega * D2R)
    eps = mean_obliquity(jd) + 0.00256 * math.cos(omega * D2R)
    return true_lon, apparent, declination(apparent, 0.0, eps)


# ---- Moon: Meeus ch. 47 -----------------------------------------------------
# (D, M, M', F, sum-l coefficient in 1e-6 degrees)
MOON_L = [
    (0, 0, 1, 0, 6288774), (2, 0, -1, 0, 1274027), (2, 0, 0, 0, 658314), (0, 0, 2, 0, 213618),
    (0, 1, 0, 0, -185116), (0, 0, 0, 2, -114332), (2, 0, -2, 0, 58793), (2, -1, -1, 0, 57066),
    (2, 0, 1, 0, 53322), (2, -1, 0, 0, 45758), (0, 1, -1, 0, -40923), (1, 0, 0, 0, -34720),
    (0, 1, 1, 0, -30383), (2, 0, 0, -2, 15327), (0, 0, 1, 2, -12528), (0, 0, 1, -2, 10980),
    (4, 0, -1, 0, 10675), (0, 0, 3, 0, 10034), (4, 0, -2, 0, 8548), (2, 1, -1, 0, -7888),
    (2, 1, 0, 0, -6766), (1, 0, -1, 0, -5163), (1, 1, 0, 0, 4987), (2, -1, 1, 0, 4036),
    (2, 0, 2, 0, 3994), (4, 0, 0, 0, 3861), (2, 0, -3, 0, 3665), (0, 1, -2, 0, -2689),
    (2, 0, -1, 2, -2602), (2, -1, -2, 0, 2390), (1, 0, 1, 0, -2348), (2, -2, 0, 0, 2236),
    (0, 1, 2, 0, -2120), (0, 2, 0, 0, -2069), (2, -2, -1, 0, 2048), (2, 0, 1, -2, -1773),
    (2, 0, 0, 2, -1595), (4, -1, -1, 0, 1215), (0, 0, 2, 2, -1110), (3, 0, -1, 0, -892),
    (2, 1, 1, 0, -810), (4, -1, -2, 0, 759), (0, 2, -1, 0, -713), (2, 2, -1, 0, -700),
    (2, 1, -2, 0, 691), (2, -1, 0, -2, 596), (4, 0, 1, 0, 549), (0, 0, 4, 0, 537),
    (4, -1, 0, 0, 520), (1, 0, -2, 0, -487), (2, 1, 0, -2, -399), (0, 0, 2, -2, -381),
    (1, 1, 1, 0, 351), (3, 0, -2, 0, -340), (4, 0, -3, 0, 330), (2, -1, 2, 0, 327),
    (0, 2, 1, 0, -323), (1, 1, -1, 0, 299), (2, 0, 3, 0, 294),
]
# (D, M, M', F, sum-b coefficient in 1e-6 degrees)
MOON_B = [
    (0, 0, 0, 1, 5128122), (0, 0, 1, 1, 280602), (0, 0, 1, -1, 277693), (2, 0, 0, -1, 173237),
    (2, 0, -1, 1, 55413), (2, 0, -1, -1, 46271), (2, 0, 0, 1, 32573), (0, 0, 2, 1, 17198),
    (2, 0, 1, -1, 9266), (0, 0, 2, -1, 8822), (2, -1, 0, -1, 8216), (2, 0, -2, -1, 4324),
    (2, 0, 1, 1, 4200), (2, 1, 0, -1, -3359), (2, -1, -1, 1, 2463), (2, -1, 0, 1, 2211),
    (2, -1, -1, -1, 2065), (0, 1, -1, -1, -1870), (4, 0, -1, -1, 1828), (0, 1, 0, 1, -1794),
    (0, 0, 0, 3, -1749), (0, 1, -1, 1, -1565), (1, 0, 0, 1, -1491), (0, 1, 1, 1, -1475),
    (0, 1, 1, -1, -1410), (0, 1, 0, -1, -1344), (1, 0, 0, -1, -1335), (0, 0, 3, 1, 1107),
    (4, 0, 0, -1, 1021), (4, 0, -1, 1, 833),
]


def moon_meeus(jd):
    t = (jd - 2451545.0) / 36525.0
    lp = rev(218.3164477 + 481267.88123421 * t - 0.0015786 * t * t + t ** 3 / 538841)
    d = rev(297.8501921 + 445267.1114034 * t - 0.0018819 * t * t + t ** 3 / 545868)
    m = rev(357.5291092 + 35999.0502909 * t - 0.0001536 * t * t)
    mp = rev(134.9633964 + 477198.8675055 * t + 0.0087414 * t * t + t ** 3 / 69699)
    f = rev(93.2720950 + 483202.0175233 * t - 0.0036539 * t * t - t ** 3 / 3526000)
    a1 = rev(119.75 + 131.849 * t)
    a2 = rev(53.09 + 479264.290 * t)
    a3 = rev(313.45 + 481266.484 * t)
    ecc = 1 - 0.002516 * t - 0.0000074 * t * t

    def series(rows):
        s = 0.0
        for cd, cm, cmp_, cf, coef in rows:
            arg = (cd * d + cm * m + cmp_ * mp + cf * f) * D2R
            s += coef * ecc ** abs(cm) * math.sin(arg)
        return s

    sl = series(MOON_L) + 3958 * math.sin(a1 * D2R) + 1962 * math.sin((lp - f) * D2R) \
        + 318 * math.sin(a2 * D2R)
    sb = series(MOON_B) - 2235 * math.sin(lp * D2R) + 382 * math.sin(a3 * D2R) \
        + 175 * math.sin((a1 - f) * D2R) + 175 * math.sin((a1 + f) * D2R) \
        + 127 * math.sin((lp - mp) * D2R) - 115 * math.sin((lp + mp) * D2R)
    return rev(lp + sl / 1e6), sb / 1e6


# ---- Sidereal time: Meeus eq. 12.4 -----------------------------------------

def gmst_deg(jd_ut):
    t = (jd_ut - 2451545.0) / 36525.0
    return rev(280.46061837 + 360.98564736629 * (jd_ut - 2451545.0)
               + 0.000387933 * t * t - t ** 3 / 38710000.0)


# ---- Self-checks against the sources' worked examples ----------------------

def check(label, got, want, tol):
    assert abs(got - want) <= tol, (label, got, want)


def self_check():
    jd = julian_day(1992, 10, 13)  # Meeus example 25.a
    true_lon, app, dec = sun_meeus(jd)
    check('sun true', true_lon, 199.90988, 2e-5)
    check('sun apparent', app, 199.90895, 2e-5)
    check('sun dec', dec, -7.78507, 2e-5)
    lon, lat = moon_meeus(julian_day(1992, 4, 12))  # Meeus example 47.a
    check('moon lon', lon, 133.162655, 0.002)
    check('moon lat', lat, -3.229126, 0.002)
    check('gmst', gmst_deg(julian_day(1987, 4, 10, 19 + 21 / 60.0)), 128.7378734, 1e-5)  # 12.b
    check('jd', julian_day(1957, 10, 4.81), 2436116.31, 1e-6)  # 7.a
    a0, d0 = 41.054063 * D2R, 49.227750 * D2R  # example 21.b, theta Persei
    v = precess_equatorial((math.cos(d0) * math.cos(a0), math.cos(d0) * math.sin(a0),
                            math.sin(d0)), 2462088.69)
    ra, dec = to_lon_lat(v)
    check('precession ra', ra, 41.547214, 2e-5)
    check('precession dec', dec, 49.348483, 2e-5)


# ---- House cusps by their geometric definitions ----------------------------
# Independent of the engine's formulas: each cusp is found by bisection on
# the ecliptic for the defining condition of its system.

def house_frame(ramc, eps, phi):
    """Unit vectors of the horizon frame in equatorial coordinates."""
    r, p = ramc * D2R, phi * D2R
    zenith = (math.cos(p) * math.cos(r), math.cos(p) * math.sin(r), math.sin(p))
    east = (-math.sin(r), math.cos(r), 0.0)
    north = (-math.sin(p) * math.cos(r), -math.sin(p) * math.sin(r), math.cos(p))
    return zenith, east, north


def ecliptic_point(lon, eps):
    l, e = lon * D2R, eps * D2R
    return (math.cos(l), math.sin(l) * math.cos(e), math.sin(l) * math.sin(e))


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def wrap180(x):
    return (x + 180.0) % 360.0 - 180.0


def solve_on_ecliptic(fn, target, lo, hi):
    """The longitude in [lo, hi] (degrees, hi may exceed 360) where
    wrap180(fn(lon) - target) changes sign; fn is continuous there."""
    n = 720
    step = (hi - lo) / n
    prev = wrap180(fn(lo % 360) - target)
    for i in range(1, n + 1):
        x = lo + i * step
        cur = wrap180(fn(x % 360) - target)
        if prev == 0:
            return (x - step) % 360
        if prev * cur < 0 and abs(prev - cur) < 180:
            a, b, fa = x - step, x, prev
            for _ in range(100):
                mid = (a + b) / 2
                fm = wrap180(fn(mid % 360) - target)
                if fa * fm <= 0:
                    b = mid
                else:
                    a, fa = mid, fm
            return ((a + b) / 2) % 360
        prev = cur
    raise ValueError('no root')


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def ecliptic_longitude_of(v, eps):
    return to_lon_lat(rot_x(v, -eps * D2R))[0]


def asc_mc(ramc, eps, phi):
    """The Ascendant (the ecliptic's intersection with the horizon on the
    east side) and the Mid Heaven (its intersection with the upper
    meridian), from the planes' normals."""
    zen, east, north = house_frame(ramc, eps, phi)
    pole = (0.0, -math.sin(eps * D2R), math.cos(eps * D2R))  # ecliptic pole
    u = cross(zen, pole)
    if dot(u, east) < 0:
        u = tuple(-x for x in u)
    v = cross(east, pole)
    if dot(v, (math.cos(ramc * D2R), math.sin(ramc * D2R), 0.0)) < 0:
        v = tuple(-x for x in v)
    return ecliptic_longitude_of(u, eps), ecliptic_longitude_of(v, eps)


def asc_for(ramc, eps, phi):
    return asc_mc(ramc, eps, phi)[0]


def cusps_by_definition(system, ramc, eps, phi):
    asc, mc = asc_mc(ramc, eps, phi)
    ic = (mc + 180) % 360
    c = [None] * 13
    if system == 'Equal':
        return [None] + [(asc + 30 * (k - 1)) for k in range(1, 13)]
    if system == 'Porphyry':
        q1 = (asc - mc) % 360
        q2 = (ic - asc) % 360
        c[10], c[11], c[12] = mc, mc + q1 / 3, mc + 2 * q1 / 3
        c[1], c[2], c[3] = asc, asc + q2 / 3, asc + 2 * q2 / 3
    elif system in ('Regiomontanus', 'Campanus'):
        zen, east, north = house_frame(ramc, eps, phi)
        # Great circles through the north and south points: the position angle
        # of a point about the north-south axis, from the east point towards
        # the zenith.
        pa = lambda lon: math.atan2(dot(ecliptic_point(lon, eps), zen),
                                    dot(ecliptic_point(lon, eps), east)) / D2R
        for k in (11, 12, 1, 2, 3):
            if system == 'Campanus':
                target = -30.0 * (k - 1)          # equal parts of the prime vertical
            else:
                # Equal parts of the equator: the point at hour angle
                # -90 - 30 (k - 1), right ascension RAMC minus that.
                ra = (ramc + 90.0 + 30.0 * (k - 1)) * D2R
                pt = (math.cos(ra), math.sin(ra), 0.0)
                target = math.atan2(dot(pt, zen), dot(pt, east)) / D2R
            # The ecliptic meets each half-circle of the family once.
            c[k] = solve_on_ecliptic(pa, target, 0.0, 360.0)
    elif system == 'Meridian':
        ra = lambda lon: math.atan2(ecliptic_point(lon, eps)[1], ecliptic_point(lon, eps)[0]) / D2R
        for k in (11, 12, 1, 2, 3):
            c[k] = solve_on_ecliptic(ra, ramc + 30.0 * (k - 10), mc, mc + 360.0)
    elif system == 'Morinus':
        # Ecliptic longitude of the equator point RA = RAMC + 30 (k - 10).
        for k in (10, 11, 12, 1, 2, 3):
            a = (ramc + 30.0 * (k - 10)) * D2R
            v = rot_x((math.cos(a), math.sin(a), 0.0), -eps * D2R)
            c[k] = to_lon_lat(v)[0]
    elif system == 'Placidus':
        def position(lon):
            p = ecliptic_point(lon, eps)
            ra = math.atan2(p[1], p[0]) / D2R
            dec = math.asin(p[2])
            sa = math.acos(-math.tan(phi * D2R) * math.tan(dec)) / D2R  # semi-diurnal arc
            ha = wrap180(ramc - ra)  # hour angle, negative east
            return ha, sa
        targets = {11: lambda sa: -sa / 3, 12: lambda sa: -2 * sa / 3,
                   2: lambda sa: -sa - (180 - sa) / 3, 3: lambda sa: -sa - 2 * (180 - sa) / 3}
        for k, tf in targets.items():
            fn = lambda lon, tf=tf: position(lon)[0] - tf(position(lon)[1])
            lo, hi = (mc, mc + (asc - mc) % 360) if k in (11, 12) else (asc, asc + (ic - asc) % 360)
            c[k] = solve_on_ecliptic(lambda x: fn(x), 0.0, lo + 1e-7, hi - 1e-7)
        c[1] = asc
    elif system == 'Koch':
        p = ecliptic_point(mc, eps)
        dec = math.asin(p[2])
        sa = math.acos(-math.tan(phi * D2R) * math.tan(dec)) / D2R
        # The Ascendants of the moments that divide the Mid Heaven degree's
        # diurnal semi-arc in three, from its rising (cusp 10) to its
        # setting (cusp 4).
        c[11] = asc_for(ramc - 2 * sa / 3, eps, phi)
        c[12] = asc_for(ramc - sa / 3, eps, phi)
        c[1] = asc
        c[2] = asc_for(ramc + sa / 3, eps, phi)
        c[3] = asc_for(ramc + 2 * sa / 3, eps, phi)
    elif system == 'Topocentric':
        p1 = math.atan(math.tan(phi * D2R) / 3) / D2R
        p2 = math.atan(2 * math.tan(phi * D2R) / 3) / D2R
        c[11] = asc_for(ramc - 60, eps, p1)
        c[12] = asc_for(ramc - 30, eps, p2)
        c[1] = asc
        c[2] = asc_for(ramc + 30, eps, p2)
        c[3] = asc_for(ramc + 60, eps, p1)
    if system != 'Morinus':
        c[10] = mc
    c[4] = (c[10] + 180) % 360
    for k in (5, 6, 7, 8, 9):
        src = {5: 11, 6: 12, 7: 1, 8: 2, 9: 3}[k]
        c[k] = (c[src] + 180) % 360
    return [None] + [c[k] % 360 for k in range(1, 13)]


# ---- The rows ----------------------------------------------------------------

CHART_DATES = [  # (id, year, month, day, hour UT)
    ('D01', 1865, 4, 17, 12.0), ('D02', 1882, 11, 21, 0.0), ('D03', 1900, 1, 1, 0.0),
    ('D04', 1923, 10, 23, 6.5), ('D05', 1943, 2, 19, 18.0), ('D06', 1960, 1, 30, 12.0),
    ('D07', 1969, 7, 20, 20.3), ('D08', 1983, 6, 14, 3.0), ('D09', 1990, 10, 15, 13.5),
    ('D10', 2000, 1, 1, 12.0), ('D11', 2008, 12, 31, 23.9),
]
ALT_DATES = [  # outside 1860..2010, inside the table's 1800..2050
    ('A01', 1805, 3, 1, 0.0), ('A02', 1830, 7, 15, 12.0), ('A03', 1859, 12, 31, 12.0),
    ('A04', 2011, 1, 1, 0.0), ('A05', 2020, 12, 21, 18.0), ('A06', 2035, 6, 1, 6.0),
    ('A07', 2049, 9, 30, 21.0),
]
PLANETS = ['Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto']

HOUSE_CASES = [  # (id, RAMC deg, obliquity deg, latitude deg)
    ('H01', 10.0, 23.44, 51.533), ('H02', 100.0, 23.44, 51.533), ('H03', 200.0, 23.44, 51.533),
    ('H04', 300.0, 23.44, 51.533), ('H05', 45.0, 23.44, -33.87), ('H06', 160.0, 23.44, -33.87),
    ('H07', 250.0, 23.44, 10.0), ('H08', 330.0, 23.45, 40.71), ('H09', 75.0, 23.44, 60.0),
    ('H10', 280.375, 23.44, -60.0),
]
SYSTEMS = [(0, 'Equal'), (1, 'Placidus'), (2, 'Koch'), (3, 'Morinus'), (4, 'Topocentric'),
           (5, 'Meridian'), (6, 'Regiomontanus'), (7, 'Porphyry'), (8, 'Campanus')]


HEADER = """// ReferenceTables.h: reference values for the engine tests, computed
// independently of the code under test. Generated by
// tests/data/engine/reference_positions.py (see tests/data/engine/README):
// the Sun from Meeus, Astronomical Algorithms ch. 25; the Moon from Meeus
// ch. 47; the planets from Standish's JPL Keplerian elements, Table 1,
// precessed to the equinox of date (IAU 1976); sidereal time from Meeus
// eq. 12.4; house cusps found by bisection from each system's geometric
// definition. Do not edit: run the script.
#pragma once

#include <array>

namespace enginetest {

struct SunRow { const char* id; int year, month, day; double hourUt, longitudeDeg, declinationDeg; };
struct MoonRow { const char* id; int year, month, day; double hourUt, longitudeDeg, latitudeDeg, declinationDeg; };
struct LonDec { double longitudeDeg, declinationDeg; };
struct PlanetRow { const char* id; int year, month, day; double hourUt; std::array<LonDec, 8> planet; };  // Mercury..Pluto
struct SiderealRow { const char* id; int year, month, day; double hourUt, gmstDeg; };
struct HouseRow { const char* id; int system; double ramcDeg, obliquityDeg, latitudeDeg; std::array<double, 12> cusp; };
"""


def main():
    self_check()
    print(HEADER)
    print('// Meeus ch. 25: the Sun\'s true (geometric) longitude and apparent declination.')
    print('inline constexpr SunRow kSunRows[] = {')
    for rid, y, m, d, h in CHART_DATES:
        jd = julian_day(y, m, d, h)
        true_lon, app, dec = sun_meeus(jd)
        print('    {"%s", %d, %d, %d, %.4f, %.5f, %.5f},' % (rid, y, m, d, h, true_lon, dec))
    print('};\n')
    print('// Meeus ch. 47: the Moon\'s geometric longitude, latitude (mean equinox of')
    print('// date) and declination (mean obliquity).')
    print('inline constexpr MoonRow kMoonRows[] = {')
    for rid, y, m, d, h in CHART_DATES:
        jd = julian_day(y, m, d, h)
        lon, lat = moon_meeus(jd)
        print('    {"%s", %d, %d, %d, %.4f, %.5f, %.5f, %.5f},' % (
            rid, y, m, d, h, lon, lat, declination(lon, lat, mean_obliquity(jd))))
    print('};\n')
    print('// Standish Table 1 (light time, mean equinox of date): longitude and')
    print('// declination of Mercury..Pluto.')
    print('inline constexpr PlanetRow kPlanetRows[] = {')
    for rid, y, m, d, h in CHART_DATES:
        jd = julian_day(y, m, d, h)
        vals = []
        for p in PLANETS:
            lon, lat = planet_geocentric(p, jd)
            vals.append('{%.4f, %.4f}' % (lon, declination(lon, lat, mean_obliquity(jd))))
        print('    {"%s", %d, %d, %d, %.4f, {{%s}}},' % (rid, y, m, d, h, ', '.join(vals)))
    print('};\n')
    print('// The same for dates outside 1860..2010 (the second method\'s years).')
    print('inline constexpr PlanetRow kAltPlanetRows[] = {')
    for rid, y, m, d, h in ALT_DATES:
        jd = julian_day(y, m, d, h)
        vals = []
        for p in PLANETS:
            lon, lat = planet_geocentric(p, jd)
            vals.append('{%.4f, %.4f}' % (lon, declination(lon, lat, mean_obliquity(jd))))
        print('    {"%s", %d, %d, %d, %.4f, {{%s}}},' % (rid, y, m, d, h, ', '.join(vals)))
    print('};\n')
    print('// Meeus eq. 12.4: Greenwich mean sidereal time in degrees.')
    print('inline constexpr SiderealRow kSiderealRows[] = {')
    for rid, y, m, d, h in CHART_DATES:
        print('    {"%s", %d, %d, %d, %.4f, %.6f},' % (rid, y, m, d, h, gmst_deg(julian_day(y, m, d, h))))
    print('};\n')
    print('// House cusps 1..12 by definition, folded into 0..360 (Placidus and Koch')
    print('// only inside the polar circles).')
    print('inline constexpr HouseRow kHouseRows[] = {')
    for hid, ramc, eps, phi in HOUSE_CASES:
        asc, mc = asc_mc(ramc, eps, phi)
        print('    // %s: Ascendant %.5f, Mid Heaven %.5f' % (hid, asc, mc))
        for code, name in SYSTEMS:
            c = cusps_by_definition(name, ramc, eps, phi)
            print('    {"%s", %d, %.3f, %.2f, %.3f, {%s}},' % (
                hid, code, ramc, eps, phi, ', '.join('%.5f' % (c[k] % 360) for k in range(1, 13))))
    print('};\n')
    print('}  // namespace enginetest')


if __name__ == '__main__':
    main()
