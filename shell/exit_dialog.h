// The answer to the back key: it asks before a level is left or the app quits.
#pragma once

#include "shell/screen.h"

namespace mg::shell {

class ExitDialog {
public:
    explicit ExitDialog(const Hub& hub);
    ExitDialog(const ExitDialog&) = delete;
    ~ExitDialog() { layer_.remove(); }

    /// Shows it over everything.
    void show();
    /// Chooses the question, also while it is shown, so that yes always does what was asked.
    void setInLevel(bool inLevel) { dialog_.showFrame(inLevel ? leaveLevel : quitApp); }

private:
    static constexpr int quitApp = 1, leaveLevel = 2;

    Node& layer_;
    Node& dialog_;
};

}  // namespace mg::shell
