#pragma once
// Makes the sample's scenes known to the engine by name ("DemoMenu", "DemoScreen1",
// "DemoScreen2", "DemoScreen3", "DemoPlay", "DemoPopup", "DemoLoading"): each a root of that
// name with a ZebRoot, a canvas, its controller and its buttons, named so that a test can press
// them by path ("DemoScreen1/Canvas/Next").
class DemoScenes {
public:
    static void Register();
};
