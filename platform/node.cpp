/*
 * Keeps a tree of display objects built from Art, where each node owns its children and points
 * back to its parent. Timers, tweens and the list of playing nodes sit in the shared Stage, tagged
 * with the node that owns them, so the destructor first has the stage forget the node. Removal
 * marks a whole subtree and parks it in the stage's graveyard instead of destroying it on the
 * spot. Placement, visibility and the current frame are worked out on demand by walking up the
 * parents.
 */
#include "platform/node.h"

#include <stdexcept>

#include "platform/stage.h"

namespace mg {

Node::Node(Stage& stage, Node* parent, const Art& art)
    : stage_(stage),
      parent_(parent),
      art_(art),
      position_(art.at),
      visible_(!art.hidden),
      removed_(parent && parent->removed_) {
    for (const Art& child : art.children) add(child);
}

Node::~Node() {
    // A behaviour may own the library that holds the code of everything else here, so it goes last.
    stage_.forget(*this);
    children_.clear();
    handlers_.clear();
    frameAction_ = {};
    while (!behaviours_.empty()) behaviours_.pop_back();
}

Node& Node::add(const Art& art) {
    stage_.touchUp();
    return *children_.emplace_back(std::make_unique<Node>(stage_, this, art));
}

Node& Node::addGroup() {
    return add(stage_.blank_);
}

void Node::remove() {
    if (removed_) return;
    const Stage::Turn turn(stage_);
    markRemoved();
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    stage_.graveyard_.push_back(std::move(*self));
    siblings.erase(self);
    stage_.touchUp();
}

// A removed node's children are marked too, so their remove() returns without shrinking the list;
// without the test of removed_ this loop would never end.
void Node::removeChildren() {
    while (!removed_ && !children_.empty()) children_.back()->remove();
}

void Node::markRemoved() {
    removed_ = true;
    for (const auto& child : children_) child->markRemoved();
}

void Node::raise() {
    if (removed_) return;
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::rotate(self, self + 1, siblings.end());
    stage_.touchUp();
}

bool Node::holds(const Node& other) const {
    return &other == this || (other.parent_ && holds(*other.parent_));
}

// Breadth-first search; the queue is indexed, never popped. A copy can itself be matched, but with
// inCopies false nothing inside it is searched.
Node* Node::nearest(std::string_view name, bool inCopies) const {
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children_) {
            if (child->name() == name) return child.get();
            if (inCopies || !child->art_.copy) queue.push_back(child.get());
        }
    }
    return nullptr;
}

// For "gate1.click4" it finds gate1, then looks for click4 below it. There is no going back to try
// a second gate1 if the first lacks click4.
Node* Node::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    if (name.empty()) return nullptr;
    Node* found = nearest(name, false);
    if (!found) found = nearest(name, true);
    return found && dot != std::string_view::npos ? found->find(path.substr(dot + 1)) : found;
}

Node& Node::operator[](std::string_view path) const {
    if (Node* found = find(path)) return *found;
    std::string place;
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->name().empty()) place += " in " + node->name();
    }
    throw std::runtime_error("nothing is named " + std::string(path) + place);
}

void Node::moveTo(Point position) {
    stage_.change(position_, position);
}

void Node::setScale(Point scale) {
    stage_.change(scale_, scale);
}

void Node::setAlpha(float alpha) {
    stage_.change(alpha_, alpha);
}

void Node::setVisible(bool visible) {
    stage_.change(visible_, visible);
}

void Node::setNumber(int number) {
    stage_.change(number_, number);
}

void Node::setGlow(std::optional<Glow> glow) {
    glow_ = glow;
    stage_.touchUp();
}

// The frame of the nearest node, from this one upwards, whose art has frames of its own, else the
// root's.
int Node::drivingFrame() const {
    return art_.frames > 0 || !parent_ ? frame_ : parent_->drivingFrame();
}

bool Node::present() const {
    if (art_.present.empty() || !parent_) return true;
    // Frames count from 1, and those past the end of the list use its last entry: frame 5 with
    // three entries reads index 2.
    return art_.present[std::min<std::size_t>(parent_->drivingFrame(), art_.present.size()) - 1];
}

bool Node::shown() const {
    return !removed_ && visible_ && present() && (!parent_ || parent_->shown());
}

bool Node::touchable() const {
    return !removed_ && input_ && visible_ && present() && (!parent_ || parent_->touchable());
}

Pose Node::pose() const {
    if (art_.poses.empty()) return {};
    return art_.poses[std::min<std::size_t>(drivingFrame(), art_.poses.size()) - 1];
}

Matrix Node::toParent() const {
    const Matrix placed{{scale_.x, 0, position_.x, 0, scale_.y, position_.y, 0, 0, 1}};
    return art_.poses.empty() ? placed : placed * pose().matrix;
}

Matrix Node::toStage() const {
    return parent_ ? parent_->toStage() * toParent() : toParent();
}

// Hidden children still count, but those absent from the current frame do not. A named area
// replaces everything below it.
Rect Node::extent(const Matrix& toStage) const {
    if (art_.area) return toStage(*art_.area);
    Rect all = art_.picture && !art_.additive ? toStage(art_.picture->solid) : Rect{};
    for (const auto& child : children_) {
        if (child->present()) all = all.united(child->extent(toStage * child->toParent()));
    }
    return art_.window ? all.intersection(toStage(*art_.window)) : all;
}

Rect Node::bounds() const {
    return extent(toStage());
}

Rect Node::tapArea() const {
    const Rect box = bounds();
    return art_.area || box.empty() ? box : box.atLeast(fingertip);
}

void Node::enter(int frame) {
    const Stage::Turn turn(stage_);
    stage_.change(frame_, std::clamp(frame, 1, frames()));
    if (frame_ == frames() && !art_.loops) stop();
    // Runs a copy, because the action may call onFrame and replace the function that is running.
    if (const auto action = frameAction_) action(frame_);
}

void Node::showFrame(int frame) {
    stop();
    enter(frame);
}

void Node::playFrom(int frame) {
    // Listed before entering, because enter may call stop at the last frame, which has to find the
    // node here to take it off.
    if (!playing_) stage_.playing_.push_back(this);
    playing_ = true;
    enter(frame);
}

void Node::stop() {
    playing_ = false;
    std::erase(stage_.playing_, this);
}

void Node::step() {
    // With 5 frames, 4 leads to 5 and 5 wraps to 1.
    enter(frame_ % frames() + 1);
}

void Node::after(Millis delay, Action action) {
    stage_.timers_.push_back({this, stage_.now_ + delay, {}, std::move(action)});
}

void Node::every(Millis period, Action action) {
    stage_.timers_.push_back({this, stage_.now_ + period, period, std::move(action)});
}

void Node::everyTick(Action action) {
    stage_.timers_.push_back({this, stage_.nextTick_, displayTick, std::move(action)});
}

// The replaced tween is dropped without its done being called.
void Node::tween(Millis duration, std::function<void(float)> step, Action done, Easing easing) {
    stopTween();
    stage_.tweens_.push_back(
        {this, stage_.now_, stage_.now_ + duration, easing, std::move(step), std::move(done)});
}

void Node::glideTo(Point to, Millis duration, Action done, Easing easing) {
    // At t == 1 the target is used as is, since the sum could miss it by a rounding error.
    const auto step = [this, from = position_, to](float t) { moveTo(t == 1 ? to : from + (to - from) * t); };
    tween(duration, step, std::move(done), easing);
}

void Node::stopTween() {
    std::erase_if(stage_.tweens_, [this](const auto& tween) { return tween.owner == this; });
}

}  // namespace mg
