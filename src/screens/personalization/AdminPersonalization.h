#pragma once

// The screen on which the player chooses how the table looks and moves. Colour, looks and speed are stored as they
// are chosen. The card designs are only marked: the top bar applies them, the back key discards them.

#include "table/media/CardDesign.h"
#include "toolkit/frame/Screen.h"

namespace fennick::screens {

class CardDesignControl;

class AdminPersonalization : public toolkit::Screen {
public:
    /// Multipliers of the duration of the cards' animations.
    static constexpr double SLOW_ANIMATION = 1.33;
    static constexpr double DEFAULT_ANIMATION = 1;
    static constexpr double FAST_ANIMATION = 0.75;

    AdminPersonalization();

protected:
    void createContent() override;
    void onResize() override;
    void onTopBarClick() override;
    void onBackKeyPressed(const Event&) override { leftByBackKey_ = true; }
    void onDeactivate() override;

private:
    /// What is stored at once.
    struct Choices {
        unsigned tableColor;
        QString playerLooks;
        double speed;

        static Choices stored();
        bool operator==(const Choices&) const = default;
    };

    std::shared_ptr<Group> addSection(const QString& heading);
    std::shared_ptr<Group> addList(Group& section);
    void createTableColors();
    void createPlayerLooks();
    void createSpeeds();

    void onFrontPreviewsLoaded();
    void onBackPreviewsLoaded();
    void createBackAndFrontDesigns();

    void quitView();
    void popView();

    Choices choicesAtOpening_ = Choices::stored();
    std::vector<table::CardDesignPreview> frontPreviews_;
    std::vector<table::CardDesignPreview> backPreviews_;
    std::shared_ptr<CardDesignControl> frontDesignControl_;
    std::shared_ptr<CardDesignControl> backDesignControl_;
    /// Their choices stand side by side on a wide screen, and else one below the other.
    std::vector<std::shared_ptr<Group>> lists_;
    /// The screen lives on for a moment after the key has popped it, and must not pop another then.
    bool leftByBackKey_ = false;
};

} // namespace fennick::screens
