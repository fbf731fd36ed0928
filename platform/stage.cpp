/*
 * Runs a tree of nodes against a clock and one pointer, and flattens it into a list of pictures to
 * draw. advance() steps the clock from one due event to the next, press(), move() and release()
 * look up a node with hitTest() and pass the touch to the nearest ancestor that handles it, and
 * stamps() walks the tree from back to front. The methods that run callbacks do so under a Turn:
 * nodes removed meanwhile wait in the graveyard until the outermost Turn ends, so node pointers
 * taken before a callback can still be read after it.
 */
#include "platform/stage.h"

namespace mg {
namespace {

/// A finger never holds quite still.
constexpr float touchSlop = 4;

/// Gathers what a drawing shows as it first appears into `first`, and what it may show later into `later`.
void gatherPictures(const Art& art, bool shown, std::vector<Picture>& first, std::vector<Picture>& later) {
    // `shown` is passed down, so a hidden drawing, or one absent at first, sends its whole subtree
    // to `later`. An empty `present` counts as present.
    shown = shown && !art.hidden && (art.present.empty() || art.present.front());
    std::vector<Picture>& out = shown ? first : later;
    if (art.picture) out.push_back(*art.picture);
    if (art.digits) out.insert(out.end(), art.digits->glyphs.begin(), art.digits->glyphs.end());
    for (const Art& child : art.children) gatherPictures(child, shown, first, later);
}

void gatherHandlers(Node& node, Touch touch, std::vector<Node*>& out) {
    if (node.handles(touch)) out.push_back(&node);
    for (const auto& child : node.children()) gatherHandlers(*child, touch, out);
}

// Climbs to the first node that handles the touch. Meeting a removed node ends the climb with
// null, so nothing above it hears the touch.
Node* handlerOf(Touch touch, Node* target) {
    while (target && !target->removed() && !target->handles(touch)) target = target->parent();
    return target && !target->removed() ? target : nullptr;
}

}  // namespace

Stage::Turn::~Turn() {
    // Oldest first: a scene removed from a level must go before the level's library does.
    while (stage_.turns_ == 1 && !stage_.graveyard_.empty()) {
        // The exchange empties the graveyard before any node is destroyed, so nodes added
        // meanwhile land in a fresh list and the outer loop takes them next.
        for (auto& node : std::exchange(stage_.graveyard_, {})) node.reset();
    }
    // Lowered last: a Turn opened by a destructor above counts 2 and leaves the graveyard to this
    // loop.
    --stage_.turns_;
}

Stage::Stage() : root_(std::make_unique<Node>(*this, nullptr, blank_)) {}

Stage::~Stage() {
    root_.reset();
}

// Drops the timers, drag and press that point at the node. A drag dropped here ends without its
// `done` being called.
void Stage::forget(Node& node) {
    node.stop();
    node.stopTween();
    std::erase_if(timers_, [&](const Timer& timer) { return timer.owner == &node; });
    if (drag_ && drag_->node == &node) drag_.reset();
    if (pressed_ == &node) pressed_ = nullptr;
}

Millis Stage::nextEvent() const {
    Millis next = nextTick_;
    for (const Timer& timer : timers_) next = std::min(next, timer.due);
    for (const Tween& tween : tweens_) next = std::min(next, tween.end);
    return next;
}

void Stage::runNextEvent() {
    const Turn turn(*this);
    // An exact match works because advance() sets now_ to the very value nextEvent() returned. One
    // event runs per call; at the same instant timers go before tweens, and tweens before the
    // tick.
    if (const auto timer = std::ranges::find(timers_, now_, &Timer::due); timer != timers_.end()) {
        // Copied, and the timer moved on or erased before the action runs, since the action may
        // change timers_ and invalidate the iterator.
        const Action action = timer->action;
        if (timer->period) {
            timer->due += *timer->period;
        } else {
            timers_.erase(timer);
        }
        action();
    } else if (const auto tween = std::ranges::find(tweens_, now_, &Tween::end); tween != tweens_.end()) {
        const Tween ended = std::move(*tween);
        tweens_.erase(tween);
        // The final step is exactly 1, whatever the easing would give.
        ended.step(1);
        if (ended.done) ended.done();
    } else {
        nextTick_ += displayTick;
        // Iterates over a copy because a step may start or stop clips; the flags are read again
        // for those stopped or removed meanwhile.
        for (Node* clip : std::vector(playing_)) {
            if (clip->playing_ && !clip->removed_) clip->step();
        }
    }
}

void Stage::advance(Millis elapsed) {
    const Millis until = now_ + elapsed;
    // Advancing by 100 ms from 0 runs ticks at about 41.7 and 83.3, then leaves now_ at 100 with
    // the next tick at 125.
    for (Millis next = nextEvent(); next <= until; next = nextEvent()) {
        now_ = next;
        runNextEvent();
    }
    now_ = until;
    const Turn turn(*this);
    for (const Tween& tween : std::vector(tweens_)) {
        // Tweens due by now_ have ended in the loop, so the part stays below 1: one from 0 to 500
        // ms is at 0.2 when now_ is 100.
        const auto part = static_cast<float>((now_ - tween.start) / (tween.end - tween.start));
        if (!tween.owner->removed_) tween.step(tween.easing(part));
    }
}

bool Stage::busy() const {
    return !playing_.empty() || !tweens_.empty() ||
           std::ranges::any_of(timers_, [](const Timer& timer) { return !timer.period; });
}

std::optional<Millis> Stage::quietFor() const {
    if (!tweens_.empty()) return Millis{0};
    if (!playing_.empty()) return nextEvent() - now_;
    if (timers_.empty()) return std::nullopt;
    // With no clip playing a tick changes nothing, so only timers count: one due at 900 when now_
    // is 400 gives 500.
    return std::ranges::min_element(timers_, {}, &Timer::due)->due - now_;
}

// Children are tried last to first, the reverse of the order collect() draws them in, and the node
// itself only after them. A node that is invisible, absent or takes no input shuts out its whole
// subtree.
Node* Stage::hitTest(Node& node, Point at) {
    if (!node.visible_ || !node.input_ || !node.present()) return nullptr;
    if (node.art_.window && !node.toStage()(*node.art_.window).contains(at)) return nullptr;
    for (auto child = node.children_.rbegin(); child != node.children_.rend(); ++child) {
        if (Node* hit = hitTest(**child, at)) return hit;
    }
    return (node.armed() || node.art_.cover) && node.tapArea().contains(at) ? &node : nullptr;
}

Node* Stage::hitTest(Point at) const {
    return stageRect.contains(at) ? hitTest(*root_, at) : nullptr;
}

std::optional<Point> Stage::reach(const Node& node) const {
    const Rect area = node.tapArea().intersection(stageRect);
    if (area.empty() || !node.touchable()) return std::nullopt;
    // Fractions of the area, middle first: with x 100 and width 40 the columns tried are 120, 114,
    // 126, 108, 132, 102 and 138. A hit on a child is kept only as a fallback.
    constexpr std::array steps{0.5F, 0.35F, 0.65F, 0.2F, 0.8F, 0.05F, 0.95F};
    std::optional<Point> onChild;
    for (const float down : steps) {
        for (const float across : steps) {
            const Point at{area.x + area.w * across, area.y + area.h * down};
            const Node* hit = hitTest(at);
            if (hit == &node) return at;
            if (hit && !onChild && node.holds(*hit)) onChild = at;
        }
    }
    return onChild;
}

void Stage::send(Touch touch, Node* target) {
    // Runs a copy, since the handler may replace or remove itself while it runs.
    if (Node* node = handlerOf(touch, target)) Action(node->handlers_.at(touch))();
}

void Stage::press(Point at) {
    cancelTouch();
    const Turn turn(*this);
    pointer_ = pressPoint_ = at;
    down_ = true;
    wandered_ = false;
    pressed_ = hitTest(at);
    send(Touch::press, pressed_);
}

void Stage::move(Point to) {
    if (!down_ || to == pointer_) return;
    // Until the finger has strayed 4 units, pointer_ stays at the press point: a move by (2, 2) is
    // ignored, one by (3, 3) counts, and so does every later one.
    wandered_ = wandered_ || (to - pressPoint_).length() >= touchSlop;
    if (!wandered_) return;
    const Turn turn(*this);
    pointer_ = to;
    if (drag_) {
        drag_->node->moveTo(to + drag_->grip);
    } else {
        send(Touch::move, hitTest(to));
    }
}

void Stage::release(Point at) {
    if (!down_) return;
    move(at);
    const Turn turn(*this);
    Node* target = drag_ ? drag_->node : hitTest(pointer_);
    if (target && !target->touchable()) target = nullptr;
    endDrag(target != nullptr);
    send(Touch::release, target);
    // Compares handlers, not the nodes hit, so pressing one child and releasing on another still
    // taps a parent that handles both. Two nulls also match, and send() then does nothing.
    if (handlerOf(Touch::tap, target) == handlerOf(Touch::tap, pressed_)) send(Touch::tap, target);
    endTouch();
}

void Stage::cancelTouch() {
    if (!down_) return;
    const Turn turn(*this);
    endDrag(false);
    endTouch();
}

void Stage::endTouch() {
    down_ = false;
    pressed_ = nullptr;
    std::vector<Node*> listeners;
    gatherHandlers(*root_, Touch::releaseAnywhere, listeners);
    for (Node* listener : listeners) {
        // Asked again because an earlier listener may have taken this one's handler away.
        if (listener->handles(Touch::releaseAnywhere)) send(Touch::releaseAnywhere, listener);
    }
}

void Stage::drag(Node& node, std::function<void(bool)> done) {
    // The grip keeps the node from jumping to the finger: a node at (50, 50) seized at (60, 55)
    // has grip (-10, -5), so a move to (70, 55) puts it at (60, 50).
    drag_ = {&node, node.position() - pointer_, std::move(done)};
}

void Stage::endDrag(bool dropped) {
    // Cleared before `done` runs, so that `done` may begin a new drag.
    if (const auto drag = std::exchange(drag_, std::nullopt)) drag->done(dropped);
}

void Stage::collect(const Node& node, Stamp stamp, std::vector<Stamp>& out) {
    if (!node.visible_ || !node.present()) return;
    // A glowing node is collected twice, first as halos, so the halos of its whole subtree lie
    // behind its pictures. A halo already set stops the recursion.
    if (node.glow_ && !stamp.halo) {
        Stamp halo = stamp;
        halo.halo = node.glow_;
        collect(node, halo, out);
    }
    const Art& art = node.art_;
    const Pose pose = node.pose();
    stamp.toStage = stamp.toStage * node.toParent();
    stamp.alpha *= node.alpha_ * pose.alpha;
    stamp.shade *= pose.shade;
    stamp.additive = stamp.additive || art.additive;
    if (art.window) stamp.window = stamp.window.intersection(stamp.toStage(*art.window));
    if (stamp.alpha < 0.002F) return;

    const auto put = [&](const Picture& picture, const Matrix& toStage) {
        if (!toStage(picture.box).overlaps(stamp.window)) return;
        out.push_back(stamp);
        // Points into the art, so a stamp is good only while that art lives.
        out.back().picture = &picture;
        out.back().toStage = toStage;
    };
    if (art.picture) put(*art.picture, stamp.toStage);
    if (art.digits) {
        const std::string text = std::to_string(std::max(node.number_, 0));
        // With advance 10 and anchor 0.5, the number 120 starts at 10 * (0.5 - 1.5) = -10 and its
        // digits stand at -10, 0 and 10.
        float x = art.digits->advance * (0.5F - art.digits->anchor * static_cast<float>(text.size()));
        for (const char digit : text) {
            put(art.digits->glyphs.at(digit - '0'), stamp.toStage * Matrix::translation({x, 0}));
            x += art.digits->advance;
        }
    }
    for (const auto& child : node.children_) collect(*child, stamp, out);
}

std::vector<Stamp> Stage::stamps() const {
    std::vector<Stamp> out;
    collect(*root_, {}, out);
    return out;
}

void Stage::expect(const std::vector<const Art*>& drawings) {
    // What each scene shows as it opens comes before what any of them may show later, so that a budget for
    // decoding ahead is spent on the next picture rather than on every frame of the first scene's props.
    std::vector<Picture> later;
    expected_.emplace();
    for (const Art* art : drawings) gatherPictures(*art, true, *expected_, later);
    expected_->insert(expected_->end(), later.begin(), later.end());
    if (expecting_) expecting_();
}

}  // namespace mg
