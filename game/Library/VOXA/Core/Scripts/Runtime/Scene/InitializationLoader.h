#pragma once
// The kit's start-up, run once before the first scene loads: every persistent object template of
// the general settings is instantiated in list order, named "[VOXA Persistent] " + its instance
// name and kept across scene loads; the developer console joins them only where the settings
// allow it in a build.
namespace VOXA {

class InitializationLoader {
public:
    static constexpr const char* kPersistentPrefix = "[VOXA Persistent] ";

    static void Execute();
};

}  // namespace VOXA
