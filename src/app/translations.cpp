#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace oq {

namespace {

const QString kProgramFile = QStringLiteral("orvelle-quindara_");

}  // namespace

Translations::~Translations() {
    remove();
}

QString Translations::defaultFolder() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(QStringLiteral("translations"));
    if (QFileInfo(beside).isDir()) return beside;
    // An installed tree moved elsewhere (unpacked into a private root, say) still finds them.
    const QString relative =
        programDir.filePath(QStringLiteral("../share/orvelle-quindara/translations"));
    if (QFileInfo(relative).isDir()) return QDir::cleanPath(relative);
    return QDir(QStringLiteral(OQ_DATA_INSTALL_DIR)).filePath(QStringLiteral("translations"));
}

QString Translations::install(const QStringList& languages, const QString& folder) {
    remove();
    for (QString language : languages) {
        language.replace(u'-', u'_');
        // The language the texts are written in: a later choice must not override it.
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en"))) break;
        // "de_DE" tries orvelle-quindara_de_DE.qm, then orvelle-quindara_de.qm.
        if (!program_.load(kProgramFile + language, folder)) continue;
        QCoreApplication::installTranslator(&program_);
        // Qt's own texts where Debian ships them (qt6-translations-l10n); without them Qt's
        // buttons stay English and the program's texts are still translated.
        if (qt_.load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&qt_);
        }
        installed_ = true;
        return program_.language();
    }
    return QString();
}

void Translations::remove() {
    if (!installed_) return;
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&program_);
    installed_ = false;
}

}  // namespace oq
