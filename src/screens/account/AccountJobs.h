#pragma once

// What the account forms have the server do. A job brings the account record and the stored credentials into line with
// its outcome whether or not its form is still there, and then reports.

#include "platform/core/Task.h"

#include <QDateTime>
#include <QString>

namespace fennick::screens::AccountJobs {

enum class Outcome { ACCEPTED, REFUSED, NO_CONNECTION };
using Report = Task<Outcome>;

/// What a user tells about an account.
struct Profile {
    QString email;
    QString password;
    QString userName;
    QString firstName;
    QString lastName;
    QDateTime dateOfBirth;

    /// That of the current account.
    static Profile current();

    bool operator==(const Profile& other) const;
};

/// Drops the current account. The right credentials of an account that is not activated are accepted too, but only
/// those that sign somebody on are stored.
void signOn(const QString& email, const QString& password, const Report& report);
/// Drops the current account, and reports however it ends.
void signOnAsGuest(const Task<>& report);

/// The new account, not yet activated, takes the place of the current one, which returns if there is none.
void create(const Profile& profile, const Report& report);
/// Drops the current account, and signs nobody on.
void activate(const QString& email, const QString& code, const Report& report);
/// Leaves the account as it was unless the change is accepted.
void update(const Profile& profile, const Report& report);
void remove(const Report& report);

void sendNewPassword(const QString& email, const Report& report);
void sendActivationCode(const QString& email, const Report& report);

} // namespace fennick::screens::AccountJobs
