// The desktop's share sheet: it shows what is shared and puts it on the clipboard.
#pragma once

#include "platform/pack.h"
#include "platform/services.h"
#include "platform/stage.h"

namespace mg {

class ClipboardSheet : public ShareSheet {
public:
    /// Shows the pack's scene "shareSheet" over everything on the stage, lettered from its "alphabet".
    ClipboardSheet(Stage& stage, const Pack& pack, Clipboard& clipboard)
        : layer_(stage.root().addGroup()), pack_(pack), clipboard_(clipboard) {}
    ClipboardSheet(const ClipboardSheet&) = delete;
    ~ClipboardSheet() override { layer_.remove(); }

    void share(const Message& message, std::function<void(bool)> report) override;

private:
    /// Sets the text in one line from the field's origin, made smaller if the field is too short for it.
    void write(Node& field, std::string_view text) const;

    Node& layer_;
    const Pack& pack_;
    Clipboard& clipboard_;
    Art image_;
};

}  // namespace mg
