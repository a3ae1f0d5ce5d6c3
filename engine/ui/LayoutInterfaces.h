#pragma once
// The two sides of automatic layout. A layout element reports the sizes it would like
// (minimum, preferred, flexible share; a negative value means "no opinion") per axis; a layout
// controller sets rectangle sizes and positions from them. Images, texts, layout groups and
// LayoutElement are elements; layout groups and ContentSizeFitter are controllers.
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    // Of several elements on one object, the highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    // axis 0 is horizontal, 1 vertical.
    virtual void SetLayout(int axis) = 0;
    // A self controller sizes its own rectangle (a fitter) rather than its children's.
    virtual bool isSelfController() const { return false; }
};

}  // namespace engine
