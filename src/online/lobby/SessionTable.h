#pragma once

// The table of online play. In its list form it shows a page of the sessions that wait for players, with a button to
// join each and one to create another. While a session is joined it shows only that one, with a mark for each seat.
// It sends no request: a click disables all its controls, until the next recreateAll(), and is reported as an event.

#include "toolkit/symbols/Symbols.h"
#include "toolkit/tables/Table.h"

namespace fennick::table {
class PlayerBusyIndicator;
}

namespace fennick::toolkit {
class BitmapButton;
class Paginator;
} // namespace fennick::toolkit

namespace fennick::online {

class Session;

struct SessionTableEvent : Event {
    /// From the refresh button, with page 0, or from the paginator.
    static const EventType<SessionTableEvent> CLICK_PENDING_SESSIONS_UPDATE;
    static const EventType<SessionTableEvent> CLICK_SESSION_CREATE;
    static const EventType<SessionTableEvent> CLICK_SESSION_EXIT;
    /// With the row's session, which is not joined until the server has agreed.
    static const EventType<SessionTableEvent> CLICK_SESSION_JOIN;

    std::uint32_t page = 0;
    std::shared_ptr<Session> session;
};

inline constexpr EventType<SessionTableEvent> SessionTableEvent::CLICK_PENDING_SESSIONS_UPDATE{
    "clickPendingSessionsUpdate"};
inline constexpr EventType<SessionTableEvent> SessionTableEvent::CLICK_SESSION_CREATE{"clickSessionCreate"};
inline constexpr EventType<SessionTableEvent> SessionTableEvent::CLICK_SESSION_EXIT{"clickSessionExit"};
inline constexpr EventType<SessionTableEvent> SessionTableEvent::CLICK_SESSION_JOIN{"clickSessionJoin"};

class SessionTable final : public toolkit::Table {
public:
    enum Column { COL_NO, COL_SESSION, COL_BUTTONS, NUM_COLS };

    // The buttons' ids. That of a join button ends in its session's id.
    static constexpr auto BUTTON_CREATE = "buttonCreate";
    static constexpr auto BUTTON_EXIT = "buttonExit";
    static constexpr auto BUTTON_JOIN = "buttonJoin";
    static constexpr auto BUTTON_REFRESH = "buttonRefresh";

    SessionTable() { setFullWidth(); }

    /// Builds the table for the joined session, or else for the page last read, with its controls enabled.
    void recreateAll();
    /// Chooses the wide layout, which has room for the sessions' numbers. What the table shows stays.
    void setExpandedView(bool expanded);
    void disableControls();

    // For the joined form
    /// Draws the taken seats in their colours, and advances the ring of the first free one.
    void updateUsersDuringSubscriptionPhase();
    /// Ticks the players who are active and, if asked, marks all others as missing.
    void updateUsersAfterSubscriptionPhase(bool markMissing = false);

private:
    struct SeatLine {
        toolkit::ImagePtr mark;
        std::shared_ptr<table::PlayerBusyIndicator> indicator;
        std::shared_ptr<display::Label> name;
    };

    void createHeader() override;
    [[nodiscard]] display::ElementPtr createCellAt(int col) override;
    [[nodiscard]] double percentWidthOfColAt(int col) const override;
    [[nodiscard]] double verticalContentPadding() const override;

    void createList();
    void createJoinedRow();
    void createFooter();
    void fillRow(int row, const Session& session);
    SeatLine addSeatLine(Group& seats, const Session& session, int seat) const;
    void addButton(Group& cell, const QString& id, toolkit::Symbol symbol, Rgb color,
                   const EventType<SessionTableEvent>& type, const SessionTableEvent& event = {});
    void report(const EventType<SessionTableEvent>& type, const SessionTableEvent& event);

    bool expandedView_ = false;
    bool controlsEnabled_ = true;
    /// Null in the list form.
    std::shared_ptr<Session> joined_;
    std::vector<SeatLine> joinedSeats_;
    std::vector<std::shared_ptr<toolkit::BitmapButton>> buttons_;
    std::shared_ptr<toolkit::Paginator> paginator_;
};

} // namespace fennick::online
