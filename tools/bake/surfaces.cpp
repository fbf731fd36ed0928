/*
 * Draws masonry, foliage, grass and rock as SVG text from named parameters and dice. generatorFor
 * pairs an element's name with its defaults and a draw function, which reads the parameters from a
 * Scope and returns markup. The helpers work on lists of corners and turn them into path outlines
 * only at the end. Shapes are painted in the order they are appended, so later ones cover earlier
 * ones. The order of the dice draws is part of the result: an added or moved draw changes the
 * drawings that follow it.
 */
#include "bake/surfaces.h"

#include <numbers>
#include <utility>

namespace mg::bake {
namespace {

using Polygon = std::vector<Point>;
constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

// Tenths of a unit keep the markup short. The trailing space lets further coordinates or commands
// be appended directly.
std::string xy(Point p) {
    return format(std::round(p.x * 10) / 10.0) + ' ' + format(std::round(p.y * 10) / 10.0) + ' ';
}

// Values go in unescaped between single quotes, so none of them may contain one.
std::string path(const std::string& outline, const std::string& fill, const std::string& more = "") {
    return "<path d='" + outline + "' fill='" + fill + "' " + more + "/>";
}

// With y pointing down, growing angles turn clockwise on the screen.
Point heading(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

// Pairs up the numbers and drops an odd one at the end, so five numbers make two corners and
// throw.
Polygon polygon(const std::string& text) {
    const auto values = numbers(text);
    Polygon corners;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) corners.push_back({values[i], values[i + 1]});
    if (corners.size() < 3) throw std::runtime_error("\"" + text + "\" has too few corners");
    return corners;
}

/// The outline with each corner cut by a curve that reaches at most `radius` along its sides.
std::string rounded(const Polygon& corners, float radius) {
    std::string outline;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto towards = [&](Point other) {
            const Point side = other - corners[i];
            // At most half a side, so that the cuts of two neighbouring corners meet but never
            // cross: a radius of 8 on a side of 10 reaches 5. The 0.01 guards against corners that
            // coincide.
            return corners[i] + side * std::min(0.5F, radius / std::max(side.length(), 0.01F));
        };
        // Each corner starts on the side it shares with the one before and curves to the side it
        // shares with the next, with the corner itself as control point. At radius 0 the points
        // fall on the corners and the lines stay straight.
        outline += (i == 0 ? 'M' : 'L') + xy(towards(corners[(i + corners.size() - 1) % corners.size()]));
        if (radius > 0) outline += 'Q' + xy(corners[i]) + xy(towards(corners[(i + 1) % corners.size()]));
    }
    return outline + 'z';
}

/// Maps the unit square onto a quad (top left, top right, bottom right, bottom left) in true perspective.
Matrix ontoQuad(const Polygon& q) {
    if (q.size() != 4) throw std::runtime_error("a quad has four corners");
    const Point a = q[1] - q[2], b = q[3] - q[2], sum = q[0] - q[1] + q[2] - q[3];
    const float area = a.x * b.y - b.x * a.y;
    // Both are 0 for a parallelogram, where the map is affine. For the quad 0 0, 10 0, 8 10, 2 10
    // they are 0 and 2/3, so the point halfway down the unit square lands at y = 6.25, closer to
    // the narrow edge. The second, third and fourth corners must not lie on one line, or the area
    // is 0.
    const float g = (sum.x * b.y - b.x * sum.y) / area, h = (a.x * sum.y - sum.x * a.y) / area;
    return {{q[1].x * (1 + g) - q[0].x, q[3].x * (1 + h) - q[0].x, q[0].x, q[1].y * (1 + g) - q[0].y,
             q[3].y * (1 + h) - q[0].y, q[0].y, g, h, 1}};
}

// Tints towards a warm or a cool hue by up to vary, then lightens or darkens, leaning to the dark
// by a quarter of vary.
std::string varied(const std::string& colour, float vary, Dice& dice) {
    const std::string hue = dice.between(0, 1) < 0.5F ? "#b8773f" : "#5f7f86";
    return shade(mix(colour, hue, dice.between(0, vary)), dice.spread(vary) - vary / 4);
}

/// Where the joints of one course fall, from 0 to 1.
std::vector<float> jointsOf(int row, float columns, const std::string& bond, Dice& dice) {
    std::vector<float> joints{0};
    const bool random = bond == "random";
    // Odd courses start with half a block except in a grid: four columns give joints at 0, .125,
    // .375, .625, .875 and 1. The amount taken off the end stops a joint from doubling the closing
    // 1, and is larger for random bonds because their joints stray.
    const float first = bond != "grid" && row % 2 == 1 ? 0.5F : 1, last = columns - (random ? 0.35F : 0.01F);
    for (int joint = 0; first + static_cast<float>(joint) < last; ++joint) {
        joints.push_back((first + static_cast<float>(joint) + (random ? dice.spread(0.24F) : 0)) / columns);
    }
    joints.push_back(1);
    return joints;
}

std::string crack(const Polygon& block, Dice& dice) {
    // Four steps of at most 0.24 of the block's height come to 0.96, so a crack ends before the
    // lower edge.
    const Point down = (block[3] - block[0]) * dice.between(0.14F, 0.24F);
    Point at = block[0] + (block[1] - block[0]) * dice.between(0.2F, 0.8F);
    std::string outline = 'M' + xy(at);
    for (int i = 0; i < 4; ++i) outline += 'L' + xy(at = at + down + Point{dice.spread(down.length()), 0});
    return outline;
}

std::string courses(const Scope& p, Dice& dice) {
    const Polygon quad = polygon(p["quad"]);
    const Matrix place = ontoQuad(quad);
    const auto colours = list(p["colour"]);
    const float rows = number(p["rows"]), joint = number(p["joint"]), rough = number(p["rough"]);
    const bool upright = p["upright"] != "0";
    // Upright swaps the axes, so that the courses stand side by side instead of lying on one
    // another.
    const auto at = [&](float u, float v) { return place(upright ? Point{v, u} : Point{u, v}); };

    std::string blocks, cracks;
    for (int row = 0; row < rows; ++row) {
        const auto joints = jointsOf(row, number(p["cols"]), p["bond"], dice);
        // A fractional count cuts the last course short: with 2.5 rows it runs from 0.8 to 1.
        const float top = static_cast<float>(row) / rows, bottom = std::min(1.0F, top + 1 / rows);
        for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
            const Polygon cell{at(joints[i], top), at(joints[i + 1], top), at(joints[i + 1], bottom),
                               at(joints[i], bottom)};
            Polygon block;
            for (int corner = 0; corner < 4; ++corner) {
                Point inset = cell[corner];
                // Corners 1 and 3 steps on are the two neighbours in the ring. Each corner moves
                // in along both sides by half the joint plus some roughness, but by no more than
                // 14 per cent of a side, so small blocks do not vanish. The sides are measured
                // after the perspective, so the joint is in units of the drawing.
                for (const int neighbour : {1, 3}) {
                    const Point side = cell[(corner + neighbour) % 4] - cell[corner];
                    inset =
                        inset + side * std::min(0.14F, (joint / 2 + dice.between(0, rough)) / side.length());
                }
                block.push_back(inset);
            }
            // Colours advance along the row and start one later in each course, so two colours
            // make a chequer where the joints line up.
            blocks += path(rounded(block, number(p["round"]) * dice.between(0.6F, 1.4F)),
                           varied(colours[(row + i) % colours.size()], number(p["vary"]), dice));
            if (dice.between(0, 1) < number(p["wear"])) cracks += crack(block, dice);
        }
    }
    // The mortar fills the whole quad first and shows wherever the blocks leave gaps; the cracks
    // come last, over the blocks.
    return path(rounded(quad, 0), p["mortar"]) + "<g finish='" + p["texture"] + "'>" + blocks +
           path(cracks, "none", "stroke='#1a100c' stroke-opacity='.45' stroke-width='.7'") + "</g>";
}

// Two curves from stem to tip and back. A curve reaches half as far out as its control point, so
// the leaf is about plump times its length across: 5 for a length of 10 and a plump of .5.
std::string leaf(Point stem, Point along, float plump) {
    const Point across = Point{-along.y, along.x} * plump, middle = stem + along * 0.45F;
    return 'M' + xy(stem) + 'Q' + xy(middle + across) + xy(stem + along) + 'Q' + xy(middle - across) +
           xy(stem) + 'z';
}

/// Clumps of leaves, lit from the upper left both as a whole and each by itself.
std::string foliage(const Scope& p, Dice& dice) {
    const Point size{number(p["rx"]), number(p["ry"])};
    const float length = number(p["leaf"]),
                radius = std::max(length * 1.2F, std::min(size.x, size.y) * 0.38F);
    const float fill = number(p["density"]), droop = number(p["droop"]);
    // Enough clumps to cover the ellipse several times over. The defaults give a radius of 22.8
    // and 24 clumps.
    const int clumps = std::max(3, static_cast<int>(2.6F * size.x * size.y / (radius * radius)));
    std::string body, leaves;
    for (int clump = 0; clump < clumps; ++clump) {
        // Steps of 2.4 radians, close to the golden angle, scatter the clumps without visible
        // spokes, and the square root spreads them evenly over the area. The first lie at the rim
        // and the last near the middle, on top.
        const Point unit =
            heading(2.4F * clump + dice.spread(0.4F)) * std::sqrt(1 - static_cast<float>(clump) / clumps);
        const Point centre{unit.x * (size.x - radius * 0.8F), unit.y * (size.y - radius * 0.8F)};
        // Dark discs close the holes between leaves; a density below 1 leaves them out, so that
        // the background shows through.
        if (fill >= 1) body += "<circle at='" + xy(centre) + "' r='" + format(radius * 0.8) + "'/>";
        for (int i = 0; i < fill * 7 * radius * radius / (length * length); ++i) {
            const float angle = dice.between(0, fullTurn);
            const Point out = heading(angle) * std::sqrt(dice.between(0, 1));
            // Since y points down, the minus signs favour the top and the left. A leaf at the top
            // of the top clump gets about 0.94 and one at the bottom of the lowest about -0.1,
            // which mix clamps to the dark colour.
            const float light = 0.42F - 0.26F * unit.y - 0.12F * unit.x - 0.26F * out.y - 0.1F * out.x;
            // Leaves point roughly outwards from their clump; droop blends that with straight
            // down, which is all that remains at 1.
            const Point along = heading(angle + dice.spread(0.9F)) * (1 - droop) + Point{0, droop};
            leaves += path(leaf(centre + out * (radius * 0.8F), along * (length * dice.between(0.7F, 1.2F)),
                                number(p["plump"])),
                           mix(p["dark"], p["light"], light + dice.spread(0.13F)));
        }
    }
    return "<g fill='" + shade(p["dark"], -0.2F) + "'>" + body + "</g>" + leaves;
}

std::string grass(const Scope& p, Dice& dice) {
    const Polygon quad = polygon(p["quad"]);
    const auto tufts = static_cast<int>(number(p["count"]));
    std::string blades;
    for (int tuft = 0; tuft < tufts; ++tuft) {
        // Runs from the first edge of the quad to the opposite one, so nearer tufts cover farther
        // ones. The power crowds tufts towards the far edge: halfway through the count, near is
        // only 0.38.
        const float near = std::pow(static_cast<float>(tuft) / tufts, 1.4F), across = dice.between(0, 1);
        // polygon lets three corners through, and at() throws for a missing fourth.
        const Point left = quad[0] + (quad.at(3) - quad[0]) * near,
                    right = quad[1] + (quad[2] - quad[1]) * near;
        const Point root = left + (right - left) * across;
        const float height = number(p["height"]) * std::lerp(number(p["far"]), 1.0F, near),
                    tone = dice.between(0.1F, 0.9F);
        for (int blade = -2; blade <= 2; ++blade) {
            const Point foot = root + Point{blade * height * 0.08F, 0}, width{height * 0.06F, 0};
            const Point tip =
                foot + Point{blade * 0.2F + dice.spread(0.2F), -dice.between(0.55F, 1.1F)} * height;
            // The control point stands above the foot at two thirds of the height, so a blade
            // rises straight and leans over near its tip.
            const Point bend{foot.x, (foot.y + 2 * tip.y) / 3};
            blades += path('M' + xy(foot - width) + 'Q' + xy(bend - width) + xy(tip) + 'Q' +
                               xy(bend + width) + xy(foot + width) + 'z',
                           mix(p["dark"], p["light"], tone + dice.spread(0.2F)));
        }
    }
    return blades;
}

/// Breaks every side into short stretches that stray from the straight line.
Polygon roughened(Polygon line, float rough, Dice& dice) {
    for (bool broke = true; std::exchange(broke, false);) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            const Point side = line[i] - line[i - 1];
            if (side.length() < 12) continue;
            const Point middle =
                line[i - 1] + side * dice.between(0.4F, 0.6F) + Point{-side.y, side.x} * dice.spread(rough);
            // The extra step over the new point leaves both halves to the next pass.
            line.insert(line.begin() + static_cast<long>(i++), middle);
            broke = true;
        }
    }
    return line;
}

std::string ragged(const Scope& p, Dice& dice) {
    Polygon line = polygon(p["points"]);
    line.push_back(line.front());
    line = roughened(line, number(p["rough"]), dice);
    // The repeated corner has done its work, and rounded closes the outline by itself; left in, it
    // would make a side of no length.
    line.pop_back();
    return "<path d='" + rounded(line, number(p["round"])) + "'/>";
}

/// A ragged outline filled with overlapping slabs, each with a lit top, a face and a shaded side.
std::string crag(const Scope& p, Dice& dice) {
    Polygon line = polygon(p["points"]);
    Rect box;
    // The small extent keeps the height of the box above zero, which fall is divided by.
    for (const Point corner : line) box = box.united({corner.x, corner.y, 0.1F, 0.1F});
    line.push_back(line.front());
    const std::string outline = rounded(roughened(line, number(p["rough"]), dice), 0);
    // Both numbers must be above zero, because the loops below advance by them.
    const Point cell = point(p["facet"]);
    const float relief = number(p["relief"]);

    std::string slabs;
    // Slabs are laid by position until the box is covered, with strides along a row at random, so there is no
    // count to loop over; and rows counted from the top would shift every slab of every crag baked so far.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float y = box.y - cell.y / 2; y < box.bottom() + cell.y; y += cell.y * 0.8F) {
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
        for (float x = box.x - dice.between(0, cell.x); x < box.right() + cell.x;
             x += cell.x * dice.between(0.7F, 1.2F)) {
            const Point centre{x, y + dice.spread(cell.y * 0.35F)};
            const float size = dice.between(0.65F, 1), fall = (centre.y - box.y) / box.h;
            // Slabs 30 per cent down the box keep their tone, higher ones are lighter and lower
            // ones darker. With a relief of .22 that runs from about +0.04 to -0.09.
            const std::string colour =
                shade(varied(p["colour"], number(p["vary"]), dice), (0.3F - fall) * relief * 0.6F);
            Polygon rim, face;
            for (int corner = 0; corner < 6; ++corner) {
                const Point out = heading(fullTurn * (corner + dice.spread(0.3F)) / 6) * size;
                rim.push_back(centre + Point{out.x * cell.x, out.y * cell.y});
                // The face is the rim shrunk and moved up and left, which leaves wider sides at
                // the lower right.
                face.push_back(centre + Point{(out.x - 0.1F) * cell.x, (out.y - 0.05F) * cell.y} *
                                            dice.between(0.55F, 0.8F));
            }
            // Fills the whole slab; the face is what stays visible of it once the six sides are
            // laid around the edge.
            slabs += path(rounded(rim, 0), colour,
                          "stroke='" + shade(colour, -relief * 1.8F) + "' stroke-width='1.2'");
            // Sides go clockwise from the right, so the second faces down and is darkest, and the
            // fifth faces up and is lightest.
            constexpr std::array lightOnSide{-1.0F, -1.3F, -0.4F, 0.5F, 0.8F, -0.2F};
            for (int side = 0; side < 6; ++side) {
                const int next = (side + 1) % 6;
                slabs += path(rounded({rim[side], rim[next], face[next], face[side]}, 0),
                              shade(colour, lightOnSide[side] * relief));
            }
        }
    }
    // The plain fill under the slabs shows through any gap between them, and the clip trims slabs
    // that reach over the outline.
    return "<g finish='" + p["texture"] + "'><g clip='" + outline + "'>" + path(outline, p["colour"]) +
           slabs + "</g></g>";
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned pointers
// stay valid. Each parameter that a draw function reads has an entry among its defaults. An
// unknown name gives a null pointer.
const Generator* generatorFor(std::string_view element) {
    static const std::map<std::string_view, Generator> generators{
        {"courses",
         {{{"quad", ""},
           {"rows", "8"},
           {"cols", "8"},
           {"colour", "#94836c"},
           {"vary", ".13"},
           {"mortar", "#2b2320"},
           {"joint", "2"},
           {"rough", "1"},
           {"round", "3"},
           {"wear", ".1"},
           {"bond", "random"},
           {"upright", "0"},
           {"texture", "bevel rock"}},
          courses}},
        {"foliage",
         {{{"rx", "80"},
           {"ry", "60"},
           {"leaf", "11"},
           {"plump", ".5"},
           {"droop", "0"},
           {"density", "1"},
           {"dark", "#16381f"},
           {"light", "#a6cc4e"}},
          foliage}},
        {"grass",
         {{{"quad", ""},
           {"count", "300"},
           {"height", "18"},
           {"far", ".35"},
           {"dark", "#2c5a22"},
           {"light", "#9cc24c"}},
          grass}},
        {"ragged", {{{"points", ""}, {"rough", ".12"}, {"round", "0"}}, ragged}},
        {"crag",
         {{{"points", ""},
           {"colour", "#7d7468"},
           {"facet", "46 34"},
           {"relief", ".22"},
           {"vary", ".08"},
           {"rough", ".08"},
           {"texture", "bevel:1.5 rock"}},
          crag}},
    };
    const auto found = generators.find(element);
    return found == generators.end() ? nullptr : &found->second;
}

}  // namespace mg::bake
