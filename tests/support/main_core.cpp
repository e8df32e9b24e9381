// GoogleTest main for tests without widgets: a Qt core application object.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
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
