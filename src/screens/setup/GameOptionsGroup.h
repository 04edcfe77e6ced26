#pragma once

// The summary of a set of rule options as badges. It never changes: to show other options, replace it.

#include "screens/setup/GameOptionSymbol.h"

namespace fennick::screens {

/// Shows the number of players. The subclasses show the options of their layers of the rules.
class GameOptionsGroup : public display::VGroup {
public:
    /// A few short rows, one row, or one column.
    enum Layout { COMPACT, HORIZONTAL, VERTICAL };

    /// The summary of this game's options.
    [[nodiscard]] static std::shared_ptr<GameOptionsGroup>
    newInstanceDependingOnAspectRatio(bool landscape, const game::GameOptions& options);
    /// Whether a screen of this width is in landscape and has room for one row, which a small window has not.
    [[nodiscard]] static bool suitsOneRow(double screenWidth);

    GameOptionsGroup(Layout layout, const game::GameOptions& options, double scale = toolkit::Symbols::SCALE_FACTOR_L);

    [[nodiscard]] const game::GameOptions& options() const { return options_; }

protected:
    using Rows = std::vector<std::vector<display::ElementPtr>>;

    void initialize() override;
    /// The badges, in the rows of the compact layout.
    [[nodiscard]] virtual Rows createSymbols() const;

    template <class Symbol>
    [[nodiscard]] std::vector<display::ElementPtr> rowOf(std::initializer_list<GameOptionSymbol::Type> types) const {
        std::vector<display::ElementPtr> row;
        for (const auto type : types)
            row.push_back(make<Symbol>(type, options_, symbolScale_));
        return row;
    }

private:
    Layout arrangement_;
    game::GameOptions options_;
    double symbolScale_;
};

class RanvelOptionsGroup : public GameOptionsGroup {
public:
    using GameOptionsGroup::GameOptionsGroup;

protected:
    [[nodiscard]] Rows createSymbols() const override;
};

class FennickOptionsGroup : public RanvelOptionsGroup {
public:
    using RanvelOptionsGroup::RanvelOptionsGroup;

protected:
    [[nodiscard]] Rows createSymbols() const override;
};

} // namespace fennick::screens
