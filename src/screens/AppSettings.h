#pragma once

// Brings the app's settings to life at the start: registers every key, loads the stored values and hands them to the
// parts of the app that they govern.

namespace fennick::screens {

struct AppSettings {
    /// The app's keys are not registered yet: the start-up of this run is still to come.
    [[nodiscard]] static bool empty();
    /// Registers every key with its default, and loads the stored values. The first launch writes the file.
    static void createAndImportSettings();
    /// This run has found no stored settings.
    [[nodiscard]] static bool initialLaunch();
    /// Applies the language, the sound switch, the table colour, the looks, the pending score and the device's id.
    static void setAppProperties();
    /// Puts the stored level in force, or a higher one if the signed-on account has outgrown it.
    static void setLevelOfDifficulty();
    /// Starts the card supplier on the stored designs.
    static void startLoadingCardDesigns();
};

} // namespace fennick::screens
