#pragma once

// A list of texts, of which a click selects one and sends ControlEvent::CHANGE; and the grid, which is that list under
// a header of column titles.

#include "theme/hosts/ButtonBar.h"

namespace fennick::theme {

/// One row of a list.
class ItemRenderer : public display::Group {
public:
    virtual void setText(const QString& text) = 0;
    virtual void setSelected(bool selected) = 0;
};

class List : public display::SkinnableComponent {
public:
    /// What the skin hands to its list in createChildren().
    struct Parts {
        std::function<std::shared_ptr<ItemRenderer>()> createRow;
        std::weak_ptr<Group> dataGroup;
    };

    void bindParts(Parts parts);
    void setItems(const QStringList& items);

    /// -1 is none.
    [[nodiscard]] int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);

    [[nodiscard]] std::string_view styleKind() const override { return "List"; }

private:
    void createRows();
    void selectByUser(int index);

    Parts parts_;
    QStringList items_;
    std::vector<std::shared_ptr<ItemRenderer>> rows_;
    int selectedIndex_ = -1;
};

struct GridSort {
    /// -1 is none.
    int column = -1;
    bool descending = false;

    bool operator==(const GridSort&) const = default;
};

class MobileGrid : public List {
public:
    /// The user has asked for another order. Putting the items into it is up to the grid's owner.
    static constexpr EventType<> SORT_CHANGE{"sortChange"};

    [[nodiscard]] const QStringList& columns() const { return columns_; }
    void setColumns(const QStringList& titles) { changeProperty(columns_, titles); }
    [[nodiscard]] GridSort sort() const { return sort_; }
    void setSort(GridSort sort) { changeProperty(sort_, sort); }

    /// A new column sorts ascending, the same one turns the direction.
    void sortByUser(int column);

    [[nodiscard]] std::string_view styleKind() const override { return "MobileGrid"; }

private:
    QStringList columns_;
    GridSort sort_;
};

} // namespace fennick::theme
