/*
 * Checks tables that are built by rows and columns, the paginator that offers the pages of a
 * result, and rows made of an identifier and a value. Table tests change cells after create() and
 * look at the texts and pixels that remain, since each further create() starts from scratch.
 * Paginator tests tap the controls one by one and record the page that each asks for. Expected
 * page numbers follow from the first result, the total and the results per page.
 */
#include "support/gui/StageFixture.h"
#include "toolkit/tables/Paginator.h"
#include "toolkit/tables/Table.h"
#include "toolkit/tables/ValueRows.h"

namespace fennick::toolkit {
namespace {

using namespace display;
using server::Paging;
using testing::ElementsAre;

// The using declarations make these members public, so that tests can reach the inside of a table.
class OpenTable : public Table {
public:
    using Table::rowContentBackgroundAt;
    using Table::tableBody;
    using Table::tableFooter;
};

class TableTest : public test::StageFixture {
protected:
    TableTest() { table->setWidth(400); }

    std::shared_ptr<OpenTable> table = show<OpenTable>();
};

TEST_F(TableTest, SeparatorsTakeThePlaceOfTheGapForOneBuild) {
    table->tableBody().setGap(4);
    table->create(3, 2);
    // Three rows have two spaces between them, and a line stands in each instead of the gap.
    EXPECT_EQ(findAll<SolidLine>(&table->tableBody()).size(), 2);
    // The gap is not set again before this build, so no lines are drawn.
    table->create(3, 2);
    EXPECT_EQ(findAll<SolidLine>(&table->tableBody()).size(), 0);
}

TEST_F(TableTest, OnlyLabelCellsTakeTextsAndARebuildDropsAllChanges) {
    table->create(2, 2);
    const auto replacement = make<Group>();
    // A Group is no label, so the text and the alignment meant for this cell below are dropped.
    table->replaceCellAt(replacement, 1, 0);
    table->updateCellAt(1, 0, "lost");
    // The table has only the columns 0 and 1.
    table->updateCellAt(1, 2, "lost");
    table->updateCellAt(1, 1, "kept");
    table->setTextAlignOfCellAt(1, 0, HorizontalAlign::RIGHT);
    table->setRowColorAt(1, 0x123456);
    table->tableFooter().add<Label>("footer");
    settle();
    EXPECT_THAT(texts(), ElementsAre("kept", "footer"));
    EXPECT_EQ(table->cellAt(1, 0), replacement);
    EXPECT_FALSE(replacement->style(Style::TEXT_ALIGN));
    // Measured 2 inside the corner, where no cell content covers the background.
    EXPECT_EQ(pixel(table->rowContentBackgroundAt(1).stageBounds().topLeft() + QPointF(2, 2)), 0x123456);

    // The rebuild empties the footer, puts a label back into the replaced cell and extends the
    // header to four columns.
    table->create(2, 4);
    EXPECT_THAT(texts(), testing::IsEmpty());
    EXPECT_TRUE(table->cellAt<Label>(1, 0));
    EXPECT_TRUE(table->headerAt<Label>(3));
}

TEST_F(TableTest, ARowOrAColumnThatDoesNotExistIsIgnored) {
    table->create(2, 2);
    // Indices just before the first, just after the last and far beyond it, for rows and for
    // columns.
    for (const auto& [row, col] : {std::pair(-1, 0), {2, 0}, {99, 1}, {0, -1}, {0, 2}}) {
        SCOPED_TRACE(testing::Message() << "row " << row << ", column " << col);
        EXPECT_FALSE(table->cellAt(row, col));
        // If a wrong index were moved to the nearest cell, "lost" would show up in the texts
        // checked below.
        table->updateCellAt(row, col, "lost");
        table->setTextAlignOfCellAt(row, col, HorizontalAlign::RIGHT);
        table->replaceCellAt(make<Label>("lost"), row, col);
    }
    for (const int row : {-1, 2, 99})
        table->setRowColorAt(row, 0x123456);
    settle();
    EXPECT_THAT(texts(), testing::IsEmpty());
    // The existing rows must be untouched: default colour, labels in both cells and no third
    // column.
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(pixel(table->rowContentBackgroundAt(row).stageBounds().topLeft() + QPointF(2, 2)),
                  Table::DEFAULT_BACKGROUND_COLOR);
        EXPECT_TRUE(table->cellAt<Label>(row, 0) && table->cellAt<Label>(row, 1) && !table->cellAt(row, 2));
    }
}

TEST_F(TableTest, AHiddenFooterTakesNoRoom) {
    table->create(1, 1);
    table->tableFooter().add<Group>()->setHeight(50);
    settle();
    const double fullHeight = table->height();

    table->hideTableFooter();
    settle();
    // The body now ends where the table ends, so neither the footer nor its separator keeps any
    // space.
    EXPECT_EQ(table->tableBody().stageBounds().bottom(), table->stageBounds().bottom());
    EXPECT_FALSE(table->footerSeparator().visible());
    table->showTableFooter();
    settle();
    EXPECT_EQ(table->height(), fullHeight);
}

class PaginatorTest : public test::StageFixture {
protected:
    /// The page that each control asks for, or 0 if it does nothing.
    std::vector<std::uint32_t> pagesOffered(const Paging& paging) {
        const auto paginator = show<Paginator>(paging);
        std::vector<std::uint32_t> pages;
        paginator->addPageListener({owner, [&](std::uint32_t page) { pages.back() = page; }});
        for (const auto& control : paginator->elements()) {
            // The 0 stands until the listener overwrites it, so a control that asks for nothing
            // keeps it.
            pages.push_back(0);
            tap(control);
            // A tap switches the paginator off, so it is enabled again before the next control is
            // tried.
            paginator->enable();
        }
        paginator->removeFromParent();
        return pages;
    }
};

TEST_F(PaginatorTest, OffersThePagesThatExist) {
    // With ten results per page, result 21 is on page (21 - 1) / 10 + 1 = 3, and 41 results fill
    // five pages. The controls are first, previous, current, next and last.
    EXPECT_THAT(pagesOffered({.firstResult = 21, .totalResults = 41}), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(pagesOffered({.firstResult = 1, .totalResults = 11}), ElementsAre(0, 0, 1, 2, 2));
    // Result 31 of 40 is on page 4, the last one, so next and last do nothing.
    EXPECT_THAT(pagesOffered({.firstResult = 31, .totalResults = 40}), ElementsAre(1, 3, 4, 0, 0));
    EXPECT_THAT(pagesOffered({.firstResult = 1, .totalResults = 10}), ElementsAre(0, 0, 1, 0, 0));
    // Zero results per page give no page numbers at all; no control may ask for one.
    EXPECT_THAT(pagesOffered({.resultsPerPage = 0, .firstResult = 5, .totalResults = 9}), testing::Each(0));
}

TEST_F(PaginatorTest, TakesOneTapOnlyAndTellsWhichControlItWas) {
    const auto paginator = show<Paginator>(Paging{.firstResult = 11, .totalResults = 37});
    int requests = 0;
    int nextPages = 0;
    paginator->addPageListener({owner, [&](std::uint32_t) { ++requests; }});
    paginator->addEventListener(PaginatorEvent::CLICK_NEXT_PAGE, owner, [&] { ++nextPages; });
    tap(paginator->elementAt(Paginator::NEXT_PAGE));
    // The first tap has switched everything off, so a whole round of further taps adds no request.
    for (const auto& control : paginator->elements())
        tap(control);
    EXPECT_EQ(requests, 1);
    // The page listener hears only a number, while the event names the control that was used.
    EXPECT_EQ(nextPages, 1);
}

TEST_F(PaginatorTest, TheNumberWidensOnlyWhenItIsLong) {
    const auto widthOnPage = [&](std::uint32_t page) {
        // With one result per page, the first result is also the number of the page.
        const auto paginator = show<Paginator>(Paging{.resultsPerPage = 1, .firstResult = page});
        return paginator->elementAt(Paginator::CURRENT_PAGE)->width();
    };
    EXPECT_EQ(widthOnPage(99), 32);
    EXPECT_TRUE(showsText("99"));
    EXPECT_GT(widthOnPage(1000), 32);
}

TEST_F(PaginatorTest, HasAnEntryLineOnlyWithRows) {
    loadLanguage();
    const auto infoFor = [](std::uint32_t rows) {
        return make<Paginator>(Paging{.firstResult = 11, .totalResults = 37, .visibleResults = rows})
            ->createEntryInfo();
    };
    // Ten visible rows from 11 on end at 11 + 10 - 1 = 20.
    EXPECT_EQ(infoFor(10)->text(), "Showing 11 to 20 of 37 entries");
    EXPECT_EQ(infoFor(0)->text(), "");
    // Without rows the line is not only blank but also takes no height in a layout.
    EXPECT_EQ(infoFor(0)->preferredSize().height(), 0);
}

using ValueRowTest = test::StageFixture;

TEST_F(ValueRowTest, TranslatesTheIdentifierButNotTheValue) {
    loadLanguage();
    const auto row = show<IdentifierAndValue>();
    // The same key goes into both parts. Only the identifier is looked up in the language, and it
    // gets a colon.
    row->setIdentifier("DatePrompt");
    row->setValue("DatePrompt");
    EXPECT_THAT(texts(), ElementsAre("dd/mm/yyyy:", "DatePrompt"));
}

} // namespace
} // namespace fennick::toolkit
