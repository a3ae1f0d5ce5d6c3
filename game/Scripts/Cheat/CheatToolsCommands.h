#pragma once
// The cheat panel's console commands: "cheats" shows or hides the panel, and "cheat" runs one
// cheat by name ("cheat cash -100", "cheat level 5", "cheat tutorial 3", "cheat timescale 0.5",
// "cheat nextday", "cheat finish", "cheat unlockbikes"). Where the cheats are not allowed each
// answers with CheatTools::kRefusal and changes nothing.
class CheatToolsCommands {
public:
    static void Register();
};
