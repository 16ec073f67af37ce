/*
 * Keeps each setting in a QSettings INI file under the key "group/key", either in the user scope
 * under the application name or in a given file. Values are written and read back as text.
 */
#include "components/settings/qsettings_store.h"

namespace oq {

namespace {
QString path(const QString& group, const QString& key) {
    return group + u'/' + key;
}
}  // namespace

QSettingsStore::QSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            kSettingsApplicationName, kSettingsApplicationName)) {}

QSettingsStore::QSettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

QString QSettingsStore::value(const QString& group, const QString& key,
                              const QString& fallback) const {
    return settings_->value(path(group, key), fallback).toString();
}

bool QSettingsStore::contains(const QString& group, const QString& key) const {
    return settings_->contains(path(group, key));
}

void QSettingsStore::setValue(const QString& group, const QString& key, const QString& text) {
    settings_->setValue(path(group, key), text);
    // sync after each write puts the value on disk at once, so a second store opened on the same
    // file reads it.
    settings_->sync();
}

}  // namespace oq
