/*
 * Adds Help's About entry, which runs a modal About box over the main window until it closes.
 * showSplash instead returns an unparented splash already on screen, which the caller owns and
 * must later close.
 */
#include "about/about_subsystem.h"

#include "about/about_box.h"

#include "components/widgets/menu_bar.h"

#include <QAction>

namespace oq {

AboutSubsystem::AboutSubsystem(Program& /*program*/, QWidget& window) : window_(window) {}

void AboutSubsystem::addMenuEntries(MenuBar& menus) {
    connect(MenuBar::addEntry(menus.help, QStringLiteral("mnuAbout"), tr("About")),
            &QAction::triggered, this, &AboutSubsystem::showAbout);
}

std::unique_ptr<AboutBox> AboutSubsystem::showSplash(const QElapsedTimer* since) {
    auto splash = std::make_unique<AboutBox>(AboutBox::Mode::Splash);
    splash->showSplash(since);
    return splash;
}

void AboutSubsystem::showAbout() {
    AboutBox about(AboutBox::Mode::About, &window_);
    about.exec();
}

}  // namespace oq
