#pragma once
// A placeholder for a cloud copy of the profile; nothing uses it.
class CloudService {
public:
    static CloudService& Instance() {
        static CloudService instance;
        return instance;
    }
};
