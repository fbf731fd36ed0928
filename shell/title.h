// The intro, and the title screen on which it ends.
#pragma once

#include "shell/screen.h"

namespace mg::shell {

class Intro : public Screen {
public:
    Intro(Node& node, const Hub& hub);
};

class Title : public Screen {
public:
    Title(Node& node, const Hub& hub);
};

}  // namespace mg::shell
