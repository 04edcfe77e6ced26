// Works one launch of the app, a step at a time. A step is either wild (any tap, drag or key, a resize, a jump of the
// clock) or sensible (a good move, a valid form, a button that is there, patience). The monkey's mood, which changes
// now and then, sets the mix and how often the server fails: calm stretches carry it to the ends of games.
#pragma once

#include "autoplay/monkey/Network.h"
#include "display/elements/Element.h"

namespace fennick::tools {

class Launch;
class StageDriver;

class Monkey {
public:
    Monkey(Launch& launch, Dice& dice);

    /// Returns the name of what it has done.
    const char* step();
    /// With a sound server, backs out of whatever is shown until the home screen takes input.
    void goHome();

    /// What has gone wrong; empty if nothing has.
    [[nodiscard]] const QStringList& problems() const { return problems_; }

private:
    struct Action {
        const char* name;
        void (Monkey::*perform)();
    };
    struct Mood {
        // The chances of a wild step, and of a fault of the server before a step
        double wildness = 0;
        double faults = 0;
        int stepsLeft = 0;
    };

    Action chooseWild();
    Action chooseSensible();
    void inspect();

    // Wild
    void tapAnywhere();
    void tapTwice();
    void dragAnywhere();
    void dragControl();
    void holdOrRelease();
    void turnWheel();
    void pressAnyKey();
    void typeAnything();
    void pressBack();
    void resize();
    void waitAMoment();
    void jumpClock();
    void setDate();
    void provokePeer() { network_.misbehave(); }

    // Sensible
    void tapControl();
    void answerPopup();
    void playMove();
    void useGameBar();
    void headForShortGame();
    void enterGame();
    void fillInForm();
    void chat();
    void bePatient();

    [[nodiscard]] QPointF anyPoint();
    [[nodiscard]] QPointF anyPointOf(const display::Element& element);
    [[nodiscard]] QPointF anyPointOfControl();
    /// Something on the open pop-up, or else on the screen, that listens to the pointer. Null if there is nothing.
    [[nodiscard]] display::ElementPtr anyControl();
    void scrollToAndTap(const display::ElementPtr& element);
    void enter(display::Element& field, const QString& text);
    void letGo();
    void pass(Milliseconds duration);

    Launch& launch_;
    StageDriver& driver_;
    Dice& dice_;
    Network network_;
    Mood mood_;
    /// Where the pointer is held down from one step to the next.
    std::optional<QPointF> heldAt_;
    QStringList problems_;
};

} // namespace fennick::tools
