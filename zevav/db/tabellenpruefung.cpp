// Check and creation of the extension tables of the electricity database,
// the column check and the fallback for the old column name 'schema'.
#include "zevav/db/cidatabase.h"
#include "zevav/db/transaktion.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"

#include <atomic>
#include <optional>
#include <vector>

namespace {

// Compares the tables with ids from 17 up with their description in fdatenstruktur and creates
// those that are missing. Without a script pruefe_zevav_tabellen works on the database itself;
// with one it hands the script on, so that the statements are written there, and
// schreibe_sql_skript puts the heading lines around them. The column comparison goes through
// pruefe_tabelle, used both after a creation and by the second pass, pruefe_zevav_tabellen_teil2.
// The two passes answer in opposite senses: true from the first means that something is missing or
// failed, true from the second that nothing was found wrong.
constexpr unsigned int kNichtGesetzt = 99999999;
constexpr unsigned int kErsteErweiterung = 17;

std::atomic<bool>& automatische_pruefung()
{
    // Off until it is switched on; atomic, so that one thread can set it while another reads it.
    static std::atomic<bool> an{false};
    return an;
}

// The extension tables in description order; the Austrian variants other
// than customer version 25 leave out the structure and fault-text tables.
std::vector<unsigned int> erweiterungstabellen(const CDBDatenstruktur& struktur)
{
    const bool ohne_struktur = ist_oesterreich_variante() && gib_ovmisc_kundenversion() != 25;
    std::vector<unsigned int> tabellen;
    for (unsigned int tabelle : struktur.gib_tabellen()) {
        if (tabelle < kErsteErweiterung)
            continue;
        if (ohne_struktur && (tabelle == e_t_struktur || tabelle == e_t_texthg))
            continue;
        tabellen.push_back(tabelle);
    }
    return tabellen;
}

// "00011 Tabelle 'T' anlegen".
CQString historienzeile(const CQString& tabelle)
{
    return CQString(QString::asprintf("%05u", gib_programm_dbversion()) +
                    QStringLiteral(" Tabelle '%1' anlegen").arg(tabelle));
}

void schreibe_zeile(CQLogBase* skript, const QString& text)
{
    skript->neue_textzeile(CQString(text), 0);
}

}  // namespace

void CIDataBase::setze_automatische_tabellenpruefung(bool an) { automatische_pruefung() = an; }
bool CIDataBase::ist_automatische_tabellenpruefung() { return automatische_pruefung(); }

// Without a script the result is true when a table is missing, has no id column or could not be
// created. With a script it is true whatever was found, and without a connection or description it
// is false. neu_anlegen has an effect only together with anlegen and without a script: existing
// tables are then dropped first.
bool CIDataBase::pruefe_zevav_tabellen(CQLogBase* skript, bool anlegen, bool neu_anlegen)
{
    CCDataBase* db = gib_verbindung();
    if (!db || !fdatenstruktur)
        return false;
    const bool ausfuehren = skript == nullptr;
    CQCat* cat = CQCat::gib_instanz();
    bool fehler = false;
    // SQLite: the creations in one transaction instead of a synced write
    // per column (what was done is kept either way).
    std::optional<CTransaktion> buendel;
    if (ausfuehren && db->gib_typ() == eSQLite)
        buendel.emplace(db);

    for (unsigned int tabelle : erweiterungstabellen(*fdatenstruktur)) {
        const CQString name = gib_tabellenname(tabelle);
        CDBTabelle* beschreibung = fdatenstruktur->gib_tabelle(tabelle);
        if (!beschreibung || beschreibung->gib_id_spalte() == kNichtGesetzt) {
            cat->error(
                QStringLiteral("Tabelle '%1' fehlende Definition für die Spalte mit der Record-ID")
                    .arg(name));
            fehler = true;
            continue;
        }

        // Starts as missing, so a script gets every table whatever the database holds, and a table
        // just dropped or not found is created below.
        bool fehlt = true;
        if (anlegen && ausfuehren) {
            if (neu_anlegen) {
                // The fault table is never created here, so it is not dropped.
                if (tabelle != e_t_stoerungen &&
                    db->ExistTable(name, beschreibung, CQString())) {
                    if (!db->DeleteTable(name).isEmpty()) {
                        // Leaving early must confirm the bundle as well, or the tables handled
                        // before this one would not be confirmed.
                        if (buendel)
                            buendel->bestaetige();
                        return true;
                    }
                } else if (tabelle == e_t_stoerungen) {
                    fehlt = db->gib_anzahl_records(name, true, CQString()) < 0;
                }
            } else {
                // A negative count means that the table could not be read and is taken as missing;
                // 0 is an existing, empty table.
                fehlt = db->gib_anzahl_records(name, true, CQString()) < 0;
            }
        }

        CQString historie = historienzeile(name);
        // A table that exists already passes by both branches when anlegen is set; its columns are
        // not compared in this pass.
        if ((anlegen || !ausfuehren) && fehlt) {
            const bool angelegt =
                tabelle == e_t_stoerungen ||
                db->TabelleAnlegen(name, beschreibung, skript, CQString(), true);
            if (angelegt && ausfuehren) {
                // The success reported by TabelleAnlegen is not enough: the table must also answer
                // a count, else the history line is stored with the failure mark.
                if (db->gib_anzahl_records(name, true, CQString()) < 0) {
                    cat->error(QStringLiteral("Tabelle '%1' konnte nicht angelegt werden").arg(name));
                    historie += CQString(" fehlgeschlagen");
                    insert_record_allg(CQString("C"), historie);
                } else {
                    if (tabelle != e_t_stoerungen)
                        insert_record_allg(CQString("C"), historie);
                    // A table that exists but does not pass the column check still counts as
                    // missing and makes the whole run fail.
                    fehlt = !pruefe_tabelle(tabelle, nullptr, nullptr);
                }
            } else if (angelegt) {
                fehlt = !pruefe_tabelle(tabelle, nullptr, skript);
            }
        } else if (!anlegen && ausfuehren) {
            fehlt = db->gib_anzahl_records(name, true, CQString()) < 0;
            if (fehlt)
                cat->error(QStringLiteral("Fehlende Tabelle '%1'").arg(name));
        }
        if (fehlt)
            fehler = true;
    }

    if (buendel)
        buendel->bestaetige();
    // Comes after the loop because it changes names in the description, from which the script has
    // just been written.
    if (!ausfuehren && !fehler)
        pruefe_spalte_schema();
    if (!ausfuehren)
        return true;
    if (fehler)
        zeige_fehlende_tabellen(CQString("Zevav"));
    return fehler;
}

// Returns true untested while the automatic check is switched off, but false without a connection
// or description. The list is emptied only when the check really runs.
bool CIDataBase::pruefe_zevav_tabellen_teil2(QStringList* liste)
{
    CCDataBase* db = gib_verbindung();
    if (!db || !fdatenstruktur)
        return false;
    if (!ist_automatische_tabellenpruefung())
        return true;
    if (liste)
        liste->clear();
    CQCat::gib_instanz()->warn(QStringLiteral("Prüfen der Datenbank Tabellen (Zevav Teil 2)"));
    bool ergebnis = true;
    for (unsigned int tabelle : erweiterungstabellen(*fdatenstruktur)) {
        if (tabelle == e_t_netzbetreiber)
            continue;
        // Goes on after a failed table, so that the list can take the findings of all tables.
        if (!pruefe_tabelle(tabelle, liste, nullptr))
            ergebnis = false;
    }
    db->lade_auto_increment_info();
    return ergebnis;
}

bool CIDataBase::pruefe_tabelle(unsigned int tabelle, QStringList* liste, CQLogBase* skript)
{
    CCDataBase* db = gib_verbindung();
    if (!db || !fdatenstruktur || !fdatenstruktur->hat_tabelle(tabelle))
        return false;
    CDBTabelle* beschreibung = fdatenstruktur->gib_tabelle(tabelle);
    if (!beschreibung)
        return false;
    return db->pruefe_tabelle(fdatenstruktur->gib_tabellenname(tabelle), beschreibung, liste,
                              skript);
}

// Changes the description in memory, not the database: where a table has only the old column
// 'schema', statements built from the description use that name from then on.
void CIDataBase::pruefe_spalte_schema()
{
    CCDataBase* db = gib_verbindung();
    if (!fdatenstruktur || !db)
        return;
    // Pairs of a table id and the id of the column in it that may still have the old name.
    const std::pair<unsigned int, unsigned int> paare[] = {{edbt_netze, 70}, {edbt_stoe, 157}};
    for (const auto& paar : paare) {
        if (!fdatenstruktur->hat_tabelle(paar.first))
            continue;
        CDBTabelle* beschreibung = fdatenstruktur->gib_tabelle(paar.first);
        if (!beschreibung || beschreibung->gib_index(paar.second, false) < 0)
            continue;
        const CQString tabelle = fdatenstruktur->gib_tabellenname(paar.first);
        // Copied before the renaming below, because the warning has to show the new name.
        const CQString spalte = beschreibung->gib_spaltenname(paar.second);
        // After a renaming the description itself says 'schema', so a second run ends here and
        // does not warn again.
        if (db->hat_spalte(tabelle, spalte))
            continue;
        if (!db->hat_spalte(tabelle, CQString("schema")))
            continue;
        beschreibung->setze_spaltenname(paar.second, CQString("schema"));
        CQCat::gib_instanz()->warn(
            QStringLiteral("In Ihrer Stromdatenbank Tabelle '%1' verwenden Sie noch den "
                           "Spaltennamen 'schema'!")
                .arg(tabelle) +
            QLatin1Char(' ') +
            QStringLiteral("Sie sollten die Spalte 'schema' umbenennen in '%1'.").arg(spalte));
    }
}

void CIDataBase::schreibe_sql_skript(CQLogBase* skript, const CQString& titel)
{
    if (!skript)
        return;
    CCDataBase* db = gib_verbindung();
    // Without a connection the type is shown as a question mark, and the script then consists of
    // the REM lines alone, as the table pass returns at once.
    const QString art =
        db ? QString(gib_treiber_beschreibung(gib_datenbanktyp(db->gib_treiber()))) : QString("?");
    schreibe_zeile(skript, QStringLiteral("-- REM %1").arg(titel));
    schreibe_zeile(skript, QStringLiteral("-- REM ") + QStringLiteral("Typ der Datenbank:") +
                               QLatin1Char(' ') + art);
    schreibe_zeile(skript, QStringLiteral("-- REM"));
    // Both flags are false and the script alone makes this pass write: every extension table is
    // included, even one that exists already.
    pruefe_zevav_tabellen(skript, false, false);
    schreibe_zeile(skript, QStringLiteral("-- REM"));
    schreibe_zeile(skript, QStringLiteral("-- REM"));
}
