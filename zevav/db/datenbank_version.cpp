// Version check and update of the electricity database's base tables.
#include "zevav/db/datenbank_version.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "users/db/cbvdatabase.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/transaktion.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>
#include <QPointer>

#include <optional>

namespace {

constexpr unsigned int kLetzteBasistabelle = 16;

QString tr_db(const char* text) { return QCoreApplication::translate("CIDataBase", text); }

CDBDatenstruktur* struktur()
{
    CIDataBase* objekt = gib_zevav_datenbank();
    return objekt ? objekt->gib_datenstruktur() : nullptr;
}

// The base tables after table 0 in file order, up to the first number above
// the base tables.
std::vector<unsigned int> basistabellen(const CDBDatenstruktur& s)
{
    std::vector<unsigned int> tabellen;
    for (unsigned int tabelle : s.gib_tabellen()) {
        if (tabelle > kLetzteBasistabelle)
            break;
        if (tabelle != edbt_allg)
            tabellen.push_back(tabelle);
    }
    return tabellen;
}

// The update of the structure is due; with user administration only for an
// administrator in service mode.
bool update_erlaubt()
{
    if (!mit_benutzerverwaltung_zevav())
        return true;
    return ist_administrator() && ist_service_modus();
}

}  // namespace

namespace {

bool pruefe_teil1(QStringList* liste)
{
    if (!pruefe_zevav_verbindung(false))
        return false;
    if (!CIDataBase::ist_automatische_tabellenpruefung())
        return true;
    CDBDatenstruktur* s = struktur();
    if (!s)
        return false;
    if (liste)
        liste->clear();
    bool ok = true;
    CQCat* cat = CQCat::gib_instanz();
    if (!tabelle_existiert(edbt_allg, false)) {
        setze_gespeicherte_db_version(1);
        ok = !erzeuge_tabelle(edbt_allg, nullptr);
        if (ok)
            schreibe_version_allg(CQString(), nullptr);
    } else if (lese_version_allg(false)) {
        // A general table whose version cannot be read is never dropped:
        // the database is not used.
        cat->error(tr_db("Datenbank-Version nicht lesbar - Tabelle '%1' wird nicht verändert")
                       .arg(CIDataBase::gib_tabellenname(edbt_allg)));
        return false;
    }
    if (!pruefe_zevav_tabelle(edbt_allg, liste, nullptr))
        ok = false;
    const int version = gib_gespeicherte_db_version();
    const int soll = static_cast<int>(gib_programm_dbversion());
    if (version > soll) {
        // Tables of a newer program are neither checked nor completed.
        cat->error(tr_db("Datenbank-Version %1 ist neuer als die Programmversion %2 - Datenbank wird "
                         "nicht verwendet")
                       .arg(version)
                       .arg(soll));
        return false;
    }
    const bool update = ok && version < soll && update_erlaubt();
    if (update)
        cat->warn(tr_db("Datenbank-Version veraltet ( ist:%1 soll:%2 ) - Versuche Update der "
                        "Tabellenstruktur")
                      .arg(version)
                      .arg(soll));
    cat->warn(tr_db("Tabellenprüfung Zevav Teil 1"));
    for (unsigned int tabelle : basistabellen(*s)) {
        if (!tabelle_existiert(tabelle, false))
            ok = !erzeuge_tabelle(tabelle, nullptr);
        if (!pruefe_zevav_tabelle(tabelle, liste, nullptr))
            ok = false;
    }
    if (update) {
        const CQString kommentar =
            version == 10 ? CQString("Orvesta verwendet Oracle-SEQUENCE") : CQString();
        if (!schreibe_version_allg(kommentar, nullptr))
            cat->warn(tr_db("Versionsinformation Datenbank aktualisiert."));
    }
    return ok;
}

}  // namespace

bool pruefe_zevav_tabellen_teil1(QStringList* liste)
{
    // SQLite: the creations in one transaction instead of a synced write
    // per column (what was done is kept either way).
    CCDataBase* db = CIDataBase::gib_datenbank();
    std::optional<CTransaktion> buendel;
    if (db && db->gib_typ() == eSQLite && CIDataBase::ist_automatische_tabellenpruefung())
        buendel.emplace(db);
    const bool ok = pruefe_teil1(liste);
    if (buendel)
        buendel->bestaetige();
    return ok;
}

int pruefe_db_version(int)
{
    if (!pruefe_zevav_verbindung(false))
        return 1;
    lese_version_allg(true);
    return 0;
}

int pruefe_stoerungsdaten_version(bool dialog)
{
    const int v = gib_db_version();
    const int soll = static_cast<int>(gib_programm_dbversion());
    if (v == soll)
        return 0;
    QString grund;
    if (v < 3)
        grund = tr_db("-> Prüfstatus muss aktualisiert werden !");
    if (ist_oesterreich_variante() && v < 4)
        grund = tr_db("-> Tabelle UX_VERSORGU muss aktualisiert werden !");
    if (grund.isEmpty())
        return 0;
    CQCat* cat = CQCat::gib_instanz();
    QString html = QStringLiteral("<html>");
    const auto zeile = [&](const QString& text, bool fehler, const char* nach) {
        html += text + QLatin1String(nach) + QLatin1Char('\n');
        if (fehler)
            cat->error(text);
        else
            cat->warn(text);
    };
    zeile(tr_db("Datenbank-Version veraltet ( ist:%1 soll:%2 )").arg(v).arg(soll), false, "<BR>");
    zeile(grund, false, "<BR>");
    zeile(tr_db("--> Erzwinge Einlesen aller Störungen !"), false, "<BR><BR>");
    html += QStringLiteral("<font color=\"#FF0000\">\n");
    zeile(tr_db("Datenbank-Versions Update erforderlich."), true, "<BR>");
    zeile(tr_db("Es wurden keine Störungen eingelesen."), true, "<BR>");
    zeile(tr_db("Datenbank-Update NICHT ausgeführt."), true, "<BR>");
    zeile(tr_db("Bitte kontaktieren Sie Ihren Orvesta Administrator."), true, "<BR>");
    html += QStringLiteral("</font>");
    if (dialog) {
        QPointer<CCMessageBox> box =
            new CCMessageBox(gib_hauptwidget(), CQString(tr_db("Orvesta - Tabellenupdate")));
        box->setze_icon(3);
        box->neue_titelzeile(
            CQString(QStringLiteral("<B>%1</B>").arg(tr_db("Update aller Störungen ist erforderlich !"))));
        box->setze_text(CQString(html + QStringLiteral("</html>")));
        box->bewege_cursor(QTextCursor::End, false);
        box->setze_dateityp(CQString(tr_db("HTML-Datei (*.html)")), CQString("html"));
        box->exec();
        if (box)
            box->deleteLater();
    }
    return -1;
}

bool pruefe_fehlende_tabellen(bool still)
{
    if (!pruefe_zevav_verbindung(false))
        return false;
    const bool fehlen = CIDataBase::gib_datenbank()->gib_anzahl_records(
                            CIDataBase::gib_tabellenname(edbt_netze), true, CQString()) < 0;
    if (fehlen && !still)
        zeige_fehlende_tabellen(CQString("Zevav"));
    return fehlen;
}

bool erzeuge_basistabellen(bool neu, CQLogBase* skript)
{
    if (!gib_zevav_datenbank())
        return true;
    CDBDatenstruktur* s = struktur();
    if (!s)
        return false;
    if (!skript)
        gib_db_version();
    bool ok = true;
    int angelegt_anzahl = 0;
    bool angelegt = false;
    if (pruefe_und_erzeuge_tabelle(neu, edbt_allg, angelegt, skript))
        ok = false;
    if (angelegt) {
        ++angelegt_anzahl;
        schreibe_version_allg(CQString(), skript);
    }
    for (unsigned int tabelle : basistabellen(*s)) {
        if (pruefe_und_erzeuge_tabelle(neu, tabelle, angelegt, skript))
            ok = false;
        if (angelegt)
            ++angelegt_anzahl;
    }
    if (!skript) {
        if (angelegt_anzahl > 0)
            insert_record_allg(CQString("C"), CQString(tr_db("Tabelle(n) neu angelegt")));
        if (gib_db_version() != static_cast<int>(gib_programm_dbversion()))
            ok = !schreibe_version_allg(CQString(), nullptr);
    }
    return ok;
}

bool tabelle_existiert(unsigned int tabelle, bool erzwingen)
{
    if (!erzwingen && !CIDataBase::ist_automatische_tabellenpruefung())
        return true;
    CDBDatenstruktur* s = struktur();
    if (!s || !s->hat_tabelle(tabelle) || !s->gib_tabelle(tabelle))
        return false;
    CCDataBase* db = CIDataBase::gib_datenbank();
    return db && db->ExistTable(s->gib_tabellenname(tabelle), s->gib_tabelle(tabelle), CQString());
}

CQString loesche_tabelle(const CQString& name)
{
    CCDataBase* db = gib_zevav_datenbank() ? CIDataBase::gib_datenbank() : nullptr;
    if (!db)
        return CQString(
            tr_db("Fehler beim Löschen der Tabelle %1: Datenbankinterface nicht gesetzt").arg(name));
    return db->DeleteTable(name);
}

bool pruefe_zevav_tabelle(unsigned int tabelle, QStringList* liste, CQLogBase* skript)
{
    CIDataBase* objekt = gib_zevav_datenbank();
    return objekt && objekt->pruefe_tabelle(tabelle, liste, skript);
}

bool lege_index_an(unsigned int tabelle, const CQString& spalte, CQLogBase* skript)
{
    if (!gib_zevav_datenbank())
        return true;
    CCDataBase* db = CIDataBase::gib_datenbank();
    return db && db->AddIndex(CIDataBase::gib_tabellenname(tabelle), spalte, skript);
}
