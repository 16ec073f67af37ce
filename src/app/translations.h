#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace oq {

// The program's texts in the desktop's language, with Qt's own texts (the buttons of its message
// boxes and file dialogs) in the same language. The texts are written in English: English, and
// any language without a translation, installs nothing. Removed again when destroyed.
class Translations {
  public:
    Translations() = default;
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // `languages` as QLocale::uiLanguages() gives them, the most wanted first ("de-DE", "de");
    // the first that is English or has a translation in `folder` decides. Returns the language
    // installed ("de_DE" finds the file of "de"), or "" for English.
    QString install(const QStringList& languages, const QString& folder = defaultFolder());

    // Beside the program in the build tree, under share/ once installed.
    static QString defaultFolder();

  private:
    void remove();

    QTranslator program_;
    QTranslator qt_;
    bool installed_ = false;
};

}  // namespace oq
