/*
 * Shows one share sheet at a time and reports at its closing whether anything was copied. share
 * fills in the image and two lines of text, which write builds from pictures of letters. The frame
 * of the copy button then carries the result, and both ways of closing read it there.
 */
#include "platform/clipboard_sheet.h"

namespace mg {

void ClipboardSheet::write(Node& field, std::string_view text) const {
    constexpr float gap = 1.7F, space = 6;
    const std::vector<Art>& alphabet = pack_.scene("alphabet").children;
    Node& line = field.addGroup();
    float x = 0;
    for (const char c : text) {
        const auto art = std::ranges::find(alphabet, std::string(1, c), &Art::name);
        if (art == alphabet.end()) {
            x += space;
            continue;
        }
        const Rect ink = art->picture->solid;
        line.add(*art).moveTo({x - ink.x, 0});
        x += ink.w + gap;
    }
    // A line of 400 in a field of 200 is halved. The inner 1 keeps an empty text from dividing by
    // zero.
    const float fit = std::min(1.0F, field.bounds().w / std::max(x, 1.0F));
    line.setScale({fit, fit});
}

void ClipboardSheet::share(const Message& message, std::function<void(bool)> report) {
    // While a sheet is up, a further request is dropped and its report is not called.
    if (!layer_.children().empty()) return;
    layer_.raise();
    Node& sheet = layer_.add(pack_.scene("shareSheet"));
    if (Node& frame = sheet["image"]; message.image) {
        image_.picture = Picture{*message.image, *frame.art().area};
        frame.add(image_);
    }
    const std::string text = message.linkOnly ? "" : message.text;
    write(sheet["text"], text);
    write(sheet["link"], message.link);

    Node& copy = sheet["copy_bt"];
    const auto close = [this, &copy, report = std::move(report)] {
        // Read before the sheet, and the button with it, is removed.
        const bool copied = copy.frame() == 2;
        layer_.removeChildren();
        report(copied);
    };
    sheet["close_bt"].on(Touch::tap, close);
    copy.on(Touch::tap, [this, &copy, close, all = text.empty() ? message.link : text + '\n' + message.link] {
        if (!clipboard_.copy(all)) return;
        // A second tap must not start a second wait.
        copy.off(Touch::tap);
        copy.showFrame(2);
        copy.after(Millis{900}, close);
    });
}

}  // namespace mg
