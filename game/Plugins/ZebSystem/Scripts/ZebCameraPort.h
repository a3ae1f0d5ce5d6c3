#pragma once
// What the navigation needs of a scene's cameras: depth, clear flags and the audio listener.
// Cameras belong to the render module; a camera component implements this interface so that
// the layering does not depend on how cameras are built.

// Camera clear flags, numbered as scene data stores them.
enum class ZebClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class IZebCamera {
public:
    virtual ~IZebCamera() = default;
    virtual float depth() const = 0;
    virtual void SetDepth(float depth) = 0;
    virtual ZebClearFlags clearFlags() const = 0;
    virtual void SetClearFlags(ZebClearFlags flags) = 0;
    // Only the first screen's camera may listen: a layered camera has its listener switched off.
    virtual void DisableAudioListener() = 0;
};
