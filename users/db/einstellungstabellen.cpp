/*
 * Moves settings between the program's registered variables and two central database tables. One
 * direction empties the template table and writes a row per registered setting, leaving out
 * excluded keys and withholding secret values. The other reads the settings table, decides row by
 * row whether the stored value replaces the local one, and sets whether the variable may be
 * changed. After that it handles changes of working directory or language, which need a restart.
 * The main window is reached only through a registered service object, so both directions also
 * work without one.
 */
#include "users/db/einstellungstabellen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/csprache.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/verzeichnisse.h"
#include "users/db/cbvdatabase.h"

#include <QCoreApplication>
#include <QDir>

#include <exception>
#include <string>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CDbBVsetting", text); }

// Holds the one registered service pointer in a function-local static and returns it by reference,
// so that the setter and the getter below share it. Null means that nothing is registered.
CBVHauptfensterDienste*& hauptfensterdienste()
{
    static CBVHauptfensterDienste* dienste = nullptr;
    return dienste;
}

bool ist_aenderbar(CVariableBasis* variable)
{
    bool aenderbar = true;
    gib_variable_aenderbar(variable, aenderbar);
    return aenderbar;
}

void setze_aenderbar(CVariableBasis* variable, bool aenderbar)
{
    setze_variable_aenderbar(variable, aenderbar);
}

// Password settings and the password cipher's key and vector: their values
// never go into the template nor into the log.
bool ist_geheim(const CVariableBasis* variable)
{
    // The null test is needed: lese_einstellungen_aus_db asks this for keys that may have no
    // variable, before it skips them.
    if (!variable)
        return false;
    // The cipher's key and vector are recognised by address, so they count as secret whatever
    // ist_kennwort would say about them.
    if (variable == &gib_sv_kennwort_schluessel() || variable == &gib_sv_kennwort_vektor())
        return true;
    const auto* text = dynamic_cast<const CQStringSteuer*>(variable);
    return text && text->ist_kennwort();
}

bool ist_ja_nein(CVariableBasis* variable)
{
    return dynamic_cast<CVariableSteuer<EBool>*>(variable) != nullptr;
}

// The value written into the template: the current value as text, else the
// default value as text.
QString vorlagewert(const CVariableBasis* variable)
{
    // The caller still writes the row of a secret setting: its key appears in the template, its
    // value stays empty.
    if (ist_geheim(variable))
        return QString();
    std::string text;
    variable->gib_wert_str(text);
    if (text.empty() && !variable->ist_leer(false))
        variable->gib_defaultwert_str(text);
    return QString::fromStdString(text);
}

// Carries the parent and title of one template run, so that each failure exit needs a single call.
// scheitere only reports and does not end the run; the caller has to return itself.
struct SLauf {
    QWidget* eltern;
    CQString titel;

    // Logs the message as an error and shows it in a critical box.
    void scheitere(const QString& text) const
    {
        CQCat::gib_instanz()->error(CQString(text));
        ::setze_wartecursor(false);
        CQMessageBox::critical(eltern, titel, CQString(text));
    }
};

}  // namespace

CBVHauptfensterDienste::~CBVHauptfensterDienste() = default;

void setze_bv_hauptfensterdienste(CBVHauptfensterDienste* dienste) { hauptfensterdienste() = dienste; }

CBVHauptfensterDienste& gib_bv_hauptfensterdienste()
{
    // Stands in while nothing is registered, so callers get a usable reference and need no null
    // test.
    static CBVHauptfensterDienste standard;
    CBVHauptfensterDienste* dienste = hauptfensterdienste();
    return dienste ? *dienste : standard;
}

// Looks for the first rule that matches the key and lets it decide; a key without a rule stays in
// the template. Example: "/Orvesta/Ticker" belongs to customer version 3, so it is kept for
// version 3 and left out for version 1. "/Orvesta/Ticker2" would match no rule, because that entry
// compares the whole key.
bool ist_vorlage_ausgeschlossen(const QString& schluessel, unsigned kundenversion, bool oesterreich)
{
    // kunde: the customer version that keeps the key; IMMER never,
    // OESTERREICH the Austrian variants.
    constexpr int IMMER = -1;
    // Both marks are negative and are handled before the cast to unsigned at the end of the loop,
    // so only real customer versions reach that comparison. A further mark needs its own branch
    // there.
    constexpr int OESTERREICH = -2;
    struct SRegel {
        const char* schluessel;
        bool ganz;
        int kunde;
    };
    // With ganz true the key must be equal, with false it only has to begin with the text, so
    // "/Html" covers everything below it as well. No two entries match the same key at present;
    // once entries overlap, their order decides.
    static const SRegel regeln[] = {
        {"/Orvesta/Kundenversion", true, IMMER},
        {"/Allgemein/ASCII-Ausgabe", true, IMMER},
        {"/Allgemein/Debug Ausgabe in fehler.txt", true, IMMER},
        {"/Allgemein/Fehler bei Syntaxverletzung", true, IMMER},
        {"/Allgemein/Unterdruecke Warnungen", true, IMMER},
        {"/Allgemein/Zusatzdaten", true, IMMER},
        {"/Allgemein/Ausgabeverzeichnis", false, IMMER},
        {"/Allgemein/Dezimaltrennzeichen", false, IMMER},
        {"/Html", false, IMMER},
        {"/Internationalisierung", false, IMMER},
        {"/VDN-Statistik", false, IMMER},
        {"/Orvesta/NS Importanzeige", true, 1},
        {"/Orvesta/MS Importanzeige", true, 1},
        {"/Orvesta/HS Importanzeige", true, 1},
        {"/Orvesta/Abteilungsbezeichnung", true, 3},
        {"/Orvesta/DSO Auswertung", true, 3},
        {"/Orvesta/Ticker", true, 3},
        {"/Event_Database", false, 23},
        {"/TYVOK_daily_event", false, 23},
        {"/NIS_Database", false, 23},
        {"/Privat/TYVOK", false, 23},
        {"/NLS_Database", false, 6},
        {"/Privat/Filter/RUSKEL", false, 20},
        {"/Orvesta/Netzbenutzererfassung", false, OESTERREICH},
    };
    for (const SRegel& r : regeln) {
        const bool trifft = r.ganz ? schluessel == QLatin1String(r.schluessel)
                                   : schluessel.startsWith(QLatin1String(r.schluessel));
        if (!trifft)
            continue;
        if (r.kunde == IMMER)
            return true;
        if (r.kunde == OESTERREICH)
            return !oesterreich;
        return kundenversion != static_cast<unsigned>(r.kunde);
    }
    return false;
}

void erzeuge_vorlage_einstellungen(QWidget* eltern)
{
    // This check shows its own information box when it fails, so the tests that follow can return
    // without a message.
    if (!pruefe_bv_verbindung(true))
        return;
    CBVDataBase* bv = gib_bv_datenbank();
    CCDataBase* db = bv ? bv->gib_ccdb() : nullptr;
    if (!db || !db->ist_offen())
        return;
    const CDBTabelle* einstellungen = bv->gib_tabelle(e_t_einstellungen);
    const CDBTabelle* vorlage = bv->gib_tabelle(e_t_einstellungen_vorl);
    if (!einstellungen || !vorlage)
        return;

    const SLauf lauf{eltern, gib_programmname()};
    ::setze_wartecursor(true);
    QString zusammenfassung;

    // Both tables are created when missing and extended by missing columns.
    struct STabelle {
        unsigned int nummer;
        const CDBTabelle* beschreibung;
        // Only the template is emptied before it is filled again. The settings table keeps its
        // rows, since they are what lese_einstellungen_aus_db applies.
        bool leeren;
    };
    const STabelle tabellen[] = {{e_t_einstellungen, einstellungen, false},
                                 {e_t_einstellungen_vorl, vorlage, true}};
    for (const STabelle& t : tabellen) {
        const CQString name = bv->gib_tabellenname(t.nummer);
        // A negative count is taken to mean that the table is missing. An existing table without
        // rows gives 0 and is not created again.
        if (gib_bv_anzahl_records(t.nummer) < 0) {
            if (!db->TabelleAnlegen(name, t.beschreibung, nullptr, CQString(), true)) {
                lauf.scheitere(tr("Fehler beim Anlegen der Tabelle '%1'!").arg(name));
                return;
            }
            zusammenfassung = tr("Anlegen der Tabelle '%1'!").arg(name) + QLatin1Char('\n');
        } else if (t.leeren && !db->emptyTabelle(name)) {
            lauf.scheitere(tr("Fehler beim Leeren der Tabelle '%1'!").arg(name));
            return;
        }
        // Called with neither an error list nor a log, so missing columns are added to the table
        // directly. It runs for a newly created table too.
        if (!bv->pruefe_tabelle(t.nummer, nullptr, nullptr)) {
            lauf.scheitere(tr("Fehler beim Erweitern/Prüfung der Tabelle '%1'!").arg(name));
            return;
        }
    }

    const CQString tabelle = bv->gib_tabellenname(e_t_einstellungen_vorl);
    const CQString id_spalte = vorlage->gib_spaltenname(e_ev_r_id);
    const CQString para_spalte = vorlage->gib_spaltenname(e_ev_s_para);
    const CQString wert_spalte = vorlage->gib_spaltenname(e_ev_s_wert);
    const CQString fest_spalte = vorlage->gib_spaltenname(e_ev_b_fest);
    const QString schreibfehler = tr("Fehler beim Schreiben einer neuen Zeile in Tabelle '%1'!").arg(tabelle);
    // Table and column names are put into the SQL text itself and cannot be bound like values, so
    // each one must pass as a plain SQL name first. A bad name ends the run before a row is
    // written, but after the template has been emptied.
    for (const QString& name : {QString(tabelle), QString(id_spalte), QString(para_spalte),
                                QString(wert_spalte), QString(fest_spalte)}) {
        if (!ist_sql_name(name)) {
            lauf.scheitere(schreibfehler);
            return;
        }
    }
    const int maximum =
        vorlage->gib_groesse(e_ev_s_wert, db->gib_standardlaenge(vorlage->gib_datentyp(e_ev_s_wert)));
    const unsigned kundenversion = gib_ovmisc_kundenversion();
    const bool oesterreich = ist_oesterreich_variante();
    bool gekuerzt = false;

    for (const auto& eintrag : CVariableBasis::gib_steuervariablen()) {
        const QString schluessel = QString::fromStdString(eintrag.first);
        // Entries registered without a variable are skipped here, which lets vorlagewert use its
        // pointer without a test.
        if (!eintrag.second || ist_vorlage_ausgeschlossen(schluessel, kundenversion, oesterreich))
            continue;
        QString wert = vorlagewert(eintrag.second);
        // A value longer than the column is cut and reported, and the run goes on: with a maximum
        // of 255, a text of 300 characters keeps its first 255. Because of the cast, a negative
        // maximum becomes a very large number and nothing is cut.
        if (static_cast<unsigned>(wert.size()) > static_cast<unsigned>(maximum)) {
            wert.truncate(maximum);
            const QString zuviel = tr("Zuviele Daten (%1) für Spalte '%2' in Tabelle '%3' (max. %4)!")
                                       .arg(schluessel, wert_spalte, tabelle)
                                       .arg(maximum);
            const QString anpassen =
                tr("Bitte anpassen in Systemdatei '%1'").arg(QLatin1String(BV_BESCHREIBUNGSDATEI));
            zusammenfassung += QLatin1Char('\n') + zuviel + QLatin1Char('\n') + anpassen;
            CQCat::gib_instanz()->error(CQString(zuviel + QLatin1Char(' ') + anpassen));
            gekuerzt = true;
        }

        int id = 0;
        bool einfuegen = false;
        // An empty result means success. The id and the choice between INSERT and UPDATE come back
        // through the last two arguments, so both are reset for each setting.
        const CQString fehler = db->NeuerDatensatz(tabelle, id_spalte, id, einfuegen);
        if (!fehler.isEmpty()) {
            CQCat::gib_instanz()->error(fehler);
            lauf.scheitere(tr("Fehler beim Ermitteln einer neuen ID für Tabelle '%1'!").arg(tabelle));
            return;
        }

        // Values are bound by position, so the order of the binde calls must follow the question
        // marks. The id comes first in the INSERT but last in the UPDATE, where it belongs to the
        // WHERE clause.
        CSqlFelder felder;
        QString sql;
        if (einfuegen) {
            sql = QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5) VALUES (?,?,?,?);")
                      .arg(tabelle, id_spalte, para_spalte, wert_spalte, fest_spalte);
            felder.binde(QVariant(id));
            felder.binde(QVariant(schluessel));
            felder.binde(QVariant(wert));
            felder.binde(QVariant(QStringLiteral("1")));
        } else {
            sql = QStringLiteral("UPDATE %1 SET %2=?,%3=?,%4=? WHERE %5=?;")
                      .arg(tabelle, para_spalte, wert_spalte, fest_spalte, id_spalte);
            felder.binde(QVariant(schluessel));
            felder.binde(QVariant(wert));
            felder.binde(QVariant(QStringLiteral("1")));
            felder.binde(QVariant(id));
        }
        CSqlAbfrage abfrage(CQString(sql), felder, db);
        if (!abfrage.isActive()) {
            zeige_sql_fehler(abfrage, CQString(sql), felder, CBVDataBase::klassen_id(),
                             CQString("erzeuge_vorlageEinstellungen_slot"), tabelle);
            lauf.scheitere(schreibfehler);
            return;
        }
    }

    const QString geschrieben = tr("Tabelle '%1' geschrieben!").arg(tabelle);
    CQCat::gib_instanz()->info(CQString(geschrieben));
    if (gekuerzt)
        zusammenfassung += QLatin1Char('\n');
    zusammenfassung += geschrieben;
    ::setze_wartecursor(false);
    // Shortened values do not count as failure: the table is complete, but the summary appears as
    // a warning instead of an information.
    if (gekuerzt)
        CQMessageBox::warning(eltern, lauf.titel, CQString(zusammenfassung));
    else
        CQMessageBox::information(eltern, lauf.titel, CQString(zusammenfassung));
}

// Applies the table in one pass and then deals with the consequences for the running program. The
// early exits leave the settings untouched and also skip the restart check and the module refresh
// at the end.
bool lese_einstellungen_aus_db()
{
    CBVDataBase* bv = gib_bv_datenbank();
    CCDataBase* db = bv ? bv->gib_ccdb() : nullptr;
    if (!db || !db->ist_offen())
        return true;
    const CDBTabelle* einstellungen = bv->gib_tabelle(e_t_einstellungen);
    // Below 1 covers both a table that cannot be counted (negative) and an empty one.
    if (!einstellungen || gib_bv_anzahl_records(e_t_einstellungen) < 1)
        return true;

    CQCat* cat = CQCat::gib_instanz();
    const CQString tabelle = bv->gib_tabellenname(e_t_einstellungen);
    // The order of this list fixes the column order of the SELECT, and with it the indexes 0, 1
    // and 2 used when the rows are read.
    const QStringList spalten = {einstellungen->gib_spaltenname(e_ei_s_para),
                                 einstellungen->gib_spaltenname(e_ei_s_wert),
                                 einstellungen->gib_spaltenname(e_ei_b_fest)};
    const QString lesefehler = tr("Fehler beim Lesen der Steuerdaten aus der Datenbank!");
    bool namen_ok = ist_sql_name(tabelle);
    for (const QString& s : spalten)
        namen_ok = namen_ok && ist_sql_name(s);
    if (!namen_ok) {
        cat->error(CQString(lesefehler));
        return true;
    }
    const CQString sql(QStringLiteral("SELECT %1 FROM %2;").arg(spalten.join(QLatin1Char(',')), tabelle));
    CSqlAbfrage abfrage(sql, db);
    if (!abfrage.isActive()) {
        cat->error(CQString(lesefehler));
        return true;
    }

    while (abfrage.next()) {
        if (!abfrage.isValid())
            continue;
        const QString schluessel = db->gib_text(abfrage.value(0)).trimmed();
        const QString wert = db->gib_text(abfrage.value(1)).trimmed();
        const QString festtext = db->gib_text(abfrage.value(2)).trimmed();
        // The third column is read twice, as a yes/no value and as a number. A row that reads as
        // yes is fixed; otherwise the number 2 makes it a preset, and anything else, such as 0 or
        // text that is no number, leaves a plain default.
        const bool fest = db->gib_bool(abfrage.value(2), false);
        bool ok = false;
        const bool vorgabe = !fest && festtext.toInt(&ok) == 2 && ok;

        CVariableBasis* variable = CVariableBasis::gib_steuervariable(schluessel.toStdString());
        const bool geheim = ist_geheim(variable);
        // Logged before the unknown keys are dropped, so at debug level 2 and above rows without a
        // matching setting show up too.
        if (db->gib_sql_debug() > 1)
            cat->info(CQString(schluessel + QStringLiteral(": :") +
                               (geheim ? QStringLiteral("****") : wert) + QStringLiteral(": :") +
                               festtext + QStringLiteral(": :")));
        if (!variable)
            continue;

        // Fixed and preset rows replace the local value. A default row does so only if the
        // variable is locked or still empty, so a value the user has entered in a changeable
        // setting survives.
        const bool anwenden = fest || vorgabe || !ist_aenderbar(variable) || variable->ist_leer(false);
        if (anwenden) {
            try {
                // An empty value leaves a yes/no setting as it is.
                if (!(wert.isEmpty() && ist_ja_nein(variable)))
                    variable->setze_wert_str(wert.toStdString(), false);
                if (wert.isEmpty())
                    cat->info(CQString(tr("Einstellung %1:NULL").arg(schluessel)));
                else
                    cat->info(CQString(tr("Einstellung %1=%2")
                                           .arg(schluessel, geheim ? QStringLiteral("****") : wert)));
            } catch (CFehlerBasis& fehler) {
                // One bad row does not keep the others from being applied.
                fehler.melde(false);
                // Only CFehler offers a text here; for other errors of the base type the log line
                // stays without a reason.
                QString grund;
                if (const auto* f = dynamic_cast<const CFehler*>(&fehler))
                    grund = QStringLiteral(": ") + QString::fromStdString(f->gib_text());
                cat->error(CQString(tr("Einstellung %1 aus der Datenbank nicht übernommen").arg(schluessel) +
                                    grund));
            } catch (const std::exception& fehler) {
                cat->error(CQString(tr("Einstellung %1 aus der Datenbank nicht übernommen").arg(schluessel) +
                                    QStringLiteral(": ") + QString::fromUtf8(fehler.what())));
            }
        }
        // Must come after the decision above, which still needs the old lock state: a setting
        // locked so far whose row is no longer fixed takes the table's value once more and is then
        // released. It also runs when the value was kept or rejected.
        setze_aenderbar(variable, !fest);
    }
    cat->info(CQString(tr("Einstellungen aus Datenbank eingelesen")));

    // Working directory and language take effect only after a restart.
    QString hinweis = tr("Einstellungen aus der Datenbank");
    bool neustart = false;
    const QDir arbeitsverzeichnis = gib_arbeitsverzeichnis_dir();
    // Compared after the loop, once the rows have been applied. Equal paths leave the flag alone,
    // so a start without changes does not ask for a restart.
    if (gib_arbeitsverzeichnis_global_dir().absolutePath() != arbeitsverzeichnis.absolutePath()) {
        setze_arbeitsverzeichnis_global(arbeitsverzeichnis.absolutePath());
        hinweis += QStringLiteral("\n- ") + tr("Bei Arbeitsverzeichniswechsel muss Orvesta beendet werden.");
        neustart = true;
    }
    const CQString sprache = gib_text_einstellung("/Privat/Sprache");
    // An empty or unknown language in the table is ignored. The comparison with the current
    // language keeps an unchanged setting from demanding a restart each time.
    if (!sprache.isEmpty() && CSprache::gib_sprachen().contains(sprache) && sprache != gib_sprache()) {
        setze_sprache(sprache);
        hinweis += QStringLiteral("\n- ") + tr("Bei Sprachwechsel muss Orvesta beendet werden.");
        neustart = true;
    }
    CBVHauptfensterDienste& fenster = gib_bv_hauptfensterdienste();
    if (neustart) {
        // The forms are closed before the message box waits for the user, and the end of the
        // program is requested only after it has been answered. With the default services both
        // calls do nothing and only the message appears.
        fenster.schliesse_alle_formulare();
        hinweis += QStringLiteral("\n\n") + tr("Bitte Orvesta erneut starten.");
        ::setze_wartecursor(false);
        CQMessageBox::warning(gib_hauptwidget(), CQString(tr("Hinweis Einstellungsänderungen")),
                              CQString(hinweis));
        fenster.fordere_programmende_an();
    }

    setze_import_bearbeiter_merker(gib_ebool_einstellung("/Privat/Import_Bearbeiter") != E_JA ? 1 : 0);
    // Also reached after a restart request, because asking for the end of the program does not
    // leave this function.
    fenster.aktualisiere_module();
    return true;
}
