// The services of a desktop. It has no social network and no push notifications.
#pragma once

#include <random>

#include "platform/clipboard_sheet.h"
#include "platform/sdl/window.h"
#include "platform/trailer.h"

namespace mg::sdl {

class Desktop : private Browser, private Clipboard {
public:
    /// The pack holds the pictures of the trailer and the share sheet.
    Desktop(Window& window, const Pack& pack);

    /// Valid while this lives. The store lies in the user's preference folder for `app`.
    Services services(const std::string& app);

private:
    void open(const std::string& address) override;
    bool copy(const std::string& text) override;

    Window& window_;
    Trailer trailer_;
    ClipboardSheet shareSheet_;
    std::mt19937 dice_{std::random_device{}()};
};

}  // namespace mg::sdl
