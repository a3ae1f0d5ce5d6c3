/*
 * Turns the command line into one of three jobs: building circuits into templates, editing the
 * templates of one folder, or previewing levels. RunLevelBuilder sorts the arguments into options
 * and plain words, reads the editor settings, and then picks the job, testing for preview first,
 * then for an edit folder, then for a build. Building calls the template functions directly, while
 * editing drives a MapScene component inside a Workbench, which keeps an engine running for as
 * long as the command lasts. Results go to `out` and problems to `err`, and the returned int is 0
 * for success, 1 for work that failed and 2 for a request that was refused.
 */
#include "tools/level_builder/LevelBuilderCommand.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderSystem.h"
#include "game/Scenes/LevelBuilder/CircuitFile.h"
#include "game/Scenes/LevelBuilder/LevelAssembler.h"
#include "game/Scenes/LevelBuilder/LevelBuilder.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "game/Scenes/LevelBuilder/LevelTemplateFile.h"
#include "game/Scenes/LevelBuilder/MapScene.h"
#include "tools/level_builder/BuilderFolder.h"
#include "tools/level_builder/LevelPreview.h"

namespace {

namespace fs = std::filesystem;

// Printed to `out` with result 0 for --help, and to `err` below the problem by Usage. A change to
// an option, a command or a default below has to be repeated here by hand.
constexpr const char* kUsage =
    "usage: level_builder --out OUTPUT_FOLDER CIRCUIT.json [CIRCUIT.json ...]\n"
    "       level_builder --dir FOLDER COMMAND ...\n"
    "       level_builder [--dir FOLDER] --preview LEVEL [LEVEL ...] [--frames N] [--headless]\n"
    "Builds the level template of each circuit and writes it as OUTPUT_FOLDER/Level_<level>.json.\n"
    "The output folder must not be a folder that holds any of the circuits.\n"
    "Commands on the templates of FOLDER (they write nowhere else):\n"
    "  save CIRCUIT.json [LEVEL]  build the circuit as level LEVEL (default: its own) into FOLDER\n"
    "  load FILE                  read a template of FOLDER and lay its objects out\n"
    "  swap FILE CIRCUIT.json     give the template the circuit's roads, ground and props,\n"
    "                             keeping its routes, checkpoints, grids and cameras\n"
    "  repair                     put the checkpoints of every Level_<n>.json in order\n"
    "  update-bikes               check every bike set-up and store it in the standard form\n"
    "--templates FILE: the kit's editor settings (JSON) in place of the kit's own templates.\n"
    "--preview shows the levels of FOLDER (default: the game's built levels) in a window:\n"
    "  Left and Right change the level; --frames N stops after N frames; --headless runs\n"
    "  without a window on the null renderer.\n";

// Gives paths one comparable form, absolute and with links followed. weakly_canonical is used
// because the output folder may not exist yet, which plain canonical would report as an error.
fs::path Resolved(const fs::path& path) {
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? path.lexically_normal() : resolved;
}

// The whole text must be the number: "12a" stops before the end and gives none, as do empty text,
// a leading "+" or space, and a value too big for int. "-3" does parse, so callers check the range
// themselves.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

std::string Summary(const LevelTemplate& level) {
    std::size_t aiNodes = 0;
    for (const TemplateAIRoute& route : level.aiRoutes) {
        aiNodes += route.nodes.size();
    }
    // Adding 0.5 before the cast rounds the lap to the nearest metre: 1234.6 becomes 1235.1 and
    // prints as 1235.
    return level.name + ", " + std::to_string(static_cast<int>(level.lapLength + 0.5f)) + " m, " +
           std::to_string(level.checkpoints.size()) + " checkpoints, " +
           std::to_string(level.aiRoutes.size()) + " AI routes (" + std::to_string(aiNodes) +
           " nodes)";
}

// Returns the exit code as well as printing, so a caller can refuse a request with a single return
// statement.
int Usage(std::ostream& err, const std::string& problem) {
    err << "level_builder: " << problem << "\n" << kUsage;
    return 2;
}

// Builds circuits one by one. A circuit that fails is reported and counted but doesn't stop the
// rest, so a result of 1 can still leave good templates in the output folder.
int RunBuild(const fs::path& outFolder, const std::vector<fs::path>& circuits,
             const VOXA::VOXAEditorSettings& templates, std::ostream& out, std::ostream& err) {
    // Templates go only into the output folder, never next to the sources they are built from.
    const fs::path target = Resolved(outFolder);
    // Every circuit is checked before the first is built, so a refusal here leaves nothing
    // written. Only the direct parent is compared: with output folder "lv", "lv/a.json" is refused
    // and "lv/src/a.json" is not.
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
        // emplace leaves an existing entry alone and returns it, which is how the message can name
        // the earlier file. If a.json and b.json both hold level 4, a.json is built and b.json is
        // counted as a failure; otherwise b.json's template would compete for the same level. The
        // number stays taken even if saving a.json fails.
        const auto [entry, fresh] = levels.emplace(circuit->level, path);
        if (!fresh) {
            err << "Circuit file '" << path.string() << "' builds level " << circuit->level
                << ", as '" << entry->second.string() << "' does; each level needs its own\n";
            ++failures;
            continue;
        }
        const LevelTemplate level = BuildLevelTemplate(*circuit, templates);
        const std::optional<fs::path> written = SaveLevelTemplateFile(level, outFolder, error);
        if (!written) {
            err << "level_builder: " << error << "\n";
            ++failures;
            continue;
        }
        out << written->filename().string() << ": " << Summary(level) << "\n";
    }
    return failures == 0 ? 0 : 1;
}

// The builder component in a scene of its own, for one editing command.
class Workbench {
public:
    explicit Workbench(const VOXA::VOXAEditorSettings& templates) {
        engine_.AddSystem(std::make_unique<engine::RenderSystem>());
        builder_ = &engine::GameObject::Create("MapScene").AddComponent<MapScene>();
        builder_->editorSettings = templates;
    }
    // The destructor body runs before the members are destroyed, so the registered resources are
    // dropped while engine_ still exists.
    ~Workbench() { engine::Resources::Clear(); }
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    MapScene& builder() { return *builder_; }

    // Registers the template file as the level it holds, so that MapScene::Load finds it.
    std::optional<int> Register(const fs::path& file, std::string& error) {
        std::optional<LevelTemplate> level = LoadLevelTemplateFile(file, error);
        if (!level) {
            return std::nullopt;
        }
        // Read before the template is moved from on the next line. The number comes from the
        // file's contents, so the file's name has no say in which level is registered.
        const int number = level->level;
        const auto data = std::make_shared<LevelTemplate>(std::move(*level));
        const std::string path = LevelLibrary::ResourcePath(number);
        // The data and the template that lays out its objects are registered under the same path.
        // Both lambdas hold the same shared_ptr, so the level outlives this function and both work
        // from one copy.
        engine::Resources::Register<LevelTemplate>(path, [data] { return data; });
        engine::Resources::RegisterTemplate(
            path, [data](engine::GameObject& root) { AssembleLevel(*data, root); });
        return number;
    }

private:
    engine::Engine engine_;
    MapScene* builder_ = nullptr;
};

// Reports the reason itself and returns null, so callers need only test the pointer. The circuit
// is shared as const because it is handed to the builder's mapAsset.
std::shared_ptr<const Circuit> ReadCircuit(const fs::path& path, std::ostream& err) {
    std::string error;
    std::optional<Circuit> circuit = LoadCircuitFile(path, error);
    if (!circuit) {
        err << error << "\n";
        return nullptr;
    }
    return std::make_shared<const Circuit>(std::move(*circuit));
}

// Runs one editing command; words[0] is the command and the rest are its arguments, so `words`
// must not be empty, which RunLevelBuilder checks. The folder must already exist, and that is
// tested before the Workbench starts an engine.
int RunEdit(const BuilderFolder& folder, const std::vector<std::string>& words,
            const VOXA::VOXAEditorSettings& templates, std::ostream& out, std::ostream& err) {
    const std::string& command = words[0];
    const auto argumentCount = words.size() - 1;
    std::error_code fsError;
    if (!fs::is_directory(folder.path(), fsError)) {
        err << "level_builder: the folder " << folder.path() << " does not exist\n";
        return 1;
    }
    Workbench bench(templates);
    MapScene& builder = bench.builder();
    std::string error;

    if (command == "save") {
        if (argumentCount < 1 || argumentCount > 2) {
            return Usage(err, "save takes a circuit and, optionally, a level");
        }
        builder.mapAsset = ReadCircuit(words[1], err);
        if (!builder.mapAsset) {
            return 1;
        }
        // The circuit's own level is the default, and a second argument replaces it: "save a.json
        // 12" stores the circuit as level 12. Both mapAsset and level have to be set before
        // CreateLevel.
        builder.level = builder.mapAsset->level;
        if (argumentCount == 2) {
            const std::optional<int> level = WholeNumber(words[2]);
            if (!level || *level < 1 || *level > 999) {
                return Usage(err, "a level is a number from 1 to 999, not '" + words[2] + "'");
            }
            builder.level = *level;
        }
        builder.CreateLevel();
        if (!builder.Save(folder.path())) {
            err << "level_builder: level " << builder.level << " was not saved\n";
            return 1;
        }
        out << LevelTemplateFileName(builder.level) << ": " << Summary(*builder.levelInHand())
            << "\n";
        return 0;
    }

    if (command == "load" || command == "swap") {
        if (argumentCount != (command == "load" ? 1u : 2u)) {
            return Usage(err, command == "load" ? "load takes one template file"
                                                : "swap takes a template file and a circuit");
        }
        const std::optional<fs::path> file = folder.Inside(words[1], error);
        if (!file) {
            err << "level_builder: " << error << "\n";
            return 2;
        }
        // Registering comes before Load, which looks the level up among the resources by number.
        // That is why builder.level is set to the number Register returned.
        const std::optional<int> level = bench.Register(*file, error);
        if (!level) {
            err << error << "\n";
            return 1;
        }
        builder.level = *level;
        builder.Load();
        // Both results are needed below: the template in hand for the summary, and the laid-out
        // object for the count of its children.
        if (builder.currentLevel() == nullptr || builder.levelInHand() == nullptr) {
            err << "level_builder: Prefab failed to load\n";
            return 1;
        }
        if (command == "load") {
            out << file->filename().string() << ": " << Summary(*builder.levelInHand()) << ", "
                << builder.currentLevel()->transform().childCount() << " parts laid out\n";
            return 0;
        }
        builder.mapAsset = ReadCircuit(words[2], err);
        // The order matters and || stops at the first failure: the new circuit must be read before
        // UpdateAsset can use it, and Save is reached only once the update has succeeded, so a
        // failed swap doesn't overwrite the template with a half-changed level.
        if (!builder.mapAsset || !builder.UpdateAsset() || !builder.Save(folder.path())) {
            err << "level_builder: the environment of level " << *level << " was not swapped\n";
            return 1;
        }
        out << LevelTemplateFileName(*level) << ": " << Summary(*builder.levelInHand())
            << " (routes kept)\n";
        return 0;
    }

    if (command == "repair" || command == "update-bikes") {
        if (argumentCount != 0) {
            return Usage(err, command + " works on the whole folder and takes no arguments");
        }
        const MapScene::FolderReport report = command == "repair"
                                                  ? builder.FixCheckPoint(folder.path())
                                                  : builder.UpdateBike(folder.path());
        out << command << ": " << report.mended << " mended, " << report.sound << " sound, "
            << report.failed << " failed\n";
        // Mended and sound templates both count as success; a single failed one makes the whole
        // command return 1.
        return report.failed == 0 ? 0 : 1;
    }
    return Usage(err, "unknown command " + command);
}

// A file that can't be read and text that isn't JSON end in the same message. In the first case
// the parser never runs, `error` stays empty, and the message ends without a reason.
std::optional<VOXA::VOXAEditorSettings> ReadTemplates(const fs::path& file, std::ostream& err) {
    const std::optional<std::string> text = engine::ReadFile(file);
    std::string error;
    const std::optional<engine::Json> json = text ? engine::TryParse(*text, &error) : std::nullopt;
    if (!json) {
        err << "level_builder: the editor settings " << file << " cannot be read"
            << (error.empty() ? "" : ": " + error) << "\n";
        return std::nullopt;
    }
    return VOXA::VOXAEditorSettings::FromJson(*json, file.string());
}

}  // namespace

int RunLevelBuilder(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err) {
    fs::path outFolder;
    std::optional<fs::path> editFolder;
    std::optional<fs::path> templatesFile;
    std::vector<std::string> words;
    bool preview = false;
    LevelPreviewOptions previewOptions;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An empty value counts as missing. This lets an empty outFolder mean "--out was not
        // given" in the checks further down.
        const bool hasValue = i + 1 < arguments.size() && !arguments[i + 1].empty();
        if (argument == "--help" || argument == "-h") {
            out << kUsage;
            return 0;
        }
        if (argument == "--out" || argument == "--dir" || argument == "--templates" ||
            argument == "--frames") {
            if (!hasValue) {
                return Usage(err, argument + (argument == "--frames"      ? " needs a number"
                                              : argument == "--templates" ? " needs a file"
                                                                          : " needs a folder"));
            }
            // Moving `i` on keeps the value from being read again as a word. `argument` is a
            // reference bound earlier, so it still names the option in the tests below.
            const std::string& value = arguments[++i];
            if (argument == "--out") {
                outFolder = value;
            } else if (argument == "--dir") {
                editFolder = value;
            } else if (argument == "--templates") {
                templatesFile = value;
            } else {
                const std::optional<int> frames = WholeNumber(value);
                if (!frames || *frames < 1) {
                    return Usage(err, "--frames needs a number from 1, not '" + value + "'");
                }
                previewOptions.frames = *frames;
            }
            continue;
        }
        if (argument == "--preview") {
            preview = true;
            continue;
        }
        if (argument == "--headless") {
            previewOptions.headless = true;
            continue;
        }
        if (argument.starts_with("--")) {
            return Usage(err, "unknown option " + argument);
        }
        // What the words mean is settled only after the loop, so options may stand between them:
        // "swap a.json --dir lv b.json" gives swap, a.json and b.json. A word with a single dash,
        // other than -h, also lands here.
        words.push_back(argument);
    }

    VOXA::VOXAEditorSettings templates = VOXA::VOXAEditorSettings::Defaults();
    // Read before the job is chosen, so an unreadable settings file ends any job with 1 before it
    // starts.
    if (templatesFile) {
        std::optional<VOXA::VOXAEditorSettings> read = ReadTemplates(*templatesFile, err);
        if (!read) {
            return 1;
        }
        templates = std::move(*read);
    }

    // Tested before editFolder because --dir serves both jobs: with --preview it names the folder
    // to show levels from, and the words are then level numbers instead of a command.
    if (preview) {
        if (!outFolder.empty() || words.empty()) {
            return Usage(err, "--preview takes the levels to show, and no --out");
        }
        for (const std::string& word : words) {
            const std::optional<int> level = WholeNumber(word);
            if (!level || *level < 1 || *level > 999) {
                return Usage(err, "a level is a number from 1 to 999, not '" + word + "'");
            }
            previewOptions.levels.push_back(*level);
        }
        previewOptions.folder = editFolder.value_or(fs::path(BIKERACE_LEVELS_DIR));
        return RunLevelPreview(previewOptions, out, err);
    }
    if (editFolder) {
        if (!outFolder.empty()) {
            return Usage(err, "--out builds and --dir edits: give one of them");
        }
        if (words.empty()) {
            return Usage(err, "name a command for the folder");
        }
        return RunEdit(BuilderFolder(*editFolder), words, templates, out, err);
    }
    // With neither --preview nor --dir, every word is a circuit file.
    if (outFolder.empty() || words.empty()) {
        return Usage(err, "name an output folder and at least one circuit");
    }
    return RunBuild(outFolder, std::vector<fs::path>(words.begin(), words.end()), templates, out,
                    err);
}
