/*
 * Keeps the settings as a list of named properties and moves them between memory, an XML file and,
 * for the password, protected storage. initialize() must come first, as it chooses the file and
 * empties the list; other properties are added next, since restoreFromDevice() fills only those
 * already in the list. storeToDevice() builds the whole document anew from the list, so an element
 * in the file without a property is gone after the next write.
 */
#include "foundation/settings/Settings.h"

#include "foundation/PropertyChange.h"
#include "foundation/settings/SaveFailures.h"
#include "platform/ProtectedStorage.h"

#include <algorithm>

namespace fennick::foundation {

namespace {

using platform::ProtectedStorage;

constexpr SettingsKey<QString> LANGUAGE_CODE{"languageCode"};
constexpr const char* VALUE_ATTRIBUTE = "value";

struct SettingsState {
    // A deque, because adding at its end leaves references to earlier elements valid, such as
    // those that addProperty() returns; initialize() ends them all.
    std::deque<SettingsProperty> properties;
    QString url;
    std::optional<XMLFile> file;
    /// The password that an earlier version kept in the file. It stays there until protected storage holds it.
    QString passwordInFile;
};

SettingsState& state() {
    return processWide<SettingsState>();
}

bool isProtected(const SettingsProperty& property) {
    return property.name == QLatin1String(Settings::PASSWORD.name);
}

XmlDocument readOrSetAside(const XMLFile& file) {
    if (std::optional<XmlDocument> document = file.get())
        return *document;
    // Moved out of the way, since the empty document returned here makes restoreFromDevice() write
    // a new file at once.
    platform::setFileAside(file.path());
    return {};
}

std::optional<QString> storedText(const SettingsProperty& property, const XmlDocument& document) {
    if (isProtected(property)) {
        if (std::optional<QString> secret = service<ProtectedStorage>().read(property.name))
            return secret;
    }
    const XmlElement* element = document.find(property.name);
    if (!element)
        return std::nullopt;
    if (isProtected(property)) // written by an earlier version
        state().passwordInFile = element->attribute(VALUE_ATTRIBUTE);
    return element->attribute(VALUE_ATTRIBUTE);
}

/// Whether the file is to keep the password, as what an earlier version left there that nothing else holds yet. A
/// new password goes into no file: without protected storage it lasts for the run.
bool keptInFile(const SettingsProperty& property) {
    const QString secret = property.value.toText();
    // Tried at each store, so a password left in the file moves to protected storage as soon as
    // that accepts it.
    const bool held = service<ProtectedStorage>().write(property.name, secret);
    // If the storage refuses, an unchanged old password stays in the file; once the password has
    // been changed, the old one is dropped as well.
    if (held || secret != state().passwordInFile)
        state().passwordInFile.clear();
    return !state().passwordInFile.isEmpty();
}

} // namespace

void Settings::initialize(const QString& path, platform::Directory directory) {
    state().url = path;
    state().file.emplace(path, directory);
    state().properties.clear();
    addProperty(LANGUAGE_CODE.name, DEFAULT_LANGUAGE_CODE, true);
}

QString Settings::url() {
    return state().url;
}

SettingsProperty& Settings::addProperty(const QString& name, SettingsValue defaultValue, bool store) {
    return state().properties.emplace_back(SettingsProperty{name, std::move(defaultValue), store});
}

SettingsProperty* Settings::getProperty(const QString& name) {
    const auto found = std::ranges::find(state().properties, name, &SettingsProperty::name);
    return found == state().properties.end() ? nullptr : &*found;
}

const std::deque<SettingsProperty>& Settings::properties() {
    return state().properties;
}

int Settings::numProperties() {
    return static_cast<int>(properties().size());
}

void Settings::setValue(const QString& name, SettingsValue value) {
    if (SettingsProperty* property = getProperty(name))
        property->value = std::move(value);
    else
        addProperty(name, std::move(value), true);
}

QString Settings::languageCode() {
    return getProperty(LANGUAGE_CODE.name) ? get(LANGUAGE_CODE) : DEFAULT_LANGUAGE_CODE;
}

void Settings::setLanguageCode(const QString& code) {
    const QString oldCode = languageCode();
    if (code == oldCode)
        return;
    set(LANGUAGE_CODE, code);
    staticEventDispatcher().dispatchEvent(PROPERTY_CHANGE, {{}, LANGUAGE_CODE.name, oldCode, code});
}

EventDispatcher& Settings::staticEventDispatcher() {
    return classDispatcher<Settings>();
}

bool Settings::restoreFromDevice() {
    const XmlDocument document = state().file ? readOrSetAside(*state().file) : XmlDocument();
    state().passwordInFile.clear();
    // Nothing was stored, so the current values become the file's content; the result true tells
    // the caller of this case.
    if (document.empty()) {
        storeToDevice();
        return true;
    }
    for (SettingsProperty& property : state().properties) {
        if (!property.storeValue)
            continue;
        // The type comes from the current value: a bool becomes true only for exactly "true" and
        // false for any other text. Without a stored text the value stays as it is.
        if (const std::optional<QString> text = storedText(property, document))
            property.value = property.value.isBool() ? SettingsValue(*text == u"true") : SettingsValue(*text);
    }
    return false;
}

bool Settings::storeToDevice() {
    XmlDocument document;
    for (const SettingsProperty& property : properties()) {
        if (!property.storeValue)
            continue;
        // keptInFile() also writes to protected storage, so the order of this test matters: it is
        // called for the password alone.
        if (!isProtected(property) || keptInFile(property))
            document.elements.push_back({property.name, {{VALUE_ATTRIBUTE, property.value.toText()}}});
    }
    // Before initialize() there is no file to write, which counts as success.
    return !state().file || SaveFailures::note(SavedFile::SETTINGS, state().file->write(document));
}

} // namespace fennick::foundation
