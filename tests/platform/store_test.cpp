/*
 * Puts files into a scratch folder, opens a store on them, changes values and flushes, then checks
 * the result through a second store or the files themselves. Problems reach the tests only as a
 * count of log calls. Two tests also use the operating system: a file size limit makes a write
 * fail, and forked children supply process ids.
 */
#include "platform/store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "../scratch_folder.h"
#include "platform/pack.h"

namespace mg {
namespace {

struct StoreTest : testing::Test {
    ScratchFolder folder;
    int logged = 0;

    Store open() {
        return {folder.path, "room1", [this](const std::string&) { ++logged; }};
    }
};

TEST_F(StoreTest, ValuesAndUnknownKeysSurviveARewrite) {
    folder.write("room1.json", R"({"later": ["unknown"], "coins": 5})");
    Store store = open();
    store.set("coins", 7.0);
    store.set("open", true);
    store.set("day", Store::None{});
    store.flush();

    const Store again = open();
    EXPECT_EQ(again.get("coins"), Store::Value(7.0));
    EXPECT_EQ(again.get("open"), Store::Value(true));
    EXPECT_EQ(again.get("day"), Store::Value(Store::None{}));
    EXPECT_EQ(again.get("missing"), std::nullopt);
    EXPECT_NE(readFile(folder.path / "room1.json").find("unknown"), std::string::npos);
    EXPECT_EQ(logged, 0);
}

TEST_F(StoreTest, EveryUnreadableStoreIsKeptAside) {
    const std::string deep = "{\"a\":" + std::string(200000, '[') + std::string(200000, ']') + '}';
    // In turn: cut short, empty, valid JSON but no object, not UTF-8, a number too large for a
    // double, and nesting 200,000 levels deep, which could exhaust the stack of a recursive
    // parser.
    const std::vector<std::string> damaged{R"({"coins": 5)", "", "[1]", "\xff\xfe", R"({"a": 1e999})", deep};
    for (const std::string& text : damaged) {
        folder.write("room1.json", text);
        Store store = open();
        EXPECT_EQ(store.get("coins"), std::nullopt);
        store.set("coins", 1.0);
        store.flush();
    }
    EXPECT_EQ(logged, std::ssize(damaged));
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        // The first copy has no number and the second ends in 2, so i = 1 gives
        // "room1.json.damaged2".
        const std::string name = "room1.json.damaged" + (i == 0 ? "" : std::to_string(i + 1));
        // EXPECT_TRUE keeps a failure from printing both texts, one of which has over 400,000
        // characters.
        EXPECT_TRUE(readFile(folder.path / name) == damaged[i]) << name;
    }
}

TEST_F(StoreTest, AWriteThatIsCutShortLeavesTheOldFileAndIsMadeUpLater) {
    folder.write("room1.json", R"({"coins": 5})");
    Store store = open();
    store.set("coins", 6.0);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{4, usual.rlim_max};
    // By default this signal ends the process when a write passes the limit; ignored, the write
    // fails with an error instead. Only the soft limit is lowered, so it can be raised again.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    store.flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(logged, 1);
    EXPECT_EQ(open().get("coins"), Store::Value(5.0));
    // No value is set in between, so the failed flush must have left the change pending.
    store.flush();
    EXPECT_EQ(open().get("coins"), Store::Value(6.0));
}

TEST_F(StoreTest, TheDraftOfAGameThatWasKilledGoesAndThatOfARunningGameStays) {
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    // Until it is waited for, an ended child still holds its process id and could pass for a
    // running game.
    waitpid(gone, nullptr, 0);
    const pid_t running = fork();
    if (running == 0) {
        pause();
        _exit(0);
    }
    // One draft of a live process, two names whose ending is not a plain number, and one draft of
    // another store.
    const std::vector<std::string> kept{"room1.json.new" + std::to_string(running), "room1.json.newer",
                                        "room1.json.new12x", "room2.json.new" + std::to_string(gone)};
    for (const std::string& name : kept) folder.write(name, "{}");
    folder.write("room1.json.new" + std::to_string(gone), "{\"coins\": 1}");

    Store store = open();
    store.set("coins", 2.0);
    store.flush();
    std::set<std::string> left;
    for (const auto& file : std::filesystem::directory_iterator(folder.path))
        left.insert(file.path().filename());
    std::set<std::string> expected(kept.begin(), kept.end());
    expected.insert("room1.json");
    EXPECT_EQ(left, expected);
    EXPECT_EQ(open().get("coins"), Store::Value(2.0));
    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);
}

}  // namespace
}  // namespace mg
