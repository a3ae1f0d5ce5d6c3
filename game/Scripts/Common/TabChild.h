#pragma once
// A plain record naming a tab and its content view.
#include <string>

struct TabChild {
    std::string tabName;
    std::string content;
};
