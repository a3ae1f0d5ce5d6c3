/*
 * Maps a surface record to and from a JSON object. ReadFrom and ToJson share the same seven keys,
 * so a field added to one has to be added to the other under the same name, or it is lost when a
 * config is written and read back.
 */
#include "game/Library/Torvel/Scripts/GamePlay/GroundConfig.h"

namespace Mek {

void ReadFrom(const engine::Json& json, GroundConfig& config) {
    engine::ReadInto(json, "Caption", config.Caption);
    engine::ReadInto(json, "GroundType", config.GroundType);
    engine::ReadInto(json, "IdleParticles", config.IdleParticles);
    engine::ReadInto(json, "SlipParticles", config.SlipParticles);
    engine::ReadInto(json, "TemperatureDependent", config.TemperatureDependent);
    engine::ReadInto(json, "SpeedDependent", config.SpeedDependent);
    engine::ReadInto(json, "WheelStiffness", config.WheelStiffness);
}

engine::Json ToJson(const GroundConfig& config) {
    engine::Json json = engine::Json::object();
    json["Caption"] = config.Caption;
    json["GroundType"] = engine::ToJson(config.GroundType);
    json["IdleParticles"] = config.IdleParticles;
    json["SlipParticles"] = config.SlipParticles;
    json["TemperatureDependent"] = config.TemperatureDependent;
    json["SpeedDependent"] = config.SpeedDependent;
    json["WheelStiffness"] = engine::JsonFloat(config.WheelStiffness);
    return json;
}

}  // namespace Mek
