#pragma once
// The base of a garage list tile showing one sheet row (a bike skin, a helmet, a suit): it keeps
// the row, the list's choice callback and, for skin tiles, the bike record, and redraws for the
// profile's selection whenever it is set up or enabled. The tiles give the drawing.
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"

class UserBikeData;

template <class T>
class CustomizeBaseItem : public engine::Behaviour {
public:
    // The row id and the tile's own rectangle, so the list can focus on it.
    using Callback = std::function<void(int id, engine::RectTransform* tile)>;

    void Awake() override {}
    void OnDestroy() override {}
    void OnEnable() override {
        if (_data) {
            UpdateUI(-1);
        }
    }

    virtual void Init(std::shared_ptr<const T> data, Callback onSelect) {
        _data = std::move(data);
        callback = std::move(onSelect);
        UpdateUI(-1);
    }
    // userBikeId names the profile's record of the bike the row belongs to.
    virtual void Init(std::shared_ptr<const T> data, int userBikeId, Callback onSelect) {
        _data = std::move(data);
        userBikeID = userBikeId;
        callback = std::move(onSelect);
        UpdateUI(-1);
    }
    virtual void OnSelectItem() {}
    // -1 stands for the profile's selected row of the tile's kind.
    virtual void UpdateUI(int /*selectedId*/) {}

    const T* data() const { return _data.get(); }

protected:
    std::shared_ptr<const T> _data;
    Callback callback;
    // The record is looked up by id each time: the profile's bike list may grow meanwhile.
    int userBikeID = 0;
};
