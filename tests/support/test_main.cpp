#include <QApplication>

#include <optional>

int main(int argc, char** argv) {
    // Widget tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's per-user data (its take folders) goes to a folder of this run, which the
    // processes a test starts share.
    std::optional<QTemporaryDir> dataHome;
    if (qEnvironmentVariableIsEmpty("OQ_TEST_DATA_HOME")) {
        dataHome.emplace();
        qputenv("OQ_TEST_DATA_HOME", dataHome->path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", dataHome->path().toLocal8Bit());
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
