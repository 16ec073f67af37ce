# Qt's, GoogleTest's and the standard library's headers, parsed once instead of in every file:
# they are most of a file's compile time here. Each target reuses one of three precompiled
# headers, made with the same options (files still include what they use; the fuzz build, which
# has none, keeps them honest).
set(OQ_PCH_CORE <QObject> <QString> <QStringList> <QCoreApplication> <QTimer> <QFile> <QFileInfo>
  <QDir> <QByteArray> <QList> <QHash> <QPointer> <QElapsedTimer> <QRegularExpression> <algorithm>
  <array> <atomic> <chrono> <cmath> <cstdint> <functional> <memory> <optional> <string> <thread>
  <vector>)
set(OQ_PCH_WIDGETS ${OQ_PCH_CORE} <QWidget> <QApplication> <QPushButton> <QPainter> <QLabel>
  <QVBoxLayout> <QHBoxLayout> <QGridLayout> <QAction> <QDialog> <QMouseEvent> <QKeyEvent>
  <QGroupBox> <QComboBox> <QListWidget> <QSpinBox> <QSlider> <QScreen> <QMenu> <QMainWindow>)

# A header is used only where the macros it was made with are the same: RtAudio's and JACK's
# flags define _REENTRANT for the layers that link them, so every file gets it.
add_compile_definitions(_REENTRANT)

add_library(oq_pch_core STATIC ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
target_link_libraries(oq_pch_core PRIVATE Qt6::Core)
target_precompile_headers(oq_pch_core PRIVATE ${OQ_PCH_CORE})
add_library(oq_pch_widgets STATIC ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
target_link_libraries(oq_pch_widgets PRIVATE Qt6::Widgets)
target_precompile_headers(oq_pch_widgets PRIVATE ${OQ_PCH_WIDGETS})

# `kind`: core (Qt Core only), widgets or tests.
function(oq_precompiled_headers target kind)
  target_precompile_headers(${target} REUSE_FROM oq_pch_${kind})
endfunction()
