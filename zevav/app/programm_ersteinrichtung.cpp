/*
 * Builds a ready-to-run data folder: the operator list first, then the two SQLite databases, then
 * the control files and at the very end the marker file. richte_datenordner_ein drives these
 * steps, and the helpers report by text: empty means success, anything else ends the run and is
 * handed up. The database helpers work through the program's settings and its registered
 * databases, so they change the state of the running process as well as files. Until the marker
 * exists, a new run deletes both databases and builds them again. schreibe_serveradresse is a
 * separate step for later, once the desktop folder exists.
 */
#include "zevav/app/programm_ersteinrichtung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"
#include "users/anmeldung/cuserman.h"
#include "users/db/cbvdatabase.h"
#include "zevav/app/programm_start.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/datenbank_version.h"
#include "zevav/model/netzbetreiber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextCodec>

namespace {

// QSaveFile collects the content in a temporary file and puts it in place at commit(), so a failed
// write leaves an earlier file as it was. A missing folder is not made here: open() fails and the
// result is false.
bool schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return false;
    // Control files hold database paths: only the user reads them.
    datei.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return datei.write(inhalt) == inhalt.size() && datei.commit();
}

// Server and desktop get the same two database paths, so both work on the same data. They differ
// in the head lines, and only the desktop's file names the user.
QByteArray steuerdatei(const SDatenordner& o, const QString& anwender, bool server)
{
    QString text = server ? QStringLiteral("! kora_server\n[Server]\ndebuglevel = 1\n") : QStringLiteral("! OrvestaQt\n");
    text += QStringLiteral("[Orvesta]\nKundenversion = 0\n[Privat]\nBVDB-Verbindung = 1\n");
    if (!server) text += QStringLiteral("Anwender = %1\n").arg(anwender);
    // Both paths go in through one arg() call, so a "%2" that happens to be part of the first path
    // is not replaced by the second.
    text += QStringLiteral("[BV-DB]\nDB-Treiber = QSQLITE\nDB-Name = %1\n[Database]\nDB-Treiber = QSQLITE\nDB-Name = %2\n")
                .arg(o.bv_datenbank(), o.strom_datenbank());
    return text.toUtf8();
}

// Points the "/BV-DB" settings at the new file, opens it, creates the tables from the description
// file and enters the administrator. The settings stay changed afterwards, on failure too.
QString lege_bv_datenbank_an(const SDatenordner& o, const QString& anwender, const QString& kennwort)
{
    setze_einstellung_wert("/BV-DB/DB-Treiber", CQString("QSQLITE"));
    setze_einstellung_wert("/BV-DB/DB-Name", CQString(o.bv_datenbank()));
    setze_einstellung_wert("/BV-DB/DB-Host", CQString());
    setze_einstellung_wert("/BV-DB/DB-User", CQString());
    setze_bv_passwort(CQString());
    setze_einstellung_wert("/BV-DB/DB-Port", 99999999u);
    CCDataBase* verbindung = erzeuge_bv_verbindung(CQString("Benutzerverwaltung_Einrichtung"));
    QString fehler;
    // Until the connection is handed to CBVDataBase below, this function has to release it itself,
    // hence the release on a failed opening.
    if (!verbindung->oeffne_datenbank(fehler, 400, false)) {
        loesche_verbindung(verbindung);
        return QStringLiteral("Benutzerverwaltung: ") + fehler;
    }
    setze_bv_datenbank(new CBVDataBase(verbindung));
    if (!gib_bv_datenbank()->lese_datenbankbeschreibung())
        return QStringLiteral("Beschreibung der Benutzerverwaltung (%1) nicht gelesen").arg(QLatin1String(BV_BESCHREIBUNGSDATEI));
    // The call's own outcome is not looked at; whether the database is still open afterwards
    // decides if the set-up goes on.
    gib_bv_datenbank()->tabellen_anlegen(nullptr);
    if (!ist_bv_datenbank_offen()) return QStringLiteral("Tabellen der Benutzerverwaltung nicht angelegt");
    return richte_ersten_administrator_ein(CQString(anwender), CQString(kennwort));
}

// Does for "/Database" what lege_bv_datenbank_an does for "/BV-DB", but closes the database again
// at the end, whether or not the tables were made.
QString lege_strom_datenbank_an(const SDatenordner& o)
{
    setze_einstellung_wert("/Database/DB-Treiber", CQString("QSQLITE"));
    setze_einstellung_wert("/Database/DB-Name", CQString(o.strom_datenbank()));
    for (const char* s : {"/Database/DB-User", "/Database/DB-Host"}) setze_einstellung_wert(s, CQString());
    setze_einstellung_wert("/Database/DB-Port", 99999999u);
    setze_db_passwort(CQString());
    setze_gespeicherte_db_version(-1);
    if (!oeffne_zevav_datenbank()) return QStringLiteral("Strom-Datenbank: ") + gib_db_meldung();
    // Switched on only after a successful opening and off again below on both outcomes, so the
    // early return above has nothing to undo.
    CIDataBase::setze_automatische_tabellenpruefung(true);
    QStringList liste;
    CIDataBase* db = gib_zevav_datenbank();
    // The chain stops at the first step that fails, so later steps can rely on the earlier ones.
    // Mind the mixed results: pruefe_db_version succeeds with 0 and the member
    // pruefe_zevav_tabellen with false, the others with true. The names gathered in liste end up
    // in the error text.
    const bool angelegt = db && erzeuge_basistabellen(false, nullptr) && pruefe_db_version(0) == 0 &&
                          pruefe_zevav_tabellen_teil1(&liste) && !db->pruefe_zevav_tabellen(nullptr, true, false) &&
                          db->pruefe_zevav_tabellen_teil2(&liste);
    schliesse_zevav_datenbank();
    CIDataBase::setze_automatische_tabellenpruefung(false);
    return angelegt ? QString() : QStringLiteral("Tabellen der Strom-Datenbank nicht angelegt: ") + liste.join(QLatin1Char(' '));
}

const char* const BETREIBERLISTE = "vdn_netzbetreiber.inf";

// An unreadable file and an empty one both give an empty array; only ok tells them apart.
QByteArray lies_ganz(const QString& pfad, bool& ok)
{
    QFile datei(pfad);
    ok = datei.open(QIODevice::ReadOnly);
    return ok ? datei.readAll() : QByteArray();
}

}  // namespace

// Checks the input, takes the existing list or a starting copy, appends one line and replaces the
// file as a whole. Running it again with the same number adds no second line, which matters when
// an interrupted set-up is repeated.
QString trage_netzbetreiber_ein(const SDatenordner& o, const SEigenerNetzbetreiber& betreiber)
{
    const QString nummer_ein = betreiber.nummer.trimmed();
    const QString name = betreiber.name.trimmed();
    if (!QRegularExpression(QStringLiteral("^[0-9]{1,8}$")).match(nummer_ein).hasMatch())
        return QStringLiteral("Ungültige Netzbetreibernummer '%1': 1 bis 8 Ziffern erwartet").arg(nummer_ein);
    // The name becomes the last field of a "number;;name" line, so a semicolon or a line break in
    // it would change the structure of the list.
    if (name.isEmpty() || QRegularExpression(QStringLiteral("[;!\"\\x00-\\x1f\\x7f]")).match(name).hasMatch())
        return QStringLiteral("Ungültiger Netzbetreibername '%1': nicht leer, ohne ; ! \" und Steuerzeichen").arg(name);
    // Normalised before the comparison and the writing, so that the look-up in namen() below uses
    // the same form as the line that is appended.
    const QString nummer = CNetzBetreiberData::normalisiere_nummer(CQString(nummer_ein));
    const QString liste = o.betreiberliste();

    QByteArray inhalt;
    bool ok = false;
    if (QFileInfo::exists(liste)) {
        inhalt = lies_ganz(liste, ok);
        if (!ok) return QStringLiteral("Netzbetreiberliste %1 nicht lesbar").arg(liste);
        // Read as the programs read it: a number given already stays.
        try {
            CNetzBetreiberData::importiere_netzbetreiber_datei(CQString(liste));
        } catch (CFehlerBasis&) {
            return QStringLiteral("Netzbetreiberliste %1 nicht lesbar").arg(liste);
        }
        if (CNetzBetreiberData::namen().count(CQString(nummer)) > 0) return QString();
    } else {
        // The list the programs read without it.
        const QString installiert = suche_installationsdatei(QString::fromLatin1(BETREIBERLISTE), true, false);
        // ok is still false here. It stays so when no installed list is found or it cannot be
        // read, and the new list then starts with just a head line.
        if (!installiert.isEmpty()) inhalt = lies_ganz(installiert, ok);
        if (!ok) inhalt = QByteArrayLiteral("! Netzbetreiberliste der Installation\n");
    }
    // Without this, a list whose last line has no line end would have the new entry glued to that
    // line.
    if (!inhalt.isEmpty() && !inhalt.endsWith('\n')) inhalt += '\n';
    // The line in the list's own encoding: UTF-8 unless it is 8-bit text.
    const QString zeile = QStringLiteral("%1;;%2\n").arg(nummer, name);
    QTextCodec::ConverterState zustand;
    QTextCodec::codecForName("UTF-8")->toUnicode(inhalt.constData(), inhalt.size(), &zustand);
    // Decoding the whole list as UTF-8 serves as the test: no invalid characters, as in a pure
    // ASCII list, means UTF-8. A list with a lone byte 0xFC counts as 8-bit text, and the new line
    // is written as Windows-1252 so that the file keeps one encoding.
    inhalt += zustand.invalidChars == 0 ? zeile.toUtf8() : QTextCodec::codecForName("Windows-1252")->fromUnicode(zeile);

    if (!QDir().mkpath(o.ordner)) return QStringLiteral("Ordner %1 nicht angelegt").arg(o.ordner);
    QSaveFile datei(liste);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() || !datei.commit())
        return QStringLiteral("Netzbetreiberliste %1 nicht geschrieben").arg(liste);
    return QString();
}

QString richte_datenordner_ein(const SDatenordner& o, const QString& anwender, const QString& kennwort,
                               const SEigenerNetzbetreiber& betreiber)
{
    // Comes before the checks of user and password, so a finished folder succeeds even with an
    // empty password.
    if (QFile::exists(o.fertig_marke())) return QString();
    if (anwender.trimmed().isEmpty()) return QStringLiteral("Kein Anwendername");
    if (kennwort.size() < 8) return QStringLiteral("Das Kennwort des Administrators muss mindestens 8 Zeichen haben");
    if (const QString fehler = trage_netzbetreiber_ein(o, betreiber); !fehler.isEmpty()) return fehler;
    // What an interrupted set-up left goes first.
    for (const QString& d : {o.bv_datenbank(), o.strom_datenbank()}) QFile::remove(d);
    for (const QString& d : {o.server(), o.desktop()})
        if (!QDir().mkpath(d)) return QStringLiteral("Ordner %1 nicht angelegt").arg(d);
    QFile::setPermissions(o.ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The set-up writes the databases itself, as the server does.
    CSessionVars& sv = CSessionVars::gib_instanz();
    // The mode is kept and put back before the error check, so a failed set-up also leaves the
    // session in its former mode.
    const int modus = sv.gib_modus();
    sv.setze_modus_wert(0);
    registriere_programmdienste();
    QString fehler = lege_bv_datenbank_an(o, anwender, kennwort);
    if (fehler.isEmpty()) fehler = lege_strom_datenbank_an(o);
    sv.setze_modus_wert(modus);
    if (!fehler.isEmpty()) return fehler;

    // The order carries the meaning: the marker is written only when the three control files are
    // in place. If one fails, the marker is missing and the next run starts over.
    const bool ok = schreibe(o.server() + QStringLiteral("/steuer_kora_server.txt"), steuerdatei(o, anwender, true)) &&
                    schreibe(o.server() + QStringLiteral("/einstellungen_db.inf"),
                             "[Server]\nOV2-Mask = 127.0.0.1\nOV2-Port = 0\n") &&
                    schreibe(o.desktop() + QStringLiteral("/orvesta_steuer.dat"), steuerdatei(o, anwender, false)) &&
                    schreibe(o.fertig_marke(), "1\n");
    return ok ? QString() : QStringLiteral("Steuerdateien in %1 nicht geschrieben").arg(o.ordner);
}

// Writes into the desktop folder without making it, so the set-up has to have run before.
QString schreibe_serveradresse(const SDatenordner& o, unsigned port)
{
    const QByteArray text = QStringLiteral("[Server]\nOV2-Host = 127.0.0.1\nOV2-Port = %1\n").arg(port).toUtf8();
    return schreibe(o.desktop() + QStringLiteral("/einstellungen_db.inf"), text)
               ? QString()
               : QStringLiteral("Serveradresse in %1 nicht geschrieben").arg(o.desktop());
}
