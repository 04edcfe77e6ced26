#pragma once

// What the screens after a game share: the title, a page of boxes under a headline row, "Play again", and a way back
// that skips the finished game below.
//
//     void createResult() override {
//         headline().addBox(make<MyResult>(outcome, points), BoxRow::Width::NATURAL);
//         headline().addBox(make<Streaks>(score, outcome));
//         page().add<ResultTable>()->createAll(numSeats);
//     }

#include "toolkit/buttons/ActionButtons.h"
#include "toolkit/frame/Screen.h"
#include "toolkit/layout/Boxes.h"

namespace fennick::screens {

class ResultScreen : public toolkit::Screen {
public:
    /// Always in view: at the foot of the screen, or on a wide stage at the end of the headline.
    [[nodiscard]] toolkit::PlayAgainButton& playAgainButton() const { return *playAgainButton_; }

    /// These also take "Play again" away and bring it back.
    void showBusyIndicator() override;
    void hideBusyIndicator() override;

protected:
    ResultScreen();
    /// The title is an id, written textId("...").
    ResultScreen(const QString& title, bool hasAdBanner);

    /// Books the game and fills headline() and page(). Runs once.
    virtual void createResult() = 0;
    /// The button has disabled itself by then.
    virtual void playAgain() = 0;
    /// For the back key and the top bar alike. It returns to the first view.
    virtual void leave();

    /// The first row of the page.
    [[nodiscard]] toolkit::BoxRow& headline() const { return *headline_; }
    [[nodiscard]] Group& page() const { return *page_; }
    /// Takes "Play again" away for good.
    void removePlayAgainButton();

    void onAddedToStage() override { arrange(); }
    void onResize() override { arrange(); }

private:
    void createContent() final;
    void onTopBarClick() final { leave(); }
    void onBackKeyPressed(const Event& event) final;
    /// Places the page and "Play again".
    void arrange();

    std::shared_ptr<toolkit::Page> page_;
    std::shared_ptr<toolkit::BoxRow> headline_;
    std::shared_ptr<Group> footer_;
    std::shared_ptr<toolkit::PlayAgainButton> playAgainButton_;
    bool offersPlayAgain_ = true;
};

} // namespace fennick::screens
