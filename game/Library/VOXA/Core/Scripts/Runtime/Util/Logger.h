#pragma once
// The kit logger: every kit log line is "[<tag>][<speaker>] part-part-part" (or "[<tag>] parts"
// without a speaker), the tag being "VOXA" in a red colour tag. Nothing is written when the
// general settings switch enableLogs off. A speaker is any engine object or kit data asset
// passed as the first argument; the other arguments are turned into text and joined by "-".
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

template <class T>
concept LogContext = std::derived_from<std::remove_cvref_t<T>, engine::Object> ||
    std::derived_from<std::remove_cvref_t<T>, DataAsset>;

namespace detail {

template <class... P>
constexpr bool FirstIsLogContext = false;
template <class F, class... R>
constexpr bool FirstIsLogContext<F, R...> = LogContext<F>;

// A component's text form: its object's name and its type in brackets.
std::string ObjectText(const engine::Object& object);

inline std::string LogText(std::string_view text) {
    return std::string(text);
}
inline std::string LogText(const char* text) {
    return text ? std::string(text) : std::string();
}
inline std::string LogText(const std::string& text) {
    return text;
}
inline std::string LogText(bool value) {
    return value ? "True" : "False";
}
inline std::string LogText(float value) {
    return engine::FormatShortest(value);
}
inline std::string LogText(double value) {
    return engine::FormatShortest(value);
}
template <std::integral T>
std::string LogText(T value) {
    return std::to_string(value);
}
template <class E>
requires std::is_enum_v<E> std::string LogText(E value) {
    return std::to_string(static_cast<long long>(value));
}
inline std::string LogText(const engine::Object& object) {
    return ObjectText(object);
}

template <class... P>
std::string JoinParts(const P&... parts) {
    std::string line;
    bool first = true;
    (
        [&] {
            if (!first) {
                line += '-';
            }
            first = false;
            line += LogText(parts);
        }(),
        ...);
    return line;
}

inline const std::string& ContextName(const engine::Object& context) {
    return context.name();
}
inline const std::string& ContextName(const engine::Component& context) {
    return context.gameObject().name();
}
inline const std::string& ContextName(const DataAsset& context) {
    return context.name;
}

}  // namespace detail

class Logger {
public:
    static constexpr std::string_view k_tag = "VOXA";
    static const engine::Color k_tagColor;

    template <LogContext C, class... P>
    static void Log(const C& context, const P&... parts) {
        Write(engine::LogType::Log, &detail::ContextName(context), detail::JoinParts(parts...));
    }
    template <LogContext C, class... P>
    static void LogWarning(const C& context, const P&... parts) {
        Write(engine::LogType::Warning, &detail::ContextName(context), detail::JoinParts(parts...));
    }
    template <LogContext C, class... P>
    static void LogError(const C& context, const P&... parts) {
        Write(engine::LogType::Error, &detail::ContextName(context), detail::JoinParts(parts...));
    }

    template <class... P>
    requires(!detail::FirstIsLogContext<P...>) static void Log(const P&... parts) {
        Write(engine::LogType::Log, nullptr, detail::JoinParts(parts...));
    }
    template <class... P>
    requires(!detail::FirstIsLogContext<P...>) static void LogWarning(const P&... parts) {
        Write(engine::LogType::Warning, nullptr, detail::JoinParts(parts...));
    }
    template <class... P>
    requires(!detail::FirstIsLogContext<P...>) static void LogError(const P&... parts) {
        Write(engine::LogType::Error, nullptr, detail::JoinParts(parts...));
    }

    // The line as it is written: "[" + tag + "][" + speaker + "] " + message, or without speaker.
    static std::string FormatLine(const std::string* contextName, std::string_view message);

private:
    static void Write(engine::LogType type, const std::string* contextName, std::string message);
};

}  // namespace VOXA
