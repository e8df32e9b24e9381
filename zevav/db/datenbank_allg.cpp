// The database settings file, the general records, the creation of one
// described table and the SQL creation script.
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/textzeilen.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/db/edbenumerator.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/db/sqltexte.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/gui/covmisc.h"
#include "foundation/core/fangen.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/datenbank_version.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextStream>

#include <map>

namespace {

constexpr int kNichtGesetzt = 99999999;
// Bounds what the settings file can make the reader do.
constexpr qint64 kMaxDateigroesse = 1 << 20;
constexpr int kMaxZeilenlaenge = 4096;

enum : unsigned int { edba_stid = 50, edba_rtyp = 51, edba_date = 52, edba_string = 53 };

int fdb_version = -1;

QString tr_db(const char* text) { return QCoreApplication::translate("CIDataBase", text); }

void melde(int typ, const char* methode, const QString& text)
{
    protokolliere_meldung(typ, cidatabase_klasse(), CQString(methode), CQString(text));
}

// The file's password (clear, a form of an older version or one under the
// installation's key) in the form of the user's setting; false when it
// cannot be read or stored, and nothing is stored then.
bool gespeichertes_passwort(const CQString& wert, CQString& gespeichert)
{
    CQString klar;
    QString fehler;
    if (!lies_geheimnis(wert, klar, nullptr, true, &fehler)) {
        melde(3, "lese", tr_db("DB-Passwort der Einstellungsdatei nicht lesbar %1").arg(fehler));
        return false;
    }
    gespeichert = speichere_geheimnis(klar, EGeheimnis::benutzer, &fehler);
    if (!klar.isEmpty() && gespeichert.isEmpty()) {
        melde(3, "lese", tr_db("DB-Passwort nicht gespeichert: %1").arg(fehler));
        return false;
    }
    return true;
}

}  // namespace

void lese_einstellungen_db_inf()
{
    const QString name = QStringLiteral("einstellungen_db.inf");
    QString pfad = QFileInfo(gib_kunden_dir(true).absoluteFilePath(name)).absoluteFilePath();
    if (!QFileInfo::exists(pfad))
        pfad = gib_support_dir(false).absoluteFilePath(name);
    lese_einstellungen_db_inf_datei(pfad);
}

void lese_einstellungen_db_inf_datei(const QString& pfad)
{
    QFile datei(pfad);
    if (datei.size() > kMaxDateigroesse || !datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    CQIOZeileExcel::setze_trennzeichen(';');
    QTextStream strom(&datei);
    strom.setCodec("UTF-8");
    CQIOZeileExcel zeile;
    while (!strom.atEnd()) {
        bool zu_lang = false;
        const QString text = lies_begrenzte_zeile(strom, kMaxZeilenlaenge, zu_lang);
        if (zu_lang) continue;
        if (text.trimmed().isEmpty() || text.startsWith(QLatin1Char('!')))
            continue;
        zeile.lese_zeile(CQString(text), false);
        if (zeile.gib_anzahl() != 2)
            continue;
        const CQString schluessel = zeile.gib_element(0);
        const CQString wert = zeile.gib_element(1);
        if (schluessel == QLatin1String("DB-User") || schluessel == QLatin1String("DB-Name") ||
            schluessel == QLatin1String("DB-Host")) {
            setze_einstellung_wert("/Database/" + schluessel.toStdString(), wert);
        } else if (schluessel == QLatin1String("DB-Passwort")) {
            CQString gespeichert;
            if (gespeichertes_passwort(wert, gespeichert))
                setze_einstellung_wert("/Database/DB-Passwort", gespeichert);
        } else if (schluessel == QLatin1String("DB-Treiber")) {
            const int typ = gib_datenbanktyp(wert);
            if (typ >= eMySQL && typ <= eOhneDatenbank)
                setze_einstellung_wert("/Database/DB-Treiber", gib_treibername(typ));
        } else if (schluessel == QLatin1String("Arbeitsverzeichnis")) {
            if (!wert.isEmpty() && QFileInfo(wert).isDir())
                setze_arbeitsverzeichnis(wert);
            else
                melde(3, "lese", tr_db("Arbeitsverzeichnis %1 nicht gefunden !").arg(wert));
        }
    }
    melde(4, "lese", tr_db("DB-Einstellungen gelesen aus %1 (nur altes Format)").arg(pfad));
}

void melde_vdn_database_inf()
{
    const QString name = QStringLiteral("vdn_database.inf");
    const QString pfad = suche_installationsdatei(name, true, true);
    if (pfad.isEmpty())
        return;
    {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly))
            return;
    }
    signalton();
    CQCat* cat = CQCat::gib_instanz();
    QString html = QStringLiteral("<html>");
    const QString titel = tr_db("Datenbanktabellen-Rekonfiguration aus %1").arg(pfad);
    html += titel + QStringLiteral("<BR><BR><font color=\"#FF0000\">");
    cat->error(titel);
    const QString nicht = tr_db("Diese Funktion wird NICHT mehr unterstützt!!");
    html += nicht + QStringLiteral("</font><BR><BR><B>");
    cat->error(nicht);
    const QString bitte = tr_db("Verwenden Sie bitte die Supportdatei 'orvesta_data.inf'");
    html += bitte + QStringLiteral("</B><BR><BR><BR>");
    cat->error(bitte);
    QPointer<CCMessageBox> box = new CCMessageBox(gib_hauptwidget(), gib_programmname());
    html += QStringLiteral("</html>");
    box->setObjectName(QStringLiteral("msbBox"));
    box->setze_text(CQString(html));
    box->setze_dateityp(CQString(tr_db("HTML-Datei (*.html)")), CQString("html"));
    box->setze_icon(3);
    box->neue_titelzeile(
        CQString(tr_db("Supportdatei '%1' wird nicht mehr unterstützt!").arg(name)));
    box->resize(650, 220);
    box->exec();
    if (box)
        box->deleteLater();
}

bool insert_record_allg(const CQString& typ, const CQString& text, CQLogBase* skript)
{
    if (!gib_zevav_datenbank())
        return false;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db)
        return true;
    const QDateTime jetzt = QDateTime::currentDateTime();
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_allg);
    const CQString id_spalte = CIDataBase::gib_spaltenname_allg(edba_stid);
    int id = 1;
    bool einfuegen = true;
    if (!skript) {
        const CQString fehler = db->NeuerDatensatz(tabelle, id_spalte, id, einfuegen);
        if (!fehler.isEmpty() || id < 0) {
            melde(2, "insert_record_allg",
                  fehler.isEmpty() ? tr_db("Keine Record-ID für %1").arg(tabelle) : QString(fehler));
            return true;
        }
    }
    CSqlFelder felder;
    if (einfuegen)
        CIDataBase::beginne_insert(felder, id);
    CIDataBase::schreibe_feld_text(einfuegen, felder, CIDataBase::gib_spaltenname_allg(edba_rtyp),
                                   -1, typ);
    CIDataBase::schreibe_feld_datetime(einfuegen, felder,
                                       CIDataBase::gib_spaltenname_allg(edba_date), jetzt, false);
    CIDataBase::schreibe_feld_text(einfuegen, felder,
                                   CIDataBase::gib_spaltenname_allg(edba_string), -1, text);
    const CQString sql = einfuegen ? CIDataBase::gib_insert_text(felder, tabelle, id_spalte)
                                   : CIDataBase::gib_update_text(felder, tabelle, id_spalte, id);
    if (skript) {
        skript->neue_textzeile(felder.gib_anzeigetext(sql), 0);
        return false;
    }
    CSqlAbfrage abfrage(sql, felder, db);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, felder, cidatabase_klasse(),
                                     CQString("insert_record_allg"), tabelle);
        return true;
    }
    return false;
}

bool schreibe_version_allg(const CQString& kommentar, CQLogBase* skript)
{
    CQString text = CQString(QString::asprintf("%05i", static_cast<int>(gib_programm_dbversion())));
    text += CQString(QStringLiteral(" %1").arg(QLatin1String("BETA")));
    if (!kommentar.isEmpty())
        text += CQString(QStringLiteral(" %1").arg(kommentar));
    const bool fehler = insert_record_allg(CQString("V"), text, skript);
    if (!fehler)
        fdb_version = static_cast<int>(gib_programm_dbversion());
    return fehler;
}

bool lese_version_allg(bool neu_lesen)
{
    if (fdb_version >= 1 && !neu_lesen)
        return false;
    fdb_version = 1;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db)
        return true;
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_allg);
    CQString sql = CQString(QStringLiteral("SELECT %1").arg(CIDataBase::gib_spaltenname_allg(edba_string)));
    sql += CQString(QStringLiteral(" FROM %1").arg(tabelle));
    sql += CQString(QStringLiteral(" WHERE (%1=?)").arg(CIDataBase::gib_spaltenname_allg(edba_rtyp)));
    sql += CQString(QStringLiteral(" ORDER BY %1;").arg(CIDataBase::gib_spaltenname_allg(edba_stid)));
    CSqlFelder felder;
    felder.binde(QVariant(QStringLiteral("V")));
    CSqlAbfrage abfrage(sql, felder, db);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, felder, cidatabase_klasse(),
                                     CQString("lese_version_allg"), tabelle);
        fdb_version = 1;
        return true;
    }
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
        if (!abfrage.isValid())
            continue;
        const QString wort = CIDataBase::gib_sql_wert(abfrage.value(0))
                                 .trimmed()
                                 .section(QLatin1Char(' '), 0, 0);
        bool ok = false;
        const int version = wort.toInt(&ok, 10);
        fdb_version = ok ? version : 0;
    }
    return false;
}

int gib_db_version()
{
    if (!pruefe_zevav_verbindung(false))
        return 0;
    if (lese_version_allg(false))
        return 1;
    return fdb_version;
}

int gib_gespeicherte_db_version() { return fdb_version; }
void setze_gespeicherte_db_version(int version) { fdb_version = version; }

bool pruefe_und_erzeuge_tabelle(bool erzwingen, unsigned int tabelle, bool& angelegt,
                                CQLogBase* skript)
{
    angelegt = false;
    if (!skript && !erzwingen) {
        if (pruefe_zevav_tabelle(tabelle, nullptr, nullptr))
            return false;
        // The check adds missing columns; a table that still does not match
        // keeps its rows and is reported instead of being re-created.
        if (tabelle_existiert(tabelle, true)) {
            CQCat::gib_instanz()->error(
                tr_db("Tabelle '%1' entspricht nicht ihrer Beschreibung und wird nicht neu angelegt")
                    .arg(CIDataBase::gib_tabellenname(tabelle)));
            return true;
        }
    }
    if (erzeuge_tabelle(tabelle, skript))
        return true;
    angelegt = true;
    return false;
}

bool erzeuge_tabelle(unsigned int tabelle, CQLogBase* skript)
{
    CIDataBase* objekt = gib_zevav_datenbank();
    if (!objekt)
        return true;
    CDBDatenstruktur* struktur = objekt->gib_datenstruktur();
    if (!struktur || !struktur->hat_tabelle(tabelle))
        return false;
    CCDataBase* db = objekt->gib_verbindung();
    if (!db)
        return true;
    const CQString name = struktur->gib_tabellenname(tabelle);
    CDBTabelle* beschreibung = struktur->gib_tabelle(tabelle);
    if (!skript && db->ExistTable(name, beschreibung, CQString()) &&
        !db->DeleteTable(name).isEmpty())
        return true;
    if (!db->TabelleAnlegen(name, beschreibung, skript, CQString(), true))
        return true;
    bool fehler = !objekt->pruefe_tabelle(tabelle, nullptr, skript);
    QStringList indexe;
    if (tabelle == edbt_stoe)
        indexe << QStringLiteral("edbs_netzid") << QStringLiteral("edbs_nummer");
    else if (tabelle == edbt_fehl)
        indexe << QStringLiteral("edbf_stid");
    else if (tabelle == edbt_vu)
        indexe << QStringLiteral("edbv_stid");
    for (const QString& name : indexe) {
        const unsigned int spalte = gib_edb_enumerator(name);
        if (beschreibung->gib_index(spalte, false) < 0)
            continue;
        if (!lege_index_an(tabelle, beschreibung->gib_spaltenname(spalte), skript))
            fehler = true;
    }
    return fehler;
}

void schreibe_sql_erzeugungsskript(CQLogBase* log)
{
    if (!log)
        return;
    CIDataBase* objekt = gib_zevav_datenbank();
    if (!objekt)
        objekt = new CIDataBase(gib_text_einstellung("/Database/DB-Treiber"),
                                gib_text_einstellung("/Database/DB-Name"),
                                static_cast<unsigned int>(std::max(0, gib_sql_debug())), CQString());
    const QString rem = QStringLiteral("-- REM ");
    log->neue_textzeile(CQString(rem + tr_db("SQL Befehle zum Erzeugen der Orvesta Tabellen")), 0);
    log->neue_textzeile(
        CQString(rem + tr_db("Zieldatenbank: %1 ")
                           .arg(gib_treiber_beschreibung(gib_datenbanktyp(
                               gib_text_einstellung("/Database/DB-Treiber"))))),
        0);
    log->neue_textzeile(CQString(rem), 0);
    setze_db_meldung(CQString(tr_db("Datenbankbeschreibung Orvesta-Zevav konnte nicht eingelesen werden")));
    if (pruefe_zevav_verbindung(false) && objekt->gib_datenstruktur()) {
        objekt->gib_datenstruktur()->neu_lesen();
    } else if (!objekt->lese_datenbeschreibung()) {
        log->neue_textzeile(CQString(rem) + gib_db_meldung(), 0);
        log->neue_textzeile(CQString(rem), 0);
        return;
    }
    erzeuge_basistabellen(false, log);
    objekt->pruefe_zevav_tabellen(log, false, false);
    setze_db_meldung(CQString());
    log->neue_textzeile(CQString(rem), 0);
    log->neue_textzeile(CQString(rem), 0);
}

QList<CQString> gib_liste(const CQString& sql, const CQString& tabelle, bool eindeutig)
{
    QList<CQString> liste;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db)
        return liste;
    setze_wartecursor(true, false);
    CSqlAbfrage abfrage(sql, db, true);
    if (!abfrage.isActive()) {
        setze_wartecursor(false, false);
        CIDataBase::melde_sql_fehler(abfrage, sql, cidatabase_klasse(), CQString("gib_liste"),
                                     tabelle);
        return liste;
    }
    std::map<CQString, int> sortiert;
    int zeile = 0;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
        if (!abfrage.isValid())
            continue;
        const CQString text = CIDataBase::gib_sql_wert(abfrage.value(0)).trimmed();
        if (eindeutig)
            sortiert.emplace(text, zeile);
        else
            liste << text;
        ++zeile;
    }
    for (const auto& eintrag : sortiert)
        liste << eintrag.first;
    setze_wartecursor(false, false);
    return liste;
}

void fuelle_combobox(CComboBox* combo, const QList<CQString>& texte, const CQString& aktuell,
                     bool ergaenzen, bool leeren)
{
    if (!combo)
        return;
    if (leeren)
        combo->clear();
    bool gefunden = false;
    for (const CQString& text : texte) {
        combo->addItem(text, QVariant());
        gefunden = gefunden || text == aktuell;
    }
    if (ergaenzen && !gefunden)
        combo->addItem(aktuell, QVariant());
    combo->setze_aktuellen_text(aktuell);
}
