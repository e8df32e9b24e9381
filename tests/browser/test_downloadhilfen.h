// Shared by the tests of the downloads window and the browser application
// object: the engine's environment and the default settings store in a
// folder of the test.
#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace browsertest {

// The engine's processes run as root here, without a GPU: set before any
// test of the program starts the engine.
inline const bool engine_umgebung = [] {
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    return true;
}();

// The browser's store (the default one, as the desktop program names it)
// under a temporary folder while it lives.
class EigeneEinstellungen {
public:
    EigeneEinstellungen()
    {
        if (QCoreApplication::organizationName().isEmpty())
            QCoreApplication::setOrganizationName(QStringLiteral("Zel GmbH"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, fordner.path());
        QSettings().clear();
    }
    ~EigeneEinstellungen() { QSettings().clear(); }

private:
    QTemporaryDir fordner;
};

}  // namespace browsertest
