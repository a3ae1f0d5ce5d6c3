/*
 * Turns Json values into text and back, and converts between Json numbers and C++ types. Dumping
 * goes through Writer, which recurses over the tree, appends to one output string and tracks the
 * path of the current member for warnings. Parsing refuses text that nests too deep before the
 * tree is built; member lookup and the typed reads then work on that tree, checking a value's kind
 * before they touch the target. A float travels as the double with the same shortest text, so both
 * directions of that conversion must stay in step.
 */
#include "engine/core/Json.h"

#include <charconv>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"

namespace engine {
namespace {

// The double nearest to the float's shortest round-trip text: its own shortest text is the
// same, so the double writer prints the float's digits.
double FloatAsShortestDouble(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = 0.0;
    // Parsing the text again is what changes the value: 0.8f gives the text 0.8 and so the double
    // 0.8, where a plain cast would give 0.800000011920929.
    std::from_chars(buffer, written.ptr, result);
    return result;
}

// Folds only A to Z, independent of the locale. Other bytes, including those of UTF-8 letters
// beyond ASCII, must match exactly.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        x = (x >= 'A' && x <= 'Z') ? static_cast<char>(x - 'A' + 'a') : x;
        y = (y >= 'A' && y <= 'Z') ? static_cast<char>(y - 'A' + 'a') : y;
        if (x != y) {
            return false;
        }
    }
    return true;
}

// Our own walk over the tree rather than nlohmann's dump, so that every number goes through
// the shortest-form writer and the non-finite policy, with the member path at hand.
class Writer {
public:
    // A negative indent selects compact output; zero still breaks lines but adds no spaces.
    explicit Writer(int indent) : indent_(indent) {}

    // Moves the text out, so a Writer serves for one dump.
    std::string Take() { return std::move(out_); }

    void Write(const Json& value, int depth) {
        switch (value.type()) {
            case Json::value_t::object:
                WriteObject(value, depth);
                break;
            case Json::value_t::array:
                WriteArray(value, depth);
                break;
            case Json::value_t::string:
                WriteString(value);
                break;
            case Json::value_t::boolean:
                out_ += value.get<bool>() ? "true" : "false";
                break;
            // Signed and unsigned integers are fetched in their own types, since an unsigned value
            // above the int64 maximum would not survive a signed read.
            case Json::value_t::number_integer:
                WriteInteger(value.get<std::int64_t>());
                break;
            case Json::value_t::number_unsigned:
                WriteInteger(value.get<std::uint64_t>());
                break;
            case Json::value_t::number_float:
                WriteFloat(value.get<double>());
                break;
            case Json::value_t::binary:
                out_ += value.dump();
                break;
            case Json::value_t::null:
            case Json::value_t::discarded:
                out_ += "null";
                break;
        }
    }

private:
    bool Pretty() const { return indent_ >= 0; }

    void NewLine(int depth) {
        if (Pretty()) {
            out_ += '\n';
            out_.append(static_cast<std::size_t>(depth * indent_), ' ');
        }
    }

    void WriteObject(const Json& value, int depth) {
        // The ordered object type iterates in insertion order, which is what keeps members in the
        // order they were added.
        const auto& members = value.get_ref<const Json::object_t&>();
        if (members.empty()) {
            out_ += "{}";
            return;
        }
        out_ += '{';
        bool first = true;
        for (const auto& [name, member] : members) {
            if (!first) {
                out_ += ',';
            }
            first = false;
            NewLine(depth + 1);
            // The name is wrapped in a Json string so that it gets the same escaping and UTF-8
            // handling as string values.
            WriteString(Json(name));
            out_ += Pretty() ? ": " : ":";
            // One path string is shared by the whole recursion: each level appends its part and
            // cuts back to the remembered length afterwards. Inside "volumes", the member "Master"
            // makes it "volumes.Master"; without the cut, the next sibling would be reported under
            // the wrong path.
            const std::size_t pathLength = path_.size();
            path_ += path_.empty() ? "" : ".";
            path_ += name;
            Write(member, depth + 1);
            path_.resize(pathLength);
        }
        NewLine(depth);
        out_ += '}';
    }

    void WriteArray(const Json& value, int depth) {
        if (value.empty()) {
            out_ += "[]";
            return;
        }
        out_ += '[';
        std::size_t index = 0;
        for (const Json& element : value) {
            if (index > 0) {
                out_ += ',';
            }
            NewLine(depth + 1);
            const std::size_t pathLength = path_.size();
            // An index follows its parent without a dot, so the third element of "splits" is
            // "splits[2]".
            path_ += "[" + std::to_string(index) + "]";
            Write(element, depth + 1);
            path_.resize(pathLength);
            ++index;
        }
        NewLine(depth);
        out_ += ']';
    }

    void WriteString(const Json& value) {
        // The third argument keeps non-ASCII text unescaped. The replace handler matters because
        // the library's default handler throws on invalid UTF-8.
        out_ += value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    template <typename I>
    void WriteInteger(I value) {
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
        out_.append(buffer, written.ptr);
    }

    void WriteFloat(double value) {
        if (!std::isfinite(value)) {
            Log::Warning("Json: non-finite number at \"" + (path_.empty() ? "(top)" : path_) +
                         "\" written as 0.0");
            out_ += "0.0";
            return;
        }
        const std::string text = FormatShortest(value);
        out_ += text;
        // Whole numbers come back without a point, and a bare "1" would be parsed as an integer
        // next time. So "1" becomes "1.0", while "0.5" and "1E-07" already show that they are
        // floating values.
        if (text.find_first_of(".E") == std::string::npos) {
            out_ += ".0";
        }
    }

    int indent_;
    std::string out_;
    std::string path_;
};

}  // namespace

Json JsonFloat(float value) {
    if (!std::isfinite(value)) {
        return static_cast<double>(value);  // kept as it is; the writers apply the policy
    }
    return FloatAsShortestDouble(value);
}

float JsonToFloat(double value) {
    if (std::isnan(value)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    constexpr float kLargest = std::numeric_limits<float>::max();
    // The shortest text of the largest float, 3.4028235e38, is a double slightly above that float.
    // It must still read back as the largest float, so this range is settled before the cast.
    if (std::fabs(value) > kLargest) {
        // Up to half a step above the largest float still rounds to it; beyond is infinity.
        constexpr double kOverflow = 0x1p128 - 0x1p103;
        const float magnitude =
            std::fabs(value) < kOverflow ? kLargest : std::numeric_limits<float>::infinity();
        return value > 0 ? magnitude : -magnitude;
    }
    const float nearest = static_cast<float>(value);
    // Checks the round trip: if the nearest float has this double as its shortest form, it is the
    // float that was written. Numbers that never came from a float usually fail here and in the
    // neighbour test, and end up with the nearest float.
    if (!std::isfinite(nearest) || FloatAsShortestDouble(nearest) == value) {
        return nearest;
    }
    // Text to double to float can round twice and land one float away from the float that
    // wrote the text; the neighbour whose shortest text gave this double is the one.
    for (const float candidate :
         {std::nextafter(nearest, std::numeric_limits<float>::infinity()),
          std::nextafter(nearest, -std::numeric_limits<float>::infinity())}) {
        if (FloatAsShortestDouble(candidate) == value) {
            return candidate;
        }
    }
    return nearest;
}

std::string DumpIndented(const Json& value, int indent) {
    // A negative indent is raised to zero, because Writer would take it as a request for compact
    // output.
    Writer writer(indent < 0 ? 0 : indent);
    writer.Write(value, 0);
    return writer.Take();
}

std::string DumpCompact(const Json& value) {
    Writer writer(-1);
    writer.Write(value, 0);
    return writer.Take();
}

namespace {

// True when arrays and objects in `text` nest deeper than `limit`; brackets inside strings do
// not count. The parser itself keeps its own stack, but copying, comparing and writing a value
// recurse once per level: a hostile file must not reach them with a depth that ends the stack.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the character after a backslash, so an escaped quote does not end the string.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Depth equal to the limit is accepted: with a limit of 256, the 257th open bracket is
            // the first to be refused.
            if (++depth > limit) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            // Broken text can take the depth below zero; the parser then rejects that text itself.
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> TryParse(std::string_view text, std::string* error) {
    if (NestsDeeperThan(text, kMaxJsonDepth)) {
        if (error != nullptr) {
            *error =
                "arrays and objects nest deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        }
        return std::nullopt;
    }
    try {
        // The arguments after the range mean no callback, exceptions on and comments not accepted.
        // The exceptions are wanted for their message, which becomes the reason; on success the
        // error string is left untouched.
        return Json::parse(text.begin(), text.end(), nullptr, true, false);
    } catch (const std::exception& e) {
        if (error != nullptr) {
            *error = e.what();
        }
    }
    return std::nullopt;
}

const Json* FindMember(const Json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    // Remembers the first case-insensitive match but keeps scanning, since a later exact match
    // wins: looking up "name" in {"Name": 1, "name": 2} finds 2. The returned pointer refers into
    // the object, so it must not be used after the object changes or goes away.
    const Json* caseFolded = nullptr;
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
        if (name == key) {
            return &value;
        }
        if (caseFolded == nullptr && EqualsIgnoringAsciiCase(name, key)) {
            caseFolded = &value;
        }
    }
    return caseFolded;
}

bool ReadValue(const Json& value, bool& out) {
    if (!value.is_boolean()) {
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool ReadValue(const Json& value, float& out) {
    if (!value.is_number()) {
        return false;
    }
    const float number = JsonToFloat(value.get<double>());
    // A number too large for a float, such as 1e39, became infinity in the conversion and is
    // refused instead of stored.
    if (!std::isfinite(number)) {
        return false;
    }
    out = number;
    return true;
}

bool ReadValue(const Json& value, double& out) {
    if (!value.is_number()) {
        return false;
    }
    out = value.get<double>();
    return true;
}

bool ReadValue(const Json& value, std::string& out) {
    if (!value.is_string()) {
        return false;
    }
    out = value.get_ref<const std::string&>();
    return true;
}

std::optional<std::int64_t> JsonToInt64(const Json& value) {
    // Unsigned must be tested first, because is_number_integer is true for unsigned values as
    // well. Otherwise a number above the int64 maximum would reach the signed read and turn
    // negative.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 2^63 is exact in a double; the range is [-2^63, 2^63).
        constexpr double kLimit = 9223372036854775808.0;
        // The trunc test lets 3.0 through and refuses 3.5. The upper bound is exclusive because
        // 2^63 itself does not fit, while -2^63 does; checking the range first keeps the cast
        // defined.
        if (std::isfinite(number) && std::trunc(number) == number && number >= -kLimit &&
            number < kLimit) {
            return static_cast<std::int64_t>(number);
        }
    }
    return std::nullopt;
}

std::optional<std::uint64_t> JsonToUInt64(const Json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>();
    }
    // Only signed storage is left at this point, so a negative number is possible and has to be
    // refused before the cast.
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < 0) {
            return std::nullopt;
        }
        return static_cast<std::uint64_t>(number);
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        constexpr double kLimit = 18446744073709551616.0;  // 2^64
        // The same rules as for int64, with 0 as the lower bound and 2^64 as the first value that
        // no longer fits.
        if (std::isfinite(number) && std::trunc(number) == number && number >= 0 &&
            number < kLimit) {
            return static_cast<std::uint64_t>(number);
        }
    }
    return std::nullopt;
}

}  // namespace engine
