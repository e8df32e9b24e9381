/*
 * Shows disturbances of a reporting period in a table and exports that table to an Excel workbook,
 * in one of four variants. The constructor builds the form, picks the variant and sets up its
 * columns, which ends in a first refresh(). Every refresh runs into aktualisiere(), which selects
 * disturbances by voltage group, user group and time, orders them by time and lets
 * schreibe_zeilen() write one or more rows for each. For the export, a variant's exportiere_
 * function fills an SExport, and exportiere() turns it into the settings for exportiere_tabelle().
 * All stages share zero-based column numbers, so the heading lists, schreibe_zeilen(),
 * eigene_vorlage() and the SExport values must change together.
 */
#include "zevav/evaluations/ctagesbericht.h"

#include "evaluations/chilfesystem.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cfiledialog.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/cqexceldatei.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/shell/tabellen_export.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"
#include "users/anmeldung/cuserman.h"
#include "users/rechte/caclgroup.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/vdncodes.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>

#include <cmath>
#include <map>
#include <set>

namespace {

// waehle_variante() compares the constructor's name argument with this text, so whoever creates
// the widget must pass it exactly.
const char* const NAME_NS = "TagesberichtNS";
// Serves both as the combo box entry and as the value that aktualisiere() and auswahl_teil()
// compare with the current text. Inserting a translated text in the combo box would break both
// comparisons.
const char* const ALLE = "<alle>";
const char* const BLATT = "Meldungen";
// Marks a number that was not set. It must be tested before adding or printing, because otherwise
// a single unset count would raise a sum by 99999999.
constexpr uint32_t NICHT_GESETZT = 99999999u;

QString tr_t(const char* text) { return QCoreApplication::translate("CTagesBericht", text); }

// Looks up the short text of a code in the named catalogue. An unknown catalogue yields an empty
// text, so callers can write the result into a cell without a check.
QString katalogtext(const char* katalog, const std::string& code)
{
    const CInfoBasis* k = finde_infobasis(CQString(katalog));
    return k ? QString(k->gib_kurztext(CQString(QString::fromStdString(code)))) : QString();
}

// An invalid time becomes an empty text. schreibe_zeilen() relies on this: an empty start time
// makes it fall back to the beginning of the supply interruption.
QString kurzzeit(const CZeitVDN& z)
{
    return z.ist_ungueltig() ? QString() : QString::fromStdString(z.gib_zeit_text_std(false, false, false));
}

// Differs from kurzzeit() only in the first flag; it is used for the beginning and end of
// interruptions.
QString langzeit(const CZeitVDN& z)
{
    return z.ist_ungueltig() ? QString() : QString::fromStdString(z.gib_zeit_text_std(true, false, false));
}

QString netzart_text(uint32_t art)
{
    switch (art) {
    case 0: return QStringLiteral("Freileitungsnetz");
    case 1: return QStringLiteral("Gemischtes Netz");
    case 2: return QStringLiteral("Kabelnetz");
    case 4: return QStringLiteral("Gesamt");
    case NICHT_GESETZT: return QString();
    default: return QStringLiteral("??");
    }
}

QString sternpunkt_text(uint32_t art)
{
    switch (art) {
    case 0: return QStringLiteral("keine Angabe");
    case 1: return QStringLiteral("isoliert");
    case 2: return QStringLiteral("kompensiert");
    case 3: return QStringLiteral("niederohmige Erdung");
    case 4: return QStringLiteral("kompensiert mit kurzzeitiger Erdung");
    case NICHT_GESETZT: return QString();
    default: return QStringLiteral("??");
    }
}

// Keeps the part before the first tab, so "A\tB" gives "A". A text without a tab comes back whole.
QString vor_tab(const QString& text) { return text.section(QLatin1Char('\t'), 0, 0); }

// The text between the brackets of "Name (Kürzel)"; empty otherwise.
QString gsl_kuerzel(const QString& gruppe)
{
    const int auf = gruppe.indexOf(QLatin1Char('('));
    // A bracket at the very start is rejected too, since a name has to stand before it. "Nord (N)"
    // gives "N", while "(N)" gives an empty text.
    if (auf <= 0) return QString();
    const QString rest = gruppe.mid(auf + 1);
    const int zu = rest.indexOf(QLatin1Char(')'));
    if (zu <= 0) return QString();
    return rest.left(zu);
}

// Builds one line per damage slot, each starting with a line feed, so the result can be appended
// directly to a name in the same cell. With counts 2 and unset in two slots of known kind, the
// lines read "2x" and "-x", each followed by the catalogue text.
QString schadenzeilen(const CVDNFehlerort& fo, const char* katalog)
{
    // An unset count also differs from 0, so it is enough to produce lines. Only when all five
    // counts are 0 does the cell get no damage text.
    bool mit = false;
    for (int i = 1; i <= 5; ++i)
        if (fo.gib_anzschaden(i) != 0) mit = true;
    if (!mit) return QString();
    QString text;
    for (int i = 1; i <= 5; ++i) {
        // The kind decides whether a slot is printed, not the count. Once any slot has a count
        // other than 0, a slot with a known kind and count 0 appears as "0x" plus its text.
        if (static_cast<uint32_t>(fo.gib_schadenart(i)) == NICHT_GESETZT) continue;
        const uint32_t anzahl = fo.gib_anzschaden(i);
        text += QLatin1Char('\n') + (anzahl == NICHT_GESETZT ? QStringLiteral("-") : QString::number(anzahl))
                + QLatin1Char('x') + katalogtext(katalog, fo.gib_schadenart_code(i));
    }
    return text;
}

// Both bounds are inclusive. The comparison is unsigned, so a negative group number turns into a
// very large one and lies outside the small ranges used here.
bool ist_spannung(const CStoerung& st, int von, int bis)
{
    const auto g = static_cast<uint32_t>(st.schluessel().spgruppe);
    return g >= static_cast<uint32_t>(von) && g <= static_cast<uint32_t>(bis);
}

// Network and customer stations of one stage group.
std::pair<unsigned, unsigned> zaehle_stationen(const CStoerung& st, const std::vector<CVersorgungsstufen*>& gruppe)
{
    unsigned netz = 0;
    unsigned kunde = 0;
    // In these cases each stage counts as one station, whatever station count it carries.
    // Otherwise its own count is used, with unset taken as 0. Three stages with counts 4, unset
    // and 2 give 3 in the first case and 6 in the second.
    const bool einzeln = st.ist_mva_erfassung() || ist_spannung(st, 5, 7);
    for (const CVersorgungsstufen* vu : gruppe) {
        unsigned n = 1;
        if (!einzeln) {
            const uint32_t anzahl = vu->gib_anz_unterbr_stationen_direkt();
            n = anzahl == NICHT_GESETZT ? 0 : anzahl;
        }
        // A stage of type 1 counts towards the customer stations unless the disturbance was
        // recorded in mode 2 or 3; then all its stations go to the network side and the customer
        // count stays 0.
        if (vu->gib_vutyp() == 1 && !st.ist_erfassungsmodus_2_oder_3())
            kunde += n;
        else
            netz += n;
    }
    return {netz, kunde};
}

// The position in this list is the column number used by schreibe_zeilen(). Columns 0 to 16 are
// exported; those from 17 on, including the counter in 21, appear on screen only.
const QStringList& koepfe_ns()
{
    static const QStringList k{"Stör.Nr.", "Datum", "von", "bis", "kV", "Gemeinde\nOrtsteil",
                               "TS-Name/Schadensbezeichnung", "Störungsanlass", "Fehlerort", "Bemerkung",
                               "VU Beginn", "VU Ende", "Anzahl LV", "Betroffenes KC",
                               "Verständigter\nMitarbeiter", "GSL-\nKürzel", "Signum",
                               "Rückwirkung aus \nnicht betrachtetem Netz", "Netz-\nbetreibernr.",
                               "Netz-\nnummer", "Netzart ", "Zähler"};
    return k;
}

// Columns 0 to 20 are exported and 21 to 31 are shown on screen only. Inserting a heading shifts
// every later index in schreibe_zeilen(), eigene_vorlage() and exportiere_mshs().
const QStringList& koepfe_ms()
{
    static const QStringList k{"Stör.Nr.", "Datum", "von", "bis", "kV", "UW/SH/SST/\n-Feld/SK-Name",
                               "Schadensort/Schäden", "E-Gebiete", "Ausfallleis-\ntung [MW]", "Schutzdaten",
                               "Störungsanlass", "Fehlerort", "Bemerkungen", "VU Beginn", "VU Ende",
                               "Anzahl\nNetzstat.", "Anzahl\nKundenstat.", "Betroffenes KC",
                               "Verständigter\nMitarbeiter", "GSL-\nKürzel", "Signum", "Fehlerart",
                               "Ausfallart", "VU", "Schäden", "Rückwirkung aus \nnicht betrachtetem Netz",
                               "Netz-\nbetreibernr.", "Netz-\nnummer", "Netzart ", "Sternpunkt-\nbehandlung",
                               "Selbsterl.\nErdschlüsse", "Zähler"};
    return k;
}

// Both variants share the same 16 columns, and only the unit in the heading of column 6 changes.
// Here the counter in column 15 is exported as well.
QStringList koepfe_grevtal(bool hs)
{
    return {"Stör.Nr.", "Datum", "von", "bis", "kV", "Umspannwerk",
            hs ? "Ausgef. MWMinuten" : "Ausgef. MVAMinuten", "Störungsauswirkung/Schutzdaten", "Störungsanlass",
            "Fehlerort", "VU Beginn", "VU Ende", "Anzahl\nNetzstat.", "Anzahl\nKundenstat.", "Netz", "Zähler"};
}

// One export variant's values.
struct SExport {
    const char* vorlage;
    QString vorschlag;
    QString typ;
    bool mit_zeile2;
    QString zeile2;
    int letzte_spalte;
    int zahlspalte;  // -1: none
    std::set<int> ohne_umbruch_tab;
    std::set<int> ohne_umbruch;
    QString titel_loeschen;
    QString titel_excel;
    QString protokoll;
};

const char* vorlagenname(CTagesBericht::EVariante v)
{
    switch (v) {
    case CTagesBericht::EVariante::ns: return "vadro_vorlage_tagesbericht_ns.xlt";
    case CTagesBericht::EVariante::ms: return "vadro_vorlage_tagesbericht.xlt";
    case CTagesBericht::EVariante::grevtal_ms: return "grevtal_vorlage_tagesbericht.xlt";
    case CTagesBericht::EVariante::grevtal_hs: return "grevtal_vorlage_tagesbericht_hs.xlt";
    }
    return "";
}

// Our own layout of a template: sheet "Meldungen", title in row 1, the
// labels of the period in column 3, the headings of the exported columns in
// row 5, rows 6 and 7 formatted as texts (the number column as number).
std::vector<CQExcelDatei::CBlatt> eigene_vorlage(CTagesBericht::EVariante v)
{
    const bool ns = v == CTagesBericht::EVariante::ns;
    const bool grevtal = v == CTagesBericht::EVariante::grevtal_ms || v == CTagesBericht::EVariante::grevtal_hs;
    // The cuts at 17 and 21 headings match the last exported columns 16 and 20 in exportiere_ns()
    // and exportiere_mshs(). The third variant group takes its whole list.
    QStringList koepfe = ns ? koepfe_ns().mid(0, 17)
                            : grevtal ? koepfe_grevtal(v == CTagesBericht::EVariante::grevtal_hs)
                                      : koepfe_ms().mid(0, 21);
    // A zero-based list column, compared with k below. For value 8 the number format therefore
    // lands in sheet column 9. The values must agree with the zahlspalte given in the matching
    // SExport.
    const int zahlspalte = grevtal ? 6 : ns ? -1 : 8;
    CQExcelDatei::CBlatt blatt;
    blatt.name = QString::fromLatin1(BLATT);
    // Row and column are one-based here. An empty format leaves the cell without a special number
    // format.
    auto zelle = [&](int z, int s, const QVariant& wert, const QString& format) {
        CQExcelDatei::CZelle c;
        c.wert = wert;
        c.format = format;
        blatt.zellen[{z, s}] = c;
    };
    // exportiere() later writes the period into column 4 of rows 3 and 4, right beside the two
    // labels placed here in column 3.
    zelle(1, 1, grevtal ? QStringLiteral("GrevtalWerk Bericht") : QStringLiteral("Tagesbericht Schaltleitung"), {});
    zelle(3, 3, QStringLiteral("Bericht von"), {});
    zelle(4, 3, QStringLiteral("bis"), {});
    for (int k = 0; k < koepfe.size(); ++k) {
        // The line feeds in the headings are meant for the table header on screen; in the sheet
        // they become spaces.
        zelle(5, k + 1, QString(koepfe[k]).replace(QLatin1Char('\n'), QLatin1Char(' ')), {});
        for (int z : {6, 7})
            zelle(z, k + 1, QString(), k == zahlspalte ? QStringLiteral("0") : QStringLiteral("@"));
    }
    return {blatt};
}

}  // namespace

// Returns the one instance shared by the whole program, created on the first call. Because it is a
// reference, a caller can put its own functions into it; melde() and waehle() ask for them on each
// call and use the normal dialogs when none is set.
CTagesBericht::SDienste& CTagesBericht::gib_dienste()
{
    static SDienste dienste;
    return dienste;
}

// The name picks a different pair depending on the customer version. With version 1, NAME_NS gives
// ns and any other name gives ms; with any other version the same two cases give grevtal_hs and
// grevtal_ms.
CTagesBericht::EVariante CTagesBericht::waehle_variante(unsigned kundenversion, const QString& name)
{
    const bool ns = name == QLatin1String(NAME_NS);
    if (kundenversion == 1) return ns ? EVariante::ns : EVariante::ms;
    return ns ? EVariante::grevtal_hs : EVariante::grevtal_ms;
}

// Formats a value for a cell, with an empty text for the unset marker. The digits before the
// decimal point decide the precision, because the 'g' format counts significant digits and would
// otherwise switch to exponent notation for large values.
QString CTagesBericht::zahl_text(double wert)
{
    if (wert == static_cast<double>(NICHT_GESETZT)) return QString();
    const double betrag = std::fabs(wert);
    int stellen = 0;
    // For 12345.678 this gives 5 digits and hence a precision of 7, printed as 12345.68. For
    // 1234.567 it gives 4 and the precision stays 6, printed as 1234.57. Values below 1 skip the
    // step, which also keeps 0 away from the logarithm.
    if (betrag >= 1.0) stellen = static_cast<int>(std::floor(std::log10(betrag))) + 1;
    // Six significant digits unless the whole part is longer: then all of
    // it and two decimals.
    const int genauigkeit = stellen > 4 ? stellen + 2 : 6;
    return QString::number(wert, 'g', genauigkeit);
}

// A report day runs from 06:00 to 06:00 of the next day: 21600 seconds are 6 hours and 108000
// seconds are 30 hours after the start of the day. Without a time range the end date is ignored
// and the period covers one day, so the 4th runs until the 5th at 06:00.
void CTagesBericht::gib_zeitraum(const QDate& von, const QDate& bis, bool zeitbereich, CZeitVDN& beginn,
                                 CZeitVDN& ende)
{
    beginn = CZeitVDN(von);
    beginn.addiere_sekunden(21600);
    ende = CZeitVDN(zeitbereich ? bis : von);
    ende.addiere_sekunden(108000);
}

// Looks for an installed template first, under its .xlt name and then as .xltx. Only if neither is
// found is eigene_vorlage() written to the substitute path, and that path is returned.
QString CTagesBericht::gib_vorlage(EVariante variante, const QString& vorlage_ersatz)
{
    const QString name = QString::fromLatin1(vorlagenname(variante));
    for (const QString& n : {name, name + QLatin1Char('x')}) {
        const QString pfad = suche_support_datei(n, true, false);
        if (!pfad.isEmpty()) return pfad;
    }
    // Without a substitute path nothing is written, and the empty result tells the caller that
    // there is no template.
    if (vorlage_ersatz.isEmpty()) return QString();
    QString fehler;
    if (!CQExcelDatei::schreibe_mappe(vorlage_ersatz, eigene_vorlage(variante), fehler)) {
        // A failed write is logged and reported by the same empty result as a template that was
        // not found.
        CQCat::gib_instanz()->error(CQString(fehler));
        return QString();
    }
    return vorlage_ersatz;
}

CTagesBericht::CTagesBericht(QWidget* eltern, const CQString& name) : CWidget(eltern, CQString(), Qt::WindowFlags())
{
    // The form has to exist before the list is built, since the baue_liste functions fill its
    // combo box, date fields and table. The variant in turn must be known before the branch that
    // chooses among them.
    baue_form();
    fvariante = waehle_variante(gib_ovmisc_kundenversion(), name);
    if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) installEventFilter(hilfe);
    if (fvariante == EVariante::ns)
        baue_liste_ns();
    else if (fvariante == EVariante::ms)
        baue_liste_mshs();
    else
        baue_liste_grevtal();
    // The buttons are connected after the list is complete, so a click cannot reach a half-built
    // table. Changing a date or the group triggers no refresh; the refresh button does that.
    connect(fpush_export, &QPushButton::released, this, &CTagesBericht::SlotExportBericht);
    connect(fzeitbereich, &QCheckBox::toggled, fbisdatum, &QWidget::setEnabled);
    connect(fpush_refresh, &QPushButton::released, this, &CTagesBericht::refresh);
}

CTagesBericht::~CTagesBericht()
{
    // The sub-window goes with its widget (delete on close); only forget it.
    funterfenster = nullptr;
}

// Creates all widgets with this object as parent, which then owns them. The controls take columns
// 0 to 10 of the first grid row, and the table spans all 11 columns below.
void CTagesBericht::baue_form()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ui_TagesBericht"));
    resize(943, 525);
    auto* gitter = new QGridLayout(this);
    gitter->setObjectName(QStringLiteral("gridLayout"));
    gitter->setSpacing(6);
    gitter->setContentsMargins(11, 11, 11, 11);
    QFont fett;
    fett.setBold(true);
    fett.setWeight(75);
    // Creates a bold label and returns it. Only the label for the switching group is kept in a
    // member, because one of the list builders hides it later.
    auto etikett = [&](const char* name, const char* text) {
        auto* l = new QLabel(QCoreApplication::translate("ui_TagesBericht", text), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(fett);
        l->setWordWrap(false);
        return l;
    };
    auto datum = [&](const char* name) {
        auto* d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(name));
        d->setToolTip(QCoreApplication::translate("ui_TagesBericht", "Datum des Berichtstages (Störungsbeginn)"));
        d->setMaximumDateTime(QDateTime(QDate(2100, 12, 31), QTime(23, 59, 59)));
        d->setMinimumDateTime(QDateTime(QDate(1980, 1, 1), QTime(0, 0, 0)));
        d->setProperty("maxValue", QDate(2100, 12, 31));
        d->setProperty("minValue", QDate(1980, 1, 1));
        return d;
    };
    fschaltl_label = etikett("fschaltlLabel", "Schaltleitung");
    gitter->addWidget(fschaltl_label, 0, 0);
    fgruppe = new CComboBox(this, CQString("cgruppe"));
    fgruppe->setObjectName(QStringLiteral("cgruppe"));
    fgruppe->setToolTip(QCoreApplication::translate("ui_TagesBericht", "Name der Schaltleitung"));
    fgruppe->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    fgruppe->setMinimumSize(200, 20);
    fgruppe->setMaximumSize(200, 20);
    gitter->addWidget(fgruppe, 0, 1);
    gitter->addItem(new QSpacerItem(30, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    fzeitbereich = new QCheckBox(QCoreApplication::translate("ui_TagesBericht", "Zeitbereich"), this);
    fzeitbereich->setObjectName(QStringLiteral("fZeitbereich"));
    fzeitbereich->setFont(fett);
    fzeitbereich->setChecked(false);
    gitter->addWidget(fzeitbereich, 0, 3);
    gitter->addItem(new QSpacerItem(21, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);
    gitter->addWidget(etikett("fvonLabel", "Bericht von"), 0, 5);
    fvondatum = datum("fvondatum");
    gitter->addWidget(fvondatum, 0, 6);
    gitter->addWidget(etikett("fbisLabel", "bis"), 0, 7);
    fbisdatum = datum("fbisdatum");
    fbisdatum->setMaximumDate(QDate(2100, 12, 31));
    fbisdatum->setMinimumDate(QDate(1980, 1, 1));
    gitter->addWidget(fbisdatum, 0, 8);
    fpush_refresh = new QPushButton(QCoreApplication::translate("ui_TagesBericht", "Aktualisieren"), this);
    fpush_refresh->setObjectName(QStringLiteral("pushRefresh"));
    gitter->addWidget(fpush_refresh, 0, 9);
    fpush_export = new QPushButton(QCoreApplication::translate("ui_TagesBericht", "Export"), this);
    fpush_export->setObjectName(QStringLiteral("pushExport"));
    fpush_export->setToolTip(QCoreApplication::translate("ui_TagesBericht", "Export im Excel- (CSV-) Format"));
    gitter->addWidget(fpush_export, 0, 10);
    flisteview = new CQTableView(this, 0);
    flisteview->setObjectName(QStringLiteral("listView"));
    gitter->addWidget(flisteview, 1, 0, 1, 11);
    setTabOrder(fgruppe, fzeitbereich);
    setTabOrder(fzeitbereich, fvondatum);
    setTabOrder(fvondatum, fbisdatum);
    setTabOrder(fbisdatum, fpush_export);
    setTabOrder(fpush_export, flisteview);
    setWindowTitle(QCoreApplication::translate("ui_TagesBericht", "V.ADRO Tagesbericht Schaltleitung"));
}

// Last step shared by all variants: sets both dates to today, adds the columns and does the first
// refresh. It expects the combo box to be filled already, since that refresh reads the current
// group.
void CTagesBericht::baue_liste(const QStringList& koepfe)
{
    for (QDateEdit* d : {fvondatum, fbisdatum}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setDate(QDate::currentDate());
    }
    // Matches the unchecked box for the time range. From then on the connection made in the
    // constructor keeps the two in step.
    fbisdatum->setEnabled(false);
    for (int k = 0; k < koepfe.size(); ++k) {
        // The UTF-8 buffer is a temporary that lives until the end of this statement, which is
        // long enough for the pointer passed on to the translation.
        flisteview->fuege_spalte_an(CQString(tr_t(koepfe[k].toUtf8().constData())), -1);
        // The last column, which holds the counter, keeps its default alignment.
        if (k + 1 < koepfe.size()) flisteview->setze_spaltenausrichtung(k, Qt::AlignHCenter);
    }
    flisteview->setSelectionMode(QAbstractItemView::NoSelection);
    // Must be cleared before the refresh below, because aktualisiere() returns at once while it is
    // set.
    fbaue = false;
    refresh();
}

void CTagesBericht::baue_liste_mshs()
{
    fbaue = true;
    const int32_t meine = CUserMan::gib_meine_gruppenid();
    // Index of the user's own group in the combo box. It stays 0 when the group is not in the
    // list, which then selects the first entry.
    int position = 0;
    int i = 0;
    for (const CAclGroup& g : gib_gruppenliste()) {
        fgruppe->fuege_eintrag_ein(g.gib_name());
        if (g.gib_id() == meine) position = i;
        ++i;
    }
    // Added after the groups, so the indexes counted in the loop stay equal to the combo box
    // positions.
    fgruppe->fuege_eintrag_ein(CQString(ALLE));
    fgruppe->setCurrentIndex(position);
    baue_liste(koepfe_ms());
}

void CTagesBericht::baue_liste_ns()
{
    fbaue = true;
    const int32_t meine = CUserMan::gib_meine_gruppenid();
    int position = 0;
    int i = 0;
    for (const CAclGroup& g : gib_gruppenliste()) {
        fgruppe->fuege_eintrag_ein(g.gib_name());
        if (g.gib_id() == meine) position = i;
        ++i;
    }
    fgruppe->fuege_eintrag_ein(CQString(ALLE));
    fgruppe->setCurrentIndex(position);
    baue_liste(koepfe_ns());
}

// This variant has no group selection. The combo box stays empty and hidden, and aktualisiere()
// does not filter by group here.
void CTagesBericht::baue_liste_grevtal()
{
    fbaue = true;
    setWindowTitle(tr_t("GrevtalWerk Bericht"));
    fschaltl_label->hide();
    fgruppe->hide();
    baue_liste(koepfe_grevtal(fvariante == EVariante::grevtal_hs));
}

void CTagesBericht::refresh()
{
    if (fvariante == EVariante::ns)
        aktualisiere_ns();
    else if (fvariante == EVariante::ms)
        aktualisiere_mshs();
    else
        aktualisiere_grevtal();
}

// All three lead to the same function, which tells the variants apart by fvariante itself.
void CTagesBericht::aktualisiere_mshs() { aktualisiere(); }
void CTagesBericht::aktualisiere_ns() { aktualisiere(); }
void CTagesBericht::aktualisiere_grevtal() { aktualisiere(); }

// Rebuilds the whole table from the current dates and group. The return during construction comes
// before the wait cursor is switched on, so switching it on and off stays paired.
void CTagesBericht::aktualisiere()
{
    if (fbaue) return;
    setze_wartecursor(true, false);
    flisteview->loesche_alle_zeilen();
    const bool mit_gruppe = fvariante == EVariante::ms || fvariante == EVariante::ns;
    const QString gruppe = fgruppe->currentText();
    // The check of the variant matters, because the hidden combo box has an empty text, which also
    // differs from the entry for all groups and would otherwise start a filter.
    const bool filtern = mit_gruppe && gruppe != QLatin1String(ALLE);
    // Has to run before the loop: the membership test below receives only a user, so the group
    // must have been set up beforehand.
    if (filtern) CAclGroup::ermittle_user_einer_gruppe(CQString(gruppe));
    CZeitVDN beginn;
    CZeitVDN ende;
    gib_zeitraum(fvondatum->date(), fbisdatum->date(), fzeitbereich->isChecked(), beginn, ende);
    // Sorts the disturbances by reference time as they are inserted. A multimap keeps several with
    // the same time, where a map would drop all but the first; the pointers are only borrowed.
    std::multimap<CZeitVDN, CStoerung*> auswahl;
    for (CStoerung* st : gib_alle_stoerungen()) {
        if (!st) continue;
        const auto g = static_cast<uint32_t>(st->schluessel().spgruppe);
        bool passt = false;
        // Group 0 belongs to ns and every other value to ms. The other two variants take 1 to 4
        // and 5 to 7, so a group above 7 appears in neither of them.
        switch (fvariante) {
        case EVariante::ms: passt = g != 0; break;
        case EVariante::ns: passt = g == 0; break;
        case EVariante::grevtal_ms: passt = g >= 1 && g <= 4; break;
        case EVariante::grevtal_hs: passt = g >= 5 && g <= 7; break;
        }
        if (!passt) continue;
        if (filtern && !CAclGroup::ist_user_in_gruppe(st->gib_userersteaenderung())) continue;
        // The time of first entry stands in when the disturbance has no valid start time. If that
        // is invalid as well, the disturbance cannot be placed in a period and is left out.
        const CZeitVDN bezug = st->gib_ta().ist_ungueltig() ? st->gib_zeitersteaenderung() : st->gib_ta();
        if (bezug.ist_ungueltig()) continue;
        // Both ends of the period are included.
        if (bezug >= beginn && ende >= bezug) auswahl.emplace(bezug, st);
    }
    // Runs on over all disturbances, since schreibe_zeilen() takes it by reference and raises it
    // for each row.
    unsigned zaehler = 1;
    for (auto& [bezug, st] : auswahl) schreibe_zeilen(*st, bezug, zaehler);
    // The widths can only be fitted once all rows are in the table.
    flisteview->passe_spaltenbreiten_an(false);
    flisteview->setze_sortierindikator(-1);
    flisteview->clearSelection();
    setze_wartecursor(false, false);
}

// Writes fault locations and time groups of interruptions side by side, one of each per row, until
// both are used up. Two locations and three time groups give three rows, the third without
// location cells. The general data stands in the first row only, while the disturbance number and
// the counter are repeated in each.
void CTagesBericht::schreibe_zeilen(CStoerung& st, const CZeitVDN& bezug, unsigned& zaehler)
{
    const bool ns = fvariante == EVariante::ns;
    const bool ms = fvariante == EVariante::ms;
    const int letzte = ns ? 21 : ms ? 31 : 15;
    const std::vector<CVDNFehlerort*>& orte = st.gib_fehlerorte();
    size_t ort = 0;
    unsigned gruppennr = 1;
    // Group numbers start at 1, and the first empty group ends the series; no later number is
    // asked for after that.
    std::vector<CVersorgungsstufen*> gruppe = st.gib_versorgungsstufen_zeitgruppe(gruppennr);
    bool erste = true;
    // The flag ensures one row even for a disturbance with neither locations nor interruptions.
    while (erste || ort < orte.size() || !gruppe.empty()) {
        auto* zeile = new CTabellenZeile;
        zeile->tabellenzeile_anlegen(flisteview, nullptr, false);
        auto setze = [zeile](int k, const QString& text) { zeile->tabellenzeile_setze_text(k, CQString(text)); };
        setze(0, st.gib_o());
        if (erste) {
            setze(1, bezug.gib_datum_text(false, true));
            QString von = kurzzeit(st.gib_ta());
            if (von.isEmpty()) von = kurzzeit(st.gib_vu_beginn(0, 0));
            setze(2, von);
            setze(3, kurzzeit(st.gib_vu_ende(0, 0)));
            setze(4, gib_spannung_text(st.schluessel().spgruppe));
            const QString anlass = [&] {
                const CInfoBasis* k = st.gib_anlasskatalog();
                return k ? QString(k->gib_kurztext(CQString(QString::fromStdString(st.gib_anlass_text()))))
                         : QString();
            }();
            const QString kc = st.gib_vadroideinsatz() == -1 ? QString() : QString(gib_schluesseltext(st.gib_vadroideinsatz()));
            // The leading :: selects the global function even if the class has a member of that
            // name.
            const QString kuerzel = gsl_kuerzel(::gib_gruppe(st.gib_userersteaenderung()));
            const QString hr = katalogtext("Rueckwirkung aus nicht betrachtetem Netz", st.gib_hr_code());
            const CSchluessel& s = st.schluessel();
            const QString bemerkung = st.gib_bemerkung();
            if (ns) {
                setze(7, anlass);
                // Each line feed and carriage return is replaced by one space, so the length stays
                // the same, and the text is then cut to 90 characters.
                if (!bemerkung.isEmpty())
                    setze(9, QString(bemerkung).replace(QLatin1Char('\n'), QLatin1Char(' '))
                                 .replace(QLatin1Char('\r'), QLatin1Char(' ')).left(90));
                setze(13, kc);
                setze(14, st.gib_vadromitarbeiter());
                setze(15, kuerzel);
                setze(16, st.gib_userersteaenderung());
                setze(17, hr);
                setze(18, s.evunummer);
                setze(19, s.netz_nr);
                setze(20, netzart_text(static_cast<uint32_t>(s.netzart)));
            } else if (ms) {
                setze(7, st.gib_droenmel_betriebsstelle());
                setze(8, zahl_text(st.gib_vadroausfall()));
                // Starts with the text for the effect and adds one line for each protection flag
                // that is set, all within one cell.
                QString schutz = katalogtext("Stoerungsauswirkung", st.gib_auswirkung_code());
                const std::pair<bool, const char*> flaggen[] = {
                    {st.ist_vadrol1(), "L1"},
                    {st.ist_vadrol2(), "L2"},
                    {st.ist_vadrol3(), "L3"},
                    {st.ist_vadrom(), "M"},
                    {st.ist_vadroaus(), "Aus"},
                    {st.ist_vadrot1(), "t>t1"},
                    {st.ist_vadrozwang(), "Zangsgleichlauf"},
                    {st.ist_vadrousausl(), "US-Auslösung"},
                    {st.ist_vadrodiffschutz(), "Diff-Schutz"},
                    {st.ist_vadrossschutz(), "SS-Schutz"},
                    {st.ist_vadroerflprobesch(), "Erfolglose Probeschaltung"},
                    {st.ist_vadrobuchholz(), "Buchholz"},
                    {st.ist_vadroueberstrtrafo(), "Überstrom Trafo"},
                    {st.ist_vadrokutastung(), "KU-Tastung"}};
                for (const auto& [an, text] : flaggen)
                    if (an) schutz += QLatin1Char('\n') + tr_t(text);
                setze(9, schutz);
                setze(10, anlass);
                // Treated as in the ns variant, but with room for 255 characters.
                if (!bemerkung.isEmpty())
                    setze(12, QString(bemerkung).replace(QLatin1Char('\r'), QLatin1Char(' '))
                                  .replace(QLatin1Char('\n'), QLatin1Char(' ')).left(255));
                setze(17, kc);
                setze(18, st.gib_vadromitarbeiter());
                setze(19, kuerzel);
                setze(20, st.gib_userersteaenderung());
                setze(21, katalogtext("Fehlerart", st.gib_fehlerart_code()));
                setze(23, st.gib_unterbrechung_code() == "1" ? QStringLiteral("X") : QStringLiteral(" "));
                setze(25, hr);
                setze(26, s.evunummer);
                setze(27, s.netz_nr);
                setze(28, netzart_text(static_cast<uint32_t>(s.netzart)));
                setze(29, sternpunkt_text(static_cast<uint32_t>(s.sternpunkt)));
                static const std::set<std::string> erdschluss{"11", "12", "13", "19", "20", "40"};
                // Both conditions must hold: effect code "11" and a fault type from the set. With
                // "11" and "13" the cell says "ja"; with "11" and a fault type outside the set it
                // says "nein".
                const bool selbst = st.gib_auswirkung_code() == "11" && erdschluss.count(st.gib_fehlerart_code()) > 0;
                setze(30, selbst ? QStringLiteral("ja") : QStringLiteral("nein"));
            } else {
                // Groups 1 to 4 use a different measure from the rest. This fits the heading of
                // column 6, since the selection lets only 1 to 4 into the variant headed MVA and
                // only 5 to 7 into the one headed MW.
                const double wert = ist_spannung(st, 1, 4) ? st.gib_vu_wert(0, 0) : st.gib_vu_mwmin(0, 0);
                setze(6, zahl_text(wert));
                setze(7, katalogtext("Stoerungsauswirkung", st.gib_auswirkung_code()));
                setze(8, anlass);
                // The network may be missing, in which case the cell is not written.
                if (const std::shared_ptr<CGGDatensatzBasis> netz = st.gib_netz()) setze(14, netz->gib_name());
            }
        }
        if (ort < orte.size()) {
            const CVDNFehlerort& fo = *orte[ort];
            if (ns) {
                const QString a = fo.gib_teilort();
                const QString b = vor_tab(fo.gib_undstat());
                // The line feed is added only when there is a first part, so the cell never starts
                // with an empty line.
                setze(5, a + (a.isEmpty() ? QString() : QStringLiteral("\n")) + b);
                setze(6, QString(fo.gib_betriebsmittelname()) + schadenzeilen(fo, "VDN-Schaden_A"));
                setze(8, katalogtext("Fehlerort_A", fo.gib_vdn_code()));
            } else if (ms) {
                const QString uw = vor_tab(fo.gib_uwsw());
                setze(5, uw + (uw.isEmpty() ? QString() : QStringLiteral("\n")) + fo.gib_betriebsmittelname());
                const QString z = fo.gib_zwischenstat();
                const QString u = fo.gib_undstat();
                setze(6, z + (!z.isEmpty() && !u.isEmpty() ? QStringLiteral(" - ") : QString()) + u
                             + schadenzeilen(fo, "VDN-Schaden_B"));
                setze(11, katalogtext("Fehlerort_B", fo.gib_vdn_code()));
                setze(22, katalogtext("Ausfallart", fo.gib_ausfallart_code()));
                // Three outcomes: 1 gives "X", 0 gives a blank, and any other value, such as an
                // unset one, gives "?".
                setze(24, fo.gib_schaden() == 1 ? QStringLiteral("X")
                                                 : fo.gib_schaden() == 0 ? QStringLiteral(" ") : QStringLiteral("?"));
            } else {
                setze(5, fo.gib_betriebsmittelname());
                setze(9, katalogtext("Fehlerort_B", fo.gib_vdn_code()));
            }
            ++ort;
        }
        if (!gruppe.empty()) {
            // First of four adjacent columns, or three in the ns variant: beginning, end and then
            // the counts.
            const int erste_spalte = ns ? 10 : ms ? 13 : 10;
            // Beginning and end are taken from the first stage and stand for the whole group,
            // while the counts below add up all its stages. The group is known not to be empty
            // here, so front() is valid.
            setze(erste_spalte, langzeit(gruppe.front()->gib_beginn_direkt()));
            setze(erste_spalte + 1, langzeit(gruppe.front()->gib_ende_direkt()));
            if (ns) {
                unsigned kunden = 0;
                for (const CVersorgungsstufen* vu : gruppe) {
                    const uint32_t k = vu->gib_anz_unterbr_kunden_geregelt();
                    if (k != NICHT_GESETZT) kunden += k;
                }
                setze(12, QString::number(kunden));
            } else {
                const auto [netz, kunde] = zaehle_stationen(st, gruppe);
                setze(erste_spalte + 2, QString::number(netz));
                setze(erste_spalte + 3, QString::number(kunde));
            }
            // Fetches the next group for the next row. An empty result makes the loop depend on
            // the remaining fault locations alone.
            gruppe = st.gib_versorgungsstufen_zeitgruppe(++gruppennr);
        }
        QString zahl = QString::number(zaehler);
        // Pads to five digits, so 7 becomes "00007" and sorting as text follows the numeric order
        // up to 99999. Longer numbers stay as they are.
        if (zahl.size() < 5) zahl = QString(5 - zahl.size(), QLatin1Char('0')) + zahl;
        setze(letzte, zahl);
        ++zaehler;
        erste = false;
    }
}

void CTagesBericht::SlotExportBericht()
{
    if (fvariante == EVariante::ns)
        exportiere_ns();
    else if (fvariante == EVariante::ms)
        exportiere_mshs();
    else
        exportiere_grevtal();
}

namespace {

// Also handed to exportiere_tabelle() as the function for its messages, so its signature has to
// fit that parameter.
void melde(QWidget* eltern, const QString& titel, const QString& text)
{
    const auto& d = CTagesBericht::gib_dienste().melde_fehler;
    if (d)
        d(eltern, titel, text);
    else
        QMessageBox::critical(eltern, titel, text, QMessageBox::Ok);
}

QString waehle(QWidget* eltern, const QString& typ, const QString& vorschlag, const QString& endung)
{
    const auto& d = CTagesBericht::gib_dienste().waehle_datei;
    if (d) return d(eltern, typ, vorschlag, endung);
    return CFileDialog::waehle_datei(eltern, &gib_sv_privat_dirs_expecg(), typ, vorschlag, endung,
                                     QStringLiteral("Dateiname zum Speichern des Tagesberichtes vorgeben"), false,
                                     true);
}

// The export steps shared by every variant.
void exportiere(CTagesBericht& bericht, const SExport& v, const QString& von, const QString& bis)
{
    // The program's back end writes .xlsx only.
    const QString datei = waehle(gib_hauptwidget(), v.typ, v.vorschlag, QStringLiteral(".xlsx"));
    // An empty name means no file was chosen; the export ends without a message.
    if (datei.isEmpty()) return;
    STabellenExport e;
    e.blatt = QString::fromLatin1(BLATT);
    e.titel_loeschen = v.titel_loeschen;
    e.titel_excel = v.titel_excel;
    e.protokoll = v.protokoll;
    const CTagesBericht::EVariante variante = bericht.gib_variante();
    // Passed as a function, so the template is looked up or created only when the export calls it.
    // The variant is captured by value, which keeps the function independent of the report object.
    e.vorlage = [variante](const QString& ersatz) { return CTagesBericht::gib_vorlage(variante, ersatz); };
    if (v.mit_zeile2) e.kopfzellen.push_back({{2, 1}, v.zeile2});
    // The cells are given as row and column, counted from 1. Row 3 always receives the start of
    // the period.
    e.kopfzellen.push_back({{3, 4}, von + QStringLiteral("  06:00:00")});
    // Row 4 is filled only for a time range. The callers have already moved the end to the
    // following day, so an end date of the 4th appears as the 5th at 06:00, matching
    // gib_zeitraum().
    if (bericht.gib_zeitbereich()->isChecked()) e.kopfzellen.push_back({{4, 4}, bis + QStringLiteral("  06:00:00")});
    e.letzte_spalte = v.letzte_spalte;
    e.ohne_umbruch = v.ohne_umbruch;
    e.ohne_umbruch_tab = v.ohne_umbruch_tab;
    e.zahlspalte = v.zahlspalte;
    exportiere_tabelle(&bericht, bericht.gib_liste(), datei, e, melde);
}

// Part of the suggested file name. The entry for all groups is replaced, because its angle
// brackets are not allowed in Windows file names; a group named Nord gives "Nord_".
QString auswahl_teil(const CComboBox* gruppe)
{
    const QString text = gruppe->currentText();
    return text == QLatin1String(ALLE) ? QStringLiteral("alle_") : text + QLatin1Char('_');
}

}  // namespace

// With all groups selected, the suggested name is "tb_alle_", the start date in ISO form and
// "_NS". The -1 means that no column is treated as a number.
void CTagesBericht::exportiere_ns()
{
    const QString von = fvondatum->date().toString(Qt::ISODate);
    const QString bis = fbisdatum->date().addDays(1).toString(Qt::ISODate);
    SExport v{vorlagenname(fvariante),
              QStringLiteral("tb_") + auswahl_teil(fgruppe) + von + QStringLiteral("_NS"),
              QStringLiteral("Tagesbericht_NS"),
              true,
              QStringLiteral("Tagesmeldung NS  ") + fgruppe->currentText(),
              16,
              -1,
              {5, 6, 9},
              {7, 8, 13, 14, 15, 16},
              QStringLiteral("Tagesbericht NS"),
              QStringLiteral("Tagesbericht NS"),
              tr_t("Tagesbericht NS %1")};
    exportiere(*this, v, von, bis);
}

// Column 8, the lost power, is exported as a number. Columns 5, 6 and 9 are those whose texts
// schreibe_zeilen() joins with line feeds.
void CTagesBericht::exportiere_mshs()
{
    const QString von = fvondatum->date().toString(Qt::ISODate);
    const QString bis = fbisdatum->date().addDays(1).toString(Qt::ISODate);
    SExport v{vorlagenname(fvariante),
              QStringLiteral("tb_") + auswahl_teil(fgruppe) + von,
              QStringLiteral("Tagesbericht"),
              true,
              QStringLiteral("Tagesmeldung MS  ") + fgruppe->currentText(),
              20,
              8,
              {5, 6, 9},
              {7, 10, 11, 12, 17, 18, 19, 20},
              QStringLiteral("Tagesbericht"),
              QStringLiteral("Tagesbericht MS"),
              tr_t("Tagesbericht %1")};
    exportiere(*this, v, von, bis);
}

// Leaves out the group in both the file name and row 2, because the combo box is empty in this
// variant. Column 6 is the number column, and the export runs up to the counter in column 15.
void CTagesBericht::exportiere_grevtal()
{
    const QString von = fvondatum->date().toString(Qt::ISODate);
    const QString bis = fbisdatum->date().addDays(1).toString(Qt::ISODate);
    SExport v{vorlagenname(fvariante),
              QStringLiteral("tb_") + von,
              QStringLiteral("Tagesbericht"),
              false,
              QString(),
              15,
              6,
              {},
              {5, 7, 8, 9, 14, 15},
              QStringLiteral("Tagesbericht"),
              QStringLiteral("Tagesbericht"),
              tr_t("Tagesbericht %1")};
    exportiere(*this, v, von, bis);
}
