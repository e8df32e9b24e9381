/*
 * Keeps a catalogue of the control variables in an SQL table, one row per key with type, module,
 * customer, flags, default and help text. The constructor opens the database, adds and classifies
 * missing keys when the customer version is 9, and then creates variables for rows marked as new.
 * Readers go through lese_spalte() and fall back to fixed values when there is no row or no open
 * connection; updateDB() writes single fields and logs them. All of them use fverbindung, which
 * points to the main connection or, between opening and closing one, to a worker thread's own.
 */
#include "foundation/shell/csteuerdaten.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/cstring.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/db/sqltexte.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccolor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QThread>

#include <log4cpp/Priority.hh>

ORV_KLASSE_DEF(CSteuerDaten, CObjekt)

namespace {

// Column numbers in the table description. updateDB() accepts the range SP_KEY to SP_INFO, so
// SP_ID lies outside it on purpose of that check and a new writable column needs a number within
// it.
enum : unsigned int {
    SP_ID = 10,
    SP_KEY = 20,
    SP_MODUS = 21,
    SP_INVIS = 22,
    SP_RONLY = 23,
    SP_NEU = 24,
    SP_KUNDE = 25,
    SP_TYP = 26,
    SP_DEFAULT = 27,
    SP_INFO = 28
};

// Marks a missing number. gib_id() returns it as unsigned, which is why its callers cast before
// comparing.
constexpr int NICHT_GESETZT = 99999999;

// Gives the free functions of this file the same translation context as the class.
QString tr_sd(const char* text)
{
    return QCoreApplication::translate("CSteuerDaten", text);
}

// Yes/no columns: yes when the text holds the digit 1.
bool lese_ja(const QVariant& wert)
{
    // A null value counts as no. Since the digit is searched for anywhere, "1" and "10" are both
    // yes and "0" is no.
    return !wert.isNull() && wert.toString().contains(QLatin1Char('1'));
}

// Returns ohne for null and for text that is not a whole number: " 21 " gives 21, "abc" gives
// ohne.
int lese_zahl(const QVariant& wert, int ohne)
{
    if (wert.isNull()) return ohne;
    bool ok = false;
    const int zahl = wert.toString().trimmed().toInt(&ok);
    return ok ? zahl : ohne;
}

// Empty parts are skipped, so "/Gas/Netz" and "Gas/Netz" both give "Gas"; an empty key or one of
// slashes alone gives an empty string.
CQString erster_abschnitt(const QString& schluessel)
{
    const QStringList teile = schluessel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return teile.isEmpty() ? CQString() : CQString(teile.first());
}

// Also filters out null entries, so the loops over the registry may use the variable without a
// further test.
bool ist_steuervariable(const CVariableBasis* v)
{
    return v && v->gib_variablenart() == 6;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction

CSteuerDaten::CSteuerDaten(const QString& datei)
{
    // 1. keys of the compiled-in control variables
    for (const auto& eintrag : CVariableBasis::gib_steuervariablen()) {
        if (!ist_steuervariable(eintrag.second)) continue;
        const QString schluessel = QString::fromStdString(eintrag.second->gib_schluessel());
        // Collected before anything is read from the database, because step 9 uses this list to
        // leave out keys that already have a variable.
        if (!schluessel.isEmpty()) fschluessel << schluessel;
    }

    // 2. description of the table
    try {
        baue_beschreibung();
    } catch (const CFehlerBasis&) {
        // The error is logged and construction goes on. If ftabelle stayed null, steps 6 to 8 are
        // skipped and spaltenname() uses its fixed names.
        protokolliere_meldung(E_FATALER_FEHLER, klassen_id(), CQString("CSteuerDaten"),
                              CQString(tr_sd("Fehler beim Einlesen von '%1'!")
                                           .arg(fdatenstruktur ? fdatenstruktur->gib_dateiname()
                                                               : QString())));
    } catch (...) {
    }

    // 3. files
    fprotokollpfad = CQString(suche_support_datei(QStringLiteral("steuer_data.sql"), true, false));
    const QString pfad =
        datei.isEmpty() ? suche_support_datei(QStringLiteral("steuer_data.sqlite"), true, false) : datei;
    // A path that was not found comes back empty and counts as new, just like a given path without
    // a file.
    const bool neu = pfad.isEmpty() || !QFileInfo::exists(pfad);
    const bool kunde9 = gib_amisc_kundenversion() == 9;

    // 4.
    if (neu && !kunde9) {
        // Just customer version 9 may create the database; with other versions a missing file ends
        // the construction before a connection is made.
        protokolliere_meldung(E_FATALER_FEHLER, klassen_id(), CQString("CSteuerDaten"),
                              CQString(tr_sd("Fehler: 'steuer_data.sqlite' ist nicht vorhanden!")));
        return;
    }

    // 5. main connection
    fhaupt_verbindung = new CCDataBase(gib_treibername(5), CQString("Steuerdaten"),
                                       CQString("ST-DB"), true);
    // fverbindung is the connection the queries run on; it equals the main one until a worker
    // thread opens its own.
    fverbindung = fhaupt_verbindung;
    fhaupt_verbindung->setze_datenbankname(CQString(pfad));
    QString fehler;
    if (!fhaupt_verbindung->oeffne_datenbank(fehler, log4cpp::Priority::WARN, false)) {
        protokolliere_meldung(E_FATALER_FEHLER, klassen_id(), CQString("CSteuerDaten"),
                              CQString(tr_sd("Fehler beim Öffnen der DB: %1")
                                           .arg(fehler.isEmpty()
                                                    ? QString(fhaupt_verbindung->gib_datenbankfehler())
                                                    : fehler)));
        // The unopened connection object is kept, so its error text can still be read; the readers
        // test ist_offen() and return their fallback values.
        return;
    }
    protokolliere_meldung(E_INFO, klassen_id(), CQString("CSteuerDaten"),
                          CQString(QCoreApplication::translate("CCDataBase",
                                                               "Verbindung zur Datenbank aufgebaut") +
                                   QStringLiteral(" (Steuerdaten)")));

    // 6. table
    if (ftabelle) {
        // A new file gets this far with version 9 alone, as step 4 has returned for the others.
        if (neu)
            fverbindung->TabelleAnlegen(tabellenname(), ftabelle, nullptr, spaltenname(SP_ID), true);
        if (kunde9) fverbindung->pruefe_tabelle(tabellenname(), ftabelle, nullptr, nullptr);

        // 7. and 8.
        bool klassifizieren = neu;
        // The flag starts as true for a new file and is also set when a key is added to an
        // existing one. Without added keys the classification, with its many single updates, is
        // left out.
        if (neu || kunde9) gleiche_schluessel_ab(neu, kunde9, klassifizieren);
        if (klassifizieren) klassifiziere();
    }

    // 9.
    erzeuge_neue_variablen();
}

// Builds a fresh catalogue file by constructing a CSteuerDaten on a temporary name, checks it and
// puts it in place of datei. Returns an empty string on success, otherwise the error text.
QString baue_steuerdaten_datei(const QString& datei)
{
    // Built beside the target and moved there when complete.
    const QString neu = datei + QStringLiteral(".neu");
    // A leftover from an aborted run would be taken for an existing database, and its old rows
    // would be kept and merely added to.
    QFile::remove(neu);
    const unsigned version = gib_amisc_kundenversion();
    // The constructor creates a missing file with version 9 alone, so the version is switched for
    // the build and put back afterwards.
    setze_amisc_kundenversion(9);
    QString fehler;
    {
        // The inner block ends the life of this object, and with it the connection, before the
        // file is moved; some platforms refuse to rename an open file.
        CSteuerDaten daten(neu);
        CCDataBase* verbindung = daten.gib_verbindung();
        if (!verbindung || !verbindung->ist_offen()) {
            fehler = tr_sd("Fehler beim Öffnen der DB: %1")
                         .arg(verbindung ? QString(verbindung->gib_datenbankfehler()) : neu);
        } else {
            // The constructor reports no failed inserts, so this is where a key without a row
            // comes to light; the first one found is named and ends the check.
            for (const QString& schluessel : daten.gib_registrierte_schluessel())
                if (!schluessel.simplified().isEmpty() &&
                    daten.gib_id(CQString(schluessel)) == static_cast<unsigned>(NICHT_GESETZT)) {
                    fehler = tr_sd("Schlüssel '%1' fehlt in '%2'").arg(schluessel, neu);
                    break;
                }
        }
    }
    // Reached after success and after a reported error alike, and before the files are exchanged.
    setze_amisc_kundenversion(version);
    // QFile::rename() does not overwrite an existing file, so the old target has to be removed
    // first.
    if (fehler.isEmpty() && QFile::exists(datei) && !QFile::remove(datei))
        fehler = tr_sd("'%1' nicht ersetzt").arg(datei);
    if (fehler.isEmpty() && !QFile::rename(neu, datei))
        fehler = tr_sd("'%1' nicht ersetzt").arg(datei);
    if (!fehler.isEmpty()) QFile::remove(neu);
    return fehler;
}

CSteuerDaten::~CSteuerDaten()
{
    // Both pointers may name the same connection, which must not be deleted twice.
    if (fthread_verbindung != fhaupt_verbindung) loesche_verbindung(fthread_verbindung);
    loesche_verbindung(fhaupt_verbindung);
    fthread_verbindung = fhaupt_verbindung = fverbindung = nullptr;
    delete fdatenstruktur;
}

void CSteuerDaten::ausgabe(std::ostream&) const {}

// Describes the table for creating and checking it. If neue_tabelle() returns null, ftabelle stays
// null and no columns are set up.
void CSteuerDaten::baue_beschreibung()
{
    fdatenstruktur = new CDBDatenstruktur(CQString(), CQString("001"), nullptr);
    ftabelle = fdatenstruktur->neue_tabelle(0, CQString("ux_steuerdaten"));
    if (!ftabelle) return;
    struct Spalte {
        unsigned int nr;
        const char* name;
        const char* typ;
        const char* spalte;
        const char* dbtyp;
    };
    // The fourth entry of each row is the name in the database and has to agree with the fixed
    // names in spaltenname(), which stand in when the description is missing.
    static const Spalte spalten[] = {
        {SP_ID, "id", "r", "st_id", ""},           {SP_KEY, "key", "s", "st_key", ""},
        {SP_MODUS, "modus", "i", "st_modus", ""},  {SP_KUNDE, "kunde", "i", "st_kunde", ""},
        {SP_TYP, "typ", "i", "st_typ", ""},        {SP_INVIS, "invis", "b", "st_invis", ""},
        {SP_RONLY, "ronly", "b", "st_ronly", ""},  {SP_NEU, "stneu", "b", "st_neu", ""},
        {SP_DEFAULT, "default", "s", "st_default", ""},
        {SP_INFO, "info", "x", "st_info", "x"}};
    for (const Spalte& s : spalten) {
        ftabelle->neue_spalte(s.nr, CQString(s.name));
        ftabelle->setze_datentyp(s.nr, QString::fromLatin1(s.typ));
        ftabelle->setze_gui_name(s.nr, CQString(s.name));
        ftabelle->setze_spaltendaten(s.nr, CQString(s.spalte), CQString(s.dbtyp), CQString());
    }
}

CQString CSteuerDaten::tabellenname() const
{
    return CQString("ux_steuerdaten");
}

// Asks the description first and falls back to the fixed names, so that queries can be built
// without a description. An unknown number gives an empty name.
CQString CSteuerDaten::spaltenname(unsigned int spalte) const
{
    if (ftabelle) {
        const CQString name = ftabelle->gib_spaltenname(spalte);
        if (!name.isEmpty()) return name;
    }
    switch (spalte) {
    case SP_ID: return CQString("st_id");
    case SP_KEY: return CQString("st_key");
    case SP_MODUS: return CQString("st_modus");
    case SP_INVIS: return CQString("st_invis");
    case SP_RONLY: return CQString("st_ronly");
    case SP_NEU: return CQString("st_neu");
    case SP_KUNDE: return CQString("st_kunde");
    case SP_TYP: return CQString("st_typ");
    case SP_DEFAULT: return CQString("st_default");
    case SP_INFO: return CQString("st_info");
    default: return CQString();
    }
}

// Adds a row for each control variable whose key has none yet. Rows whose key is no longer
// compiled in are left in the table.
void CSteuerDaten::gleiche_schluessel_ab(bool, bool kunde9, bool& klassifizieren)
{
    const QSqlDatabase db = fverbindung->gib_qsqldatabase();
    for (const auto& eintrag : CVariableBasis::gib_steuervariablen()) {
        CVariableBasis* variable = eintrag.second;
        if (!ist_steuervariable(variable)) continue;
        const CQString schluessel(variable->gib_schluessel());
        if (schluessel.simplified().isEmpty()) continue;
        if (kunde9) {
            // With version 9 an existing row is left untouched, including its help text; just
            // missing keys go on to the insert.
            if (gib_id(schluessel) != static_cast<unsigned>(NICHT_GESETZT)) continue;
            protokolliere_meldung(E_WARNUNG, klassen_id(), CQString("CSteuerDaten"),
                                  CQString(QStringLiteral("%1 neuer Schlüssel '%2'")
                                               .arg(tabellenname(), schluessel)));
            klassifizieren = true;
        }
        const CQString hilfe(variable->gib_hilfetext().c_str());
        int id = 0;
        bool einfuegen = false;
        // Fills id and einfuegen: either the row must still be inserted under this id, or a row
        // with this id is there and just gets its key.
        fverbindung->NeuerDatensatz(tabellenname(), spaltenname(SP_ID), id, einfuegen);
        QSqlQuery abfrage(db);
        if (einfuegen) {
            abfrage.prepare(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                                .arg(tabellenname(), spaltenname(SP_ID), spaltenname(SP_KEY)));
            abfrage.addBindValue(id);
            abfrage.addBindValue(QString(schluessel));
        } else {
            abfrage.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                .arg(tabellenname(), spaltenname(SP_KEY), spaltenname(SP_ID)));
            abfrage.addBindValue(QString(schluessel));
            abfrage.addBindValue(id);
        }
        abfrage.exec();
        // Comes after the statement above because the help text is written into the row found by
        // id, which must exist by then.
        fverbindung->update_blob(hilfe, tabellenname(), spaltenname(SP_INFO), spaltenname(SP_ID), id);
    }
}

// Derives type, customer, module and visibility from the variable's class and key. It covers the
// added keys and the older ones alike, so a module edited by hand is overwritten when a new key
// triggers a run.
void CSteuerDaten::klassifiziere()
{
    const auto& liste = CVariableBasis::gib_steuervariablen();
    // Runs aktion for each control variable that has a non-blank key and a row in the table; the
    // id is looked up anew in each of the four passes.
    auto jede = [&](auto&& aktion) {
        for (const auto& eintrag : liste) {
            CVariableBasis* variable = eintrag.second;
            if (!ist_steuervariable(variable)) continue;
            const CQString schluessel(variable->gib_schluessel());
            if (schluessel.simplified().isEmpty()) continue;
            const unsigned id = gib_id(schluessel);
            if (id == static_cast<unsigned>(NICHT_GESETZT)) continue;
            aktion(variable, schluessel, static_cast<int>(id));
        }
    };

    // Type, written directly (not logged).
    jede([&](CVariableBasis* v, const CQString&, int id) {
        // The first matching cast decides, so a special class has to be tested before a class it
        // derives from. The numbers are those of gib_typ_name() and of the switch in
        // erzeuge_neue_variablen().
        int typ = -1;
        if (dynamic_cast<CVariableSteuerFarbe*>(v)) typ = 30;
        else if (auto* q = dynamic_cast<CQStringSteuer*>(v)) typ = q->ist_kennwort() ? 22 : 21;
        else if (dynamic_cast<CVariableSteuer<unsigned int>*>(v)) typ = 0;
        else if (dynamic_cast<CVariableSteuer<int>*>(v)) typ = 1;
        else if (dynamic_cast<CVariableSteuer<double>*>(v)) typ = 2;
        else if (dynamic_cast<CVariableSteuer<EBool>*>(v)) typ = 10;
        else if (dynamic_cast<CVariableSteuer<std::string>*>(v)) typ = 20;
        // A variable of another class leaves the type column as it is.
        if (typ < 0) return;
        QSqlQuery abfrage(fverbindung->gib_qsqldatabase());
        abfrage.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                            .arg(tabellenname(), spaltenname(SP_TYP), spaltenname(SP_ID)));
        abfrage.addBindValue(typ);
        abfrage.addBindValue(id);
        abfrage.exec();
    });

    // Customer version by the first path segment.
    jede([&](CVariableBasis*, const CQString& schluessel, int id) {
        const CQString erster = erster_abschnitt(schluessel);
        int kunde = -1;
        if (erster == QLatin1String("NLS_Database")) kunde = 6;
        else if (erster == QLatin1String("Event_Database") ||
                 erster == QLatin1String("TYVOK_daily_event") ||
                 erster == QLatin1String("NIS_Database"))
            kunde = 23;
        else if (erster == QLatin1String("HUVANTO")) kunde = 24;
        // Keys without a match are not written; an empty column is later read as NICHT_GESETZT and
        // named "xku_leer".
        if (kunde >= 0) updateDB(id, SP_KUNDE, CQString(QString::number(kunde)));
    });

    // Module.
    jede([&](CVariableBasis*, const CQString& schluessel, int id) {
        const CQString erster = erster_abschnitt(schluessel);
        // 99 stands for all modules, see gib_modus_name(); it is written when neither the prefixes
        // nor the searches below match.
        int modus = 99;
        static const std::pair<const char*, int> praefixe[] = {
            {"Database", 0}, {"Gas", 1}, {"Wasser", 2}, {"Fernwaerme", 3},
            {"Abwasser", 4}, {"AssetSimulation", 5}, {"RarEzizU", 6}};
        // The start of the first segment is enough: "Gasnetz/Druck" gives 1.
        for (const auto& p : praefixe)
            if (erster.startsWith(QLatin1String(p.first), Qt::CaseSensitive)) {
                modus = p.second;
                break;
            }
        auto hat = [&](const char* t) { return schluessel.contains(QLatin1String(t), Qt::CaseSensitive); };
        // A word found anywhere in the key overrides the prefix, and the first hit wins:
        // "Wasser/Gas" has prefix value 2 but ends as 1. The search is case-sensitive, so
        // "Abwasser/Pumpe" does not contain "Wasser" and keeps its 4.
        if (hat("Zevav")) modus = 0;
        else if (hat("_Gas") || hat("/Gas") || hat("Gas")) modus = 1;
        else if (hat("_Wasser") || hat("/Wasser") || hat("Wasser")) modus = 2;
        else if (hat("_Fernwaerme") || hat("/Fernwaerme") || hat("FW")) modus = 3;
        else if (hat("_Abwasser") || hat("/Abwasser") || hat("AW")) modus = 4;
        updateDB(id, SP_MODUS, CQString(QString::number(modus)));
    });

    // Visibility.
    jede([&](CVariableBasis*, const CQString& schluessel, int id) {
        const CQString erster = erster_abschnitt(schluessel);
        // This only hides keys; one that does not match keeps its stored value. The slashes
        // require a segment in the middle: "Netz/Geometrie/Breite" is hidden by this test,
        // "Geometrie/Breite" is not.
        if (erster == QLatin1String("Allgemein") || erster == QLatin1String("Html") ||
            erster == QLatin1String("VDN-Statistik") ||
            schluessel.contains(QLatin1String("/Geometrie/"), Qt::CaseSensitive))
            updateDB(id, SP_INVIS, CQString("1"));
    });
}

// Creates a variable for each row marked as new whose key is not compiled in, with the stored
// default as its value. This way a key can be added through the table alone.
void CSteuerDaten::erzeuge_neue_variablen()
{
    if (!fverbindung || !fverbindung->ist_offen()) return;
    QSqlQuery abfrage(fverbindung->gib_qsqldatabase());
    // One arg() call takes at most nine strings, so the second fills %10 to %12. The values are
    // read by position below (1 key, 4 type, 8 default), so the column order must not change.
    abfrage.prepare(QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7, %8, %9, %10 FROM %11 "
                                   "WHERE %12 = ?")
                        .arg(spaltenname(SP_ID), spaltenname(SP_KEY), spaltenname(SP_MODUS),
                             spaltenname(SP_KUNDE), spaltenname(SP_TYP), spaltenname(SP_INVIS),
                             spaltenname(SP_RONLY), spaltenname(SP_NEU), spaltenname(SP_DEFAULT))
                        .arg(spaltenname(SP_INFO), tabellenname(), spaltenname(SP_NEU)));
    abfrage.addBindValue(QStringLiteral("1"));
    if (!abfrage.exec()) return;
    while (abfrage.next()) {
        const int typ = lese_zahl(abfrage.value(4), NICHT_GESETZT);
        const QString schluessel = abfrage.value(1).toString();
        // Rows with an empty or unknown type are skipped, since no variable class can be chosen
        // for them.
        if (gib_typ_name(typ) == QLatin1String("undefiniert")) continue;
        // Prevents a second variable under a key that a compiled-in one already uses.
        if (fschluessel.contains(schluessel, Qt::CaseSensitive)) continue;
        const CQString vorgabe(abfrage.value(8).toString());
        const std::string key = schluessel.toStdString();
        bool ok = false;
        switch (typ) {
        case 0: {
            // A default that does not parse becomes 0, for example "-5" here or "12.5" in the int
            // case below.
            const unsigned zahl = vorgabe.toUInt(&ok, 10);
            // The pointer is not kept, here or in the other cases, and the destructor of this
            // class does not delete these variables.
            new CVariableSteuer<unsigned int>(key, ok ? zahl : 0u, std::string(), std::string());
            break;
        }
        case 1: {
            const int zahl = vorgabe.toInt(&ok, 10);
            new CVariableSteuer<int>(key, ok ? zahl : 0, std::string(), std::string());
            break;
        }
        case 2:
            new CVariableSteuer<double>(key, vorgabe.toDouble(), std::string(), std::string());
            break;
        case 10:
            // Just the exact text "Ja" gives E_JA; "ja" or "1" gives E_NEIN.
            new CVariableSteuer<EBool>(key, vorgabe == QLatin1String("Ja") ? E_JA : E_NEIN,
                                       std::string(), std::string());
            break;
        case 20:
            new CVariableSteuer<std::string>(key, vorgabe.toStdString(), std::string(),
                                             std::string());
            break;
        case 21:
        case 22:
            // Both text types share one class; the last argument marks type 22 as a password.
            new CQStringSteuer(CQString(schluessel), vorgabe.toStdString(), CQString(), typ == 22);
            break;
        case 30: {
            // Starts as 0, 0, 0 and takes over the default just when it has seven characters, the
            // length of "#ff8000".
            auto* farbe = new CVariableSteuerFarbe(schluessel, 0, 0, 0, QString());
            if (vorgabe.length() == 7) farbe->setze_wert(vorgabe);
            break;
        }
        default:
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// Catalogue readers

QVariant CSteuerDaten::lese_spalte(const CQString& schluessel, unsigned int spalte, bool* gefunden,
                                   CCDataBase* verbindung)
{
    *gefunden = false;
    // Without a connection of the caller's own, the current one is used; gib_typ() passes a
    // temporary one.
    if (!verbindung) verbindung = fverbindung;
    if (!verbindung || !verbindung->ist_offen()) return QVariant();
    QSqlQuery abfrage(verbindung->gib_qsqldatabase());
    // Table and column names cannot be bound and are inserted as text; the key is bound and may
    // hold quotes.
    abfrage.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                        .arg(spaltenname(spalte), tabellenname(), spaltenname(SP_KEY)));
    abfrage.addBindValue(QString(schluessel));
    // gefunden stays false here, which lets a caller tell a missing row from a row with a null
    // value. Of several rows with the same key, the first one returned counts.
    if (!abfrage.exec() || !abfrage.next()) return QVariant();
    *gefunden = true;
    return abfrage.value(0);
}

CQString CSteuerDaten::gib_info(const CQString& schluessel)
{
    bool gefunden = false;
    const QVariant wert = lese_spalte(schluessel, SP_INFO, &gefunden);
    return gefunden ? CQString(wert.toString()) : CQString();
}

CQString CSteuerDaten::gib_default(const CQString& schluessel)
{
    bool gefunden = false;
    const QVariant wert = lese_spalte(schluessel, SP_DEFAULT, &gefunden);
    return gefunden ? CQString(wert.toString()) : CQString();
}

// gefunden needs no test, because a missing row gives a null value and lese_zahl() turns that into
// 99, the value for all modules.
int CSteuerDaten::gib_modus(const CQString& schluessel)
{
    bool gefunden = false;
    return lese_zahl(lese_spalte(schluessel, SP_MODUS, &gefunden), 99);
}

int CSteuerDaten::gib_kunde(const CQString& schluessel)
{
    bool gefunden = false;
    return lese_zahl(lese_spalte(schluessel, SP_KUNDE, &gefunden), NICHT_GESETZT);
}

int CSteuerDaten::gib_typ(const CQString& schluessel)
{
    // A Qt database connection may be used just in the thread that created it. A call from another
    // thread therefore works on a copy of the main connection that lives for this one query.
    if (fverbindung && fhaupt_verbindung && fverbindung->gib_thread() &&
        QThread::currentThread() != fverbindung->gib_thread()) {
        QString fehler;
        auto* temporaer = new CCDataBase(*fhaupt_verbindung, fehler);
        if (!fehler.isEmpty()) {
            protokolliere_meldung(E_FATALER_FEHLER, klassen_id(), CQString("gib_typ"),
                                  CQString(fehler));
            // The object exists even when copying failed and has to be released on this path too.
            loesche_verbindung(temporaer);
            return NICHT_GESETZT;
        }
        bool gefunden = false;
        // The number is taken out before the temporary connection is deleted.
        const int typ =
            lese_zahl(lese_spalte(schluessel, SP_TYP, &gefunden, temporaer), NICHT_GESETZT);
        loesche_verbindung(temporaer);
        // The main connection is current again (a worker's own one stays).
        if (fverbindung != fthread_verbindung) fverbindung = fhaupt_verbindung;
        return typ;
    }
    bool gefunden = false;
    return lese_zahl(lese_spalte(schluessel, SP_TYP, &gefunden), NICHT_GESETZT);
}

// A missing row gives NICHT_GESETZT, which callers use as the test for existence. A row with an
// unreadable id gives -1 as unsigned, a different value, and so counts as present.
unsigned CSteuerDaten::gib_id(const CQString& schluessel)
{
    bool gefunden = false;
    const QVariant wert = lese_spalte(schluessel, SP_ID, &gefunden);
    if (!gefunden) return static_cast<unsigned>(NICHT_GESETZT);
    return static_cast<unsigned>(lese_zahl(wert, -1));
}

// Without a row the key counts as visible; in the same way the next two methods answer no for an
// unknown key.
bool CSteuerDaten::ist_unsichtbar(const CQString& schluessel)
{
    bool gefunden = false;
    return lese_ja(lese_spalte(schluessel, SP_INVIS, &gefunden));
}

bool CSteuerDaten::ist_nur_lesen(const CQString& schluessel)
{
    bool gefunden = false;
    return lese_ja(lese_spalte(schluessel, SP_RONLY, &gefunden));
}

bool CSteuerDaten::ist_neu(const CQString& schluessel)
{
    bool gefunden = false;
    return lese_ja(lese_spalte(schluessel, SP_NEU, &gefunden));
}

// The placeholder at the end is returned for an unknown id or a closed connection, and then also
// appears in log lines.
CQString CSteuerDaten::gib_schluessel(int id)
{
    if (fverbindung && fverbindung->ist_offen()) {
        QSqlQuery abfrage(fverbindung->gib_qsqldatabase());
        abfrage.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                            .arg(spaltenname(SP_KEY), tabellenname(), spaltenname(SP_ID)));
        abfrage.addBindValue(id);
        if (abfrage.exec() && abfrage.next()) return CQString(abfrage.value(0).toString());
    }
    return CQString("? key ?");
}

// Serves as a validity test too: erzeuge_neue_variablen() skips what is "undefiniert" here. A new
// type has to be added here, in klassifiziere() and in that method's switch.
CQString CSteuerDaten::gib_typ_name(int typ)
{
    switch (typ) {
    case 0: return CQString("unsigned");
    case 1: return CQString("int");
    case 2: return CQString("double");
    case 10: return CQString("ebool");
    case 20: return CQString("string");
    case 21: return CQString("qstring");
    case 22: return CQString("password");
    case 30: return CQString("color");
    default: return CQString("undefiniert");
    }
}

CQString CSteuerDaten::gib_modus_name(int modus)
{
    if (modus == 99) return CQString("Alle");
    return gib_modulname(static_cast<unsigned>(modus));
}

// The marker from gib_kunde() is caught before the cast, so it never reaches the lookup of version
// names.
CQString CSteuerDaten::gib_kunden_name(int kunde)
{
    if (kunde == NICHT_GESETZT) return CQString("xku_leer");
    return gib_kundenversion_name(static_cast<unsigned>(kunde));
}

// ---------------------------------------------------------------------------
// Writing

CQString CSteuerDaten::updateDB(int id, unsigned int spalte, const CQString& wert)
{
    const CQString tabelle = tabellenname();
    const CQString name = spaltenname(spalte);
    // Prepared up front because several exits return it; an empty string as result means success.
    const CQString fehlertext(tr_sd("Fehler beim Update des Datenfeldes %1 in %2").arg(name, tabelle));
    // Refuses the id column and numbers outside 20 to 28 before a statement is built.
    if (spalte < SP_KEY || spalte > SP_INFO || !fverbindung) return fehlertext;

    if (spalte == SP_INFO) {
        // The help text is logged before it is written; the other columns are logged after a
        // successful update.
        protokolliere(id, CQString(QStringLiteral("%1='%2'").arg(name, wert)));
        return fverbindung->update_blob(wert, tabelle, name, spaltenname(SP_ID), id);
    }

    // The value is bound; the log shows it as a literal.
    QVariant gebunden;
    QString literal;
    // Number columns accept a whole number or NULL in upper or lower case: " 6 " is bound as 6,
    // "null" empties the field, "abc" is logged and refused.
    if (spalte == SP_MODUS || spalte == SP_KUNDE || spalte == SP_TYP) {
        bool ok = false;
        const int zahl = wert.trimmed().toInt(&ok);
        if (ok) {
            gebunden = zahl;
            literal = QString::number(zahl);
        } else if (wert.trimmed().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
            // A typed null, so that the field is really emptied and does not receive the text
            // "NULL".
            gebunden = QVariant(QVariant::Int);
            literal = QStringLiteral("NULL");
        } else {
            protokolliere_meldung(E_FATALER_FEHLER, klassen_id(), CQString("updateDB"),
                                  CQString(tr_sd("'%1' ist keine Zahl").arg(wert)));
            return fehlertext;
        }
    } else {
        gebunden = QString(wert);
        // Quotes are doubled for the log alone, a'b becoming 'a''b'; the bound value keeps its
        // original form.
        literal = QLatin1Char('\'') + QString(wert).replace(QLatin1String("'"), QLatin1String("''")) +
                  QLatin1Char('\'');
    }
    const QString sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                            .arg(tabelle, name, spaltenname(SP_ID));
    QSqlQuery abfrage(fverbindung->gib_qsqldatabase());
    abfrage.prepare(sql);
    abfrage.addBindValue(gebunden);
    abfrage.addBindValue(id);
    const CQString anzeige(QStringLiteral("UPDATE %1 SET %2=%3 WHERE %4=%5")
                               .arg(tabelle, name, literal, spaltenname(SP_ID))
                               .arg(id));
    if (!abfrage.exec()) {
        zeige_sql_fehler(abfrage, anzeige, klassen_id(), CQString("updateDB"), tabelle);
        return fehlertext;
    }
    // Reached just after a successful update, so the log shows no change that failed.
    protokolliere(id, anzeige);
    return CQString();
}

void CSteuerDaten::protokolliere(int id, const CQString& text)
{
    if (fprotokollpfad.isEmpty()) return;
    QFile datei(fprotokollpfad);
    // The log is never created here: without an existing file there is no logging, and the update
    // itself is not affected.
    if (!datei.exists() || !datei.open(QIODevice::Append | QIODevice::Text)) return;
    QString zeile = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) +
                    QLatin1Char(' ') + gib_amisc_anwender() + QStringLiteral("  ");
    // A negative id leaves out the key, for entries that belong to no single row.
    if (id >= 0) zeile += gib_schluessel(id) + QStringLiteral(": ");
    zeile += text + QLatin1Char('\n');
    datei.write(zeile.toUtf8());
}

// ---------------------------------------------------------------------------
// Worker-thread connections

CCDataBase* CSteuerDaten::oeffne_thread_verbindung()
{
    QThread* aufrufer = QThread::currentThread();
    // Called from the main connection's own thread, this opens nothing and returns the worker
    // connection that is there, possibly null.
    if (!aufrufer || !fhaupt_verbindung || aufrufer == fhaupt_verbindung->gib_thread())
        return fthread_verbindung;
    QString fehler;
    auto* verbindung = new CCDataBase(*fhaupt_verbindung, fehler);
    if (!fehler.isEmpty()) {
        protokolliere_meldung(E_FATALER_FEHLER, klassen_id(), CQString("oeffne_thread_verbindung"),
                              CQString(fehler));
        // Just the failed copy is released; a worker connection opened earlier stays in use.
        loesche_verbindung(verbindung);
        return nullptr;
    }
    // There is room for one worker connection, and the previous one is given up just after the new
    // one has been made.
    loesche_verbindung(fthread_verbindung);
    fthread_verbindung = verbindung;
    // From here on the readers and updateDB() go through this connection, until
    // schliesse_thread_verbindung() switches back.
    fverbindung = verbindung;
    return verbindung;
}

void CSteuerDaten::schliesse_thread_verbindung()
{
    if (fthread_verbindung && fverbindung) {
        loesche_verbindung(fthread_verbindung);
        fthread_verbindung = nullptr;
    }
    // Without this step fverbindung would still point to the connection deleted above.
    if (fhaupt_verbindung) fverbindung = fhaupt_verbindung;
}
