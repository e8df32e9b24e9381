/*
 * Keeps the process-wide state of the main window and the configuration, and offers helpers for
 * clipboard, CSV, combo boxes, message boxes and window placement. The state lives in
 * function-local statics behind free functions. The CAmisc object holds its own copy of these
 * values: uebernimm_globale_werte fills it and setze_globale_werte writes it back, so the two can
 * differ in between. Settings lookups find nothing until lese_konfiguration or setze_konfiguration
 * has supplied a settings object.
 */
#include "foundation/shell/camisc.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/ctablemodell.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryFile>
#include <QTime>

#include <memory>

namespace {

// Returns a reference to the pointer, so the same function serves for reading and for replacing
// the instance.
CAmisc*& instanz_zeiger()
{
    static CAmisc* instanz = nullptr;
    return instanz;
}

// The private copy outlives the settings object on it, so that the last
// sync goes into the copy before the copy is removed at program end.
struct CKonfigurationsZustand {
    // The settings object in use, not owned through this pointer: either eigene or an object
    // passed to setze_konfiguration, which must live as long as it is set here.
    QSettings* settings = nullptr;
    // Members are destroyed in reverse order of declaration, so kopie has to stay above eigene.
    std::unique_ptr<QTemporaryFile> kopie;
    std::unique_ptr<QSettings> eigene;
    // Customer values that could not go into a private copy.
    QMap<QString, QVariant> kunden_werte;
};

// Destroyed at normal program end, which triggers the last sync and then removes the temporary
// file.
CKonfigurationsZustand& konfiguration()
{
    static CKonfigurationsZustand zustand;
    return zustand;
}

// The QPointers turn null when Qt deletes the widget, so the getters below return null and not a
// dangling pointer. naechste and zaehler belong to the window cascade of positioniere_fenster.
struct CFensterGlobale {
    QPointer<QMdiArea> mdi;
    QPointer<QWidget> protokoll;
    QPointer<QStatusBar> status;
    QPoint naechste;
    int zaehler = 0;
};

// The object is created on first use and deliberately not deleted, so calls late in program
// shutdown still find it intact.
CFensterGlobale& fenster()
{
    static CFensterGlobale* g = new CFensterGlobale();
    return *g;
}

const char* const ANWENDER = "CAmisc/anwender";
const char* const KUNDENVERSION = "CAmisc/skunden_version";

}  // namespace

// ---------------------------------------------------------------------------
// Misc object

CAmisc::CAmisc() : QObject(nullptr)
{
    registriere_shell_dienste();
    // The members start as a snapshot of the globals at this moment; later changes to the globals
    // do not reach them by themselves.
    uebernimm_globale_werte();
}

CAmisc::~CAmisc()
{
    // Only the registered instance clears the pointer; destroying another CAmisc leaves it alone.
    // The next gib_instanz then creates a new object.
    if (instanz_zeiger() == this) instanz_zeiger() = nullptr;
}

CAmisc* CAmisc::gib_instanz()
{
    if (!instanz_zeiger()) instanz_zeiger() = new CAmisc();
    return instanz_zeiger();
}

// The former instance is not deleted. Null is allowed and makes the next gib_instanz create a new
// object.
void CAmisc::setze_instanz(CAmisc* misc)
{
    instanz_zeiger() = misc;
}

// The leading :: picks the free function even where the class has a member of the same name.
void CAmisc::uebernimm_globale_werte()
{
    fprogrammname = ::gib_programmname();
    fmdi_bereich = gib_mdi_bereich();
    fhauptwidget = ::gib_hauptwidget();
    fstatusleiste = gib_statusleiste();
    fprotokollfenster = gib_protokollfenster();
    fkonfiguration = ::gib_konfiguration();
    fsteuerdaten = ::gib_steuerdaten(false);
    fvariablenliste = &CVariableBasis::gib_steuervariablen();
    fcat = CQCat::gib_instanz();
    flogfarbe1 = CQString(gib_warnfarbe());
    flogfarbe2 = CQString(gib_fehlerfarbe());
    floggruppe = gib_qt_loggruppe();
}

// Program name, window pointers and configuration are written back even when null or empty, and so
// can clear the global. Control data, message catalogue, colours and log group are written only
// when set, so an unset member does not erase a valid global.
void CAmisc::setze_globale_werte()
{
    ::setze_programmname(fprogrammname);
    setze_mdi_bereich(fmdi_bereich);
    setze_hauptwidget(fhauptwidget);
    setze_statusleiste(fstatusleiste);
    setze_protokollfenster(fprotokollfenster);
    ::setze_konfiguration(fkonfiguration);
    if (fsteuerdaten) setze_steuerdaten(fsteuerdaten);
    // The registry of control variables is one object per process.
    if (fcat) CQCat::setze_instanz(fcat);
    if (!flogfarbe1.isEmpty()) setze_warnfarbe(flogfarbe1.toStdString());
    if (!flogfarbe2.isEmpty()) setze_fehlerfarbe(flogfarbe2.toStdString());
    if (floggruppe) setze_qt_loggruppe(floggruppe);
}

void CAmisc::zeige_protokollfenster()
{
    if (fprotokollfenster) fprotokollfenster->show();
}

void CAmisc::zeige_statusmeldung(const CQString& text, int timeout_ms)
{
    if (!fstatusleiste) return;
    // 99999999 means no time limit: Qt keeps a message shown with 0 until it is replaced or
    // cleared. A value such as 3000 is passed on as milliseconds.
    fstatusleiste->showMessage(text, timeout_ms == 99999999 ? 0 : timeout_ms);
}

namespace {

// Turns a cell value into text for the clipboard. Doubles get at most six significant digits in
// the default locale, so 2.3456789 becomes 2.34568 in English; dates and times follow the system
// locale's short format. Other types use QVariant's own conversion.
QString zelltext(const QVariant& wert)
{
    switch (static_cast<QMetaType::Type>(wert.type())) {
    case QMetaType::Double:
        return QLocale().toString(wert.toDouble(), 'g', 6);
    case QMetaType::QDate:
        return QLocale::system().toString(wert.toDate(), QLocale::ShortFormat);
    case QMetaType::QTime:
        return QLocale::system().toString(wert.toTime(), QLocale::ShortFormat);
    case QMetaType::QDateTime:
        return QLocale::system().toString(wert.toDateTime(), QLocale::ShortFormat);
    default:
        return wert.toString();
    }
}

}  // namespace

// modell supplies the size and the header texts, quelle the cells. With row headers, the columns
// Ort and Jahr and one row "1" holding Bonn and 2020 give a first line of space, tab, Ort, tab,
// Jahr and a second line of 1, tab, Bonn, tab, 2020.
void CAmisc::kopiere_auswahl(QAbstractItemView* ansicht, QAbstractItemModel* modell,
                             QAbstractItemModel* daten, bool mit_zeilenkopf)
{
    if (!ansicht || !modell || !ansicht->selectionModel()) return;
    QItemSelectionModel* auswahl = ansicht->selectionModel();
    QAbstractItemModel* quelle = daten ? daten : modell;
    const int zeilen = modell->rowCount();
    const int spalten = modell->columnCount();

    QString text;
    bool geschrieben = false;
    if (mit_zeilenkopf) {
        // The space is the heading of the row-header column; without it the other headings would
        // stand one column too far left.
        text += QLatin1Char(' ');
        geschrieben = true;
    }
    bool erste = !mit_zeilenkopf;
    for (int s = 0; s < spalten; ++s) {
        // One selected cell is enough for a column to get its heading.
        if (!auswahl->columnIntersectsSelection(s, QModelIndex())) continue;
        QString kopf = modell->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString();
        // A line break inside a heading would split the header line in the pasted table.
        kopf.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        if (!erste) text += QLatin1Char('\t');
        text += kopf;
        erste = false;
        geschrieben = true;
    }
    if (geschrieben) text += QLatin1Char('\n');

    for (int z = 0; z < zeilen; ++z) {
        bool zeile_geschrieben = false;
        for (int s = 0; s < spalten; ++s) {
            // A selection model recognises only indexes of its own model, so quelle has to be the
            // model the view shows; indexes of another model count as not selected.
            if (!auswahl->isSelected(quelle->index(z, s))) continue;
            // The row header is written with the first selected cell, so a row without selected
            // cells produces no line at all.
            if (!zeile_geschrieben && mit_zeilenkopf) {
                text += modell->headerData(z, Qt::Vertical, Qt::DisplayRole).toString();
                zeile_geschrieben = true;
            }
            if (zeile_geschrieben) text += QLatin1Char('\t');
            text += zelltext(quelle->data(quelle->index(z, s), Qt::DisplayRole));
            zeile_geschrieben = true;
        }
        if (zeile_geschrieben) text += QLatin1Char('\n');
    }
    // The selection is cleared and the clipboard replaced even when no cell was selected.
    auswahl->clearSelection();
    if (QGuiApplication::clipboard()) QGuiApplication::clipboard()->setText(text);
}

CQString CAmisc::gib_csv_text(const CQString& text)
{
    // Empty text stays empty and gets neither formula nor apostrophe.
    if (text.isEmpty()) return text;
    QString inhalt = text;
    if (gib_einstellung(CQString("/Allgemein/Methode_csv-String")).toInt() == 1) {
        // ="text" as one quoted field: quotes are doubled for the formula's
        // string literal and again for the field.
        inhalt.replace(QLatin1String("\""), QLatin1String("\"\"\"\""));
        // Traced with a"b: the inner quote becomes four, giving "=""a""""b""" as the field. A CSV
        // reader turns this into ="a""b", a formula whose value is a"b.
        return CQString(QStringLiteral("\"=\"\"") + inhalt + QStringLiteral("\"\"\""));
    }
    // In the other mode an apostrophe goes in front, and the field is quoted only if it holds the
    // separator, a quote or a line break. With ";" as separator, a;b becomes "'a;b" and ab becomes
    // 'ab. Only the first character of the separator is tested.
    inhalt = QLatin1Char('\'') + inhalt;
    const QString trenner = gib_csv_trenner();
    const bool quoten = (!trenner.isEmpty() && inhalt.contains(trenner.at(0))) ||
                        inhalt.contains(QLatin1Char('"')) || inhalt.contains(QLatin1Char('\n')) ||
                        inhalt.contains(QLatin1Char('\r'));
    if (!quoten) return CQString(inhalt);
    inhalt.replace(QLatin1String("\""), QLatin1String("\"\""));
    return CQString(QLatin1Char('"') + inhalt + QLatin1Char('"'));
}

// A point counts as visible only inside a screen's available area, which leaves out space reserved
// by the system such as a task bar. ersatz is returned as given, without the same test.
QPoint CAmisc::gib_sichtbaren_punkt(const QPoint& punkt, const QPoint& ersatz)
{
    QScreen* bildschirm = QGuiApplication::screenAt(punkt);
    if (!bildschirm) return ersatz;
    const QRect bereich = bildschirm->availableGeometry();
    if (!bereich.isValid() || bereich.isNull() || !bereich.contains(punkt)) return ersatz;
    return punkt;
}

// TYP marks the event for the receiver and fwert carries its value; setze_fensterkaskade_zurueck
// sends 0.
CMainWindowEvent::CMainWindowEvent(int wert) : QEvent(static_cast<QEvent::Type>(TYP)), fwert(wert)
{
}

// ---------------------------------------------------------------------------
// Configuration files

void lese_konfiguration(const CQString& name)
{
    // Loads the main configuration and lays the values of the customer file over it. With a
    // customer file the settings work on a temporary copy; if copying fails, they work on the main
    // file and the customer values stay in memory. Without a customer file QSettings opens the
    // main file directly, so later changes are written there.
    CKonfigurationsZustand& k = konfiguration();
    const QString hauptname = name.isEmpty() ? QStringLiteral("orvesta.conf") : QString(name);
    // The order matters when configuration is read again: the old settings object writes pending
    // changes when destroyed, so it has to go before the temporary file it writes to.
    k.settings = nullptr;
    k.eigene.reset();
    k.kopie.reset();
    k.kunden_werte.clear();

    std::unique_ptr<QSettings> kunde;
    const QString kundenpfad = suche_support_datei(QStringLiteral("orvesta_kunde.conf"), false, false);
    if (!kundenpfad.isEmpty() && QFileInfo::exists(kundenpfad))
        kunde = std::make_unique<QSettings>(kundenpfad, QSettings::IniFormat);

    const QString hauptpfad = suche_support_datei(hauptname, true, false);
    if (!hauptpfad.isEmpty() && QFileInfo::exists(hauptpfad)) {
        QString pfad = hauptpfad;
        bool privat = false;
        if (kunde) {
            // A private copy with a unique name; the installed file is never
            // written.
            auto kopie = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                          QStringLiteral("/orvesta_XXXXXX.conf"));
            QFile quelle(hauptpfad);
            if (kopie->open() && quelle.open(QIODevice::ReadOnly)) {
                const QByteArray inhalt = quelle.readAll();
                // The copy counts only if reading gave no error, every byte was written and the
                // buffer was flushed. Otherwise pfad still names the main file and privat stays
                // false.
                if (quelle.error() == QFileDevice::NoError &&
                    kopie->write(inhalt) == inhalt.size() && kopie->flush()) {
                    pfad = kopie->fileName();
                    // Closing does not remove the file; it exists as long as the QTemporaryFile
                    // object, which is why that object moves into the state.
                    kopie->close();
                    k.kopie = std::move(kopie);
                    privat = true;
                }
            }
            if (!privat)
                protokolliere_meldung(
                    E_WARNUNG, funktion_klasse(), CQString("lese_konfiguration"),
                    CQString(QStringLiteral("'%1' konnte nicht kopiert werden").arg(hauptpfad)));
        }
        k.eigene = std::make_unique<QSettings>(pfad, QSettings::IniFormat);
        if (kunde) {
            // A customer value replaces the main value of the same key. In the copy this happens
            // by overwriting, in the fallback by the lookup order in gib_settings_wert.
            for (const QString& schluessel : kunde->allKeys()) {
                if (privat) k.eigene->setValue(schluessel, kunde->value(schluessel));
                else k.kunden_werte.insert(schluessel, kunde->value(schluessel));
            }
            if (privat) k.eigene->sync();
        }
    } else {
        // Without a main file, QSettings falls back to its default place, derived from the
        // organisation and application name.
        k.eigene = std::make_unique<QSettings>();
    }
    k.settings = k.eigene.get();
    // An existing misc object still holds a pointer to the settings destroyed above, so it has to
    // receive the new one.
    CAmisc::gib_instanz()->setze_konfiguration(k.settings);
}

// Customer values held in memory win over the settings object. A key found in neither gives an
// invalid QVariant, which lets callers tell a missing key from an empty value.
QVariant gib_settings_wert(const CQString& schluessel)
{
    CKonfigurationsZustand& k = konfiguration();
    const auto kunde = k.kunden_werte.constFind(schluessel);
    if (kunde != k.kunden_werte.constEnd()) return kunde.value();
    if (!k.settings || !k.settings->contains(schluessel)) return QVariant();
    return k.settings->value(schluessel);
}

QSettings* gib_konfiguration()
{
    return konfiguration().settings;
}

// Only the pointer changes; the caller keeps ownership. Customer values held in memory remain and
// still win in gib_settings_wert.
void setze_konfiguration(QSettings* settings)
{
    konfiguration().settings = settings;
}

// ---------------------------------------------------------------------------
// Globals of the main window

void setze_programmname(const CQString& name)
{
    setze_anwendungsname(name);
}

// These setters take no ownership, and null is allowed.
void setze_mdi_bereich(QMdiArea* bereich) { fenster().mdi = bereich; }
QMdiArea* gib_mdi_bereich() { return fenster().mdi.data(); }
void setze_protokollfenster(QWidget* f) { fenster().protokoll = f; }
QWidget* gib_protokollfenster() { return fenster().protokoll.data(); }
void setze_statusleiste(QStatusBar* leiste) { fenster().status = leiste; }
QStatusBar* gib_statusleiste() { return fenster().status.data(); }

void schalte_protokollfenster_um()
{
    QWidget* f = gib_protokollfenster();
    if (!f) return;
    // isHidden reports whether the window itself was hidden, not whether a hidden parent makes it
    // invisible, so the toggle works on the window's own state.
    f->setVisible(f->isHidden());
}

void zeige_statusmeldung(const CQString& text, int timeout_ms)
{
    // Uses the current global status bar, whereas the member function uses the copy held in
    // CAmisc; the rule for 99999999 is the same.
    if (QStatusBar* leiste = gib_statusleiste())
        leiste->showMessage(text, timeout_ms == 99999999 ? 0 : timeout_ms);
}

// Without an MDI area or an active subwindow the answer is false.
bool ist_mdi_fenster_maximiert()
{
    QMdiArea* bereich = gib_mdi_bereich();
    if (!bereich || !bereich->activeSubWindow()) return false;
    return bereich->activeSubWindow()->isMaximized();
}

// Places windows in a cascade, each 20 pixels right of and below the last: (0, 0), (20, 20), (40,
// 40). The bool is ignored.
void positioniere_fenster(QWidget* fenster_, bool)
{
    CAmisc* misc = CAmisc::gib_instanz();
    QMdiArea* bereich = misc ? gib_mdi_bereich() : nullptr;
    if (!bereich || !fenster_) return;
    // In tabbed view the area arranges its windows itself, so a position would have no use.
    if (bereich->viewMode() == QMdiArea::TabbedView) return;
    CFensterGlobale& g = fenster();
    if (g.zaehler < 0) g.zaehler = 0;
    const QRect flaeche = bereich->geometry();
    const int hoehe = flaeche.bottom() - flaeche.top();
    const int breite = flaeche.right() - flaeche.left();
    // A window smaller than 200 x 100 is treated as that size in the fit test below.
    const int fh = std::max(fenster_->height(), 100);
    const int fb = std::max(fenster_->width(), 200);
    QPoint pos = g.zaehler == 0 ? QPoint(0, 0) : g.naechste;
    // Goes back to the corner when the window would stick out and the cascade has passed 200
    // pixels. With breite 1000 and hoehe 700, a window of 800 x 500 still fits at (200, 200),
    // while at (220, 220) it restarts at (0, 0). Up to 200 even an oversized window is shifted.
    if ((pos.x() + fb > breite || pos.y() + fh > hoehe) && (pos.x() > 200 || pos.y() > 200))
        pos = QPoint(0, 0);
    // Small windows would fit for longer, so the cascade also ends at three quarters of the area:
    // with hoehe 700 the limit is 525, and a position of (540, 540) restarts.
    if (pos.x() > static_cast<int>(breite * 0.75) || pos.y() > static_cast<int>(hoehe * 0.75))
        pos = QPoint(0, 0);
    // A visible maximised window is hidden and shown maximised again. It counts in zaehler but
    // uses up no cascade position, so naechste stays.
    if (fenster_->isMaximized() && !fenster_->isHidden()) {
        fenster_->hide();
        fenster_->showMaximized();
        ++g.zaehler;
        return;
    }
    // The position belongs to the frame around the window, which is its parent; moving the window
    // itself would shift it inside the frame.
    if (QWidget* rahmen = fenster_->parentWidget()) rahmen->move(pos);
    g.naechste = pos + QPoint(20, 20);
    ++g.zaehler;
    fenster_->showNormal();
}

// With zaehler at 0 the next window starts at (0, 0), whatever naechste still holds.
void setze_fensterkaskade_zurueck()
{
    fenster().zaehler = 0;
    // The event is handled later by the event loop. The queue owns it after posting, so it must
    // come from new and must not be deleted here.
    if (QWidget* haupt = gib_hauptwidget())
        QCoreApplication::postEvent(haupt, new CMainWindowEvent(0), Qt::NormalEventPriority);
}

void zaehle_fenster_ab()
{
    // The test keeps surplus calls from pushing the count below zero. Once it reaches 0, the next
    // window starts at the top left again.
    if (fenster().zaehler > 0) --fenster().zaehler;
}

// ---------------------------------------------------------------------------
// Texts

CQString gib_qt_version()
{
    // qVersion names the Qt library loaded at run time, which can differ from the one used for
    // building.
    return CQString(qVersion());
}

CQString gib_ja_nein_text(bool ja)
{
    return CQString(ja ? QCoreApplication::translate("CAmisc", "Ja")
                       : QCoreApplication::translate("CAmisc", "Nein"));
}

CQString gib_zahl_text(double zahl)
{
    // 99999999 stands for no number and gives an empty text; the comparison is exact.
    if (zahl == 99999999.0) return CQString();
    // The shortest text that reads back to the same number; "." in every locale.
    return CQString(QString::number(zahl, 'g', QLocale::FloatingPointShortest));
}

// The table index is the version number, so an entry inserted in the middle would renumber those
// after it. Numbers without a name give an empty text.
CQString gib_kundenversion_name(unsigned nummer)
{
    static const char* const namen[] = {
        "xku_0_default",     "xku_1_pelmora",       "xku_2_murvask",
        "xku_3_droenmel",    "xku_4_xuev",          "xku_5_morbrin",
        "xku_6_suldrak",     "xku_7_sarnik",        "xku_8_wirlo",
        "xku_9_zel",         "xku_10_trasvel",      "xku_11_energie",
        "xku_12_a_de",       "xku_13_a_db_de",      "xku_14_a_oe",
        "xku_15_a_db_oe",    "xku_16_bolvenk",      "xku_17_vadrogrev",
        "xku_18_pramok",     "xku_19_fostrana",     "xku_20_ruskel",
        "xku_21_nabrumi",    "xku_22_quessa",       "xku_23_tyvok",
        "xku_24_huvanto",    "xku_25_zobrel",       "xku_26_wendrix_nms",
        "xku_27_kastuv",     "xku_28_gondravik",    "xku_29_energie_quessa",
        "xku_30_vantrik",    "xku_31_trevlun",      "xku_32_holvestra",
        "xku_33_ledravon",   "xku_34_fylmo",        "xku_35_umbrisk",
        "xku_36_plondrek",   "xku_37_jumvola",      "xku_38_vadro",
        "xku_39_kelbrona",   "xku_40_w_kastuv",     "xku_41_torsminetz",
        "xku_42_kalvendra",  "xku_43_netzwintrosk"};
    // The table covers 0 to 43; 44 falls through to the switch and comes back empty.
    if (nummer < sizeof(namen) / sizeof(namen[0])) return CQString(namen[nummer]);
    switch (nummer) {
    case 79: return CQString("xku_79_zel");
    case 91: return CQString("xku_91_auswert");
    case 93: return CQString("xku_DE");
    case 94: return CQString("xku_AT");
    default: return CQString();
    }
}

QMap<CQString, unsigned> gib_kundenversionen()
{
    QMap<CQString, unsigned> ergebnis;
    // The loop ends at 78, so the names for 79, 91, 93 and 94 are not in the map. 44 to 78 have no
    // name and are skipped. The map is sorted by name, not by number.
    for (unsigned n = 0; n <= 78; ++n) {
        const CQString name = gib_kundenversion_name(n);
        if (!name.isEmpty()) ergebnis.insert(name, n);
    }
    return ergebnis;
}

// ---------------------------------------------------------------------------
// Session variables

void setze_amisc_kundenversion(unsigned version)
{
    CSessionVars::gib_instanz().setze_int(QString::fromLatin1(KUNDENVERSION), version);
}

unsigned gib_amisc_kundenversion()
{
    // Stored as an int and converted back to unsigned here.
    return static_cast<unsigned>(
        CSessionVars::gib_instanz().gib_int(QString::fromLatin1(KUNDENVERSION)));
}

void setze_amisc_anwender(const CQString& anwender)
{
    CSessionVars::gib_instanz().setze_sessionvar(QString::fromLatin1(ANWENDER), anwender);
}

CQString gib_amisc_anwender()
{
    // The store depends on the mode: any mode other than 1 reads the process's own variables; mode
    // 1 reads the chosen session or, when none is chosen, the server's variables. A value that is
    // not set gives an empty text.
    CSessionVars& sv = CSessionVars::gib_instanz();
    const QString schluessel = QString::fromLatin1(ANWENDER);
    QVariant wert;
    if (sv.gib_modus() != 1) wert = sv.gib_self().gib_sessionvar(schluessel);
    else if (sv.gib_session_gewaehlt()) wert = sv.gib_aktuelle_session().gib_sessionvar(schluessel);
    else wert = sv.gib_server().gib_sessionvar(schluessel);
    return CQString(wert.toString());
}

// ---------------------------------------------------------------------------
// Message boxes

namespace {

// Message boxes need a QApplication. A console program with only a QCoreApplication, or no
// application object at all, gives false.
bool mit_gui()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

// Without a GUI the text goes to the message catalogue as an error, the title is dropped and
// Cancel is returned, even if knoepfe did not offer it.
QMessageBox::StandardButton CQMessageBox::critical(QWidget* eltern, const CQString& titel,
                                                   const CQString& text, StandardButtons knoepfe,
                                                   StandardButton standard)
{
    if (mit_gui()) return QMessageBox::critical(eltern, titel, text, knoepfe, standard);
    CQCat::gib_instanz()->error(text);
    return Cancel;
}

// Without a GUI the answer is Ok, whatever buttons were asked for.
QMessageBox::StandardButton CQMessageBox::information(QWidget* eltern, const CQString& titel,
                                                      const CQString& text,
                                                      StandardButtons knoepfe,
                                                      StandardButton standard)
{
    if (mit_gui()) return QMessageBox::information(eltern, titel, text, knoepfe, standard);
    CQCat::gib_instanz()->error(text);
    return Ok;
}

// Without a GUI the answer is Cancel even for a Yes/No question, so callers should test for the
// button that agrees and not for No.
QMessageBox::StandardButton CQMessageBox::question(QWidget* eltern, const CQString& titel,
                                                   const CQString& text, StandardButtons knoepfe,
                                                   StandardButton standard)
{
    if (mit_gui()) return QMessageBox::question(eltern, titel, text, knoepfe, standard);
    CQCat::gib_instanz()->error(text);
    return Cancel;
}

// Unlike critical and question, this answers Ok without a GUI, so a caller that offers a choice
// here goes on as if the user had agreed.
QMessageBox::StandardButton CQMessageBox::warning(QWidget* eltern, const CQString& titel,
                                                  const CQString& text, StandardButtons knoepfe,
                                                  StandardButton standard)
{
    if (mit_gui()) return QMessageBox::warning(eltern, titel, text, knoepfe, standard);
    CQCat::gib_instanz()->error(text);
    return Ok;
}

// ---------------------------------------------------------------------------
// Settings helpers

void setze_csv_dezimalpunkt_einstellung(bool punkt)
{
    gib_sv_csv_dezimalpunkt().setze_wert(punkt ? E_JA : E_NEIN);
}

bool ist_csv_dezimalpunkt()
{
    // Any stored value other than E_JA counts as no.
    return gib_sv_csv_dezimalpunkt().gib_wert() == E_JA;
}

void setze_csv_trenner_einstellung(const CQString& trenner)
{
    gib_sv_csv_separator().setze_qwert(trenner);
}

CQString gib_csv_trenner()
{
    // May be empty; gib_csv_text then quotes only for quotes and line breaks.
    return gib_sv_csv_separator().gib_qwert();
}

bool ist_excel_konfiguration()
{
    return gib_sv_excel_konf().gib_wert() == E_JA;
}

// ---------------------------------------------------------------------------
// Combo boxes

namespace {

// QComboBox::addItem is not virtual, so the cast is needed to reach CComboBox's own way of adding
// an entry.
void fuege_ein(QComboBox* box, const CQString& text)
{
    if (auto* c = qobject_cast<CComboBox*>(box)) c->fuege_eintrag_ein(text);
    else box->addItem(text);
}

// A plain box first looks for an exact, case-sensitive match. Failing that, an editable box takes
// the text into its edit field and a fixed list has its current item renamed to it. A fixed list
// without a current item is left unchanged.
void waehle_text(QComboBox* box, const CQString& text)
{
    if (auto* c = qobject_cast<CComboBox*>(box)) {
        c->setze_aktuellen_text(text);
        return;
    }
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) box->setCurrentIndex(index);
    else if (box->isEditable()) box->setEditText(text);
    else if (box->currentIndex() >= 0) box->setItemText(box->currentIndex(), text);
}

// With ergaenzen, aktuell is appended when eintraege does not contain it: A and B with aktuell C
// give A, B, C with C chosen. The comparison covers the new entries only, not items kept in the
// box when leeren is false.
template <class Container>
void fuelle(QComboBox* box, const Container& eintraege, const CQString& aktuell, bool ergaenzen,
            bool leeren)
{
    if (!box) return;
    if (leeren) box->clear();
    // Starting with true when ergaenzen is off suppresses the appending below.
    bool gefunden = !ergaenzen;
    for (const CQString& eintrag : eintraege) {
        fuege_ein(box, eintrag);
        if (eintrag == aktuell) gefunden = true;
    }
    if (!gefunden) fuege_ein(box, aktuell);
    waehle_text(box, aktuell);
}

}  // namespace

// Entries appear in the order of the list, duplicates included.
void fuelle_combobox(QComboBox* box, const std::list<CQString>& eintraege, const CQString& aktuell,
                     bool ergaenzen, bool leeren)
{
    fuelle(box, eintraege, aktuell, ergaenzen, leeren);
}

// The set yields its entries sorted and without duplicates; an appended aktuell still goes to the
// end.
void fuelle_combobox(QComboBox* box, std::set<CQString> eintraege, const CQString& aktuell,
                     bool ergaenzen, bool leeren)
{
    fuelle(box, eintraege, aktuell, ergaenzen, leeren);
}

// Chooses no text itself, but a plain QComboBox makes the first entry added to an empty box the
// current one.
void fuelle_combobox_ohne_auswahl(QComboBox* box, const std::list<CQString>& eintraege)
{
    if (!box) return;
    box->clear();
    for (const CQString& eintrag : eintraege) fuege_ein(box, eintrag);
}

void leere_combobox(QComboBox* box)
{
    if (!box) return;
    box->clear();
    // Sets the empty text explicitly, so a CComboBox is reset through its own method too; a plain
    // fixed list has no current item after clear and stays as it is.
    waehle_text(box, CQString());
}
