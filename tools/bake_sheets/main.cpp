// bake_sheets SHEETS_FOLDER OUTPUT_FILE
// Bakes the authored CSV sheets into the container the game loads as "Data/_Container". Runs
// as a build step: any fault in a sheet is printed as "<file>:<line>: <column>: <what>" and
// fails the build; the output is only replaced by a complete, checked container.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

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

    // The text is made before any file is touched: a value the writer refuses must not leave
    // an empty temporary file behind.
    std::string text;
    try {
        text = result.container->dump(1) + "\n";
    } catch (const std::exception& fault) {
        std::cerr << "bake_sheets: the container cannot be written as JSON: " << fault.what()
                  << "\n";
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(output.parent_path(), error);
    const std::filesystem::path temporary = output.string() + ".tmp";
    const auto fail = [&](const std::string& message) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        std::cerr << "bake_sheets: " << message << "\n";
        return 1;
    };
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << text;
        stream.flush();
        if (!stream) {
            return fail("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, output, error);
    if (error) {
        return fail("cannot replace " + output.string() + ": " + error.message());
    }
    return 0;
}
