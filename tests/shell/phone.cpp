/*
 * Runs the shell on a headless device and works it by the names of its nodes. launch() builds the
 * device, the clients and the shell, and has to come before anything that looks at the screen;
 * start() and play() go further in by tapping. tap() finds its target through shown() and touches
 * it only where the device says a finger reaches, so tests meet covered buttons as a player would.
 */
#include "phone.h"

#include <sstream>

namespace mg::shell {
namespace {

// A hidden node cuts off its whole subtree. Parents come before children and siblings in order, so
// callers take the last entry as the frontmost.
void gatherShown(Node& node, std::string_view name, std::vector<Node*>& out) {
    if (!node.shown()) return;
    if (node.name() == name) out.push_back(&node);
    for (const auto& child : node.children()) gatherShown(*child, name, out);
}

}  // namespace

void FakeClients::start(const std::string&, std::function<void(Notice)> listener) {
    calls.emplace_back("ads");
    notify = std::move(listener);
}

void FakeClients::showRewardedVideo(const std::string&) {
    if (videoFails) throw std::runtime_error("no network");
    calls.emplace_back("video");
}

void FakeClients::share(const Post& post, std::function<void(Outcome)> report) {
    calls.push_back(post.title + ": " + post.message);
    reportPost = std::move(report);
}

void FakeClients::share(const Message& message, std::function<void(bool)> report) {
    calls.push_back(message.text);
    reportSheet = std::move(report);
}

Json openUpTo(int last) {
    Json store;
    for (int level = 1; level <= last; ++level) store["levelopen_" + std::to_string(level)] = true;
    return store;
}

Phone::Phone() {
    // The pack names its module by the id of these bytes, so both files are written from the same
    // library.
    const std::string library = readFile(programFolder() / "lib/stub_level.so");
    Pack stub{.sounds = {{"bg", levelSound}}, .module = Blob::of(library).id};
    stub.scenes["stub"].children = {{.name = "startbtn", .area = Rect{0, 380, 200, 100}},
                                    {.name = "puzzle", .area = Rect{300, 380, 200, 100}},
                                    {.name = "exit", .area = Rect{600, 380, 200, 100}}};
    folder.write("level1.so", library);
    folder.write("level1.pack", stub.bytes());
}

void Phone::launch(const Json& store) {
    // The shell goes first, as it was given pointers to the sheet and the trailer, and all three
    // were built on the device replaced below.
    shell.reset();
    sheet.reset();
    trailer.reset();
    clients = {};
    // Without a store the file stays as it was, which makes a launch act as a restart.
    if (!store.is_null()) folder.write("room1.json", store.dump());
    device.emplace(modules);
    // A copy, so that the desktop's changes do not reach the services the test has set.
    Services given = services;
    if (desktopClients) {
        given.advertising = &trailer.emplace(device->stage(), pack);
        given.shareSheet = &sheet.emplace(device->stage(), pack, *this);
        given.social = nullptr;
        given.push = nullptr;
    }
    shell.emplace(*device, pack, given);
}

void Phone::start(const Json& store) {
    launch(store);
    device->settle();
    tap("play_btnm");
}

void Phone::play(int level) {
    const std::string button = "S" + std::to_string(level);
    while (!device->reach(*shown(button))) tap("nextlevel 500");
    tap(button + " startbtn");
}

Node* Phone::shown(const std::string& path) {
    const std::size_t dot = path.find('.');
    std::vector<Node*> found;
    gatherShown(device->stage().root(), path.substr(0, dot), found);
    if (found.empty()) return nullptr;
    // For "S2.txt_mc.txt", the frontmost S2 is found first and the rest is looked up inside it
    // alone.
    Node* node = dot == std::string::npos ? found.back() : found.back()->find(path.substr(dot + 1));
    return node && node->shown() ? node : nullptr;
}

void Phone::tap(const std::string& paths) {
    std::istringstream words(paths);
    for (std::string path; words >> path;) {
        // A word that starts with a digit is a wait: "500" advances the clock by 500 ms.
        if (std::isdigit(path[0])) {
            device->advance(Millis(std::stoi(path)));
            continue;
        }
        const Node* node = shown(path);
        const auto point = node ? device->reach(*node) : std::nullopt;
        if (!point) throw std::runtime_error("no finger reaches " + path + " on the screen " + screen());
        device->tap(*point);
        device->advance(displayTick);
    }
}

std::string Phone::screen() {
    for (const char* label : {"intro", "mainpage", "level", "game"}) {
        if (shown(label)) return label;
    }
    return "none";
}

int Phone::coins() {
    const int balance = stored().at("coinPoint");
    std::vector<Node*> texts;
    // Gathers every text, not just the frontmost, as several may show the balance at once.
    gatherShown(device->stage().root(), "totalcoins", texts);
    for (const Node* text : texts) EXPECT_EQ(text->number(), balance) << "a coin text on " << screen();
    return balance;
}

}  // namespace mg::shell
