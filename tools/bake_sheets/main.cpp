// bake_sheets SHEETS_FOLDER OUTPUT_FILE
// Bakes the authored CSV sheets into the container the game loads as "Data/_Container". Runs
// as a build step: any fault in a sheet is printed as "<file>:<line>: <column>: <what>" and
// fails the build; the output is only replaced by a complete, checked container.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/bake_sheets/SheetBaker.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bake_sheets SHEETS_FOLDER OUTPUT_FILE\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path output = argv[2];

    const bake::BakeResult result = bake::BakeFolder(folder);
    if (!result.container) {
        for (const std::string& error : result.errors) {
            std::cerr << error << "\n";
        }
        std::cerr << "bake_sheets: " << result.errors.size() << " fault(s); no container written\n";
        return 1;
    }

    std::error_code error;
    std::filesystem::create_directories(output.parent_path(), error);
    const std::filesystem::path temporary = output.string() + ".tmp";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << result.container->dump(1) << "\n";
        stream.flush();
        if (!stream) {
            std::cerr << "bake_sheets: cannot write " << temporary << "\n";
            return 1;
        }
    }
    std::filesystem::rename(temporary, output, error);
    if (error) {
        std::cerr << "bake_sheets: cannot replace " << output << ": " << error.message() << "\n";
        return 1;
    }
    return 0;
}
