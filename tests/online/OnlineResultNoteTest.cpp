#include "accounts/PendingOnlineScore.h"
#include "online-match/OnlineMatch.h"
#include "online/OnlineGameFixture.h"
#include "online/results/OnlineGameOver.h"
#include "support/AppFixture.h"

namespace fennick::online {
namespace {

using accounts::Authentication;
using accounts::PendingOnlineScore;
using test_server::Fault;

constexpr auto UPDATE_SCORE = "/userAccounts/updateScore";

struct Upload {
    const char* name;
    std::optional<Fault> fault;
    /// Whether the note is to go.
    bool arrives;
};

void PrintTo(const Upload& upload, std::ostream* out) {
    *out << upload.name;
}

/// The player wins on the second seat, between Ann and Ben, who have booked the game already.
class OnlineResultNoteTest : public test::AppFixture, public testing::WithParamInterface<Upload> {
protected:
    OnlineResultNoteTest() {
        openStage({{800, 700}});
        navigator();
        match.emplace(*this, server, tools::MatchSetup{.options = {.numPlayers = 3}, .mySeat = 1});
        for (tools::RemotePeer& peer : match->peers)
            peer.bookResult();
    }

    std::optional<tools::OnlineMatch> match;
};

INSTANTIATE_TEST_SUITE_P(Uploads, OnlineResultNoteTest,
                         testing::Values(Upload{"Answered", std::nullopt, true},
                                         // The others see the player booked, and so does the player.
                                         Upload{"WithEveryAnswerLost", Fault::dropReply(), true},
                                         Upload{"ToAServerOutOfReach", Fault::unavailable(), false}),
                         [](const auto& upload) { return upload.param.name; });

TEST_P(OnlineResultNoteTest, TheNoteOfTheGameGoesOnceItsUploadIsKnownToHaveArrived) {
    if (GetParam().fault)
        server.inject(*GetParam().fault, UPDATE_SCORE);
    // As the end of the game notes it before the advert; the harness opens the result screen without them.
    const accounts::UserAccount& account = Authentication::userAccount();
    PendingOnlineScore::instance().note(account, {.numPlayers = 3, .points = 12});
    match->finish({3, 0, 4});
    wait(10s);

    const std::optional<accounts::Score> noted = PendingOnlineScore::instance().noted(account.id);
    EXPECT_EQ(noted.has_value(), !GetParam().arrives);
    if (noted) {
        EXPECT_EQ(noted->totalGames(), 1U);
        EXPECT_EQ(noted->totalPoints(), account.onlineScore.totalPoints()) << "the figures that the screen uploads";
    }
}

using AccountChangeTest = OnlineGameFixture;

// A sign-on that an earlier screen left under way ends during the game, in Ann's turn, in which she could play off
// her last stock card. The other account has no seat to play, so the game ends for everybody as it does when a
// player leaves: nothing of it is noted or booked for either account, and nobody waits for the seat.
TEST_F(AccountChangeTest, AnAccountSignedOnDuringTheGameEndsItForEverybody) {
    beginInAnnsTurn();
    const std::uint32_t tom = Authentication::userAccount().id;
    tools::RemotePeer dan(server, "Dan");
    Authentication::signOn(false, dan.account().email, dan.account().password);
    ASSERT_TRUE(waitUntil([&] { return Authentication::userAccount().id == dan.id(); }));
    seat(0).repository.reserve.restore({std::make_shared<game::Card>(0, game::Card::RANK_OF_ACE, 0, 5)});
    ASSERT_TRUE(match->playUntil([this] { return showsText(ABORTED); }));
    EXPECT_EQ(server.data()->findSession(777), nullptr);
    EXPECT_TRUE(tapText("OK"));
    wait(5s);

    EXPECT_FALSE(active<OnlineGameOver>());
    for (const std::uint32_t account : {tom, dan.id()})
        EXPECT_FALSE(PendingOnlineScore::instance().noted(account));
    EXPECT_EQ(Authentication::userAccount().onlineScore.totalGames(), 0U);
    EXPECT_EQ(count(UPDATE_SCORE), 0U);
}

} // namespace
} // namespace fennick::online
