// A display object. Its handlers, timers, tweens and behaviours belong to it and die with it.
#pragma once

#include <chrono>
#include <functional>
#include <map>

#include "platform/art.h"

namespace mg {

class Stage;

using Millis = std::chrono::duration<double, std::milli>;
using Action = std::function<void()>;
using Easing = float (*)(float);

namespace ease {
inline float out(float t) {
    return 1 - (1 - t) * (1 - t);
}
inline float in(float t) {
    return t * t;
}
}  // namespace ease

enum class Touch {
    press,
    move,  ///< over the object, with the finger down
    release,
    tap,              ///< pressed and released on the same object; follows its release
    releaseAnywhere,  ///< follows the release and tap of whatever lay under the finger
};

/// A halo drawn outside an object.
struct Glow {
    std::uint32_t colour = 0xFFFFFF;
    float alpha = 1, blur = 0, strength = 1;
    int quality = 1;

    friend bool operator==(const Glow&, const Glow&) = default;
};

/// State that lives as long as the node it is attached to, and outlasts that node's children.
struct Behaviour {
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;
};

class Node {
public:
    /// `art` must outlive the node.
    Node(Stage& stage, Node* parent, const Art& art);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    // The tree
    Stage& stage() const { return stage_; }
    Node* parent() const { return parent_; }
    const Art& art() const { return art_; }
    const std::string& name() const { return art_.name; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node& add(const Art& art);
    Node& addGroup();
    /// Takes it off the stage at once; it is destroyed when the running handler has returned.
    void remove();
    void removeChildren();
    bool removed() const { return removed_; }
    /// Brings it in front of its siblings.
    void raise();
    bool holds(const Node& other) const;

    /// The shallowest descendant of that name, or of a path such as "gate1.click4". What lies in a room's
    /// copy of a close-up is found only when nothing else has the name.
    Node* find(std::string_view path) const;
    /// The same, but throws with the missing name.
    Node& operator[](std::string_view path) const;

    template <std::derived_from<Behaviour> T, class... Arguments>
    T& attach(Arguments&&... arguments) {
        auto behaviour = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& attached = *behaviour;
        behaviours_.push_back(std::move(behaviour));
        return attached;
    }
    /// The first attached behaviour of that kind, if any.
    template <std::derived_from<Behaviour> T>
    T* attached() const {
        for (const auto& behaviour : behaviours_) {
            if (auto* kind = dynamic_cast<T*>(behaviour.get())) return kind;
        }
        return nullptr;
    }

    // Looks
    Point position() const { return position_; }
    void moveTo(Point position);
    Point scale() const { return scale_; }
    void setScale(Point scale);
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    /// Visible, drawn in the current frame, and inside objects of which the same is true.
    bool shown() const;
    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(std::optional<Glow> glow);
    /// What a number field shows.
    int number() const { return number_; }
    void setNumber(int number);

    /// Its box on the stage, whether it is visible or not.
    Rect bounds() const;
    /// Its box, grown to the size of a fingertip unless the drawing names an area.
    Rect tapArea() const;

    // Frames, counted from 1. Entering a frame runs the frame action at once.
    int frame() const { return frame_; }
    int frames() const { return std::max(art_.frames, 1); }
    bool playing() const { return playing_; }
    void showFrame(int frame);
    /// Plays until `stop` or its last frame.
    void playFrom(int frame);
    void stop();
    void onFrame(std::function<void(int)> action) { frameAction_ = std::move(action); }

    // Touch. An object has one handler for each kind, so arming it twice adds nothing.
    void on(Touch touch, Action handler) { handlers_[touch] = std::move(handler); }
    void off(Touch touch) { handlers_.erase(touch); }
    bool handles(Touch touch) const { return handlers_.contains(touch); }
    /// Whether a finger can do something with this very object.
    bool armed() const { return handles(Touch::press) || handles(Touch::release) || handles(Touch::tap); }
    /// Switches touch for the object and everything in it.
    void setInput(bool on) { input_ = on; }
    /// Shown, and with touch switched on all the way up.
    bool touchable() const;

    // Time
    void after(Millis delay, Action action);
    void every(Millis period, Action action);
    void everyTick(Action action);
    /// Calls `step` with a value rising to 1, then `done`. It replaces the tween that the object had.
    void tween(Millis duration, std::function<void(float)> step, Action done = {}, Easing easing = ease::out);
    void glideTo(Point to, Millis duration, Action done = {}, Easing easing = ease::out);
    void stopTween();

private:
    friend class Stage;

    int drivingFrame() const;
    bool present() const;
    Pose pose() const;
    Matrix toParent() const;
    Matrix toStage() const;
    Rect extent(const Matrix& toStage) const;
    Node* nearest(std::string_view name, bool inCopies) const;
    void enter(int frame);
    void step();
    void markRemoved();

    Stage& stage_;
    Node* parent_;
    const Art& art_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    std::map<Touch, Action> handlers_;
    std::function<void(int)> frameAction_;
    std::optional<Glow> glow_;
    Point position_;
    Point scale_{1, 1};
    float alpha_ = 1;
    int frame_ = 1;
    int number_ = 0;
    bool visible_;
    bool playing_ = false;
    bool input_ = true;
    bool removed_ = false;
};

inline constexpr float fingertip = 44;

}  // namespace mg
