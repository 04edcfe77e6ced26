#pragma once

// The base of tests of the drawn table. It shows the running game, and leaves it to the test to redraw it.

#include "game/cards/CommonRepository.h"
#include "game/players/PlayerSet.h"
#include "game/selfplay/ScreenlessGame.h"
#include "support/gui/StageFixture.h"
#include "tables/SampleTable.h"
#include "tables/TableCheck.h"

#include <gmock/gmock.h>

namespace fennick::test {

class SampleTableFixture : public StageFixture {
protected:
    SampleTableFixture() : StageFixture({{360, 640}}) { tools::loadCardDesign(*this); }

    void showRunningGame() {
        stage().removeElement(table_);
        table_ = show<tools::SampleTable>();
    }
    void showCrowdedGame(const game::GameOptions& options = {}) {
        tools::layOutCrowdedGame(options);
        showRunningGame();
    }

    [[nodiscard]] tools::SampleTable& sample() const { return *table_; }
    [[nodiscard]] table::GameLayout& layout() const { return table_->layout(); }
    [[nodiscard]] table::GameSkin& skin() const { return table_->skin(); }
    [[nodiscard]] const table::PlayerLayout& area(int slot) const { return *layout().playerLayouts()[slot]; }
    [[nodiscard]] const table::PlayerSkin& ownSkin() const { return skin().playerSkins().front(); }
    [[nodiscard]] static game::RanvelPlayer& seat(int order) { return *game::PlayerSet::instance().getPlayerAt(order); }

    /// Empty while the table shows what the model holds.
    [[nodiscard]] QString differences() const { return tools::differencesFromModel(skin()).join(u'\n'); }

private:
    std::shared_ptr<tools::SampleTable> table_;
};

} // namespace fennick::test
