#pragma once
// Writes every kit event as one line as it is raised: the game time since the log began, with
// two decimals, the event's name and its arguments ("[12.34] OnHitCheckpoint CP_node_3 Bot_2").
// Racers and checkpoints are named by their objects, states by their names, numbers in shortest
// form. It listens from construction to destruction; the sink gets each line.
#include <functional>
#include <string>

namespace VOXA {

class KitEventLog {
public:
    using Sink = std::function<void(const std::string&)>;

    explicit KitEventLog(Sink sink);
    ~KitEventLog();
    KitEventLog(const KitEventLog&) = delete;
    KitEventLog& operator=(const KitEventLog&) = delete;

    int LineCount() const { return _lines; }

private:
    void Write(const std::string& event, const std::string& arguments = {});

    Sink _sink;
    double _startTime = 0.0;
    int _lines = 0;
};

}  // namespace VOXA
