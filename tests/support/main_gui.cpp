// GoogleTest main for widget tests: a Qt GUI application object, headless
// unless a platform is chosen.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // Files a test writes without choosing a folder (fehler.txt and the
    // like) land in a folder of this run, never in the tree.
    QTemporaryDir arbeitsverzeichnis;
    if (arbeitsverzeichnis.isValid()) {
        QDir::setCurrent(arbeitsverzeichnis.path());
        // So is the user's data folder: no list or key file of the user who
        // runs the tests is read or written.
        qputenv("XDG_DATA_HOME", QFile::encodeName(arbeitsverzeichnis.path() + QStringLiteral("/daten")));
    }
    return RUN_ALL_TESTS();
}
