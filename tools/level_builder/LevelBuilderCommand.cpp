#include "tools/level_builder/LevelBuilderCommand.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <system_error>

#include "game/Scenes/LevelBuilder/CircuitFile.h"
#include "game/Scenes/LevelBuilder/LevelBuilder.h"
#include "game/Scenes/LevelBuilder/LevelTemplateFile.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: level_builder --out OUTPUT_FOLDER CIRCUIT.json [CIRCUIT.json ...]\n"
    "Builds the level template of each circuit and writes it as OUTPUT_FOLDER/Level_<level>.json.\n"
    "The output folder must not be a folder that holds any of the circuits.\n";

fs::path Resolved(const fs::path& path) {
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? path.lexically_normal() : resolved;
}

}  // namespace

int RunLevelBuilder(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err) {
    fs::path outFolder;
    std::vector<fs::path> circuits;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            out << kUsage;
            return 0;
        }
        if (argument == "--out") {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                err << "level_builder: --out needs a folder\n" << kUsage;
                return 2;
            }
            outFolder = arguments[++i];
            continue;
        }
        if (argument.starts_with("--")) {
            err << "level_builder: unknown option " << argument << "\n" << kUsage;
            return 2;
        }
        circuits.emplace_back(argument);
    }
    if (outFolder.empty() || circuits.empty()) {
        err << "level_builder: name an output folder and at least one circuit\n" << kUsage;
        return 2;
    }

    // Templates go only into the output folder, never next to the sources they are built from.
    const fs::path target = Resolved(outFolder);
    for (const fs::path& circuit : circuits) {
        if (Resolved(circuit).parent_path() == target) {
            err << "level_builder: the output folder " << outFolder << " holds the circuit "
                << circuit << "; choose another folder\n";
            return 2;
        }
    }

    int failures = 0;
    std::map<int, fs::path> levels;
    for (const fs::path& path : circuits) {
        std::string error;
        const std::optional<Circuit> circuit = LoadCircuitFile(path, error);
        if (!circuit) {
            err << error << "\n";
            ++failures;
            continue;
        }
        const auto [entry, fresh] = levels.emplace(circuit->level, path);
        if (!fresh) {
            err << "Circuit file '" << path.string() << "' builds level " << circuit->level
                << ", as '" << entry->second.string() << "' does; each level needs its own\n";
            ++failures;
            continue;
        }
        const LevelTemplate level = BuildLevelTemplate(*circuit);
        const std::optional<fs::path> written = SaveLevelTemplateFile(level, outFolder, error);
        if (!written) {
            err << "level_builder: " << error << "\n";
            ++failures;
            continue;
        }
        std::size_t aiNodes = 0;
        for (const TemplateAIRoute& route : level.aiRoutes) {
            aiNodes += route.nodes.size();
        }
        out << written->filename().string() << ": " << level.name << ", "
            << static_cast<int>(level.lapLength + 0.5f) << " m, " << level.checkpoints.size()
            << " checkpoints, " << level.aiRoutes.size() << " AI routes (" << aiNodes
            << " nodes)\n";
    }
    return failures == 0 ? 0 : 1;
}
