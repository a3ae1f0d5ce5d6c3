#include "app/Runners.h"

namespace app {

game::ShowcaseOptions ShowcaseOptionsOf(const CommandLine& options) {
    game::ShowcaseOptions showcase;
    showcase.level = options.level;
    showcase.seed = options.seed;
    showcase.laps = options.laps;
    showcase.opponents = options.opponents;
    return showcase;
}

}  // namespace app
