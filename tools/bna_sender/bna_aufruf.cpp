/*
 * Turns the argument list into the values that steer a run and supplies the version and help
 * texts. The arguments are walked once by position, with options shifting or ending that walk. A
 * control number given as "-" passes through the walk unchanged and is exchanged for a line of
 * standard input in a separate step.
 */
#include "tools/bna_sender/bna_aufruf.h"

#include "foundation/core/bauversion.h"
#include "foundation/steuer/umgebung.h"

#include <iostream>
#include <string>

SBnaAufruf werte_bna_aufruf_aus(const QStringList& argumente)
{
    SBnaAufruf a;
    int datei_pos = 1;
    int nummer_pos = 2;
    int stop_pos = 3;
    for (int i = 0; i < argumente.size(); ++i) {
        const QString& arg = argumente.at(i);
        // Logged before the options are examined, so the masking relies on an earlier "-gas"
        // having already moved nummer_pos.
        a.protokoll << QStringLiteral("P%1: %2").arg(i).arg(i == nummer_pos ? QStringLiteral("***") : arg);
        if (i > 0 && arg.compare(QLatin1String("-help"), Qt::CaseInsensitive) == 0) {
            a.hilfe = true;
            return a;
        }
        if (i > 0 && arg.compare(QLatin1String("-version"), Qt::CaseInsensitive) == 0) {
            a.version = true;
            return a;
        }
        // The option occupies a place of its own, so whatever follows moves by one: in "bna_sender
        // -gas f k" the file is found at 2 and the number at 3.
        if (i > 0 && arg.compare(QLatin1String("-gas"), Qt::CaseInsensitive) == 0) {
            a.gas = true;
            ++datei_pos;
            ++nummer_pos;
            ++stop_pos;
            continue;
        }
        if (i == datei_pos) a.steuerdatei = arg;
        else if (i == nummer_pos) a.kontrollnummer = arg;
        else if (i > stop_pos) break;
    }
    return a;
}

QString gib_bna_versionstext()
{
    QString text = QStringLiteral("%1 Version %2 vom %3")
                       .arg(QStringLiteral("BNA_SENDER"), gib_projektversion(), gib_baudatum_text());
    if (ist_64bit_system()) text += QStringLiteral(" 64Bit");
    return text;
}

QString gib_bna_hilfetext()
{
    return QStringLiteral("Usage:\n"
                          "    bna_sender [[-gas] steuerdatei kontrollnummer]\n"
                          "Options:\n"
                          "    -help  Display this information and exit\n"
                          "    -version\n"
                          "           Display the version of kerbulo and exit\n"
                          "    -gas   Datenmeldung GAS\n");
}

QString lies_bna_kontrollnummer(const QString& argument)
{
    if (argument != QLatin1String("-")) return argument;
    std::string zeile;
    // Waits for a line; end of input gives an empty result. getline removes the line feed but
    // leaves the carriage return of a CR LF line, which is cut off below.
    if (!std::getline(std::cin, zeile)) return QString();
    while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == '\n')) zeile.pop_back();
    return QString::fromStdString(zeile);
}
