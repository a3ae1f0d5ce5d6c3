#pragma once
// One binding of an action map as the definition gives it: a control path (or, for a
// composite, the composite's kind such as "1DAxis", "2DVector" or "OneModifier"), the action it
// feeds, its interactions, processors and binding groups. A composite's parts follow it in the
// map's binding list, each named for its part ("negative", "up", "modifier", ...).
#include <string>
#include <vector>

#include "engine/input/InputControlPath.h"
#include "engine/input/InputProcessor.h"

namespace engine {

struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    std::string groups;
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    // Compiled from the above when the map is built.
    enum class Composite { None, Axis1D, Vector2D, OneModifier };
    enum class Part { None, Negative, Positive, Up, Down, Left, Right, Modifier, Binding, Count };
    InputControlPath control;
    std::vector<InputProcessor> processorList;
    Composite composite = Composite::None;  // of a composite's head
    Part part = Part::None;                 // of a composite's part

    // Whether `group` is one of the ';'-separated groups.
    bool InGroup(const std::string& group) const;
};

}  // namespace engine
