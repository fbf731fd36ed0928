/*
 * Turns a finished guide into one HTML string, with styles and arrow heads inline, so only the
 * pictures load from outside. Control runs downwards: the page walks the steps, each shot becomes
 * a figure, and a figure with marks gets an SVG overlay of rings, drag lines and badges. Text from
 * the guide is escaped where it is inserted, while finished markup is passed on as it is. The
 * drawing code, the stylesheet and the page head share class names and marker ids, so a rename
 * must reach all of them.
 */
#include <cmath>

#include "walkthrough/guide.h"

namespace mg::walkthrough {
namespace {

// Works in one pass, so an ampersand it has just written is not escaped again, but calling it
// twice on the same text would be. Apostrophes pass through, so attributes must stay in double
// quotes.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Rounds to whole stage units, halves away from zero: 12.5 gives "13".
std::string number(float value) {
    return std::to_string(static_cast<int>(std::lround(value)));
}

/// The finger's way drawn over the picture, in the stage's units.
std::string marks(const std::vector<Mark>& marks) {
    // Rings that would overlap shrink, so that close controls stay apart.
    float r = 28;
    for (const Mark& one : marks) {
        for (const Mark& other : marks) {
            const Point apart = one.at - other.at;
            // One radius serves the whole picture, set by its closest pair. Marks 40 apart give 40
            // / 2 - 3 = 17; from 62 apart the full 28 stays, and 12 is the floor even for marks on
            // the same spot. Comparing addresses skips only the mark itself.
            if (&one != &other) r = std::min(r, std::max(12.0F, std::hypot(apart.x, apart.y) / 2 - 3));
        }
    }
    const std::string radius = number(r);
    std::string svg;
    for (const Mark& mark : marks) {
        const std::string x = number(mark.at.x), y = number(mark.at.y);
        if (mark.to) {
            std::string line = "x1=\"";
            line.append(x).append("\" y1=\"").append(y).append("\" x2=\"").append(number(mark.to->x));
            line.append("\" y2=\"").append(number(mark.to->y)).append("\" marker-end=\"url(#");
            // SVG paints in document order, so the wide dark line must come before the yellow one.
            // Both share the text in `line`, which stops inside "url(#" for the marker's id to
            // complete it.
            svg.append("<line class=\"shade\" ").append(line).append("shade)\"/>");
            svg.append("<line class=\"drag\" ").append(line).append("head)\"/>");
        }
        for (const char* kind : {"halo", "ring"}) {
            svg.append("<circle class=\"").append(kind).append("\" cx=\"").append(x);
            svg.append("\" cy=\"").append(y).append("\" r=\"").append(radius).append("\"/>");
        }
        if (!mark.badge.empty()) {
            // The number sits on the ring's upper right, where the finger does not hide it.
            const float d = r * 0.75F;
            // Stage y grows downwards, hence the minus. A mark at (100, 200) with radius 28 has
            // its badge at (121, 179).
            const std::string bx = number(mark.at.x + d), by = number(mark.at.y - d);
            svg.append("<circle class=\"badge\" cx=\"").append(bx).append("\" cy=\"").append(by);
            svg.append("\" r=\"14\"/><text x=\"").append(bx);
            // Text is placed by its baseline, so 6 units down centres the digits in the badge.
            svg.append("\" y=\"").append(number(mark.at.y - d + 6)).append("\">");
            svg.append(escaped(mark.badge)).append("</text>");
        }
    }
    return svg;
}

std::string figure(const Shot& shot) {
    std::string html = "<figure><div class=\"shot\"><img src=\"" + escaped(shot.file) +
                       "\" width=\"800\" height=\"480\" loading=\"lazy\" alt=\"" +
                       escaped(shot.caption.empty() ? "the game at this step" : shot.caption) + "\">";
    if (!shot.marks.empty()) {
        // The view box equals the picture's 800 by 480, so marks in stage units stay in place
        // however far the page scales the figure.
        html += "<svg viewBox=\"0 0 800 480\" aria-hidden=\"true\">" + marks(shot.marks) + "</svg>";
    }
    html += "</div>";
    if (!shot.caption.empty()) html += "<figcaption>" + escaped(shot.caption) + "</figcaption>";
    return html + "</figure>\n";
}

constexpr const char* style = R"(
body { margin: 0; background: #17120f; color: #efe3cc; font: 18px/1.45 Georgia, serif; }
main { max-width: 820px; margin: 0 auto; padding: 24px 16px 64px; }
h1 { font-weight: normal; font-size: 30px; margin: 0 0 4px; color: #f2c866; }
p.intro { color: #bfae90; margin: 0 0 28px; }
h2 { font-size: 15px; letter-spacing: .06em; text-transform: uppercase; color: #c9a15a; margin: 34px 0 6px;
     border-bottom: 1px solid #4a3a2a; padding-bottom: 4px; }
ol { padding-left: 2.2em; margin: 0; }
li { margin: 14px 0 22px; }
li.puzzle > p { color: #f2c866; }
li p { margin: 0 0 8px; }
figure { margin: 0 0 12px; }
.shot { position: relative; width: 100%; aspect-ratio: 5 / 3; border-radius: 6px; overflow: hidden;
        background: #000; box-shadow: 0 2px 10px #0008; }
.shot img, .shot svg { position: absolute; inset: 0; width: 100%; height: 100%; }
figcaption { font-size: 15px; color: #bfae90; margin-top: 4px; }
.halo, .ring { fill: none; }
.halo { stroke: #000a; stroke-width: 11; }
.ring { stroke: #ffe14a; stroke-width: 5; }
.shade { stroke: #000a; stroke-width: 11; }
.drag { stroke: #ffe14a; stroke-width: 5; stroke-dasharray: 14 8; }
.badge { fill: #c8321e; stroke: #fff; stroke-width: 2.5; }
text { fill: #fff; font: bold 17px sans-serif; text-anchor: middle; }
)";

}  // namespace

std::string page(const Guide& guide) {
    const std::string level = "Level " + std::to_string(guide.level);
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>Morrowgate: " +
        level + " walkthrough</title><style>" + style + "</style></head><body><main>\n";
    // Markers are found by id across the document, so one hidden SVG serves every figure. They
    // scale with the stroke: the head is 4 × 5 = 20 units wide, its shade 3 × 11 = 33.
    html +=
        "<svg width=\"0\" height=\"0\" style=\"position:absolute\"><defs><marker id=\"head\" viewBox=\"0 0 "
        "10 10\" "
        "refX=\"5\" refY=\"5\" markerWidth=\"4\" markerHeight=\"4\" orient=\"auto\"><path d=\"M0 0L10 5L0 "
        "10z\" "
        "fill=\"#ffe14a\"/></marker><marker id=\"shade\" viewBox=\"0 0 10 10\" refX=\"5\" refY=\"5\" "
        "markerWidth=\"3\" "
        "markerHeight=\"3\" orient=\"auto\"><path d=\"M-1-1L11 5L-1 11z\" "
        "fill=\"#000a\"/></marker></defs></svg>\n";
    html += "<h1>" + level +
            " walkthrough</h1>\n<p class=\"intro\">Every step on the way out, in order. A yellow ring "
            "shows where to tap; a dashed arrow, what to drag and where to let it go. Red numbers say how "
            "often or "
            "in which order.</p>\n";
    if (!guide.cover.empty()) html += figure({guide.cover, "The level’s start screen: tap Start", {}});
    bool open = false;
    // Counts on across rooms: if the first list holds three steps, the next starts at 4, matching
    // the id "step4".
    int number = 1;
    for (const Step& step : guide.steps) {
        // An empty `where` keeps the step in the list already open; a filled one closes that list
        // and starts another.
        if (!step.where.empty()) {
            if (open) html += "</ol>\n";
            html += "<h2>" + escaped(step.where) + "</h2>\n<ol start=\"" + std::to_string(number) + "\">\n";
            open = true;
        }
        html += "<li id=\"step" + std::to_string(number++) +
                (!step.puzzle.empty() ? "\" class=\"puzzle\">" : "\">");
        html += "<p>" + escaped(step.text) + "</p>\n";
        for (const Shot& shot : step.shots) html += figure(shot);
        html += "</li>\n";
    }
    if (open) html += "</ol>\n";
    return html + "</main></body></html>\n";
}

}  // namespace mg::walkthrough
