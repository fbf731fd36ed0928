// The display: a tree of nodes, its clock and its one pointer. It does no I/O; a back end feeds it time and
// touches, and draws the list it makes.
#pragma once

#include <utility>

#include "platform/node.h"

namespace mg {

inline constexpr Millis displayTick{1000.0 / 24};

/// One picture as it is to be drawn.
struct Stamp {
    const Picture* picture = nullptr;
    Matrix toStage;
    Rect window = stageRect;
    float alpha = 1, shade = 1;
    bool additive = false;
    std::optional<Glow> halo;  ///< draw this halo of the picture, not the picture
};

class Stage {
public:
    Stage();
    ~Stage();

    Node& root() const { return *root_; }

    // Time
    Millis now() const { return now_; }
    /// Runs every tick, timer and tween that falls due, in order.
    void advance(Millis elapsed);
    /// A clip plays, a tween runs or a one-shot timer is pending.
    bool busy() const;
    /// How long a back end may sleep; nothing if only a touch can change anything.
    std::optional<Millis> quietFor() const;

    // The pointer
    void press(Point at);
    void move(Point to);
    void release(Point at);
    /// The finger is gone without a release: a drag ends undropped and nothing is tapped.
    void cancelTouch();
    Point pointer() const { return pointer_; }
    /// The frontmost armed object or cover at that point.
    Node* hitTest(Point at) const;
    /// A point at which a finger lands on the object or on something in it, as near its middle as can be.
    std::optional<Point> reach(const Node& node) const;
    /// Makes the object follow the finger. `done` learns whether it was let go while it still took input.
    void drag(Node& node, std::function<void(bool dropped)> done);

    // Drawing
    std::vector<Stamp> stamps() const;
    /// Whether the picture may differ from what it was at the last call.
    bool takeChanged() { return std::exchange(changed_, false); }
    /// Names what is likely to be shown next, likeliest first, so that it can be decoded ahead.
    void expect(const std::vector<const Art*>& drawings);
    std::optional<std::vector<Picture>> takeExpected() { return std::exchange(expected_, std::nullopt); }
    /// Lets a back end start on what is expected at once, not only at the next picture.
    void whenExpecting(Action heard) { expecting_ = std::move(heard); }

private:
    friend class Node;

    /// While one lives, removed nodes are kept: a handler may discard its own scene or level.
    class Turn {
    public:
        explicit Turn(Stage& stage) : stage_(stage) { ++stage_.turns_; }
        Turn(const Turn&) = delete;
        ~Turn();

    private:
        Stage& stage_;
    };
    struct Timer {
        Node* owner;
        Millis due;
        std::optional<Millis> period;
        Action action;
    };
    struct Tween {
        Node* owner;
        Millis start, end;
        Easing easing;
        std::function<void(float)> step;
        Action done;
    };
    struct Drag {
        Node* node;
        Point grip;
        std::function<void(bool)> done;
    };

    void touchUp() { changed_ = true; }
    template <class T>
    void change(T& field, const T& value) {
        if (std::exchange(field, value) != value) touchUp();
    }
    void forget(Node& node);
    Millis nextEvent() const;
    void runNextEvent();
    static void send(Touch touch, Node* target);
    void endTouch();
    void endDrag(bool dropped);
    static Node* hitTest(Node& node, Point at);
    static void collect(const Node& node, Stamp stamp, std::vector<Stamp>& out);

    Art blank_;
    Millis now_{0}, nextTick_ = displayTick;
    std::vector<Node*> playing_;
    std::vector<Timer> timers_;
    std::vector<Tween> tweens_;
    std::optional<Drag> drag_;
    Node* pressed_ = nullptr;
    Point pointer_, pressPoint_;
    bool down_ = false, wandered_ = false, changed_ = true;
    int turns_ = 0;
    std::optional<std::vector<Picture>> expected_;
    Action expecting_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::unique_ptr<Node> root_;
};

}  // namespace mg
