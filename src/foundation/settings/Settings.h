#pragma once

// The store of the app's settings: an ordered list of named properties, written whole to one XML file. The password
// alone is kept in protected storage instead; one that an earlier version left in the file stays there until protected
// storage has taken it. The store never writes on its own: call storeToDevice() after a change. SettingsKeys.h names
// the app's keys.

#include "foundation/settings/SettingsValue.h"
#include "foundation/settings/XMLFile.h"

#include <deque>

namespace fennick::platform {
class EventDispatcher;
}

namespace fennick::foundation {

struct SettingsProperty {
    const QString name;
    SettingsValue value;
    const bool storeValue = false; // whether it is written to the file and restored from it
};

/// The name of a setting with the type in which it is read.
template <class T>
struct SettingsKey {
    const char* name;
};

struct Settings {
    static constexpr SettingsKey<QString> PASSWORD{"password"};
    static constexpr const char* DEFAULT_LANGUAGE_CODE = "en-US";

    /// Starts a new list, which holds only the language code.
    static void initialize(const QString& path, platform::Directory directory = platform::Directory::Storage);
    static QString url();

    /// A property keeps its address until the next initialize().
    static SettingsProperty& addProperty(const QString& name, SettingsValue defaultValue, bool store = false);
    /// The first property of that name, or null.
    static SettingsProperty* getProperty(const QString& name);
    static const std::deque<SettingsProperty>& properties();
    static int numProperties();

    /// A key that is not registered reads as false, 0 or the empty text.
    template <class T>
    static T get(SettingsKey<T> key) {
        const SettingsProperty* property = getProperty(key.name);
        return property ? property->value.to<T>() : T();
    }

    /// Registers the key, as a stored one, if that has not been done.
    template <class T>
    static void set(SettingsKey<T> key, const std::type_identity_t<T>& value) {
        setValue(key.name, value);
    }
    static void setValue(const QString& name, SettingsValue value);

    static QString languageCode();
    static void setLanguageCode(const QString& code);
    /// Announces each change of the language code with PROPERTY_CHANGE.
    static platform::EventDispatcher& staticEventDispatcher();

    /// Loads the stored values and tells whether this is the first launch: the file was missing or empty, or so
    /// damaged that it had to be set aside.
    static bool restoreFromDevice();
    /// Returns whether the file could be written; a failure is also told through SaveFailures.
    static bool storeToDevice();
};

} // namespace fennick::foundation
