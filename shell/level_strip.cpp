/*
 * Scrolls the strip of level buttons page by page. A press makes the screen follow the finger
 * until release, when the scroller chooses the stop; the arrows glide one page instead. Both ways
 * end in headFor(), which records the stop in the caller's moveX and brings arrows and page marker
 * into line.
 */
#include "shell/level_strip.h"

#include "shell/screen.h"

namespace mg::shell {
namespace {

constexpr float pageWidth = 700;
constexpr TouchScroller::Settings scrolling{
    .boundsWidth = 2400, .pageWidth = pageWidth, .holdArea = 10, .duration = Millis{800}};

}  // namespace

LevelStrip::LevelStrip(Node& screen, float& moveX)
    : screen_(screen), strip_(screen["dragger.dragger"]), scroller_(strip_, scrolling), moveX_(moveX) {
    strip_.moveTo({moveX, strip_.position().y});
    headFor(moveX);
    strip_.on(Touch::press, [this] { onTouchDown(); });
    screen["prevlevel"].on(Touch::press, [this] { turnPage(-1); });
    screen["nextlevel"].on(Touch::press, [this] { turnPage(1); });
}

void LevelStrip::onTouchDown() {
    // The scroller gets the point of the press first, so the moves that follow have a start to be
    // measured from.
    scroller_.scroll(screen_.stage().pointer());
    // The whole screen listens, so that the strip keeps following a finger that slips off it.
    screen_.on(Touch::move, [this] { onTouchMove(); });
    screen_.on(Touch::releaseAnywhere, [this] { onTouchUp(); });
}

void LevelStrip::onTouchMove() {
    scv_ = true;
    scroller_.scroll(screen_.stage().pointer());
}

void LevelStrip::onTouchUp() {
    scv_ = false;
    screen_.off(Touch::move);
    screen_.off(Touch::releaseAnywhere);
    headFor(scroller_.fling());
}

void LevelStrip::turnPage(int by) {
    // moveX_ already holds the target during a glide or fling, so a difference means the strip is
    // still on its way and the arrow is ignored.
    if (strip_.position().x != moveX_) return;
    // The strip moves left to go forward: from -700, the next page is sought near -1400 and the
    // previous one near 0.
    headFor(scroller_.stopNear(moveX_ - pageWidth * static_cast<float>(by)));
    strip_.glideTo({moveX_, strip_.position().y}, slideTime);
}

void LevelStrip::headFor(float stop) {
    moveX_ = stop;
    screen_["prevlevel"].setVisible(stop < 0);
    screen_["nextlevel"].setVisible(stop > scroller_.stopNear(scroller_.lastStop()));
    // Pages count from 1 while stops run from 0 downwards, so a stop at -1400 shows frame 3.
    screen_["pages"].showFrame(1 + static_cast<int>(-stop / pageWidth));
}

}  // namespace mg::shell
