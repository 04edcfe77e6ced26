#pragma once

// Moves games against the computer from the device to the signed-on account by uploading the account's offline score
// with them in it. An upload replaces the account's whole score on the server, so once one has gone without an answer
// only the server's figures can tell whether it arrived. The device therefore notes each upload with the games that it
// carries before it goes (PendingOfflineScore::expectUpload()), makes none whose note the disk cannot take, and lets
// those games go once the server has them: at the answer, or else at the next sign-on of that account, which settles
// the note. Until then that account sends no other figures, and the games carried wait on the device; other accounts
// upload their own games meanwhile, and are credited only with games outside the notes. This needs no screen to finish.
//
//     ScoreUpload::uploadGame(booking, {processOwner(), [](bool uploaded) { ... }});

#include "accounts/PendingOfflineScore.h"
#include "platform/core/Task.h"

namespace fennick::accounts::ScoreUpload {

/// Books the game, which the device holds already, into the account's score and uploads that. Reports whether the
/// server has it; if not, the account's score is as before and the game stays on the device.
void uploadGame(const PendingOfflineScore::Booking& booked, const Task<bool>& report);

/// Credits the games of the device that no open note carries to the account and uploads its score. Once the server has
/// it, the device lets the games go. Reports whether that has happened.
void uploadDeviceGames(const Task<bool>& report);
/// After uploadDeviceGames() has failed: sends the credited figures again.
void repeatUploadOfDeviceGames(const Task<bool>& report);
/// After uploadDeviceGames() has failed: takes the credit back, and the games wait on the device.
void keepDeviceGames();

} // namespace fennick::accounts::ScoreUpload
