/*
 * Builds the text of kit log lines and passes them to the engine log. The public templates in the
 * header join their parts and end in Write, which checks the settings switch before FormatLine
 * does any work.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {

const engine::Color Logger::k_tagColor{1.0f, 0.0f, 0.0f, 1.0f};

namespace detail {

std::string ObjectText(const engine::Object& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    // __cxa_demangle returns malloc'd memory, hence std::free as the deleter. If it fails, the
    // mangled name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string type = status == 0 && demangled ? demangled.get() : mangled;
    // Drops the namespaces: "VOXA::Rotator" becomes "Rotator".
    if (const auto colons = type.rfind("::"); colons != std::string::npos) {
        type = type.substr(colons + 2);
    }
    const std::string& name =
        dynamic_cast<const engine::Component*>(&object)
            ? static_cast<const engine::Component&>(object).gameObject().name()
            : object.name();
    return name + " (" + type + ")";
}

}  // namespace detail

std::string Logger::FormatLine(const std::string* contextName, std::string_view message) {
    const std::string tag =
        "<color=#" + engine::ToHtmlStringRGBA(k_tagColor) + ">" + std::string(k_tag) + "</color>";
    std::string line = "[" + tag + "]";
    // Speaker "Car" with message "a-b" gives "[tag][Car] a-b", and a null speaker "[tag] a-b". An
    // empty name is not null and still prints "[]".
    if (contextName) {
        line += "[" + *contextName + "]";
    }
    line += " ";
    line += message;
    return line;
}

void Logger::Write(engine::LogType type, const std::string* contextName, std::string message) {
    // Read quietly: the general group's own fallback warning comes through here, and reading
    // the group with its warning would log again without end.
    const VOXACore* core = VOXACore::InstanceIfAvailable();
    // Without a settings hub the line is dropped, and the switch silences errors as well as plain
    // logs.
    if (core == nullptr || !core->GeneralSettingsQuiet().enableLogs) {
        return;
    }
    engine::Log::Write(type, FormatLine(contextName, message));
}

}  // namespace VOXA
