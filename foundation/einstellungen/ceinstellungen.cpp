/*
 * Shows the program's settings in a dialog and writes them back. The constructor registers the
 * setting variables, fills the form, disables what may not be changed and connects the signals
 * last, so filling the form triggers no connected slot. From then on text fields, several check
 * boxes and the mouse wheel choice are stored by their slots at each change, while most radio
 * buttons and spin boxes are collected by speichere_einstellungen when the dialog closes. Controls
 * are looked up by object name at run time. The import modes and the limit used during imports
 * live in process-wide atomics outside the dialog.
 */
#include "foundation/einstellungen/ceinstellungen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/einstellungen/einstellungsform.h"
#include "foundation/einstellungen/einstellungsoptionen.h"
#include "foundation/einstellungen/fenstertitel.h"
#include "foundation/einstellungen/steuerdateien.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqnetworkaccessmanager.h"
#include "foundation/shell/cqworkspace.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/csprache.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/gui/steuerdatendienste.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/ctablemodell.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/core/fangen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <atomic>
#include <map>

namespace {

CQString tr_e(const char* text) { return CQString(QCoreApplication::translate("CEinstellungen", text)); }

// A row of EIGENE, from which erzeuge_variablen makes a setting variable if its key is still free.
struct SEigene {
    const char* schluessel;
    int art;  // 0 text, 1 yes/no, 2 unsigned
    // Read according to art: taken as it stands for 0, "1" as yes and other text as no for 1,
    // parsed by std::stoul for 2. A row of art 2 needs digits here, because stoul throws on an
    // empty text.
    const char* vorgabe;
};

// Settings that no other unit defines.
const SEigene EIGENE[] = {
    {"/Orvesta/CSV-Aufl. Kennzeichen", 1, "0"},  {"/Orvesta/CSV-VU>3min", 1, "0"},
    {"/Orvesta/VUGrenzeImport", 1, "0"},         {"/Orvesta/VUGrenzwertImport", 2, "10"},
    {"/Orvesta/KonfigStromimport", 0, ""},       {"/Orvesta/KonfigGasimport", 0, ""},
    {"/Orvesta/KonfigWasserimport", 0, ""},      {"/Orvesta/KonfigFWimport", 0, ""},
    {"/Orvesta/KonfigAWimport", 0, ""},          {"/Orvesta/KonfigZevavNetzimport", 0, ""},
    {"/Privat/MapiProfil", 0, ""},               {"/Privat/MapiTo", 0, ""},
    {"/Privat/verwende_juengstes_jahr", 1, "0"}, {"/Privat/darf_stoerung_abschliessen", 1, "0"},
    {"/Privat/scrollen_auswertung", 1, "0"},     {"/Orvesta/Windows_auto_Login", 1, "0"},
    {"/Orvesta/Gitterlinien", 1, "1"},           {"/Orvesta/NBname_im_Baum", 1, "1"},
    {"/Privat/Stoerungsliste_beim_Start", 2, "0"}, {"/Privat/Monate_fuer_Stoerungsliste", 2, "12"},
    {"/Orvesta/Datenbaum_bei_Start", 1, "1"},    {"/Privat/Fensteranordnung", 2, "0"},
    {"/Orvesta/Auto_Sichern", 1, "0"},           {"/Orvesta/Auto_Sichern_Intervall", 2, "3"},
    {"/Orvesta/Pruefgrenze/int_1", 2, "1"},      {"/Orvesta/Pruefgrenze/int_2", 2, "1"},
    {"/Orvesta/Pruefgrenze/int_3", 2, "1"},      {"/Orvesta/St.nr._durch_SQL", 0, ""},
    {"/Privat/surfPane", 0, ""},                 {"/Privat/Anzahl VU in Liste", 2, "0"},
};

// Registers the settings of the dialog: those of other units through
// their accessors, the own ones on first use.
void erzeuge_variablen()
{
    static bool erzeugt = false;
    if (erzeugt) return;
    // Set before the work starts, so a nested call from one of the functions below returns at once
    // instead of registering everything twice.
    erzeugt = true;
    gib_sv_csv_separator();
    gib_sv_csv_dezimalpunkt();
    gib_sv_excel_zeilenumbruch();
    gib_sv_excel_konf();
    gib_sv_mausrad_in_combobox();
    gib_sv_zeitformat();
    gib_sv_proxy_host();
    gib_sv_proxy_port();
    gib_sv_proxy_user();
    gib_sv_proxy_pass();
    gib_sv_methode_xml_bericht();
    gib_sv_url_resolve_xml();
    // The catalogue first: the fallbacks below create only what it lacks.
    registriere_anwendung_einstellungen();
    erzeuge_allgemeine_einstellungen();
    erzeuge_fenstertitel_einstellungen();
    erzeuge_sprach_einstellung();
    erzeuge_anmelde_einstellungen();
    ist_auto_vu_ende();
    // Owns the variables made here and is static, so they outlive each dialog and stay available
    // until the program ends.
    static std::vector<std::unique_ptr<CVariableBasis>> eigene;
    for (const SEigene& e : EIGENE) {
        // A key that already has a variable keeps it, with its own type and default; the row of
        // the table then has no effect.
        if (CVariableBasis::gib_steuervariable(e.schluessel)) continue;
        const std::string s(e.vorgabe);
        if (e.art == 0)
            eigene.emplace_back(new CVariableSteuer<std::string>(e.schluessel, s, "", ""));
        else if (e.art == 1)
            eigene.emplace_back(new CVariableSteuer<EBool>(e.schluessel, s == "1" ? E_JA : E_NEIN, "", ""));
        else
            eigene.emplace_back(new CVariableSteuer<unsigned int>(
                e.schluessel, static_cast<unsigned>(std::stoul(s)), "", ""));
    }
}

CQString lies_text(const char* schluessel) { return gib_text_einstellung(schluessel); }
// The text is stored as UTF-8, the encoding that toStdString produces.
void schreibe_text(const char* schluessel, const QString& text)
{
    setze_einstellung_wert(schluessel, text.toStdString());
}
// EBool has a third state beside yes and no, E_NICHT_GESETZT. ist_ja counts it as yes and
// ist_ja_genau as no, so the choice between the two decides what the dialog shows for a setting
// without a value.
EBool lies_bool(const char* schluessel) { return gib_ebool_einstellung(schluessel); }
// Yes: exactly 1.
bool ist_ja_genau(const char* schluessel) { return einstellung_ist_ja(schluessel); }
// Yes: anything but 0.
bool ist_ja(const char* schluessel) { return lies_bool(schluessel) != E_NEIN; }
void schreibe_bool(const char* schluessel, bool an) { setze_einstellung_wert(schluessel, an); }
unsigned lies_zahl(const char* schluessel) { return gib_uint_einstellung(schluessel); }
void schreibe_zahl(const char* schluessel, unsigned wert) { setze_einstellung_wert(schluessel, wert); }


// Builds rich text: an introduction, three lines led by "- " and, unless schluss is null, a
// closing sentence. Each part is translated separately, so the arguments must be the untranslated
// source texts.
CQString tooltip(const char* l1, const char* l2, const char* l3, const char* schluss)
{
    QString t = tr_e("Wenn die zu importierende Störung bereits im Arbeitsspeicher ist") + "<br>";
    for (const char* z : {l1, l2, l3}) t += "- " + tr_e(z) + "<br>";
    if (schluss) t += tr_e(schluss) + "<br>";
    return CQString(t);
}

// Import options of the running process. Each member is atomic by itself, so single values can be
// read from other threads without a lock; two values set one after the other are not one atomic
// step.
struct SOptionen {
    std::atomic<int> netz_xml{0};
    std::atomic<int> netz{0};
    std::atomic<bool> vu_grenze{false};
    // The same starting value as the default of "/Orvesta/VUGrenzwertImport" in EIGENE; change
    // both together.
    std::atomic<unsigned> vu_grenzwert{10};
};
SOptionen& optionen()
{
    static SOptionen o;
    return o;
}

}  // namespace

// Sets the mode of both import paths to the same value. The mode is kept in memory only and starts
// at 0 with each run, unlike the settings written through schreibe_zahl.
void setze_netz_importmodus(int modus)
{
    setze_netz_importmodus_programm(modus);
    setze_netz_importmodus_xml(modus);
}
void setze_netz_importmodus_programm(const int& modus) { optionen().netz = modus; }
void setze_netz_importmodus_xml(const int& modus) { optionen().netz_xml = modus; }
int gib_netz_importmodus_xml() { return optionen().netz_xml; }
int gib_netz_importmodus() { return optionen().netz; }

// Sets the mode in two places, the import itself and the session variable, so code that reads the
// session sees the same value. Calling setze_stoerungs_importmodus alone would leave the session
// variable behind.
void setze_stoerungs_importmodus_session(int modus)
{
    setze_stoerungs_importmodus(modus);
    CSessionVars::gib_instanz().setze_sessionvar(QStringLiteral("CInfoBasis/mode_stoerungs_import"), modus);
}

// Affects only the running process. The stored settings of the same meaning are written separately
// by speichere_einstellungen, which sets both.
void setze_vu_grenze_import(bool an, unsigned grenzwert)
{
    setze_vu_grenze_xml(an);
    setze_vu_grenzwert_xml(grenzwert);
}
void setze_vu_grenze_xml(const bool& an) { optionen().vu_grenze = an; }
void setze_vu_grenzwert_xml(const unsigned& grenzwert) { optionen().vu_grenzwert = grenzwert; }
bool ist_vu_grenze_import() { return optionen().vu_grenze; }
unsigned gib_vu_grenzwert_import() { return optionen().vu_grenzwert; }

void setze_sprache_einstellung(const CQString& code)
{
    // May be called without a dialog ever having been opened, so the variable of the language has
    // to be registered before it is written.
    erzeuge_variablen();
    setze_sprache(code);
    schreibe_text("/Privat/Sprache", code);
}

// The order matters: variables must exist before the form reads them, the rights are applied to
// controls whose state loading has set, and the slots are connected last because most of them
// write settings.
CEinstellungen::CEinstellungen(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CDialog(eltern, name, flags), fform(new Ui_einstellungen)
{
    erzeuge_variablen();
    fform->setupUi(this);
    setWindowIcon(gib_steuer_gui_dienste().gib_konfigurationsbild());
    lade_auto_vu_ende();
    lade_einstellungen();
    setze_aenderbarkeit();
    verbinde();
}

CEinstellungen::~CEinstellungen() = default;

// Searches all descendants of o for an object of type T with this name and yields null if there is
// none. The helpers below accept null, so a form without a certain control still works; a misspelt
// name therefore shows up as a control that does nothing, not as an error.
template <class T>
static T* kind(const QObject* o, const char* name)
{
    return o->findChild<T*>(QString::fromLatin1(name));
}

// For radio buttons one call with the default is enough, as checking one button unchecks the
// others of its exclusive group.
static void pruefe(const QObject* o, const char* name, bool an = true)
{
    if (auto* b = kind<QAbstractButton>(o, name)) b->setChecked(an);
}

// A missing button counts as not checked, so chains of tests in speichere_einstellungen end in
// their last alternative.
static bool gewaehlt(const QObject* o, const char* name)
{
    auto* b = kind<QAbstractButton>(o, name);
    return b && b->isChecked();
}

// With still set, the field sends no textChanged and the connected slot does not store the text
// again. The earlier blocking state is restored afterwards and not simply switched off, so a field
// that a caller had blocked stays blocked.
static void setze_feld(const QObject* o, const char* name, const QString& text, bool still = false)
{
    if (auto* e = kind<QLineEdit>(o, name)) {
        const bool alt = still ? e->blockSignals(true) : e->signalsBlocked();
        e->setText(text);
        e->blockSignals(alt);
    }
}

// Qt limits the value to the range of the spin box, so a stored number outside it is shown as the
// nearest limit.
static void setze_spin(const QObject* o, const char* name, int wert)
{
    if (auto* s = kind<QSpinBox>(o, name)) s->setValue(wert);
}

// Gives 0 if the control is missing, and speichere_einstellungen would store that 0; keep the
// names in step with the form.
static int spin(const QObject* o, const char* name)
{
    auto* s = kind<QSpinBox>(o, name);
    return s ? s->value() : 0;
}

static void zeige(const QObject* o, const char* name, bool an)
{
    if (auto* w = kind<QWidget>(o, name)) w->setVisible(an);
}

static void aktiviere(const QObject* o, const char* name, bool an)
{
    if (auto* w = kind<QWidget>(o, name)) w->setEnabled(an);
}

// Only takes the tab away. Qt does not delete the page, so its controls are still found by name
// and speichere_einstellungen goes on reading the values loaded into them. A page that is already
// gone has index -1 and is left alone.
void CEinstellungen::entferne_seite(const char* tabwidget, const char* seite)
{
    auto* tabs = kind<QTabWidget>(this, tabwidget);
    auto* w = kind<QWidget>(this, seite);
    if (!tabs || !w) return;
    const int i = tabs->indexOf(w);
    if (i >= 0) tabs->removeTab(i);
}

// Fills the controls from the settings and then adapts pages, visibility and tool tips to customer
// version, rights and program mode. It runs before verbinde, which needs the button group made
// here.
void CEinstellungen::lade_einstellungen()
{
    // The group is made once; a second pass would add the entries of the test box again. It
    // belongs to the group box, which deletes it.
    if (!fmausrad_gruppe) {
        if (auto* gruppe = kind<QGroupBox>(this, "button_combobox")) {
            fmausrad_gruppe = new QButtonGroup(gruppe);
            auto* test = kind<QComboBox>(this, "comboBoxtest");
            const char* namen[] = {"radio_0", "radio_1", "radio_2"};
            for (int i = 0; i < 3; ++i) {
                if (auto* r = kind<QRadioButton>(this, namen[i])) {
                    // The ids 1 to 3 are the stored values of the mouse wheel setting, so
                    // combobox_slot can write the id it receives unchanged.
                    fmausrad_gruppe->addButton(r, i + 1);
                    if (test) test->addItem(r->text());
                }
            }
        }
    }

    // Two choices only: ";" selects the first button, any other separator the second, which is
    // saved as a tab.
    const bool sep1 = lies_text("/Orvesta/CSV-Seperator") == QLatin1String(";");
    pruefe(this, sep1 ? "radioCSV_SEP1" : "radioCSV_SEP2");
    pruefe(this, ist_ja_genau("/Orvesta/CSV-Dezimalpunkt") ? "radioCSV_DZ1" : "radioCSV_DZ2");
    pruefe(this, ist_ja_genau("/Orvesta/CSV-Aufl. Kennzeichen") ? "radioCSV_AUFL1" : "radioCSV_AUFL2");
    pruefe(this, ist_ja_genau("/Orvesta/CSV-VU>3min") ? "radioCSV_VU3Min1" : "radioCSV_VU3Min2");
    pruefe(this, ist_ja_genau("/Orvesta/Ersetzen Zeilenumbruch in Excel") ? "radio_Umbruch1" : "radio_Umbruch2");

    // Button numbers are one higher than the modes: mode 1 is radioNETZ_2, mode 2 is radioNETZ_3
    // and everything else radioNETZ_1. speichere_einstellungen maps them back the same way.
    const int netz = gib_netz_importmodus();
    pruefe(this, netz == 1 ? "radioNETZ_2" : netz == 2 ? "radioNETZ_3" : "radioNETZ_1");
    const int stoe = gib_stoerungs_importmodus();
    static const char* const STOE[] = {"radioSTOE_1", "radioSTOE_2", "radioSTOE_3",
                                       "radioSTOE_4", "radioSTOE_5", "radioSTOE_6"};
    // The mode is the index into the table, so mode 3 checks radioSTOE_4. Values outside 1 to 5
    // fall back to the first button, which also protects the array access.
    pruefe(this, STOE[(stoe >= 1 && stoe <= 5) ? stoe : 0]);
    const EBool bearbeiter = lies_bool("/Privat/Import_Bearbeiter");
    // Yes and no are swapped on purpose: the setting says that the take-over is ignored, so a
    // stored yes checks the "nein" button.
    pruefe(this, bearbeiter != E_JA ? "radio_letzteAenderung_ja" : "radio_letzteAenderung_nein");
    pruefe(this, ist_ja_genau("/Orvesta/VUGrenzeImport") ? "radio_VUGrenze_ja" : "radio_VUGrenze_nein");
    setze_spin(this, "spinVUGrenze", static_cast<int>(lies_zahl("/Orvesta/VUGrenzwertImport")));

    setze_feld(this, "eKonfigZevav", lies_text("/Orvesta/KonfigStromimport"));
    setze_feld(this, "eKonfigGas", lies_text("/Orvesta/KonfigGasimport"));
    setze_feld(this, "eKonfigWasser", lies_text("/Orvesta/KonfigWasserimport"));
    setze_feld(this, "eKonfigFW", lies_text("/Orvesta/KonfigFWimport"));
    setze_feld(this, "eKonfigAW", lies_text("/Orvesta/KonfigAWimport"));
    setze_feld(this, "eKonfigZevav_N", lies_text("/Orvesta/KonfigZevavNetzimport"));

    setze_feld(this, "profilename", lies_text("/Privat/MapiProfil"));
    // A stored form that cannot be decrypted shows empty; it is only
    // replaced when the user types a new password.
    const CQString mapi = lies_geheimnis_und_erneuere(
        CQString(lies_text("/Privat/MapiPassWD")),
        [](const CQString& neu) { schreibe_text("/Privat/MapiPassWD", neu); });
    // Remembers what the field shows, so closeEvent can tell a password typed by the user from the
    // one loaded here and leaves an unchanged one alone.
    fmapi_gezeigt = mapi;
    setze_feld(this, "mapipasswd", mapi);
    setze_feld(this, "mapito", lies_text("/Privat/MapiTo"));
    pruefe(this, "excelkonf", ist_ja("/Privat/Auswertung/ExcelKonf"));
    pruefe(this, "b_awseqspace", ist_ja("/Privat/Auswertung/SEQ_Space"));

    const unsigned mausrad = lies_zahl("/Privat/Mausrad_in_Combobox");
    // Values 1 to 3 select button and test entry at value - 1; value 2, for example, checks
    // radio_1 and shows index 1.
    if (mausrad >= 1 && mausrad <= 3) {
        static const char* const RAD[] = {"radio_0", "radio_1", "radio_2"};
        pruefe(this, RAD[mausrad - 1]);
        if (auto* test = kind<CComboBox>(this, "comboBoxtest")) {
            test->setze_mausrad(static_cast<int>(mausrad));
            test->setCurrentIndex(static_cast<int>(mausrad) - 1);
        }
    } else {
        pruefe(this, "radio_0");
        // Called directly, so loading writes here: a value outside 1 to 3 is replaced by 1 in the
        // setting as well as in the display.
        combobox_slot(1);
    }

    // The button numbers are not the values: 1 is the first button, 0 the second, anything else
    // the third, which is saved as 2.
    const unsigned vta = lies_zahl("/Orvesta/Default-Wert Datum bei TA");
    pruefe(this, vta == 1 ? "radioVTA1" : vta == 0 ? "radioVTA2" : "radioVTA3");
    pruefe(this, ist_ja("/Privat/verwende_juengstes_jahr") ? "radioVJahr1" : "radioVJahr2");
    pruefe(this, ist_ja("/Privat/darf_stoerung_abschliessen") ? "radioVBstoer2" : "radioVBstoer1");
    pruefe(this, ist_ja("/Privat/scrollen_auswertung") ? "radioAuswertSc2" : "radioAuswertSc1");
    // Kept for the comparison in speichere_einstellungen, which writes this setting only if the
    // choice differs from the one shown.
    fauto_login_gezeigt = ist_ja("/Orvesta/Windows_auto_Login");
    pruefe(this, fauto_login_gezeigt ? "radioLogin_auto_ja" : "radioLogin_auto_nein");
    pruefe(this, ist_ja("/Orvesta/Auto_VUEnde") ? "radioVUEnde_2" : "radioVUEnde_1");
    pruefe(this, ist_ja("/Orvesta/Gitterlinien") ? "radioMitGitterlinien" : "radioKeineGitterlinien");
    pruefe(this, ist_ja("/Orvesta/NBname_im_Baum") ? "radioMitNBnameimBaum" : "radioKeinNBnameimBaum");
    const unsigned liste = lies_zahl("/Privat/Stoerungsliste_beim_Start");
    pruefe(this, liste == 1 ? "radiomitStoerungsliste"
                 : liste == 0 ? "radioKeineStoerungsliste" : "radiomitStoerungslisteVollbild");
    setze_spin(this, "sBStoerungslisteMonate", static_cast<int>(lies_zahl("/Privat/Monate_fuer_Stoerungsliste")));
    pruefe(this, ist_ja("/Orvesta/Datenbaum_bei_Start") ? "radioDatenbaumEin" : "radioDatenbaumAus");
    pruefe(this, lies_zahl("/Privat/Fensteranordnung") != 0 ? "radioFensterinTabs" : "radioFensterueberlappend");
    pruefe(this, "autoSicherncB", ist_ja("/Orvesta/Auto_Sichern"));
    setze_spin(this, "autoSichernsB", static_cast<int>(lies_zahl("/Orvesta/Auto_Sichern_Intervall")));
    setze_spin(this, "pruefgrenze_i_1", static_cast<int>(lies_zahl("/Orvesta/Pruefgrenze/int_1")));
    setze_spin(this, "pruefgrenze_i_2", static_cast<int>(lies_zahl("/Orvesta/Pruefgrenze/int_2")));
    setze_spin(this, "pruefgrenze_i_3", static_cast<int>(lies_zahl("/Orvesta/Pruefgrenze/int_3")));

    setze_feld(this, "fproxihostlineEdit", lies_text("/Privat/proxy/proxy_host"));
    if (auto* port = kind<QSpinBox>(this, "fproxiportspinBox")) {
        const unsigned p = gib_sv_proxy_port().gib_wert_direkt();
        // 99999999 stands for a port that was never set. It is shown as 0, as the number itself is
        // no possible port.
        port->setValue(p == 99999999u ? 0 : static_cast<int>(p));
    }
    setze_feld(this, "fProxyuser", lies_text("/Privat/proxy/proxy_user"));
    // Comes from an accessor and not through lies_text, because the setting holds the form made by
    // speichere_geheimnis and not the readable password.
    setze_feld(this, "fProxypass", gib_proxy_kennwort());
    pruefe(this, "fSocks5check", false);
    zeige(this, "fSocks5check", false);
    setze_feld(this, "lEStNrSQL", lies_text("/Orvesta/St.nr._durch_SQL"));

    if (auto* sprache = kind<QComboBox>(this, "comboSprachauswahl")) {
        // A QMap runs in the order of its keys, so the entries are sorted by language code. The
        // name is the visible text and the code the item data.
        const QMap<QString, QString> sprachen = CSprache::gib_sprachen();
        sprache->clear();
        for (auto it = sprachen.cbegin(); it != sprachen.cend(); ++it) {
            sprache->addItem(it.value(), it.key());
            if (it.key() == QString(gib_sprache())) sprache->setCurrentIndex(sprache->count() - 1);
        }
        // With fewer than two languages there is nothing to choose. setze_aenderbarkeit repeats
        // this test, since it may enable the box again.
        const bool mehrere = sprachen.size() >= 2;
        sprache->setEnabled(mehrere);
        aktiviere(this, "textLanguageLabel", mehrere);
    }

    setze_feld(this, "maincaption", lies_text("/Privat/MainCaption"));
    setze_feld(this, "eBrowser", lies_text("/Privat/surfPane"), true);
    setze_feld(this, "eReader", lies_text("/Privat/pdfReader"), true);
    pruefe(this, "checkBStoerungsbericht", ist_ja("/Privat/XML_Stoerungsbericht"));
    pruefe(this, "checkUrlResolveXML", ist_ja("/Privat/UrlResolveXML"));
    pruefe(this, "checkfenster_mit_version", ist_ja("/Privat/Fenster_mit_Versionsnr"));
    pruefe(this, "checkfenster_mit_modus", ist_ja("/Privat/Fenster_mit_Modus"));
    if (auto* bericht = kind<QComboBox>(this, "comboBericht")) {
        // The entries are added only to an empty box. Their data are the stored numbers 0, 2 and
        // 3, which do not match the positions 0, 1 and 2.
        if (bericht->count() == 0) {
            bericht->addItem(tr_e("undefiniert"), 0);
            bericht->addItem(tr_e("Qt WebEngine"), 2);
            bericht->addItem(tr_e("Ext. Webbrowser"), 3);
        }
        const int i = bericht->findData(static_cast<int>(lies_zahl("/Privat/MethodeXmlBericht")));
        // A stored number without an entry, such as 1, gives index -1 and leaves the current
        // selection as it is.
        if (i >= 0) bericht->setCurrentIndex(i);
    }
    setze_spin(this, "AnzVUListe", static_cast<int>(lies_zahl("/Privat/Anzahl VU in Liste")));

    // Pages and controls by customer version and rights.
    const unsigned kunde = gib_ovmisc_kundenversion();
    const bool admin = gib_anmeldedienste().ist_administrator();
    // The page exists for customer version 36 alone, and there only an administrator of the user
    // administration may edit the statement.
    if (kunde == 36)
        aktiviere(this, "lEStNrSQL", admin);
    else
        entferne_seite("tabVerschiedenes_1", "tab_stnr_sql");
    if (kunde == 2) {
        // Asks for a different right than admin above: the limits need ist_orvesta_admin, not the
        // administrator of the user administration.
        const bool orvesta_admin = ist_orvesta_admin();
        for (const char* n : {"pruefgrenze_i_1", "pruefgrenze_i_2", "pruefgrenze_i_3"})
            aktiviere(this, n, orvesta_admin);
    } else {
        entferne_seite("tabVerschiedenes_1", "tab_pruefgrenzen");
    }
    // Three outcomes for this variant: version 24 keeps everything, version 29 loses one button
    // but keeps the page, and the others lose the page as well.
    if (ist_oesterreich_variante() && kunde != 24) {
        zeige(this, "radioZD_ohne_s", false);
        if (kunde != 29) entferne_seite("tabVerschiedenes_1", "FormatZeit");
    }
    setze_zeitformat_auswahl(false);
    aktiviere(this, "buttonverschiedenes6", admin);
    // Needs both conditions: administrator rights and an active user administration.
    aktiviere(this, "buttonverschiedenes8", admin && mit_benutzerverwaltung());
    // The password field is hidden but stays filled, so closeEvent finds its text unchanged and
    // writes nothing unless something else alters it.
    zeige(this, "mapipasswd_lab", false);
    zeige(this, "mapipasswd", false);
    if (kunde == 2) {
        zeige(this, "AnzVUListeLabel", false);
        zeige(this, "AnzVUListe", false);
    }
    aktiviere(this, "checkBStoerungsbericht", gib_sprache() == QLatin1String("de"));

    // Hidden first and shown again only in mode 0, so the other modes need no branch of their own
    // for it.
    zeige(this, "radioSTOE_5", false);
    auto* stoe4 = kind<QRadioButton>(this, "radioSTOE_4");
    // Both branches show the same button and differ in its tool tip, because what happens to
    // existing data is described differently for each mode.
    if (gib_app_modus() != 0) {
        if (stoe4) {
            stoe4->setToolTip(tooltip("werden noch nicht vorhandene Daten ergänzt",
                                      "bereits vorhandene Daten werden überschrieben",
                                      "die nicht vorhandene Daten bleiben unberührt",
                                      "Modus zur Zeit nur für Excel/CSV-Import möglich."));
            stoe4->show();
        }
    } else {
        if (stoe4) {
            stoe4->setToolTip(tooltip("werden noch nicht vorhandene Daten ergänzt",
                                      "bereits vorhandene Daten werden überschrieben",
                                      "im XML nicht vorhandene Daten bleiben unberührt",
                                      "Wenn die zu importierende Störung in der Datenbank vorhanden ist, nicht "
                                      "jedoch im Arbeitsspeicher, so wird sie überlesen."));
            stoe4->show();
        }
        zeige(this, "radioSTOE_5", true);
        if (kunde == 2) {
            if (auto* stoe6 = kind<QRadioButton>(this, "radioSTOE_6")) {
                stoe6->setText(tr_e("Störung nur um Schadens-Nr. ergänzen"));
                stoe6->setToolTip(tooltip("wird nur die Schadens-Nr. bei leerem Feld ergänzt.",
                                          "Bereits vorhandene Daten werden NICHT überschrieben",
                                          "Im XML nicht vorhandene Daten bleiben unberührt", nullptr));
                // Only customer version 2 in mode 0 gets here. The button stands for import mode
                // 5, the last one in the tables of loading and saving.
                stoe6->show();
            }
        }
    }
}

// Maps setting keys to the controls that edit them and enables or disables the controls by the
// right to change the key. It has to follow lade_einstellungen; a control that loading disabled
// for another reason must be disabled again after the loop, as it is done for the last two.
void CEinstellungen::setze_aenderbarkeit()
{
    static const std::pair<const char*, std::vector<const char*>> TABELLE[] = {
        {"/Orvesta/CSV-Aufl. Kennzeichen", {"buttonCSV_AUFL"}},
        {"/Orvesta/CSV-Dezimalpunkt", {"buttonCSV_DZ"}},
        {"/Orvesta/CSV-Seperator", {"buttonCSV_SEP"}},
        {"/Orvesta/CSV-VU>3min", {"buttonCSV_VU3Min"}},
        {"/Orvesta/Default-Wert Datum bei TA", {"buttonverschiedenes1"}},
        {"/Orvesta/Ersetzen Zeilenumbruch in Excel", {"buttonExcelZeilenumbruch"}},
        {"/Orvesta/VUGrenzeImport", {"radio_VUGrenze_ja", "radio_VUGrenze_nein"}},
        {"/Orvesta/VUGrenzwertImport", {"spinVUGrenze"}},
        {"/Privat/Import_Bearbeiter", {"group_stoerungen_2"}},
        {"/Orvesta/Zeitformat", {"buttonverschiedenes4"}},
        {"/Privat/Auswertung/ExcelKonf", {"excelkonf"}},
        {"/Privat/Auswertung/SEQ_Space", {"b_awseqspace"}},
        {"/Privat/MainCaption", {"maincaption"}},
        {"/Privat/Fenster_mit_Versionsnr", {"checkfenster_mit_version"}},
        {"/Privat/Fenster_mit_Modus", {"checkfenster_mit_modus"}},
        {"/Privat/Anzahl VU in Liste", {"AnzVUListe"}},
        {"/Privat/MapiPassWD", {"mapipasswd"}},
        {"/Privat/MapiProfil", {"profilename"}},
        {"/Privat/MapiTo", {"mapito"}},
        {"/Privat/MethodeXmlBericht", {"comboBericht"}},
        {"/Privat/Sprache", {"comboSprachauswahl"}},
        {"/Privat/XML_Stoerungsbericht", {"checkBStoerungsbericht"}},
        {"/Privat/UrlResolveXML", {"checkUrlResolveXML"}},
        {"/Privat/pdfReader", {"filpushReader", "eReader"}},
        {"/Privat/vuauto_anzeige_stufe", {"buttonverschiedenes3"}},
        {"/Privat/Mausrad_in_Combobox", {"button_combobox"}},
        {"/Privat/surfPane", {"filpushBrowser", "eBrowser"}},
    };
    const bool admin = ist_orvesta_admin();
    for (const auto& zeile : TABELLE) {
        // Only registered variables decide.
        if (!CVariableBasis::gib_steuervariable(zeile.first)) continue;
        // The answer goes to setEnabled for both results, so an allowed key also enables its
        // controls. A new restriction on a control of this table therefore does not last if it is
        // set before this loop.
        const bool an = ist_einstellung_aenderbar(zeile.first, admin);
        for (const char* n : zeile.second) aktiviere(this, n, an);
    }
    // The restrictions of the loading step stay.
    if (gib_sprache() != QLatin1String("de")) aktiviere(this, "checkBStoerungsbericht", false);
    if (CSprache::gib_sprachen().size() < 2) aktiviere(this, "comboSprachauswahl", false);
}

// mit_ms decides whether milliseconds can be chosen at all. With false that button is disabled,
// and a stored value of 2 is shown as "with seconds" instead.
void CEinstellungen::setze_zeitformat_auswahl(bool mit_ms)
{
    aktiviere(this, "radioZD_mit_ms", mit_ms);
    // 0 selects the form without seconds, 1 the one with seconds and higher values the one with
    // milliseconds if allowed. The same numbers are written by speichere_einstellungen.
    const unsigned format = gib_sv_zeitformat().gib_wert();
    if (format == 0)
        pruefe(this, "radioZD_ohne_s");
    else if (format != 1 && mit_ms)
        pruefe(this, "radioZD_mit_ms");
    else
        pruefe(this, "radioZD_mit_s");
}

// Counterpart of lade_einstellungen for the controls without a slot of their own. Settings used by
// running code are set a second time through their own functions, so the change applies without a
// restart. The result is true in every case.
bool CEinstellungen::speichere_einstellungen()
{
    const bool dz = gewaehlt(this, "radioCSV_DZ1");
    uebernehme_csv_trenner(CQString(gewaehlt(this, "radioCSV_SEP1") ? QStringLiteral(";") : QStringLiteral("\t")));
    uebernehme_csv_dezimalpunkt(dz);
    schreibe_bool("/Orvesta/CSV-Aufl. Kennzeichen", gewaehlt(this, "radioCSV_AUFL1"));
    schreibe_bool("/Orvesta/CSV-VU>3min", gewaehlt(this, "radioCSV_VU3Min1"));
    schreibe_bool("/Orvesta/Ersetzen Zeilenumbruch in Excel", gewaehlt(this, "radio_Umbruch1"));

    const int netz = gewaehlt(this, "radioNETZ_2") ? 1 : gewaehlt(this, "radioNETZ_3") ? 2 : 0;
    setze_netz_importmodus_programm(netz);
    setze_netz_importmodus_xml(netz);
    static const char* const STOE[] = {"radioSTOE_2", "radioSTOE_3", "radioSTOE_4", "radioSTOE_5", "radioSTOE_6"};
    // Stays 0 if none of the five buttons is checked, which is the case of radioSTOE_1. Otherwise
    // the mode is the position plus one: radioSTOE_4 is at index 2 and gives mode 3.
    int stoe = 0;
    for (int i = 0; i < 5; ++i)
        if (gewaehlt(this, STOE[i])) stoe = i + 1;
    setze_stoerungs_importmodus_session(stoe);
    // The setting is yes exactly when "no" is checked; the take-over flag
    // follows "yes".
    setze_bearbeiter_ignorieren(gewaehlt(this, "radio_letzteAenderung_ja"));

    const bool grenze = gewaehlt(this, "radio_VUGrenze_ja");
    // Written twice below: to the setting for the next start and to the atomics read by the
    // running import.
    const unsigned grenzwert = static_cast<unsigned>(spin(this, "spinVUGrenze"));
    schreibe_bool("/Orvesta/VUGrenzeImport", grenze);
    setze_vu_grenze_xml(grenze);
    schreibe_zahl("/Orvesta/VUGrenzwertImport", grenzwert);
    setze_vu_grenzwert_xml(grenzwert);

    // The last alternative also covers the case that no button is checked, so 2 is what remains
    // when neither of the first two applies.
    schreibe_zahl("/Orvesta/Default-Wert Datum bei TA",
                  gewaehlt(this, "radioVTA1") ? 1u : gewaehlt(this, "radioVTA2") ? 0u : 2u);
    gib_sv_zeitformat().setze_wert(gewaehlt(this, "radioZD_ohne_s") ? 0u : gewaehlt(this, "radioZD_mit_s") ? 1u : 2u);
    schreibe_bool("/Privat/verwende_juengstes_jahr", gewaehlt(this, "radioVJahr1"));
    // The second button of each pair is the yes button.
    schreibe_bool("/Privat/darf_stoerung_abschliessen", gewaehlt(this, "radioVBstoer2"));
    schreibe_bool("/Privat/scrollen_auswertung", gewaehlt(this, "radioAuswertSc2"));
    const bool auto_login = gewaehlt(this, "radioLogin_auto_ja");
    // Writes only a real change and then moves the remembered state along, so saving twice does
    // not write twice.
    if (auto_login != fauto_login_gezeigt) {
        schreibe_bool("/Orvesta/Windows_auto_Login", auto_login);
        fauto_login_gezeigt = auto_login;
    }
    setze_auto_vu_ende(gewaehlt(this, "radioVUEnde_2"));
    schreibe_bool("/Orvesta/Gitterlinien", gewaehlt(this, "radioMitGitterlinien"));
    schreibe_bool("/Orvesta/NBname_im_Baum", gewaehlt(this, "radioMitNBnameimBaum"));
    schreibe_zahl("/Privat/Stoerungsliste_beim_Start",
                  gewaehlt(this, "radiomitStoerungsliste") ? 1u
                  : gewaehlt(this, "radioKeineStoerungsliste") ? 0u : 2u);
    schreibe_zahl("/Privat/Monate_fuer_Stoerungsliste", static_cast<unsigned>(spin(this, "sBStoerungslisteMonate")));
    schreibe_bool("/Orvesta/Datenbaum_bei_Start", gewaehlt(this, "radioDatenbaumEin"));
    const bool tabs = gewaehlt(this, "radioFensterinTabs");
    schreibe_zahl("/Privat/Fensteranordnung", tabs ? 1u : 0u);
    // Applies the window arrangement to the open workspace at once. Without a main window or a
    // workspace only the setting changes.
    if (QWidget* haupt = gib_hauptwidget()) {
        if (auto* ws = haupt->findChild<CQWorkspace*>()) ws->setze_tabmodus(tabs);
    }
    schreibe_bool("/Orvesta/Auto_Sichern", gewaehlt(this, "autoSicherncB"));
    schreibe_zahl("/Orvesta/Auto_Sichern_Intervall", static_cast<unsigned>(spin(this, "autoSichernsB")));
    schreibe_zahl("/Orvesta/Pruefgrenze/int_1", static_cast<unsigned>(spin(this, "pruefgrenze_i_1")));
    schreibe_zahl("/Orvesta/Pruefgrenze/int_2", static_cast<unsigned>(spin(this, "pruefgrenze_i_2")));
    schreibe_zahl("/Orvesta/Pruefgrenze/int_3", static_cast<unsigned>(spin(this, "pruefgrenze_i_3")));
    schreibe_zahl("/Privat/Anzahl VU in Liste", static_cast<unsigned>(spin(this, "AnzVUListe")));
    return true;
}

// Closing is the moment of saving and there is no way to discard: the collected controls, the mail
// fields and a changed password are stored before the base class handles the event.
void CEinstellungen::closeEvent(QCloseEvent* event)
{
    speichere_einstellungen();
    setze_fenstertitel(CQString());
    // These two fields have no textChanged slot, so their text reaches the settings here and
    // nowhere else in the dialog.
    if (auto* e = kind<QLineEdit>(this, "profilename")) schreibe_text("/Privat/MapiProfil", e->text());
    if (auto* e = kind<QLineEdit>(this, "mapito")) schreibe_text("/Privat/MapiTo", e->text());
    auto* mapi = kind<QLineEdit>(this, "mapipasswd");
    if (mapi && mapi->text() != fmapi_gezeigt) {
        // Without a usable key the old value stays.
        const CQString neu = speichere_geheimnis(CQString(mapi->text()));
        // An empty result for a non-empty text means that encryption was not possible. Typing
        // "abc" without a key then leaves the setting and fmapi_gezeigt untouched, and the next
        // close tries again. An emptied field is stored, as this is how a password is removed.
        if (!neu.isEmpty() || mapi->text().isEmpty()) {
            schreibe_text("/Privat/MapiPassWD", neu);
            fmapi_gezeigt = CQString(mapi->text());
        }
    }
    CDialog::closeEvent(event);
}

// Connects controls to slots by name; a control that the form lacks is skipped. Calling this twice
// would connect each slot twice and store every change two times.
void CEinstellungen::verbinde()
{
    auto knopf = [this](const char* name, void (CEinstellungen::*slot)()) {
        if (auto* b = kind<QAbstractButton>(this, name)) connect(b, &QAbstractButton::released, this, slot);
    };
    // textChanged is also sent when code sets the text. The file choosers rely on this: they only
    // fill the field, and the slot connected here stores the path.
    auto feld = [this](const char* name, void (CEinstellungen::*slot)()) {
        if (auto* e = kind<QLineEdit>(this, name)) connect(e, &QLineEdit::textChanged, this, slot);
    };
    // toggled passes the new state, so the slots write it directly without looking up the check
    // box.
    auto schalter = [this](const char* name, void (CEinstellungen::*slot)(bool)) {
        if (auto* b = kind<QAbstractButton>(this, name)) connect(b, &QAbstractButton::toggled, this, slot);
    };
    knopf("buttonHelp", &CEinstellungen::hilfe_slot);
    // activated is sent for a choice by the user only, so setting the index in code does not write
    // the setting.
    if (auto* c = kind<QComboBox>(this, "comboBericht"))
        connect(c, QOverload<int>::of(&QComboBox::activated), this, &CEinstellungen::hand_methode_slot);
    knopf("filpushBrowser", &CEinstellungen::surfpane_slot);
    knopf("filpushReader", &CEinstellungen::pdfreader_slot);
    feld("eBrowser", &CEinstellungen::text_surfpane_slot);
    feld("eReader", &CEinstellungen::text_pdfreader_slot);
    schalter("checkBStoerungsbericht", &CEinstellungen::SlotStoerungsbericht);
    schalter("checkUrlResolveXML", &CEinstellungen::SlotUrlResolveXML);
    feld("maincaption", &CEinstellungen::text_maincaption_slot);
    schalter("checkfenster_mit_version", &CEinstellungen::SlotFenster_mit_Versionsnr);
    schalter("checkfenster_mit_modus", &CEinstellungen::SlotFenster_mit_Modus);
    schalter("excelkonf", &CEinstellungen::SlotExcelkonf);
    schalter("b_awseqspace", &CEinstellungen::SlotSEQ_Space);
    // The group is missing if the form has no "button_combobox"; then there is nothing to connect.
    if (fmausrad_gruppe)
        connect(fmausrad_gruppe, &QButtonGroup::idReleased, this,
                &CEinstellungen::combobox_slot);
    knopf("pushBrowserKonfigZevav", &CEinstellungen::KonfigZevav_slot);
    knopf("pushBrowserKonfigGas", &CEinstellungen::KonfigGas_slot);
    knopf("pushBrowserKonfigWasser", &CEinstellungen::KonfigWasser_slot);
    knopf("pushBrowserKonfigFW", &CEinstellungen::KonfigFW_slot);
    knopf("pushBrowserKonfigAW", &CEinstellungen::KonfigAW_slot);
    feld("eKonfigZevav", &CEinstellungen::text_KonfigZevav_slot);
    feld("eKonfigGas", &CEinstellungen::text_KonfigGas_slot);
    feld("eKonfigWasser", &CEinstellungen::text_KonfigWasser_slot);
    feld("eKonfigFW", &CEinstellungen::text_KonfigFW_slot);
    feld("eKonfigAW", &CEinstellungen::text_KonfigAW_slot);
    knopf("pushBrowserKonfigZevav_N", &CEinstellungen::KonfigZevav_N_slot);
    feld("eKonfigZevav_N", &CEinstellungen::text_KonfigZevav_N_slot);
    feld("fproxihostlineEdit", &CEinstellungen::proxihost_slot);
    feld("fProxyuser", &CEinstellungen::proxyuser_slot);
    feld("fProxypass", &CEinstellungen::proxypass_slot);
    if (auto* s = kind<QSpinBox>(this, "fproxiportspinBox"))
        connect(s, QOverload<int>::of(&QSpinBox::valueChanged), this, &CEinstellungen::proxyport_slot);
    feld("lEStNrSQL", &CEinstellungen::StNrSQL_slot);
}

// Shared end of the text slots: reads the field by name and writes its full text under the key. As
// it runs at each keystroke, the setting also passes through the unfinished states of the input.
void CEinstellungen::speichere_text(const char* feld, const char* schluessel)
{
    if (auto* e = kind<QLineEdit>(this, feld)) schreibe_text(schluessel, e->text());
}

void CEinstellungen::surfpane_slot()
{
    const QString datei = QFileDialog::getOpenFileName(this, tr_e("Web Browser Programm auswählen"), QString(),
                                                       tr_e("Web Browser (*.exe)"));
    // A cancelled file dialog returns an empty name, and the previous program stays.
    if (datei.isEmpty()) return;
    if (auto* e = kind<QLineEdit>(this, "eBrowser")) e->setText(datei);
}

void CEinstellungen::pdfreader_slot()
{
    const QString datei = QFileDialog::getOpenFileName(this, tr_e("PDF Viewer Programm auswählen"), QString(),
                                                       tr_e("PDF Viewer (*.exe)"));
    if (datei.isEmpty()) return;
    if (auto* e = kind<QLineEdit>(this, "eReader")) e->setText(datei);
}

// Common part of the six import configurations. titel must be the untranslated text, as it is
// translated here. Setting the field triggers its text slot, which stores the path under the
// matching key.
void CEinstellungen::waehle_konfiguration(const char* feld, const char* titel)
{
    const QString datei = QFileDialog::getOpenFileName(this, tr_e(titel), QDir::currentPath(),
                                                       tr_e("Konfiguration (*.data)"));
    if (datei.isEmpty()) return;
    if (auto* e = kind<QLineEdit>(this, feld)) e->setText(datei);
}

void CEinstellungen::text_surfpane_slot() { speichere_text("eBrowser", "/Privat/surfPane"); }
void CEinstellungen::text_pdfreader_slot() { speichere_text("eReader", "/Privat/pdfReader"); }
void CEinstellungen::text_maincaption_slot() { speichere_text("maincaption", "/Privat/MainCaption"); }

void CEinstellungen::hand_methode_slot(int index)
{
    // Takes the number from the item data, not the index: the second entry has index 1 but stores
    // 2.
    if (auto* c = kind<QComboBox>(this, "comboBericht"))
        gib_sv_methode_xml_bericht().setze_wert(static_cast<unsigned>(c->itemData(index).toInt()));
}

// id is 1 to 3, either from the button group or from lade_einstellungen, which passes 1 for an
// unusable stored value.
void CEinstellungen::combobox_slot(int id)
{
    if (auto* test = kind<CComboBox>(this, "comboBoxtest")) {
        test->setze_mausrad(id);
        // The test box counts from 0, so id 3 selects its entry with index 2.
        test->setCurrentIndex(id - 1);
    }
    gib_sv_mausrad_in_combobox().setze_wert(static_cast<unsigned>(id));
}

// Builds a path of object names from the outermost parent down to this dialog, followed by the
// title of the current tab. With a parent "a", the dialog "b" and the tab "CSV" the result is
// "a/b/CSV". The title is the visible, translated text, so the identifier changes with the
// language.
CQString CEinstellungen::gib_hilfe_kennung() const
{
    auto* tabs = kind<QTabWidget>(this, "tabWidget");
    if (!tabs || tabs->currentIndex() < 0) return CQString();
    const QString text = tabs->tabText(tabs->currentIndex());
    if (text.isEmpty()) return CQString();
    QStringList teile;
    // Walks upwards from the dialog, hence prepend: the parent found last has to come first.
    for (const QWidget* w = this; w; w = w->parentWidget()) teile.prepend(w->objectName() + "/");
    return CQString(teile.join(QString()) + text);
}

// Holds the help function outside the dialog, so it can be set once before any dialog exists and
// serves all of them.
static std::function<void(const CQString&)>& hilfe_anzeige()
{
    static std::function<void(const CQString&)> anzeige;
    return anzeige;
}

// Replaces an earlier function. An empty one switches the help off, because hilfe_slot tests it
// before the call.
void setze_einstellungs_hilfe(std::function<void(const CQString&)> anzeige)
{
    hilfe_anzeige() = std::move(anzeige);
}

void CEinstellungen::hilfe_slot()
{
    // Calling an empty std::function would throw, so without a registered function the button does
    // nothing.
    if (hilfe_anzeige()) hilfe_anzeige()(gib_hilfe_kennung());
}

void CEinstellungen::SlotExcelkonf(bool an) { schreibe_bool("/Privat/Auswertung/ExcelKonf", an); }
void CEinstellungen::SlotSEQ_Space(bool an) { schreibe_bool("/Privat/Auswertung/SEQ_Space", an); }
void CEinstellungen::SlotStoerungsbericht(bool an) { schreibe_bool("/Privat/XML_Stoerungsbericht", an); }
void CEinstellungen::SlotUrlResolveXML(bool an) { schreibe_bool("/Privat/UrlResolveXML", an); }
void CEinstellungen::SlotFenster_mit_Versionsnr(bool an) { schreibe_bool("/Privat/Fenster_mit_Versionsnr", an); }
void CEinstellungen::SlotFenster_mit_Modus(bool an) { schreibe_bool("/Privat/Fenster_mit_Modus", an); }

void CEinstellungen::KonfigZevav_slot()
{
    waehle_konfiguration("eKonfigZevav", "Konfiguration für Stromimport auswählen");
}
void CEinstellungen::KonfigGas_slot() { waehle_konfiguration("eKonfigGas", "Konfiguration für Gasimport auswählen"); }
void CEinstellungen::KonfigWasser_slot()
{
    waehle_konfiguration("eKonfigWasser", "Konfiguration für Wasserimport auswählen");
}
void CEinstellungen::KonfigFW_slot()
{
    waehle_konfiguration("eKonfigFW", "Konfiguration für Fernwärmeimport auswählen");
}
void CEinstellungen::KonfigAW_slot()
{
    waehle_konfiguration("eKonfigAW", "Konfiguration für Abwasserimport auswählen");
}
void CEinstellungen::KonfigZevav_N_slot()
{
    waehle_konfiguration("eKonfigZevav_N", "Konfiguration für Stromimport (Netzdaten) auswählen");
}
void CEinstellungen::text_KonfigZevav_slot() { speichere_text("eKonfigZevav", "/Orvesta/KonfigStromimport"); }
void CEinstellungen::text_KonfigGas_slot() { speichere_text("eKonfigGas", "/Orvesta/KonfigGasimport"); }
void CEinstellungen::text_KonfigWasser_slot() { speichere_text("eKonfigWasser", "/Orvesta/KonfigWasserimport"); }
void CEinstellungen::text_KonfigFW_slot() { speichere_text("eKonfigFW", "/Orvesta/KonfigFWimport"); }
void CEinstellungen::text_KonfigAW_slot() { speichere_text("eKonfigAW", "/Orvesta/KonfigAWimport"); }
void CEinstellungen::text_KonfigZevav_N_slot()
{
    speichere_text("eKonfigZevav_N", "/Orvesta/KonfigZevavNetzimport");
}
void CEinstellungen::proxihost_slot() { speichere_text("fproxihostlineEdit", "/Privat/proxy/proxy_host"); }
void CEinstellungen::proxyuser_slot() { speichere_text("fProxyuser", "/Privat/proxy/proxy_user"); }

// Stores the encrypted form at each change of the field. Unlike the mail password there is no
// comparison with the shown text, as the slot runs only when the text really changes.
void CEinstellungen::proxypass_slot()
{
    auto* e = kind<QLineEdit>(this, "fProxypass");
    if (!e) return;
    // Without a usable key the password is not stored in clear.
    const CQString neu = speichere_geheimnis(CQString(e->text()));
    // If encryption yields nothing for a non-empty text, the old value stays. Only an emptied
    // field may write an empty value and so delete the password.
    if (!neu.isEmpty() || e->text().isEmpty()) gib_sv_proxy_pass().setze_wert(neu.toStdString());
}

void CEinstellungen::proxyport_slot(int avalue) { gib_sv_proxy_port().setze_wert(static_cast<unsigned>(avalue)); }
void CEinstellungen::StNrSQL_slot() { speichere_text("lEStNrSQL", "/Orvesta/St.nr._durch_SQL"); }

// Changes the working directory after two questions, the confirmation and the choice of a
// directory, and then closes the program's windows. Leaving at either question changes nothing.
void CEinstellungen::wechsle_arbeitsverzeichnis()
{
    const CQString programm = gib_programmname();
    QMessageBox frage(QMessageBox::Information, programm,
                      tr_e("Achtung: Bei Arbeitsverzeichniswechsel wird %1 automatisch beendet. Daten werden gesichert!")
                          .arg(programm),
                      QMessageBox::NoButton, this);
    QPushButton* ja = frage.addButton(tr_e("Ja"), QMessageBox::YesRole);
    QPushButton* nein = frage.addButton(tr_e("Nein"), QMessageBox::NoRole);
    // "Nein" is both the default and the escape button, so neither the return key nor closing the
    // box can start the change by mistake.
    frage.setDefaultButton(nein);
    frage.setEscapeButton(nein);
    frage.exec();
    if (frage.clickedButton() != ja) return;

    const QString alt = gib_arbeitsverzeichnis_dir().absolutePath();
    const QString neu = QFileDialog::getExistingDirectory(this, tr_e("Arbeitsverzeichnis wählen"), alt,
                                                          QFileDialog::ShowDirsOnly);
    // Compared as absolute paths, so choosing the present directory again ends here without
    // closing the program.
    if (neu.isEmpty() || QDir(neu).absolutePath() == alt) return;
    // Takes effect before the notice appears. The notice has only an "Ok" button, so the change
    // can no longer be cancelled from here on.
    setze_arbeitsverzeichnis(CQString(neu));
    QMessageBox hinweis(QMessageBox::Warning, tr_e("Hinweis Arbeitsverzeichniswechsel"),
                        tr_e("Bei Arbeitsverzeichniswechsel wird %1 automatisch beendet.").arg(programm) + "\n" +
                            tr_e("Bitte %1 erneut starten.").arg(programm),
                        QMessageBox::NoButton, this);
    hinweis.addButton(tr_e("Ok"), QMessageBox::AcceptRole);
    hinweis.exec();
    // Sends a close event to the open windows, so each of them, this dialog included while it is
    // visible, runs its own saving on close.
    QApplication::closeAllWindows();
}
