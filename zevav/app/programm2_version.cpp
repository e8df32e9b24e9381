/*
 * Builds the version report of the running program and shows it, or a small fixed dialog when the
 * report template cannot be opened. schreibe_bericht() reads the template line by line and passes
 * each line through ersetze_platzhalter(), which asks gib_wert() for the text behind every $ word.
 * A word either yields a value from settings, program facts or table counts, or names a support
 * file, which fuege_supportdatei_ein() sends through the same replacement straight into the shared
 * output stream. That stream must therefore be set before the first line is replaced, and a stack
 * of the support files in progress stops endless inclusion.
 */
#include "zevav/app/programm2_version.h"
#include "zevav/app/orvestaqtmainwindow.h"
#include "zevav/app/programm_hilfe.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "users/db/cbvdatabase.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/fremddatenbanken.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdint>

namespace {

QString tr_v(const char* text) { return QCoreApplication::translate("CHtmlVersion", text); }

// The text goes in as it stands, so a caller with text from settings has to pass it through esc()
// first.
QString rot(const QString& text)
{
    return QStringLiteral("<font color=\"#FF0000\">") + text + QStringLiteral("</font>");
}

QString esc(const QString& text) { return text.toHtmlEscaped(); }

// Follows the setting to its database type and from there to the driver's description, escaped
// because the result lands in HTML.
QString treibertext(const char* schluessel)
{
    return esc(gib_treiber_beschreibung(gib_datenbanktyp(gib_text_einstellung(schluessel))));
}

QString einstellung(const char* schluessel) { return esc(gib_text_einstellung(schluessel)); }

// Count of an electricity table; negative while the database is not open.
int zaehle_zevav(unsigned tabelle)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db || !db->ist_offen()) return -1;
    return db->gib_anzahl_records(CIDataBase::gib_tabellenname(tabelle), true, CQString());
}

int zaehle_sektor(int sektor, int tabelle)
{
    // An empty entry would throw when called, so it is turned into -1, the same answer as for a
    // database that is not open.
    const auto& zaehlen = gib_versions_anbindung().zaehle_sektortabelle;
    return zaehlen ? zaehlen(sektor, tabelle) : -1;
}

// The network count names a missing connection, the others give "-".
QString anzahl(int wert, bool netz)
{
    // Zero is a real count and prints as "0"; only negative values mean no connection. So -1 gives
    // "KEINE Verbindung" with netz set and "-" without it.
    if (wert >= 0) return QStringLiteral("%1").arg(wert);
    return netz ? tr_v("KEINE Verbindung") : QStringLiteral("-");
}

// Decides for all three $vustat placeholders; customer version 41 gets empty text for them.
bool mit_vu_stationen() { return gib_ovmisc_kundenversion() != 41; }

bool ist_vu_verbunden()
{
    CCDataBase* db = gib_vu_verbindung();
    return db && db->ist_offen();
}

QString gib_supportpfad(const CQString& name)
{
    return gib_support_dir(true).absolutePath() + QLatin1Char('/') + name;
}

// The day this source file was compiled. __DATE__ pads a day below 10 with a second space, which
// simplified() removes so that the pattern's single "d" matches; day 5 then prints as "05". The C
// locale is needed because the month names are English on every system.
QString baudatum()
{
    const QDate datum =
        QLocale::c().toDate(QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
    return datum.toString(QStringLiteral("dd.MM.yyyy"));
}

}  // namespace

// One shared object, made on the first call and handed out by reference, so entries set by a later
// layer are seen by each following report.
SVersionsAnbindung& gib_versions_anbindung()
{
    static SVersionsAnbindung anbindung;
    return anbindung;
}

bool CHtmlVersion::schreibe_bericht(QTextStream& ausgabe)
{
    setze_wartecursor(true);
    // Support files are written through this member while a template line is still being replaced,
    // so it has to be set before the loop.
    fausgabe = &ausgabe;
    const CQString vorlage(ist_fnn_auswertung() ? "version_kora.html" : "version.html");
    QFile datei(gib_supportpfad(vorlage));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        CQCat::gib_instanz()->error(CQString(tr_v("Konnte Versionsbericht '%1' nicht oeffnen.").arg(vorlage)));
        setze_wartecursor(false);
        return false;
    }
    QTextStream eingabe(&datei);
    // Without this, QTextStream decodes by the system locale and umlauts in the template could be
    // garbled.
    eingabe.setCodec("UTF-8");
    while (!eingabe.atEnd()) {
        // The replacement finishes before the line itself is written, so a support file's content
        // comes ahead of the line that names it. For "<td>$modul_gas</td>" the stream gets the
        // content of version_gas.html first and then "<td></td>". A template therefore needs such
        // a placeholder on a line of its own if surrounding text matters.
        const CQString zeile(eingabe.readLine());
        *fausgabe << ersetze_platzhalter(zeile) << '\n';
    }
    datei.close();
    setze_wartecursor(false);
    return true;
}

CQString CHtmlVersion::ersetze_platzhalter(const CQString& zeile)
{
    // A word ends at the first character that is no letter, digit or underscore, so
    // "$db_name</td>" yields "$db_name". The star also lets a lone "$" match, which gib_wert()
    // turns into empty text.
    static const QRegularExpression ausdruck(QStringLiteral("(\\$\\w*)"));
    // The names are collected from the line as read, before anything is replaced, so a $ word that
    // arrives inside an inserted value starts no lookup of its own.
    QStringList platzhalter;
    auto treffer = ausdruck.globalMatch(zeile);
    while (treffer.hasNext()) platzhalter << treffer.next().captured(1);

    QString ergebnis = zeile;
    for (const QString& p : platzhalter) {
        const QString wert = gib_wert(p);
        ergebnis.replace(p, wert, Qt::CaseSensitive);
    }
    return CQString(ergebnis);
}

// Tests the support files first, then the sector prefixes, then the single words; the first match
// decides and an unknown word becomes empty text. The result is inserted as HTML, so values from
// settings are escaped here while the markup made here is not.
CQString CHtmlVersion::gib_wert(const QString& p)
{
    static const struct {
        const char* platzhalter;
        const char* datei;
    } supportdateien[] = {{"$benutzerverwaltung", "version_benutzerverwaltung.html"},
                          {"$modul_zevav", "version_zevav.html"},
                          {"$modul_stromdb", "version_strombd.html"},
                          {"$modul_gas", "version_gas.html"},
                          {"$modul_wasser", "version_wasser.html"},
                          {"$modul_abwasser", "version_abwasser.html"},
                          {"$modul_fernwaerme", "version_fernwaerme.html"}};
    for (const auto& s : supportdateien) {
        if (p == QLatin1String(s.platzhalter)) {
            // The content goes directly to the stream, so the placeholder itself becomes empty.
            // The return value is not needed: a file that cannot be opened has already been
            // reported, and the report continues without it.
            fuege_supportdatei_ein(CQString(s.datei));
            return CQString();
        }
    }

    // Sector databases: settings prefix, sector, tables (network first).
    static const struct {
        const char* praefix;
        const char* schluessel;
        int sektor;
        // The position is the table number passed to zaehle_sektor(), so names must keep their
        // place; nullptr marks a table that is not offered for the sector.
        const char* tabellen[4];
    } sektoren[] = {{"$gasdb_", "/Gas-DB/", 1, {"anz_netz", "anz_stoe", "anz_schad", "anz_vu"}},
                    {"$wasserdb_", "/Wasser-DB/", 2, {"anz_netz", "anz_stoe", "anz_schad", nullptr}},
                    {"$FWdb_", "/Fernwaerme-DB/", 3, {"anz_netz", "anz_stoe", nullptr, nullptr}},
                    {"$AWdb_", "/Abwasser-DB/", 4, {"anz_netz", "anz_stoe", nullptr, nullptr}}};
    for (const auto& s : sektoren) {
        if (!p.startsWith(QLatin1String(s.praefix))) continue;
        // The part after the prefix selects the value: "$gasdb_anz_vu" leaves "anz_vu", found at t
        // = 3, and so asks for table 3 of sector 1.
        const QString rest = p.mid(int(qstrlen(s.praefix)));
        const std::string schluessel(s.schluessel);
        if (rest == QLatin1String("treiber")) return CQString(treibertext((schluessel + "DB-Treiber").c_str()));
        if (rest == QLatin1String("name")) return CQString(einstellung((schluessel + "DB-Name").c_str()));
        for (int t = 0; t < 4; ++t) {
            // Only the tables each sector names (see the table above).
            if (s.tabellen[t] && rest == QLatin1String(s.tabellen[t]))
                return CQString(anzahl(zaehle_sektor(s.sektor, t), t == 0));
        }
        // A known prefix with an unknown rest ends here with empty text, for example
        // "$FWdb_anz_schad", as sector 3 names only two tables.
        return CQString();
    }

    if (p == QLatin1String("$STRFILEVER")) return CQString("ORVESTA 2 BETA");
    if (p == QLatin1String("$STRVERDATE")) return CQString("DD.MM.YYYY");
    if (p == QLatin1String("$aktueller_modus")) {
        // Mode 5 shows the module name alone; the other modes put theirs into the sentence about
        // recording faults.
        const unsigned modus = gib_app_modus();
        const QString text = modus == 5 ? QString(gib_modulname(5))
                                        : tr_v("Erfassung von %1 Störungen").arg(gib_modulname(modus));
        return CQString(QStringLiteral("<tr><font size=\"4\"><td>") + tr_v("Aktiver Modus") +
                        QStringLiteral("</td><td>") + esc(text) + QStringLiteral("</td></font></tr>"));
    }
    if (p == QLatin1String("$datumuhrzeit"))
        return CQString(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    if (p == QLatin1String("$qt_dll_version")) return CQString(QString::fromLatin1(qVersion()));
    if (p == QLatin1String("$bitness")) return CQString(" 64 Bit");
    // The shift divides by 1024 and %L1 adds the group separators of the default locale: 2097152
    // becomes 2048, printed as "2.048" in a German one.
    if (p == QLatin1String("$virtual_memory"))
        return CQString(QStringLiteral("%L1").arg(static_cast<uint32_t>(gib_arbeitsspeicher() >> 10)));
    if (p == QLatin1String("$bvdbstat"))
        return CQString(ist_bv_datenbank_offen() ? tr_v("Datenbank ist verbunden")
                                                 : rot(tr_v("KEINE Verbindung zur Datenbank")));
    if (p == QLatin1String("$bvdb_treiber")) return CQString(treibertext("/BV-DB/DB-Treiber"));
    if (p == QLatin1String("$bvdb_name")) return CQString(einstellung("/BV-DB/DB-Name"));
    if (p == QLatin1String("$anwender")) return CQString(einstellung("/Privat/Anwender"));
    // While the user database is closed it is not asked at all; the -1 then shows as a missing
    // connection.
    if (p == QLatin1String("$bvdb_anz_user"))
        return CQString(anzahl(ist_bv_datenbank_offen() ? gib_bv_anzahl_records(e_t_user) : -1, true));
    if (p == QLatin1String("$datenbankinterface")) return CQString(tr_v("mit Datenbankanbindung"));
    if (p == QLatin1String("$schadenserfassung")) return CQString(tr_v("mit Schadenerfassung"));
    if (p == QLatin1String("$vustationen"))
        return mit_vu_stationen() ? CQString(tr_v("mit Modul 'unterbrochene Stationen aus ext. Datenbank'"))
                                  : CQString();
    if (p == QLatin1String("$vustat_label"))
        return mit_vu_stationen() ? CQString(tr_v("VU Stationen Datenbank")) : CQString();
    if (p == QLatin1String("$vustat_connect")) {
        if (!mit_vu_stationen()) return CQString();
        return CQString(ist_vu_verbunden() ? tr_v("verbunden") : rot(tr_v("KEINE Verbindung")));
    }
    if (p == QLatin1String("$zevav_schema")) {
        // This check comes first and outranks the customer version. Otherwise the listed versions
        // get "A", and any other, 0 included, gets "A/B".
        if (ist_schema_i()) return CQString("A/B/I");
        switch (gib_ovmisc_kundenversion()) {
        case 4: case 12: case 13: case 14: case 15: case 27:
            return CQString("A");
        default:
            return CQString("A/B");
        }
    }
    if (p == QLatin1String("$version_bin_netz")) return CQString("00011");
    if (p == QLatin1String("$version_bin_stoe")) return CQString("00015");
    if (p == QLatin1String("$version_db")) return CQString(QStringLiteral("%1").arg(11));
    if (p == QLatin1String("$core_anz_netz") || p == QLatin1String("$core_anz_stoe")) return CQString("0");
    if (p == QLatin1String("$db_treiber")) return CQString(treibertext("/Database/DB-Treiber"));
    if (p == QLatin1String("$db_name")) return CQString(einstellung("/Database/DB-Name"));
    // Only the network count names a missing connection; the three counts after it show "-" in
    // that case.
    if (p == QLatin1String("$db_anz_netz")) return CQString(anzahl(zaehle_zevav(edbt_netze), true));
    if (p == QLatin1String("$db_anz_stoe")) return CQString(anzahl(zaehle_zevav(edbt_stoe), false));
    if (p == QLatin1String("$db_anz_fe")) return CQString(anzahl(zaehle_zevav(edbt_fehl), false));
    if (p == QLatin1String("$db_anz_vu")) return CQString(anzahl(zaehle_zevav(edbt_vu), false));
    // A file URL of the root that also holds on systems whose paths start with "/".
    if (p == QLatin1String("$PFAD"))
        return CQString(esc(QUrl::fromLocalFile(gib_orvesta_root().absolutePath()).toString()));
    // $speicher_endpass, any other word and a lone "$".
    return CQString();
}

bool CHtmlVersion::fuege_supportdatei_ein(const CQString& name)
{
    // Catches a file that is still being written further up the call chain, also through others,
    // as when A names B and B names A. A file that is finished has left the list and may be
    // included again.
    if (fsupportdateien.contains(name)) {
        CQCat::gib_instanz()->warn(CQString(tr_v("Support Datei '%1' bindet sich selbst ein.").arg(name)));
        return false;
    }
    QFile datei(gib_supportpfad(name));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        CQCat::gib_instanz()->error(CQString(tr_v("Konnte Support Datei '%1' nicht oeffnen.").arg(name)));
        return false;
    }
    // Entered only after the file is open, so the early returns above leave the list unchanged.
    fsupportdateien << name;
    QTextStream eingabe(&datei);
    eingabe.setCodec("UTF-8");
    while (!eingabe.atEnd()) {
        const CQString zeile(eingabe.readLine());
        // Replaced before the write, so that a nested support file comes out ahead of this line,
        // as in the main template.
        const CQString ersetzt = ersetze_platzhalter(zeile);
        // ersetze_platzhalter() and this method can be called before any report has set a stream;
        // the lines are then read and replaced but written nowhere.
        if (fausgabe) *fausgabe << ersetzt << '\n';
    }
    // Nested calls have removed their own entries by now, so the last one is this file.
    fsupportdateien.removeLast();
    return true;
}

// Only the parent and the window flags take effect; name and modal are ignored, and the object
// name is always "version".
CBversion::CBversion(QWidget* eltern, const char* name, bool modal, Qt::WindowFlags flags) : QDialog(eltern, flags)
{
    (void)name;
    (void)modal;
    setObjectName(QStringLiteral("version"));
    setWindowTitle(QStringLiteral("ORVESTA"));
    setWindowIconText(QStringLiteral("ORVESTA"));
    // Equal minimum and maximum sizes fix the window at 500 by 200, which is why the size grip is
    // switched off too.
    setMinimumSize(500, 200);
    setMaximumSize(500, 200);
    setSizeGripEnabled(false);

    auto* gitter = new QGridLayout(this);
    gitter->setObjectName(QStringLiteral("gridLayout"));
    gitter->setSpacing(6);
    gitter->setContentsMargins(11, 11, 11, 11);

    auto* bild = new QLabel(this);
    bild->setObjectName(QStringLiteral("PixmapLabel1"));
    bild->setScaledContents(true);
    // The picture label takes column 0 over all five rows; the texts start in column 1.
    gitter->addWidget(bild, 0, 0, 5, 1);

    auto* titel = new QLabel(this);
    titel->setObjectName(QStringLiteral("TextLabel1"));
    QFont schrift = titel->font();
    schrift.setPointSize(12);
    schrift.setBold(true);
    titel->setFont(schrift);
    titel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    titel->setText(QStringLiteral("Orvesta 64bit"));
    gitter->addWidget(titel, 0, 1, 1, 1);

    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("OKbut"));
    ok->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    ok->setText(QStringLiteral("Ok"));
    gitter->addWidget(ok, 0, 2, 1, 1);

    auto* kunde = new QLabel(this);
    QFont fett = kunde->font();
    fett.setBold(true);
    kunde->setFont(fett);
    const unsigned kundenversion = gib_ovmisc_kundenversion();
    // Customer version 0 has no name to show. The hidden label is still placed in the grid, so the
    // layout code is the same for both cases.
    if (kundenversion == 0)
        kunde->hide();
    else
        kunde->setText(gib_kundenname(kundenversion));
    gitter->addWidget(kunde, 1, 1, 1, 1);

    auto* version = new QLabel(this);
    version->setObjectName(QStringLiteral("TextLabel2"));
    version->setText(tr_v("Version") + QStringLiteral(" BETA ") + tr_v("vom") + QLatin1Char(' ') + baudatum());
    gitter->addWidget(version, 3, 1, 1, 2);

    auto* zeile = new QLabel(this);
    zeile->setObjectName(QStringLiteral("TextLabel3"));
    zeile->setText(tr_v("Störungs- und Verfügbarkeitsstatistik"));
    gitter->addWidget(zeile, 4, 1, 1, 1);

    for (QLabel* l : {bild, titel, kunde, version, zeile}) l->setWordWrap(false);

    // close() ends the dialog but does not delete it; the caller who made it does that.
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    QMetaObject::connectSlotsByName(this);
}

// Writes the report into a string first, since only its success decides which window is made.
// Either window is run and then deleted here.
void OrvestaQtMainWindow::SlotShowAbout()
{
    setze_wartecursor(true);
    QString text;
    QTextStream ausgabe(&text, QIODevice::WriteOnly | QIODevice::Text);
    CHtmlVersion bericht;
    if (bericht.schreibe_bericht(ausgabe)) {
        ausgabe.flush();
        const SVersionsAnbindung& anbindung = gib_versions_anbindung();
        QDialog* fenster = nullptr;
        // The viewer's factory may be absent or return null. Both lead to the plain window, so the
        // check below looks at the window and not at the entry.
        if (anbindung.erzeuge_berichtsfenster) fenster = anbindung.erzeuge_berichtsfenster(this, CQString("Version"));
        if (!fenster) {
            // Without the report viewer: a plain window with the page.
            fenster = new QDialog(this);
            fenster->setObjectName(QStringLiteral("Version"));
            auto* anzeige = new QTextBrowser(fenster);
            anzeige->setObjectName(QStringLiteral("versionsbericht"));
            anzeige->setHtml(text);
            (new QVBoxLayout(fenster))->addWidget(anzeige);
        } else if (anbindung.schreibe_berichtsseite) {
            anbindung.schreibe_berichtsseite(fenster, CQString(text), CQString("version"));
        }
        fenster->setWindowTitle(tr("Über") + QLatin1Char(' ') + gib_programmname());
        if (anbindung.setze_berichtsname) anbindung.setze_berichtsname(fenster, CQString(tr("Bericht zur Orvesta Version")));
        setze_wartecursor(false);
        fenster->show();
        // The larger value counts for each direction: a minimum hint of 1100 by 300 gives 1100 by
        // 680.
        fenster->resize(fenster->minimumSizeHint().expandedTo(QSize(990, 680)));
        fuehre_dialog_aus(*fenster);
        // The main window is the parent and would keep each closed report until the program ends.
        // Deleting here relies on fuehre_dialog_aus() returning only once the dialog is finished.
        delete fenster;
        return;
    }
    // Reached only when the template could not be opened, which schreibe_bericht() has already
    // reported as an error.
    auto* dialog = new CBversion(this);
    setze_wartecursor(false);
    fuehre_dialog_aus(*dialog);
    delete dialog;
}
