# Compares the game's tactical view with Halvex's picture of the play area,
# cell by cell; scripts/play-test.sh feeds it. Input: one line
# "width height areaX areaY viewX viewY frames" (Halvex's picture, the play
# area's first cell, the scenario's starting view, the game's frames), then
# Halvex's pixels and then each frame of the game's 240 x 160 view, one
# "r,g,b" a line (the VGA's 6-bit values), row by row. The first frame tells
# the shroud and the view's position; a cell is equal when one frame is.
# `units`: the cells units stand on (row * 64 + column), apart in the result.
# Exit status 0 when every cell the game shows whole, units' cells aside,
# equals Halvex's.

BEGIN { cols = 15; rows = 10; side = 16; viewWidth = cols * side; search = 3; frame = 0 }

NR == 1 { width = $1; height = $2; areaX = $3; areaY = $4; viewX = $5; viewY = $6; frames = $7; ours = width * height; next }
NR - 2 < ours { halvex[NR - 2] = $1; next }
{ game[NR - 2 - ours] = $1 }

function gamePixel(c, r, x, y) { return game[frame * viewWidth * rows * side + (r * side + y) * viewWidth + c * side + x] }

# Whether every pixel of the view's cell is black: the shroud.
function shrouded(c, r,    x, y) {
    for (y = 0; y < side; ++y)
        for (x = 0; x < side; ++x)
            if (gamePixel(c, r, x, y) != "0,0,0") return 0
    return 1
}

# The pixels of the view's cell that differ from Halvex's picture of map cell
# (mx, my); a whole cell's worth when Halvex draws no such cell.
function differingIn(c, r, mx, my,    px, py, x, y, count) {
    px = (mx - areaX) * side; py = (my - areaY) * side
    if (px < 0 || py < 0 || px + side > width || py + side > height) return side * side
    count = 0
    for (y = 0; y < side; ++y)
        for (x = 0; x < side; ++x)
            if (gamePixel(c, r, x, y) != halvex[(py + y) * width + px + x]) ++count
    return count
}

# The fewest pixels of the cell that differ in any frame.
function differing(c, r, mx, my,    fewest, n) {
    fewest = side * side
    for (frame = 0; frame < frames; ++frame)
        if ((n = differingIn(c, r, mx, my)) < fewest) fewest = n
    frame = 0
    return fewest
}

# Shown whole: neither the cell nor a neighbour is shrouded, since the game
# blends the shroud's edge into the cells beside it; a neighbour outside the
# view may be, so the view's outer cells never are.
function whole(c, r,    dc, dr) {
    for (dr = -1; dr <= 1; ++dr)
        for (dc = -1; dc <= 1; ++dc)
            if (!((c + dc, r + dr) in black) || black[c + dc, r + dr]) return 0
    return 1
}

END {
    split(units, positions, " ")
    for (i in positions) hasUnit[positions[i] % 64, int(positions[i] / 64)] = 1
    for (r = 0; r < rows; ++r)
        for (c = 0; c < cols; ++c)
            black[c, r] = shrouded(c, r)
    best = -1
    for (dy = -search; dy <= search; ++dy)
        for (dx = -search; dx <= search; ++dx) {
            agree = 0
            for (r = 0; r < rows; ++r)
                for (c = 0; c < cols; ++c)
                    if (whole(c, r) && differingIn(c, r, viewX + c + dx, viewY + r + dy) == 0) ++agree
            if (agree > best) { best = agree; bestX = dx; bestY = dy }
        }
    x0 = viewX + bestX; y0 = viewY + bestY
    printf "the view shows cells %d,%d to %d,%d (TacticalPos %d,%d, offset %d,%d)\n", \
        x0, y0, x0 + cols - 1, y0 + rows - 1, viewX, viewY, bestX, bestY
    compared = 0; equal = 0; hidden = 0; edge = 0; unitCells = 0; unitsEqual = 0
    for (r = 0; r < rows; ++r) {
        line = ""
        for (c = 0; c < cols; ++c) {
            if (black[c, r]) { ++hidden; line = line "#"; continue }
            if (!whole(c, r)) { ++edge; line = line "~"; continue }
            n = differing(c, r, x0 + c, y0 + r)
            if ((x0 + c, y0 + r) in hasUnit) {
                ++unitCells
                if (n == 0) { ++unitsEqual; line = line "u" }
                else { line = line "U"; moved = moved sprintf("  unit cell %d,%d: %d pixels differ\n", x0 + c, y0 + r, n) }
                continue
            }
            ++compared
            if (n == 0) { ++equal; line = line "=" }
            else { line = line "X"; wrong = wrong sprintf("  cell %d,%d: %d pixels differ\n", x0 + c, y0 + r, n) }
        }
        print "  " line
    }
    printf "%d cells compared, %d equal pixel for pixel; %d under the shroud, %d at its edge not compared\n", \
        compared, equal, hidden, edge
    printf "%s", wrong
    printf "%d cells with a unit (u, U), %d of them equal\n%s", unitCells, unitsEqual, moved
    if (compared == 0) { print "no cell to compare"; exit 1 }
    exit(equal == compared ? 0 : 1)
}
