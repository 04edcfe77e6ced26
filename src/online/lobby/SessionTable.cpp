/*
 * Shows either the list of sessions or, when the player has joined one, a single row for that
 * session. recreateAll() decides this by Session::instance() and sets up joined_, joinedSeats_ and
 * buttons_, on which the other methods rely. Clicks and page changes go through report(), which
 * disables the controls and dispatches an event; the next rebuild brings enabled ones. The two
 * update methods change the seat lines of the joined row in place, without a rebuild.
 */
#include "online/lobby/SessionTable.h"

#include "display/elements/Image.h"
#include "foundation/localization/Localization.h"
#include "online/session/Session.h"
#include "screens/setup/GameOptionsGroup.h"
#include "table/looks/PlayerLookSet.h"
#include "table/looks/PlayerSymbol.h"
#include "toolkit/buttons/BitmapButton.h"
#include "toolkit/layout/Texts.h"
#include "toolkit/tables/Paginator.h"

namespace fennick::online {

using namespace display;
using namespace toolkit;
using foundation::BaseColors;

namespace {

// In dp
constexpr double BUTTON_PADDING = 4;
constexpr double WEIGHT_OF_MARGIN = 1.5;
constexpr double HORIZONTAL_GAP_BETWEEN_LABELS = 8;
constexpr double VERTICAL_GAP_BETWEEN_LABELS = 4;
constexpr double VERTICAL_GAP_OF_FOOTER = 8;

// Shares in percent, adding up to 100 in both views. The narrow view gives the number column no
// width and divides its share between the other two.
constexpr std::array<double, SessionTable::NUM_COLS> WIDE_COLUMNS{15, 75, 10};
constexpr std::array<double, SessionTable::NUM_COLS> NARROW_COLUMNS{0, 85, 15};

std::shared_ptr<Label> addLine(Group& group, const QString& text) {
    return addTextLine(group, text, Table::BODY_STYLE_NAME, Table::DEFAULT_TEXT_COLOR);
}

/// The badges of four players are wider than their column on a small phone.
void addShrinkingToFit(Group& cell, const ElementPtr& badges) {
    cell.addElement(badges);
    // Badges that prefer 250 in a cell of 200 get the scale 0.8. In a cell of 300 they stay at 1,
    // as they are never enlarged.
    cell.addEventListener(ElementEvent::RESIZE, badges, [&cell, &shrunk = *badges] {
        shrunk.setScale(std::min(1.0, cell.width() / shrunk.preferredSize().width()));
    });
}

void setMark(Image& mark, Symbol symbol, Rgb color) {
    mark.setSource(Symbols::picture(symbol));
    mark.setTint(color);
}

} // namespace

void SessionTable::recreateAll() {
    joined_ = Session::instance();
    // These hold elements of the rows about to be replaced. Without the clearing,
    // disableControls() and the update methods would go on working on the old ones, and new seat
    // lines would be appended behind the old.
    joinedSeats_.clear();
    buttons_.clear();
    paginator_.reset();
    controlsEnabled_ = true;

    if (joined_)
        createJoinedRow();
    else
        createList();
    applyColumnWidths();
}

void SessionTable::setExpandedView(bool expanded) {
    // The new value is stored in either case. Without columns nothing has been built yet, and the
    // first recreateAll() will use it.
    if (std::exchange(expandedView_, expanded) == expanded || numCols() == 0)
        return;
    // The joined row has no option badges that depend on the view, so new widths are enough. A
    // rebuild would also lose the marks already set on its seats.
    if (joined_)
        return applyColumnWidths();

    // recreateAll() enables the controls, so a disabled state, such as after a click whose event
    // is still being handled, has to be carried across the rebuild.
    const bool wasEnabled = controlsEnabled_;
    recreateAll();
    if (!wasEnabled)
        disableControls();
}

void SessionTable::disableControls() {
    controlsEnabled_ = false;
    for (const auto& button : buttons_)
        button->setEnabled(false);
    // The joined row has no paginator.
    if (paginator_)
        paginator_->disable();
}

void SessionTable::updateUsersDuringSubscriptionPhase() {
    for (int seat = 0; seat < std::ssize(joinedSeats_); ++seat) {
        const SeatLine& line = joinedSeats_[seat];
        // The first free seat shows that the wait goes on, and those behind it stay as they are.
        // With 2 of 4 users subscribed, seats 0 and 1 get names and colours, seat 2 moves on by a
        // phase, and seat 3 is not touched. With all subscribed, the loop runs to its end and no
        // indicator moves.
        if (seat == joined_->numSubscribedUsers)
            return line.indicator->increasePhase();
        line.indicator->updateColorScheme(table::lookOfSeat(seat).activatedColors());
        line.name->setText(joined_->playerSet().externalNameOf(seat));
        line.name->setColor(table::lookOfSeat(seat).labelColor());
    }
}

void SessionTable::updateUsersAfterSubscriptionPhase(bool markMissing) {
    for (int seat = 0; seat < std::ssize(joinedSeats_); ++seat) {
        // Null for a seat without a player, which then counts as missing. While markMissing is
        // false, a seat that is not active keeps the mark it has.
        const auto* player = joined_->playerSet().getPlayerAt(seat);
        if (player && player->userAccount.state == accounts::UserState::ACTIVE)
            setMark(*joinedSeats_[seat].mark, Symbols::CIRCLE_CHECK, BaseColors::GREEN);
        else if (markMissing)
            setMark(*joinedSeats_[seat].mark, Symbols::CIRCLE_FORBIDDEN, BaseColors::RED);
    }
}

void SessionTable::createHeader() {
    Table::createHeader();
    tableHeader().setGap(horizontalGapBetweenCols());
    for (const auto& [col, text] : {std::pair(COL_NO, translate("No.")), {COL_SESSION, translate("Session")}}) {
        headerAt<Label>(col)->setText(text);
        headerAt<Label>(col)->setMaxDisplayedLines(1);
    }
    // The header of this column becomes a group like the cells below it, because createList() puts
    // the refresh button there.
    replaceHeaderAt(createCellAt(COL_BUTTONS), COL_BUTTONS);
}

ElementPtr SessionTable::createCellAt(int col) {
    if (col == COL_BUTTONS)
        return make<HGroup>(ListLayout{.horizontalAlign = HorizontalAlign::RIGHT});
    auto cell = make<VGroup>(ListLayout{.gap = 2 * dp(VERTICAL_GAP_BETWEEN_LABELS)});
    if (col == COL_NO)
        cell->setFullHeight();
    return cell;
}

double SessionTable::percentWidthOfColAt(int col) const {
    return (expandedView_ ? WIDE_COLUMNS : NARROW_COLUMNS).at(col);
}

double SessionTable::verticalContentPadding() const {
    return 2 * Table::verticalContentPadding();
}

void SessionTable::createList() {
    const auto& sessions = SessionSet::instance().sessions;
    // The row behind the last session holds the button that creates one. Three sessions give rows
    // 0 to 2 and the button in row 3; with no sessions it stands in row 0.
    const int createRow = static_cast<int>(sessions.size());
    create(createRow + 1, NUM_COLS);

    addButton(*headerAt<Group>(COL_BUTTONS), BUTTON_REFRESH, Symbols::UPDATE, BaseColors::GREY,
              SessionTableEvent::CLICK_PENDING_SESSIONS_UPDATE);
    for (int row = 0; row < createRow; ++row) {
        fillRow(row, *sessions[row]);
        addButton(*cellAt<Group>(row, COL_BUTTONS), BUTTON_JOIN + QString::number(sessions[row]->id), Symbols::PLAY,
                  BaseColors::GREEN, SessionTableEvent::CLICK_SESSION_JOIN, {.session = sessions[row]});
    }
    addButton(*cellAt<Group>(createRow, COL_BUTTONS), BUTTON_CREATE, Symbols::PLUS, BaseColors::GREY,
              SessionTableEvent::CLICK_SESSION_CREATE);
    // Shades every second row, beginning with the second: rows 1 and 3 of four.
    for (int row = 1; row < numRows(); row += 2)
        setRowColorAt(row, BaseColors::PALE_GREY);
    createFooter();
}

void SessionTable::createJoinedRow() {
    create(1, NUM_COLS);
    fillRow(0, *joined_);
    addButton(*cellAt<Group>(0, COL_BUTTONS), BUTTON_EXIT, Symbols::EXIT, BaseColors::DARK_RED,
              SessionTableEvent::CLICK_SESSION_EXIT);
    hideTableFooter();
}

void SessionTable::createFooter() {
    // An earlier joined row may have hidden the footer.
    showTableFooter();
    tableFooter().setGap(dp(VERTICAL_GAP_OF_FOOTER));
    paginator_ = tableFooter().add<Paginator>(SessionSet::instance().paginator);
    // A change of page is reported as the same event as the refresh button, with the page added,
    // so one listener can serve both.
    const auto reportPage = [this](std::uint32_t page) {
        report(SessionTableEvent::CLICK_PENDING_SESSIONS_UPDATE, {.page = page});
    };
    paginator_->addPageListener({this, reportPage});
    tableFooter().addElement(paginator_->createEntryInfo())->setStyleName("sTextNormal");
}

void SessionTable::fillRow(int row, const Session& session) {
    addLine(*cellAt<Group>(row, COL_NO), QString::number(session.id));

    Group& cell = *cellAt<Group>(row, COL_SESSION);
    if (!joined_)
        addShrinkingToFit(
            cell, screens::GameOptionsGroup::newInstanceDependingOnAspectRatio(expandedView_, session.gameOptions));
    const auto seats = cell.addColumn({.gap = dp(VERTICAL_GAP_BETWEEN_LABELS)});
    seats->setFullWidth();
    // Free seats get a line too, which updateUsersDuringSubscriptionPhase() fills in later. The
    // lines are appended in seat order, so an index into joinedSeats_ is the seat number.
    for (int seat = 0; seat < session.gameOptions.numPlayers; ++seat) {
        SeatLine line = addSeatLine(*seats, session, seat);
        if (joined_)
            joinedSeats_.push_back(std::move(line));
    }
}

SessionTable::SeatLine SessionTable::addSeatLine(Group& seats, const Session& session, int seat) const {
    const auto row = seats.addRow({.gap = dp(HORIZONTAL_GAP_BETWEEN_LABELS), .verticalAlign = VerticalAlign::MIDDLE});
    row->setFullWidth();

    SeatLine line;
    // In the list the mark stays null. That does no harm to the update methods, as fillRow() keeps
    // only the lines of the joined row.
    if (joined_) {
        line.mark = row->addElement(
            Symbols::createAndScale(Symbols::CIRCLE_EMPTY, Symbols::SCALE_FACTOR_XXS, BaseColors::GREY));
    }
    line.indicator = row->add<table::PlayerBusyIndicator>(table::lookOfSeat(seat).darkMode());
    line.name = addLine(*row, {});
    // A seat not yet taken keeps the dark indicator and an empty name.
    if (seat < session.playerSet().length()) {
        line.indicator->updateColorScheme(table::lookOfSeat(seat).activatedColors());
        line.name->setText(session.playerSet().externalNameOf(seat));
    }
    return line;
}

void SessionTable::addButton(Group& cell, const QString& id, Symbol symbol, Rgb color,
                             const EventType<SessionTableEvent>& type, const SessionTableEvent& event) {
    const auto button = cell.add<BitmapButton>(Symbols::createAndScale(symbol, Symbols::SCALE_FACTOR_S, color),
                                               ButtonOptions{.radius = Symbols::SCALE_FACTOR_S.regularSize(),
                                                             .strokeWeight = dp(WEIGHT_OF_MARGIN),
                                                             .horizontalPadding = dp(BUTTON_PADDING),
                                                             .verticalPadding = dp(BUTTON_PADDING)});
    button->setId(id);
    button->setColors(color, BaseColors::WHITE);
    // The event is copied into the handler, but the type is captured by reference and so has to
    // outlive the button.
    button->onClick(this, [this, &type, event] { report(type, event); });
    buttons_.push_back(button);
}

void SessionTable::report(const EventType<SessionTableEvent>& type, const SessionTableEvent& event) {
    // Disabling comes before the event. A listener may rebuild the table while it handles the
    // event, and disabling afterwards would switch off the new controls.
    disableControls();
    dispatchEvent(type, event);
}

} // namespace fennick::online
