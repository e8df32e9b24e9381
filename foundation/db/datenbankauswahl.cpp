/*
 * Supplies the logic of a page for choosing a database: which types are on offer, which input
 * fields a type needs, how its file is picked and what the user reads when tables are missing. The
 * installed Qt drivers are mapped to database types, and these fill a list and a combo box in the
 * same order. A selected index is later turned back into its type through that list, and the type
 * then drives the other functions.
 */
#include "foundation/db/datenbankauswahl.h"

#include "foundation/core/fangen.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QSignalBlocker>
#include <QSqlDatabase>

#include <algorithm>

namespace {

QString tr_seite(const char* text) { return QCoreApplication::translate("Datenbankauswahl", text); }

// Adds to the list and the combo box together, so that an index means the same entry in both.
// Without a combo box only the list is filled.
void fuege_typ_an(std::vector<int>& typen, CComboBox* combo, int typ)
{
    typen.push_back(typ);
    if (combo) combo->fuege_eintrag_ein(gib_treiber_beschreibung(typ));
}

}  // namespace

CQString fuelle_treiberauswahl(std::vector<int>& typen, CComboBox* combo, const CQString& treiber,
                               int modus)
{
    // Passes on the drivers that Qt reports at run time; the overload below takes the names as a
    // parameter and so does not depend on the installed plugins.
    return fuelle_treiberauswahl(typen, combo, treiber, modus, QSqlDatabase::drivers());
}

CQString fuelle_treiberauswahl(std::vector<int>& typen, CComboBox* combo, const CQString& treiber,
                               int modus, const QStringList& qt_treiber)
{
    // Where working without a database is not permitted, even modus 2 adds no such entry at the
    // end.
    if (!ist_ohne_datenbank_erlaubt()) modus = 0;
    static const QStringList aliase = {"QMYSQL3", "QOCI8", "QODBC3", "QPSQL7", "QTDS7"};

    typen.clear();
    // Keeps listeners from reacting to a half-filled list. The block lasts until the function
    // returns, so selecting the entry below is silent too; a null combo is accepted.
    QSignalBlocker sperre(combo);
    if (combo) combo->clear();
    for (const QString& name : qt_treiber) {
        if (aliase.contains(name)) continue;
        CQCat::gib_instanz()->debug(CQString(QString("Driver %1").arg(name)));
        if (name == "QMYSQL") {
            fuege_typ_an(typen, combo, eMySQL);
        } else if (name == "QODBC") {
            // One ODBC driver serves two types, so list positions do not match driver positions.
            // The drivers QSQLITE and QODBC give SQLite, Access, MSSQL, and index 1 is then
            // Access.
            fuege_typ_an(typen, combo, eAccess);
            fuege_typ_an(typen, combo, eMSSQL);
        } else if (name == "QOCI") {
            fuege_typ_an(typen, combo, eOracle);
        } else if (name == "QSQLITE") {
            fuege_typ_an(typen, combo, eSQLite);
        }
    }
    if (modus == 2) fuege_typ_an(typen, combo, eOhneDatenbank);

    const int typ = gib_datenbanktyp(treiber);
    // A type whose driver is not installed is not selected, yet its driver name is still returned.
    if (combo && std::find(typen.begin(), typen.end(), typ) != typen.end())
        combo->setze_aktuellen_text(gib_treiber_beschreibung(typ));
    return gib_treibername(typ);
}

int gib_typ_zur_auswahl(const std::vector<int>& typen, int index)
{
    // A combo box without a selection reports -1, which counts as no database, just like an index
    // past the end. The sign is tested first because the cast would turn -1 into a huge number.
    if (index < 0 || static_cast<size_t>(index) >= typen.size()) return eOhneDatenbank;
    return typen[static_cast<size_t>(index)];
}

// Compares a range of enumerators, so the result depends on their order: a type placed between
// eAccess and eSQLite would count as needing no host.
bool braucht_host(int typ) { return !(typ >= eAccess && typ <= eSQLite); }

bool braucht_benutzer(int typ)
{
    return typ != eAccess && typ != eMSSQL && typ != eSQLite && typ != eOhneDatenbank;
}

bool hat_dateiauswahl(int typ) { return typ == eAccess || typ == eMSSQL || typ == eSQLite; }

CQString gib_dateiauswahl_text(int typ)
{
    switch (typ) {
    case eAccess: return CQString(tr_seite("Auswahl einer MS Access Datenbank oder ODBC Datei-DSN"));
    case eMSSQL: return CQString(tr_seite("Auswahl einer ODBC Datei-DSN"));
    case eSQLite: return CQString(tr_seite("Auswahl einer SQLITE Datenbank (Endung .sqlite)"));
    default: return CQString();
    }
}

// Gives an empty text both when the user cancels the dialog and when the type has no file to
// choose, in which case no dialog opens.
CQString waehle_datenbankdatei(QWidget* eltern, int typ, const CQString& pfad)
{
    QString titel;
    QString filter;
    switch (typ) {
    case eAccess:
        titel = tr_seite("MS Access Datenbank oder ODBC-Datei-DSN auswählen");
        filter = tr_seite("MS Access (*.mdb *.accdb *.dsn)");
        break;
    case eMSSQL:
        titel = tr_seite("ODBC Datei-DSN für MS-SQLserver auswählen");
        filter = tr_seite("Datei-DSN (*.dsn)");
        break;
    case eSQLite:
        titel = gib_dateiauswahl_text(typ);
        filter = tr_seite("SQLITE (*.sqlite)");
        break;
    default: return CQString();
    }
    return CQString(QFileDialog::getOpenFileName(eltern, titel, pfad, filter));
}

void setze_verbindungsknoepfe(bool verbunden, int typ, QWidget* namensfeld,
                              QAbstractButton* verbinden, QAbstractButton* datei)
{
    if (datei) datei->setToolTip(gib_dateiauswahl_text(typ));
    if (verbunden) {
        if (verbinden) verbinden->setText(tr_seite("Datenbankverbindung trennen"));
        if (datei) datei->setEnabled(false);
    } else {
        if (verbinden) verbinden->setText(tr_seite("Datenbank verbinden"));
        // The file button works only while disconnected, for a type with a file, and when the name
        // field exists and can be edited itself.
        if (datei) datei->setEnabled(hat_dateiauswahl(typ) && namensfeld && namensfeld->isEnabled());
    }
}

namespace {

// Always writes to menue, which therefore must not be null. An empty bereich stands for the user
// administration, which changes both the name in the heading and the menu path.
QString fehlende_tabellen_kopf(const CQString& bereich, QString* menue)
{
    QString name = bereich;
    *menue = "Datei->Eigenschaften";
    if (bereich.isEmpty()) {
        name = "Anwenderverwaltung";
        *menue = "Datei->Anwenderverwaltung";
    }
    return tr_seite("Fehlende Orvesta Datenbank Tabellen (%1)!").arg(name);
}

}  // namespace

// Builds one text with HTML line breaks. The menu path from the heading function is put into both
// numbered steps, so the directions fit the area concerned.
CQString gib_fehlende_tabellen_text(const CQString& bereich)
{
    QString menue;
    QString text = fehlende_tabellen_kopf(bereich, &menue);
    text += "<BR><BR>" + tr_seite("Die Tabellen müssen angelegt werden.");
    text += "<BR><BR>" + tr_seite("Sie benötigen Rechte zum Anlegen von Tabellen.");
    text += "<BR>" + tr_seite("Falls dies nicht der Fall ist, kontaktieren Sie Ihren Orvesta Administrator");
    text += " " + tr_seite("bzw. Ihren Datenbank Administrator.");
    text += "<BR><BR>" + tr_seite("Wenn Sie die entspechenden Rechte besitzen, kann Orvesta die erforderlichen");
    text += " " + tr_seite("Tabellen automatisch anlegen:");
    text += "<BR>" + tr_seite("1. aktivieren Sie die 'automatische Tabellenprüfung' (%1->Datenbank)").arg(menue);
    text += "<BR>" + tr_seite("2. verbinden Sie die Datenbank (%1->Datenbank->Datenbank verbinden)").arg(menue);
    return CQString(text);
}

void zeige_fehlende_tabellen(const CQString& bereich)
{
    QString menue;
    // Logs just the heading before the message box shows the full text, so the entry is written
    // without waiting for the user. The menu path is needed only for the call.
    CQCat::gib_instanz()->error(CQString(fehlende_tabellen_kopf(bereich, &menue)));
    melde_kritisch(gib_hauptwidget(), gib_programmname(), gib_fehlende_tabellen_text(bereich),
                   KNOPF_OK, KNOPF_OK);
}
