// Readers of the controller tuning records from a bike set-up file. Missing members keep the
// package defaults; a member of the wrong kind is ignored the same way.
#include "game/Library/Torvel/Scripts/Balance/BikeConfig.h"
#include "game/Library/Torvel/Scripts/GamePlay/EngineConfig.h"
#include "game/Library/Torvel/Scripts/GamePlay/GearboxConfig.h"
#include "game/Library/Torvel/Scripts/GamePlay/SteerConfig.h"
#include "game/Library/Torvel/Scripts/Utils/CurveJson.h"

namespace Mek {

using engine::ReadInto;

// Each key is the field's name spelled exactly, so renaming one side alone makes set-up files lose
// that value silently. Values are stored as read, with no check of one against another, such as
// MinRPM against MaxRPM.
void ReadFrom(const engine::Json& j, EngineConfig& c) {
    ReadInto(j, "MaxMotorTorque", c.MaxMotorTorque);
    ReadCurveInto(j, "MotorTorqueFromRpmCurve", c.MotorTorqueFromRpmCurve);
    ReadInto(j, "MaxRPM", c.MaxRPM);
    ReadInto(j, "MinRPM", c.MinRPM);
    ReadInto(j, "RPMEngineToRPMWheelsFast", c.RPMEngineToRPMWheelsFast);
    ReadInto(j, "RPMEngineToRPMWheelsSlow", c.RPMEngineToRPMWheelsSlow);
    ReadInto(j, "SpeedLimit", c.SpeedLimit);
    ReadInto(j, "CutOffRPM", c.CutOffRPM);
    ReadInto(j, "TargetCutOffRPM", c.TargetCutOffRPM);
    ReadInto(j, "CutOffTime", c.CutOffTime);
    // The turbo and boost switches don't gate the reading: their tuning values are loaded even
    // when the feature is off.
    ReadInto(j, "EnableTurbo", c.EnableTurbo);
    ReadInto(j, "TurboIncreaseSpeed", c.TurboIncreaseSpeed);
    ReadInto(j, "TurboDecreaseSpeed", c.TurboDecreaseSpeed);
    ReadInto(j, "TurboAdditionalTorque", c.TurboAdditionalTorque);
    ReadInto(j, "EnableBoost", c.EnableBoost);
    ReadInto(j, "BoostAmount", c.BoostAmount);
    ReadInto(j, "BoostAdditionalPower", c.BoostAdditionalPower);
    ReadInto(j, "BoostRefill", c.BoostRefill);
    ReadInto(j, "BoostRefillTime", c.BoostRefillTime);
    ReadInto(j, "ProbabilityBackfire", c.ProbabilityBackfire);
    ReadInto(j, "RPMToNextGear", c.RPMToNextGear);
    ReadInto(j, "RPMToPrevGearDiff", c.RPMToPrevGearDiff);
}

// These values reach the gearbox through TransmissionModel::Setup, which copies the ratios into
// its own table, so a config read after Setup changes no ratio until Setup runs again.
void ReadFrom(const engine::Json& j, GearboxConfig& c) {
    // Lengths of the shift window, in the same unit as the dt given to TickShiftTimer. Zero opens
    // no window, so torque isn't cut.
    ReadInto(j, "ChangeUpGearTime", c.ChangeUpGearTime);
    ReadInto(j, "ChangeDownGearTime", c.ChangeDownGearTime);
    ReadInto(j, "AutomaticGearBox", c.AutomaticGearBox);
    // The length of this list sets the number of forward gears: five entries make a table of seven
    // with reverse and neutral.
    ReadInto(j, "GearsRatio", c.GearsRatio);
    // Multiplies reverse as well as the forward gears, so one change here scales the whole
    // gearbox.
    ReadInto(j, "MainRatio", c.MainRatio);
    ReadInto(j, "HasRGear", c.HasRGear);
    // Written as a positive number in the file, because Setup negates it.
    ReadInto(j, "ReversGearRatio", c.ReversGearRatio);
}

// Curves go through ReadCurveInto and plain values through ReadInto; a new field needs the reader
// that fits its type.
void ReadFrom(const engine::Json& j, SteerConfig& c) {
    ReadInto(j, "MaxSteerAngle", c.MaxSteerAngle);
    ReadInto(j, "EnableSteerLimit", c.EnableSteerLimit);
    // Read whatever EnableSteerLimit says, so a file can carry the curve with the limit switched
    // off.
    ReadCurveInto(j, "SteerLimitCurve", c.SteerLimitCurve);
    ReadCurveInto(j, "SteerChangeSpeedToVelocity", c.SteerChangeSpeedToVelocity);
    ReadCurveInto(j, "SteerChangeSpeedFromVelocity", c.SteerChangeSpeedFromVelocity);
    ReadInto(j, "MaxVelocityAngleForHelp", c.MaxVelocityAngleForHelp);
    ReadInto(j, "MinSpeedForHelp", c.MinSpeedForHelp);
    ReadInto(j, "HelpDriftIntensity", c.HelpDriftIntensity);
    ReadCurveInto(j, "HandBrakeAngularHelpCurve", c.HandBrakeAngularHelpCurve);
    ReadCurveInto(j, "DriftResistanceCurve", c.DriftResistanceCurve);
    ReadInto(j, "MaxSpeedForMaxAngularHelp", c.MaxSpeedForMaxAngularHelp);
    ReadInto(j, "DriftLimitAngle", c.DriftLimitAngle);
    ReadInto(j, "ABS", c.ABS);
    ReadInto(j, "TCS", c.TCS);
}

// Reads over whatever the record already holds, so a second file applied to the same record
// changes just the members it names. The key RollAngualrLimit must keep this spelling to match the
// field and existing files.
void ReadFrom(const engine::Json& j, BikeConfig& c) {
    ReadCurveInto(j, "SpeedRollAngle", c.SpeedRollAngle);
    ReadCurveInto(j, "RollAngualrLimit", c.RollAngualrLimit);
    ReadInto(j, "WheelOffsetInMaxRoll", c.WheelOffsetInMaxRoll);
    ReadInto(j, "MaxHeightDiffWheelsForChangeCom", c.MaxHeightDiffWheelsForChangeCom);
    ReadInto(j, "MaxPitchAngularInAir", c.MaxPitchAngularInAir);
    ReadInto(j, "MaxYawAngularInAir", c.MaxYawAngularInAir);
    ReadInto(j, "MaxReverseSpeedForCrash", c.MaxReverseSpeedForCrash);
    ReadInto(j, "MaxSqrGForceForCrash", c.MaxSqrGForceForCrash);
    ReadInto(j, "TargetReverseSpeed", c.TargetReverseSpeed);
}

}  // namespace Mek
