#include "about/about_subsystem.h"

#include "about/about_box.h"

#include <QAction>

namespace oq {

AboutSubsystem::AboutSubsystem(QWidget& window, QAction* aboutMenu) : window_(window) {
    connect(aboutMenu, &QAction::triggered, this, &AboutSubsystem::ShowAbout);
}

std::unique_ptr<AboutBox> AboutSubsystem::ShowSplash(const QElapsedTimer* since) {
    auto splash = std::make_unique<AboutBox>(AboutBox::Mode::Splash);
    splash->ShowSplash(since);
    return splash;
}

void AboutSubsystem::ShowAbout() {
    AboutBox about(AboutBox::Mode::About, &window_);
    about.exec();
}

}  // namespace oq
