/*
 * Turns motion elements and frame lists into values for each frame. posesOf runs the motions in
 * document order: progress turns a frame number into a place between two end values, and apply
 * folds that into the frame's Pose, so later motions act on top of earlier ones. framesIn marks
 * frames by the same span syntax. Frames count from 1, and an unknown ease or hinge side throws
 * std::runtime_error.
 */
#include "bake/motion.h"

#include <numbers>
#include <stdexcept>

#include "bake/text.h"

namespace mg::bake {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

struct Span {
    float first, last;
};

// An end left out beside the dash becomes the first or last frame, and a span without a dash is a
// single frame. Percentages run from frame 1 to the last, so "50%-" of 11 frames gives 6 to 11.
Span spanOf(std::string_view text, int frames) {
    if (frames < 1) throw std::runtime_error("a motion or an \"on\" stands in nothing that has frames");
    const auto last = static_cast<float>(frames);
    const auto frame = [&](std::string_view end, float fallback) {
        if (end.empty()) return fallback;
        return end.ends_with('%') ? 1 + number(end.substr(0, end.size() - 1)) / 100 * (last - 1)
                                  : number(end);
    };
    const auto dash = text.find('-');
    const float first = frame(text.substr(0, dash), 1);
    return {first, dash == std::string_view::npos ? first : frame(text.substr(dash + 1), last)};
}

float eased(float t, std::string_view ease) {
    if (ease == "smooth") return t * t * (3 - 2 * t);
    if (ease == "linear") return t;
    if (ease == "in") return t * t;
    if (ease == "out") return 1 - (1 - t) * (1 - t);
    // Overshoots to about 1.1 near t = 0.58, then settles back to 1.
    if (ease == "back") return 1 + (t - 1) * (t - 1) * (2.7F * (t - 1) + 1.7F);
    if (ease == "bounce") return t < 0.7F ? t * t / 0.49F : 1 - 0.1F * std::sin((t - 0.7F) / 0.3F * pi);
    throw std::runtime_error("no ease is named " + std::string(ease));
}

/// How far along the motion is at a frame: 0 at its "from", 1 at its "to".
float progress(pugi::xml_node motion, int frame, int frames) {
    const auto [first, last] = spanOf(motion.attribute("during").as_string("-"), frames);
    const auto now = static_cast<float>(frame);
    // A one-frame span has no length: the test against last makes it jump from 0 to 1 at that
    // frame, and the 0.001 keeps earlier frames from dividing by zero.
    const float t = now >= last ? 1 : std::max(0.0F, (now - first) / std::max(last - first, 0.001F));
    // Pulses win over swings, and both over an ease. A whole count of either ends at 0, so the
    // part comes to rest at its "from".
    if (const float times = motion.attribute("pulses").as_float())
        return 0.5F - 0.5F * std::cos(2 * pi * times * t);
    if (const float times = motion.attribute("swings").as_float()) return std::sin(2 * pi * times * t);
    return eased(t, motion.attribute("ease").as_string("smooth"));
}

/// A flap on the given side of the origin, swung towards the viewer.
Matrix hinged(std::string_view side, float degrees, float depth) {
    const float c = std::cos(degrees * pi / 180), nearer = std::sin(degrees * pi / 180) / depth;
    if (side == "left") return {{c, 0, 0, 0, 1, 0, -nearer, 0, 1}};
    if (side == "right") return {{c, 0, 0, 0, 1, 0, nearer, 0, 1}};
    if (side == "top") return {{1, 0, 0, 0, c, 0, 0, -nearer, 1}};
    if (side == "bottom") return {{1, 0, 0, 0, c, 0, 0, nearer, 1}};
    throw std::runtime_error("a hinge is on the left, right, top or bottom side");
}

void apply(pugi::xml_node motion, float part, Pose& pose) {
    const std::string_view kind = motion.name();
    // An end left out means no change, which is 1 for the factors of grow and fade and 0 for
    // distances and angles.
    const char* rest = kind == "grow" || kind == "fade" ? "1" : "0";
    const Point from = point(motion.attribute("from").as_string(rest));
    const Point now = from + (point(motion.attribute("to").as_string(rest)) - from) * part;
    Matrix step;
    if (kind == "slide") {
        // The arc term is 0 at both ends and full at part 0.5, so an arc of 20 lifts the middle of
        // the slide by 20.
        step =
            Matrix::translation(now - Point{0, motion.attribute("arc").as_float() * 4 * part * (1 - part)});
    } else if (kind == "turn") {
        step = Matrix::rotation(now.x);
    } else if (kind == "grow") {
        step = Matrix::scaling(now.x, now.y);
    } else if (kind == "fade") {
        pose.alpha *= now.x;
    } else {
        // Whatever is not named above is taken for a hinge, so a new kind in isMotion needs its
        // own branch here.
        step = hinged(motion.attribute("side").as_string("left"), now.x,
                      motion.attribute("depth").as_float(900));
        pose.shade *= 1 - 0.3F * std::abs(std::sin(now.x * pi / 180));
    }
    const Point pivot = point(motion.attribute("about").as_string("0"));
    pose.matrix = Matrix::translation(pivot) * step * Matrix::translation(pivot * -1) * pose.matrix;
}

}  // namespace

bool isMotion(std::string_view tag) {
    return tag == "slide" || tag == "turn" || tag == "grow" || tag == "fade" || tag == "hinge";
}

std::vector<Pose> posesOf(pugi::xml_node part, int frames, const Matrix& toArt) {
    std::vector<Pose> poses;
    for (const pugi::xml_node motion : part.children()) {
        if (!isMotion(motion.name())) continue;
        // At least one pose, so that progress runs and spanOf throws when there are no frames.
        poses.resize(std::max(frames, 1));
        for (int frame = 1; Pose & pose : poses) apply(motion, progress(motion, frame++, frames), pose);
    }
    // The motions are written in the part's units, so each pose goes from art units to those,
    // moves, and comes back.
    for (Pose& pose : poses) pose.matrix = toArt * pose.matrix * toArt.inverse();
    return poses;
}

std::vector<bool> framesIn(std::string_view spans, int frames) {
    std::vector<bool> named(frames);
    for (const std::string& text : list(spans)) {
        const auto [first, last] = spanOf(text, frames);
        if (first > frames)
            throw std::runtime_error("frame " + text + " lies past the last, " + std::to_string(frames));
        for (int frame = 1; frame <= frames; ++frame) {
            // Fractional spans take the whole frames inside them: "50%-" of 10 frames starts at
            // 5.5, so frame 6 is the first one marked.
            if (frame >= first && frame <= last) named[frame - 1] = true;
        }
    }
    return named;
}

}  // namespace mg::bake
