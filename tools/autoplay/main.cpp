// autoplay N FILE            replays a route (see route.h) on level N; FILE - is standard input
// autoplay N --solve         finds a way out by itself and prints it as a route
// autoplay N --random SEED   touches at random, then solves from where that left it
// It exits with 1 if a step did not hold, and its last line says which and why.
#include <fstream>
#include <iostream>

#include "autoplay/random_play.h"
#include "autoplay/route.h"
#include "autoplay/solver.h"

namespace mg::autoplay {
namespace {

void run(const std::vector<std::string>& arguments) {
    const bool random = arguments.size() == 3 && arguments[1] == "--random";
    if (!random && arguments.size() != 2) throw Failure("usage: autoplay N (FILE | --solve | --random SEED)");
    const LoneGame game(std::atoi(arguments[0].c_str()));
    const std::string& what = arguments[1];
    if (random) {
        playAtRandom(game.player, std::stoul(arguments[2]));
        std::cout << "# From " << game.player.board().sceneName() << ", where random play ended\n";
    }
    if (random || what == "--solve") {
        std::cout << solve(game.player);
    } else if (what == "-") {
        replay(game.player, std::cin);
    } else {
        std::ifstream route(what);
        if (!route || std::filesystem::is_directory(what)) throw Failure("cannot read " + what);
        replay(game.player, route);
    }
}

}  // namespace
}  // namespace mg::autoplay

int main(int count, char** arguments) {
    try {
        mg::autoplay::run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
