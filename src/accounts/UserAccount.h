#pragma once

// A player's account: the signed-on user's, or that of a seat in a game. It is a value, so a form can keep a copy and
// put it back when the server refuses a change.

#include "accounts/Score.h"
#include "accounts/UndoLastMoveSet.h"

#include <QDateTime>
#include <QString>

namespace fennick::accounts {

/// Where a player stands in online play. The numbers travel to the server.
enum class UserState : std::int32_t { OFFLINE = 0, INACTIVE = 1, ACTIVE = 2 };

class UserAccount {
public:
    static constexpr UserState STATE_OFFLINE = UserState::OFFLINE;
    static constexpr UserState STATE_INACTIVE = UserState::INACTIVE;
    static constexpr UserState STATE_ACTIVE = UserState::ACTIVE;

    static constexpr int MIN_PASSWORD_LENGTH = 8;
    static constexpr int MIN_USER_NAME_LENGTH = 4;
    static constexpr int MIN_YEAR = 1900;
    // The longest texts that the account forms take. The server's longer ones are cut before they are shown.
    static constexpr int MAX_EMAIL_LENGTH = 255;
    static constexpr int MAX_USER_NAME_LENGTH = 32;
    static constexpr int MAX_NAME_LENGTH = 255;

    [[nodiscard]] const QString& password() const { return password_; }
    void setAuthentication(const QString& newEmail, const QString& newPassword);
    /// Stores the credentials on the device.
    void exportAuthentication() const;
    [[nodiscard]] bool emptyAuthentication() const { return email.isEmpty() && password_.isEmpty(); }

    /// Changes with every reset and with other credentials. A request compares it to tell that it is out of date.
    [[nodiscard]] std::uint64_t generation() const { return generation_; }

    [[nodiscard]] bool signedOn() const { return id > 0 && !isGuest() && activated; }
    [[nodiscard]] bool signedOnAndNotActivated() const { return id > 0 && !isGuest() && !activated; }
    [[nodiscard]] bool signedOnAsGuest() const { return id > 0 && isGuest(); }

    /// The name that other players see; "ID 17" for an account without any.
    [[nodiscard]] QString externalName() const;
    /// The name that the user sees; the e-mail address for an account without any.
    [[nodiscard]] QString internalName() const;

    [[nodiscard]] Score& score(ScoreType type) { return type == Score::ONLINE ? onlineScore : offlineScore; }
    [[nodiscard]] const Score& score(ScoreType type) const {
        return type == Score::ONLINE ? onlineScore : offlineScore;
    }

    /// Empties the account and refills its undo stock, without storing anything.
    void reset();

    /// The server's id; 0 means no account.
    std::uint32_t id = 0;
    UserState state = STATE_OFFLINE;
    QString email;
    /// What an update sends as the new credentials, while the old ones still authenticate it.
    QString changedEmail;
    QString changedPassword;
    QString userName;
    QString firstName;
    QString lastName;
    QDateTime dateOfBirth;
    QDateTime created;
    QDateTime modified;
    bool activated = false;
    Score onlineScore{Score::ONLINE};
    Score offlineScore{Score::OFFLINE};
    UndoLastMoveSet undoLastMoveSet;

private:
    [[nodiscard]] bool isGuest() const;
    [[nodiscard]] QString nameOr(const QString& fallback) const;

    QString password_;
    std::uint64_t generation_ = 0;
};

} // namespace fennick::accounts
