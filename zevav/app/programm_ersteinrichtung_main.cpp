// orvesta_ersteinrichtung <data folder> [<server port>]: sets up the data
// folder once (the first administrator is the user of the process, his
// password from ORVESTA_ADMIN_PASSWORD, the installation's own network
// operator from ORVESTA_NETZBETREIBER_NUMMER and ORVESTA_NETZBETREIBER_NAME,
// each with its default when empty); with a port, writes the desktop's
// server address.
#include "foundation/steuer/umgebung.h"
#include "zevav/app/programm_ersteinrichtung.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // It shows nothing: no display needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() < 2 || argumente.size() > 3) {
        std::fputs("Aufruf: orvesta_ersteinrichtung <Datenordner> [<Serverport>]\n", stderr);
        return 2;
    }
    const SDatenordner ordner{argumente.at(1)};
    QString fehler;
    if (argumente.size() == 3) {
        bool ok = false;
        const unsigned port = argumente.at(2).toUInt(&ok, 10);
        fehler = ok && port > 0 && port < 65536 ? schreibe_serveradresse(ordner, port)
                                                 : QStringLiteral("Kein gültiger Port: %1").arg(argumente.at(2));
    } else {
        const QString kennwort = QString::fromUtf8(qgetenv("ORVESTA_ADMIN_PASSWORD"));
        SEigenerNetzbetreiber betreiber;
        const QString nummer = QString::fromUtf8(qgetenv("ORVESTA_NETZBETREIBER_NUMMER")).trimmed();
        const QString name = QString::fromUtf8(qgetenv("ORVESTA_NETZBETREIBER_NAME")).trimmed();
        if (!nummer.isEmpty()) betreiber.nummer = nummer;
        if (!name.isEmpty()) betreiber.name = name;
        fehler = richte_datenordner_ein(ordner, gib_benutzername(), kennwort, betreiber);
    }
    if (!fehler.isEmpty()) {
        std::fprintf(stderr, "orvesta_ersteinrichtung: %s\n", fehler.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
