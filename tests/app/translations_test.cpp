// The real windows under German, French, English and untranslated desktops' languages.
#include "support/program_fixture.h"

#include "app/translations.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

// The translation files are read from the folder the build writes them to.
static const QString kFolder = QStringLiteral(OQ_BUILD_TRANSLATIONS_DIR);

TEST(Translations, TheFirstWantedLanguageWithATranslationUnlessEnglishComesFirst) {
    struct Case {
        QStringList languages;
        QString installed, fileMenu, untitled;
    };
    // Each row lists the wanted languages in order: the first one that has a translation is
    // installed, unless English comes first, and then nothing is installed and the window stays in
    // English even with German later in the list.
    const Case cases[] = {
        {{"de-DE", "de", "en-US"}, "de", "&Datei", "Unbenannt"},
        {{"it-IT", "fr-FR"}, "fr", "&Fichier", "Sans titre"},
        {{"en-GB", "de-DE"}, "", "&File", "Untitled"},
        {{"it-IT"}, "", "&File", "Untitled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languages.join(u' ').toStdString());
        // A fresh object is made each time round, so one row's translation cannot leak into the
        // next.
        Translations translations;
        EXPECT_EQ(translations.install(c.languages, kFolder), c.installed);
        // The window is built after the install, so its captions are translated when it is
        // constructed.
        MainWindow window;
        EXPECT_EQ(window.menuBar()->actions().value(0)->text(), c.fileMenu);
        EXPECT_EQ(window.windowTitle(), "Tarvik Radio - Orvelle Quindara - " + c.untitled);
    }
    // Gone with the object that installed them.
    EXPECT_EQ(MainWindow().menuBar()->actions().value(0)->text(), "&File");
}

using GermanDesktop = ProgramTest;

TEST_F(GermanDesktop, ThePadsTheMenusFromTablesAndQtsOwnButtonsSpeakGerman) {
    Translations translations;
    ASSERT_EQ(translations.install({"de-DE", "de"}, kFolder), "de");
    storeDevices(0, 0);
    build();
    program->start();
    MainWindow& window = program->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.findChild<QPushButton*>("cmdSelectWaveFile60")->text(), "Datei wählen");
    // Captions built from a table.
    EXPECT_EQ(window.findChild<QMenu*>("mnuEditAudio")->title(), "Audio &bearbeiten");
    EXPECT_EQ(window.findChild<QAction*>("mnuSilenceSelectedRegion")->text(),
              "Ausgewählten Bereich stummschalten");
    // Qt's own button texts are translated too, which shows the install also loads Qt's
    // translations.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
}
