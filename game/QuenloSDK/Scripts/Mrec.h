#pragma once
// The centred MREC on the mediation manager's object, behind the remote switch "show_mrec_max":
// made hidden, shown or hidden on the screens' wish (cacheShow), and made again after a failed
// load when a show request finds the connection back.
#include <string>

#include "engine/core/Behaviour.h"

namespace QuenloSDK {

class Mrec final : public engine::Behaviour {
public:
    void InitializeMRecAds(const std::string& position);
    void ShowMrec(bool isEnable, bool isCache);
    void ReloadMrecAds();
    bool IsShow() const { return cacheShow; }
    bool isInit() const { return _isInit; }
    bool loadFailed() const { return _loadFailed; }
    bool visible() const { return _visible; }

private:
    std::string _mrecAdUnitId = "mrec-unset";
    bool _isInit = false;
    bool cacheShow = false;
    bool _loadFailed = false;
    bool _visible = false;
    std::string _position;
};

}  // namespace QuenloSDK
