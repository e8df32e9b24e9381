// The test-only remote control plugin starts only with a socket path in a
// folder of the user's own that no one else may enter.
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGenericPlugin>
#include <QLocalSocket>
#include <QPluginLoader>

#include <memory>

namespace {

QString plugin_datei()
{
    return QStringLiteral(ORVESTA_FERNSTEUERUNG_PLUGINS) + QStringLiteral("/generic/liborvestafernsteuerung.so");
}

class FernsteuerungPlugin : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        flader.setFileName(plugin_datei());
        fplugin = qobject_cast<QGenericPlugin*>(flader.instance());
        ASSERT_NE(fplugin, nullptr) << flader.errorString().toStdString();
        fvorher = qgetenv("ORVESTA_FERNSTEUERUNG");
        fvorher_gesetzt = qEnvironmentVariableIsSet("ORVESTA_FERNSTEUERUNG");
    }
    void TearDown() override
    {
        if (fvorher_gesetzt)
            qputenv("ORVESTA_FERNSTEUERUNG", fvorher);
        else
            qunsetenv("ORVESTA_FERNSTEUERUNG");
    }

    // A folder under the test's own with the mode given.
    QString ordner(const QString& name, QFileDevice::Permissions rechte)
    {
        const QString pfad = fverz.qpfad(name);
        EXPECT_TRUE(QDir().mkpath(pfad));
        EXPECT_TRUE(QFile::setPermissions(pfad, rechte));
        return pfad;
    }

    QPluginLoader flader;
    QGenericPlugin* fplugin = nullptr;
    QByteArray fvorher;
    bool fvorher_gesetzt = false;
};

constexpr QFileDevice::Permissions NUR_ICH = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

TEST_F(FernsteuerungPlugin, LauschtNurInEinemPrivatenOrdner)
{
    const QString privat = ordner(QStringLiteral("privat"), NUR_ICH);
    const QString gruppe = ordner(QStringLiteral("gruppe"), NUR_ICH | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    const QString alle = ordner(QStringLiteral("alle"), NUR_ICH | QFileDevice::ReadOther | QFileDevice::ExeOther);
    const QString schreibbar = ordner(QStringLiteral("schreibbar"), NUR_ICH | QFileDevice::WriteOther | QFileDevice::ExeOther);
    const QString verweis = fverz.qpfad(QStringLiteral("verweis"));
    ASSERT_TRUE(QFile::link(privat, verweis));

    struct SFall {
        const char* was;
        bool setzen;
        QString pfad;
        bool startet;
    };
    const SFall faelle[] = {
        {"ohne Variable", false, QString(), false},
        {"leere Variable", true, QString(), false},
        {"Ordner der Gruppe lesbar", true, gruppe + QStringLiteral("/s"), false},
        {"Ordner für alle lesbar", true, alle + QStringLiteral("/s"), false},
        {"Ordner für alle schreibbar", true, schreibbar + QStringLiteral("/s"), false},
        {"Ordner fehlt", true, fverz.qpfad(QStringLiteral("fehlt/s")), false},
        {"Verweis auf den privaten Ordner", true, verweis + QStringLiteral("/s"), false},
        {"privater Ordner", true, privat + QStringLiteral("/s"), true},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.was);
        if (f.setzen)
            qputenv("ORVESTA_FERNSTEUERUNG", f.pfad.toLocal8Bit());
        else
            qunsetenv("ORVESTA_FERNSTEUERUNG");
        std::unique_ptr<QObject> steuerung(fplugin->create(QStringLiteral("orvestafernsteuerung"), QString()));
        EXPECT_EQ(steuerung != nullptr, f.startet);
        if (f.pfad.isEmpty()) continue;
        QLocalSocket s;
        s.connectToServer(f.pfad);
        EXPECT_EQ(s.waitForConnected(2000), f.startet) << s.errorString().toStdString();
        s.abort();
        if (!f.startet) EXPECT_FALSE(QFile::exists(f.pfad));
    }
}

TEST_F(FernsteuerungPlugin, FremderNameStartetNichts)
{
    qputenv("ORVESTA_FERNSTEUERUNG", (ordner(QStringLiteral("privat"), NUR_ICH) + QStringLiteral("/s")).toLocal8Bit());
    std::unique_ptr<QObject> steuerung(fplugin->create(QStringLiteral("evdevtouch"), QString()));
    EXPECT_EQ(steuerung, nullptr);
}

}  // namespace
