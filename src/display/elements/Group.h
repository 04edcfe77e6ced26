#pragma once

// An element that holds others and arranges them: absolutely (by their positions and edge constraints), in a row or
// in a column.
//
//     auto row = addRow({.gap = dp(8), .padding = Padding::all(dp(16)), .verticalAlign = VerticalAlign::MIDDLE});
//     row->setFullWidth();
//     row->add<Image>(icon);
//     row->add<Label>(title, "mTextNormal")->setFullWidth();
//     row->add<ToggleSwitch>();

#include "display/elements/Element.h"

namespace fennick::display {

class Group : public Element {
public:
    /// Starts with absolute layout.
    Group() = default;

    // Elements, back to front. Adding one takes it from its former parent.

    /// Makes an element and appends it.
    template <std::derived_from<Element> T, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        return addElement(make<T>(std::forward<Args>(args)...));
    }
    std::shared_ptr<Group> addRow(const ListLayout& layout = {});
    std::shared_ptr<Group> addColumn(const ListLayout& layout = {});
    /// Appends an empty element that takes the room that is left in a row or a column.
    ElementPtr addStretch();

    template <std::derived_from<Element> T>
    std::shared_ptr<T> addElement(std::shared_ptr<T> element) {
        holder().appendChild(element);
        return element;
    }
    /// An index beyond the end appends.
    template <std::derived_from<Element> T>
    std::shared_ptr<T> addElementAt(std::shared_ptr<T> element, int index) {
        holder().insertChild(element, index);
        return element;
    }

    /// Both return what they removed, or null if the group does not hold it.
    ElementPtr removeElement(const Element* element);
    ElementPtr removeElement(const ElementPtr& element) { return removeElement(element.get()); }
    ElementPtr removeElementAt(int index);
    void removeAllElements();

    [[nodiscard]] const std::vector<ElementPtr>& elements() const { return holder().children(); }
    [[nodiscard]] int numElements() const { return static_cast<int>(elements().size()); }
    /// Null if there is no such element or it is not a T.
    template <class T = Element>
    [[nodiscard]] std::shared_ptr<T> elementAt(int index) const {
        return index >= 0 && index < numElements() ? std::dynamic_pointer_cast<T>(elements()[index]) : nullptr;
    }
    /// -1 if the group does not hold it.
    [[nodiscard]] int indexOf(const Element* element) const;
    /// Changes the order; the element stays on the stage.
    void setElementIndex(const Element* element, int index);
    void bringToFront(const Element* element) { setElementIndex(element, numElements() - 1); }

    // Layout. Under absolute layout the gap and the paddings read 0, and setting them does nothing.

    [[nodiscard]] Arrangement arrangement() const { return holder().arrangement_; }
    void setAbsoluteLayout();
    void setRowLayout(const ListLayout& layout = {});
    void setColumnLayout(const ListLayout& layout = {});

    [[nodiscard]] const ListLayout& listLayout() const { return holder().list_; }
    [[nodiscard]] double gap() const { return listLayout().gap; }
    [[nodiscard]] const Padding& padding() const { return listLayout().padding; }
    void setGap(double gap);
    void setPadding(const Padding& padding);
    void setPaddingLeft(double length);
    void setPaddingTop(double length);
    void setPaddingRight(double length);
    void setPaddingBottom(double length);
    void setHorizontalAlign(HorizontalAlign align);
    void setVerticalAlign(VerticalAlign align);

    // Scrolling, for a group that is clipped.

    /// How far the laid-out children reach, with the paddings.
    [[nodiscard]] QSizeF contentSize() const;
    /// The point of the content that is shown at the top left corner. It is not limited to the content.
    [[nodiscard]] QPointF scrollPosition() const { return scrollPosition_; }
    void setScrollPosition(QPointF position);

protected:
    /// For a container with parts of its own, such as a skin: from now on the functions for elements and layout act
    /// on a group somewhere below this one, which takes over the present elements and layout. This group's own
    /// children (see appendChild()) are then laid out absolutely. Call it before that group is attached.
    void forwardElementsTo(std::shared_ptr<Group> group);

    QSizeF measure() override;
    void layOut() override;
    [[nodiscard]] bool placesChildrenAbsolutely() const override { return arrangement_ == Arrangement::ABSOLUTE; }
    [[nodiscard]] QTransform contentTransform() const override;

    /// Lays the children out as if the group had this size.
    void layOutWithin(QSizeF size);

private:
    [[nodiscard]] const Group& holder() const { return holder_ ? holder_->holder() : *this; }
    Group& holder() { return holder_ ? holder_->holder() : *this; }

    void setLayout(Arrangement arrangement, const ListLayout& layout);
    void changeList(const std::function<void(ListLayout&)>& change);

    Arrangement arrangement_ = Arrangement::ABSOLUTE;
    ListLayout list_{.gap = 0};
    QPointF scrollPosition_;
    std::shared_ptr<Group> holder_;
};

/// A group that starts as a row.
class HGroup : public Group {
public:
    explicit HGroup(const ListLayout& layout = {}) { setRowLayout(layout); }
};

/// A group that starts as a column.
class VGroup : public Group {
public:
    explicit VGroup(const ListLayout& layout = {}) { setColumnLayout(layout); }
};

} // namespace fennick::display
