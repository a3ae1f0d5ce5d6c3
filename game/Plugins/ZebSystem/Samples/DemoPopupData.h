#pragma once
// What the sample popup is opened with: its title and which buttons it offers.
#include <string>

enum class DemoPopupType { OK = 0, YES_NO = 1 };

struct DemoPopupData {
    std::string Title;
    DemoPopupType Type = DemoPopupType::OK;
};
