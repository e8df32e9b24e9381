// The gas net entry form: construction, pages and tab set, display, write
// permission with locking and saving, check display and reports.
#include "gas/forms/cgasnetzerfassungwidget.h"

#include "gas/bestand/cgasnetz_hausanschluesse_widget.h"
#include "gas/bestand/cgasnetz_leitungen_widget.h"
#include "gas/bestand/cgasnetz_ltg_gt16bar_widget.h"
#include "gas/bestand/cgasnetz_ltg_lt16bar_widget.h"
#include "gas/cgasrechte.h"
#include "gas/db/cgasdatabase.h"
#include "gas/forms/cgasnetz_allg_widget.h"
#include "gas/forms/cgasnetz_anlagen_widget.h"
#include "gas/forms/gas_baumeintrag.h"
#include "gas/forms/gas_netzseiten.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "gas/plausi/gas_plausi.h"
#include "sektor/sektor_dienste.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// Serves two purposes: speichere_netz compares the stage decoded from the field with it to detect
// that there was no valid code, and the check display is called with it by callers that have no
// mode of their own to pass.
constexpr int kNichtGesetzt = 99999999;

// Looks texts up in the translation context "netzerfassungwidget", whereas tr() in the methods
// below uses the class's own context. A text moved from one to the other loses its translation
// unless the translation file has it there too.
QString tr_layout(const char* text) { return QCoreApplication::translate("netzerfassungwidget", text); }


}  // namespace

// Order matters here: baue_gas_formularkopf fills kopf, whose layout and tab widget the following
// lines use, and erzeuge_seiten creates the pages before their signals can be connected. No net is
// set yet; setze_netz brings the data.
CGasNetzErfassungWidget::CGasNetzErfassungWidget(QWidget* parent, const CQString& name) : CWidget(parent, name)
{
    // An accepted close deletes the form, so pointers to it end with closeEvent. A close that is
    // ignored leaves it alive.
    setAttribute(Qt::WA_DeleteOnClose);
    baue_gas_formularkopf(this, kopf, "netzerfassungwidget", tr_layout("Bericht zum Netz"),
                          tr_layout("Zeige Bericht für dieses Netz"), tr_layout("Prüfbericht falls Netzdaten fehlerhaft"));
    setWindowTitle(tr_layout("Gasnetz"));
    fBNAnummerEVULabel = gib_gas_fettes_label(this, "fBNAnummerEVULabel", tr_layout("BNetzA-Nummer EVU"));
    fBNAnameEVUEdit = new QLineEdit(this);
    fBNAnameEVUEdit->setObjectName(QStringLiteral("fBNAnameEVUEdit"));
    fBNAnummerNetzLabel = gib_gas_fettes_label(this, "fBNAnummerNetzLabel", tr_layout("BNetzA-Nummer Netz"));
    fBNAnameNetzEdit = new QLineEdit(this);
    fBNAnameNetzEdit->setObjectName(QStringLiteral("fBNAnameNetzEdit"));
    fdruckLabel = gib_gas_fettes_label(this, "fdruckLabel", tr_layout("Druckstufe"));
    cDruckAuswahl = new CPopupAuswahl(this, CQString());
    cDruckAuswahl->setObjectName(QStringLiteral("cDruckAuswahl"));
    kopf.gridLayout2->addWidget(fBNAnummerEVULabel, 3, 0, 1, 2);
    kopf.gridLayout2->addWidget(fBNAnameEVUEdit, 3, 2, 1, 2);
    kopf.gridLayout2->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 4);
    kopf.gridLayout2->addWidget(fBNAnummerNetzLabel, 3, 5);
    kopf.gridLayout2->addWidget(fBNAnameNetzEdit, 3, 6);
    kopf.gridLayout2->addWidget(fdruckLabel, 4, 0);
    kopf.gridLayout2->addWidget(cDruckAuswahl, 4, 1, 1, 5);
    setTabOrder(kopf.fnameEdit, fBNAnameEVUEdit);
    setTabOrder(fBNAnameEVUEdit, fBNAnameNetzEdit);
    setTabOrder(fBNAnameNetzEdit, kopf.ftabWidget);
    kopf.exstatusBox->hide();

    // Must come before the connects below, since the page pointers they test are filled here. In
    // the Austrian variant these pages are not created and the pointers stay null.
    erzeuge_seiten();

    fspeicher = new CSpeicherCheck(this, kopf.fschreiberCheck);
    fspeicher->setObjectName(QStringLiteral("CSpeicherCheck"));
    // From here on kopf refers to the check box held by fspeicher, so that code working through
    // kopf and code working through fspeicher reach the same widget.
    kopf.fschreiberCheck = fspeicher->fschreiberCheck;

    connect(kopf.fpruefButton, &QPushButton::clicked, this, &CGasNetzErfassungWidget::pruefen_slot);
    connect(kopf.fberichtButton, &QPushButton::clicked, this, &CGasNetzErfassungWidget::bericht_slot);
    connect(fspeicher, &CSpeicherCheck::toggled, this, &CGasNetzErfassungWidget::schreibberechtigung_toggled_slot);
    connect(fspeicher, &CSpeicherCheck::button_clicked, this, &CGasNetzErfassungWidget::SlotSpeichern);
    connect(kopf.ftabWidget, &QTabWidget::currentChanged, this, &CGasNetzErfassungWidget::tabbarselected_slot);
    connect(cDruckAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CGasNetzErfassungWidget::auswahl_geandert_slot);
    // textChanged also fires when setText changes the content from code, so filling the fields in
    // setze_netz runs these three slots as well, not just typing by the user.
    connect(kopf.fnameEdit, &QLineEdit::textChanged, this, &CGasNetzErfassungWidget::name_slot);
    connect(fBNAnameNetzEdit, &QLineEdit::textChanged, this, &CGasNetzErfassungWidget::BNAnameNetz_slot);
    connect(fBNAnameEVUEdit, &QLineEdit::textChanged, this, &CGasNetzErfassungWidget::BNAnameEVU_slot);
    if (fviewhausanschluesse)
        connect(fviewhausanschluesse, &CGasNetz_hausanschluesse_widget::pruefe_signal, this,
                &CGasNetzErfassungWidget::alarmled_slot);
    if (fviewltg_lt16bar)
        connect(fviewltg_lt16bar, &CGasNetz_ltg_lt16bar_widget::pruefe_signal, this,
                &CGasNetzErfassungWidget::alarmled_slot);
    if (fviewltg_gt16bar)
        connect(fviewltg_gt16bar, &CGasNetz_ltg_gt16bar_widget::pruefe_signal, this,
                &CGasNetzErfassungWidget::alarmled_slot);

    cDruckAuswahl->setze_infobasis(&gib_gaskatalog_druckstufe());
    // Hiding the field does not take it out of use: setze_netz still fills it with the net's stage
    // and speichere_netz still reads it back.
    if (gib_sv_gas_druckstufe().gib_wert() != E_JA) {
        fdruckLabel->hide();
        cDruckAuswahl->hide();
    }
    // The BNetzA numbers and the check controls are hidden in this variant; zeige_pruefstatus
    // returns early for it to match.
    if (ist_oesterreich_variante()) {
        for (QWidget* w : std::initializer_list<QWidget*>{fBNAnummerEVULabel, fBNAnameEVUEdit, fBNAnummerNetzLabel,
                                                          fBNAnameNetzEdit, kopf.fpruefstatustxtLabel,
                                                          kopf.fpruefButton, kopf.fpruefLed})
            w->hide();
    }
}

// When the form goes through closeEvent first, the same helper has already been called there, so
// it has to cope with a second call.
CGasNetzErfassungWidget::~CGasNetzErfassungWidget() { schliesse_gas_unterfenster(funterfenster); }

// Creates the full set of pages once. Which of them are in the tab bar for a given net is decided
// later by setze_tabs, which removes and reinserts tabs but never creates or deletes a page.
void CGasNetzErfassungWidget::erzeuge_seiten()
{
    QTabWidget* tabs = kopf.ftabWidget;
    // The header's own remark page is taken out because setze_netz adds a separate page for
    // remarks and points kopf.ftextEdit to its editor.
    tabs->removeTab(tabs->indexOf(kopf.remarkpage));
    // Some pages come from a table of factories. If none is registered for a kind the result is
    // null, which is why later uses of fviewOE, fregelmess and fRegelanlagen test the pointer.
    auto seite_aus_slot = [tabs](EGasNetzSeite art, const char* name) -> CGasNetzSeite* {
        const FGasNetzSeite& fabrik = gib_gas_netzseite(art);
        return fabrik ? fabrik(tabs, name) : nullptr;
    };
    // Records the page with its title in fseiten as well as adding the tab. The order of these
    // calls is the order zeige_tab restores later, so a new page belongs at the place where its
    // tab should appear.
    auto anfuegen = [this, tabs](QWidget* seite, const QString& text) {
        if (!seite)
            return;
        fseiten.emplace_back(seite, text);
        tabs->addTab(seite, text);
    };
    if (ist_oesterreich_variante()) {
        fviewOE = seite_aus_slot(EGasNetzSeite::oe_stammdaten, "fviewOE");
        if (fviewOE) {
            // SLOT() connects by name at run time, so alarmled_slot has to stay declared as a slot
            // with this exact signature; a rename would still compile but the connection would
            // fail.
            verbinde_pruefe_signal(fviewOE->gib_widget(), this, SLOT(alarmled_slot()));
            anfuegen(fviewOE->gib_widget(), tr("Stammdaten"));
        }
    } else {
        fviewAllg = new CGasNetz_allg_widget(tabs, "fviewAllg");
        anfuegen(fviewAllg, tr("Allgemein"));
        fviewLeitungen = new CGasNetz_leitungen_widget(tabs, "fviewLeitungen");
        anfuegen(fviewLeitungen, tr("Leitungen"));
        fviewhausanschluesse = new CGasNetz_hausanschluesse_widget(tabs, "fviewhausanschluesse");
        anfuegen(fviewhausanschluesse, tr("Hausanschlüsse"));
        fviewltg_lt16bar = new CGasNetz_ltg_lt16bar_widget(tabs, "fviewltg_lt16bar");
        anfuegen(fviewltg_lt16bar, tr("Gasleitungen <= 16 bar"));
        fviewltg_gt16bar = new CGasNetz_ltg_gt16bar_widget(tabs, "fviewltg_gt16bar");
        anfuegen(fviewltg_gt16bar, tr("Gasleitungen > 16 bar"));
        fregelmess = seite_aus_slot(EGasNetzSeite::regelmess, "fregelmess");
        if (fregelmess)
            anfuegen(fregelmess->gib_widget(), tr("Regel- und Meßanlagen"));
        fAnlagen = new CGasNetz_Anlagen_widget(tabs, "fAnlagen");
        anfuegen(fAnlagen, tr("Gastechn. Anlagen"));
        fRegelanlagen = seite_aus_slot(EGasNetzSeite::regelanlagen, "fRegelanlagen");
        if (fRegelanlagen)
            anfuegen(fRegelanlagen->gib_widget(), tr("Druckregel- und Messanlagen"));
    }
    if (tabs->count() > 0)
        tabs->setCurrentIndex(0);
}

// Shows or hides a page without disturbing the order in fseiten. A null page is ignored, and a
// page already in the wanted state is left alone, so setze_tabs can call this for every net.
void CGasNetzErfassungWidget::zeige_tab(QWidget* seite, bool zeigen)
{
    if (!seite)
        return;
    QTabWidget* tabs = kopf.ftabWidget;
    const int index = tabs->indexOf(seite);
    if (!zeigen) {
        // removeTab takes the page out of the bar but does not delete the widget, so it can be
        // inserted again for the next net.
        if (index >= 0)
            tabs->removeTab(index);
        return;
    }
    if (index >= 0)
        return;
    // Behind the pages before it that are in the tab bar.
    int ziel = 0;
    // The target index counts the earlier pages of fseiten that are currently shown. Example: with
    // "Allgemein" and "Druckregel- und Messanlagen" in the bar, "Hausanschlüsse" is to be shown.
    // "Allgemein" raises ziel to 1, the hidden "Leitungen" adds nothing, so the page goes in at 1,
    // between the two.
    for (const auto& [s, text] : fseiten) {
        if (s == seite) {
            tabs->insertTab(ziel, seite, text);
            return;
        }
        if (tabs->indexOf(s) >= 0)
            ++ziel;
    }
}

// Chooses the tabs from the net's report year, schema and pressure stage, and hands the net to the
// pages chosen. Needs fnetz to be set. Outside the Austrian variant "Allgemein" stays in the bar
// for every net.
void CGasNetzErfassungWidget::setze_tabs()
{
    if (ist_oesterreich_variante()) {
        if (fviewOE)
            fviewOE->setze_netz(fnetz);
        return;
    }
    const int jahr = fnetz->gib_schluessel().gib_jahr();
    const int stufe = fnetz->gib_schluessel().gib_druckstufe();
    const bool g410a = jahr >= CGasmisc::gib_formular_startjahr(CQString("DVGW G 410 (A)"));
    const bool schema_b = fnetz->gib_uint(e_gn_i_schema, true) == 1;
    const bool mittel = stufe == 4;
    const bool hoch = stufe == 5;

    fviewAllg->setze_netz(fnetz);
    // The year outranks the schema: a net with schema 1 from the G 410 (A) years on gets the newer
    // pages. An earlier net with another schema is left with "Allgemein" alone.
    const bool alt_b = schema_b && !g410a;
    zeige_tab(fviewLeitungen, alt_b);
    zeige_tab(fregelmess ? fregelmess->gib_widget() : nullptr, alt_b);
    if (alt_b) {
        fviewLeitungen->setze_netz(fnetz);
        if (fregelmess)
            fregelmess->setze_netz(fnetz);
    }
    zeige_tab(fRegelanlagen ? fRegelanlagen->gib_widget() : nullptr, g410a);
    if (g410a && fRegelanlagen)
        fRegelanlagen->setze_netz(fnetz);
    // Within the G 410 (A) years stage 4 gets the page up to 16 bar, stage 5 the page above 16
    // bar, and any other stage the house connections together with the page up to 16 bar. The
    // calls to setze_netz below follow the same split and must be changed along with it.
    zeige_tab(fviewhausanschluesse, g410a && !mittel && !hoch);
    zeige_tab(fviewltg_lt16bar, g410a && !hoch);
    zeige_tab(fviewltg_gt16bar, g410a && hoch);
    // The installations page serves every stage from the G 410 (A) years
    // on; stage 5 nets get it with their net like the others.
    zeige_tab(fAnlagen, g410a);
    // For earlier years the pages below are hidden and are not given this net.
    if (!g410a)
        return;
    if (hoch) {
        fviewltg_gt16bar->setze_netz(fnetz);
        fAnlagen->setze_netz(fnetz);
    } else if (mittel) {
        fviewltg_lt16bar->setze_netz(fnetz);
        fAnlagen->setze_netz(fnetz);
    } else {
        fviewhausanschluesse->setze_netz(fnetz);
        fAnlagen->setze_netz(fnetz);
        fviewltg_lt16bar->setze_netz(fnetz);
    }
}

// Loads the net if needed, selects the tabs, fills the fields and finally sets the write state. A
// null net leaves the form as it was. It can run repeatedly on one form, for example from sperre
// when a lock was not granted, so the pages added here are created just once.
void CGasNetzErfassungWidget::setze_netz(CGasNetz* anetz, bool aneu)
{
    if (!anetz)
        return;
    setze_wartecursor(true);
    fnetz = anetz;
    fneu = aneu;
    setWindowTitle(tr("Netz ") + gib_gas_netz_schluesseltext(fnetz->gib_schluessel()));
    // A net just made holds its row's lock from the creation on.
    if (aneu)
        fnetz->setze_schreibschutz(false);
    if (!aneu && !fnetz->ist_geladen()) {
        CGasDataBase* db = gib_gas_datenbank();
        const CQString fehler = db ? db->read_from_db(*fnetz) : CQString(tr("Datenbank ist nicht verbunden!"));
        // An empty text means success, here and in the other database calls of this form. A net
        // just read starts write-protected; editing begins when sperre obtains the lock.
        if (fehler.isEmpty()) {
            fnetz->setze_komplett_eingelesen(true);
            fnetz->setze_schreibschutz(true);
            aktualisiere_gas_baumeintrag(fnetz, false);
        } else {
            fnetz->setze_komplett_eingelesen(false);
            // The wait cursor is taken back before the message appears. The method then carries on
            // and displays what the net object holds.
            setze_wartecursor(false);
            melde_gas_formularfehler(fehler, true);
        }
    }
    setze_tabs();
    blockiere_signale(true);

    if (!fbemerkungsseite) {
        fbemerkungsseite = new CTabTextEdit(kopf.ftabWidget, 6, 11, nullptr);
        fbemerkungsseite->setObjectName(QStringLiteral("TabLeit"));
        // Index 8 lies beyond the tabs present at this point, at most five pages, and Qt appends a
        // tab whose index is out of range. The page therefore lands last, and zeige_tab keeps
        // inserting in front of it because it counts just the pages in fseiten.
        kopf.ftabWidget->insertTab(8, fbemerkungsseite, tr("Bemerkungen"));
        feditor = fbemerkungsseite->fedit;
        kopf.ftextEdit = feditor;
    }
    const CGasSchluessel& s = fnetz->gib_schluessel();
    cDruckAuswahl->setze_text(CGasmisc::gib_kz_druckstufe(s.gib_druckstufe()));
    kopf.feAnwender->setText(gib_gas_anzeigename(fnetz->gib_ersteller()));
    kopf.fletzterAnwender->setText(gib_gas_anzeigename(fnetz->gib_aktuellanwender()));
    kopf.ferstDatum->setText(gib_gas_zeittext(fnetz->gib_erstelldatum()));
    kopf.fmodDatum->setText(gib_gas_zeittext(fnetz->gib_aktuelldatum()));
    kopf.fevunr->setText(s.gib_evunummer());
    kopf.fevuname->setText(gib_gas_netzbetreibername(s.gib_evunummer()));
    kopf.fjahr->setText(QString::number(s.gib_jahr()));
    kopf.fid->setText(QString::number(fnetz->gib_id()));
    kopf.fnummer->setText(s.gib_netznummer());
    kopf.fnameEdit->setText(fnetz->gib_netzname());

    CQString evu_bna = fnetz->gib_string(e_gn_s_bnaevunummer);
    // A missing operator number is borrowed from the first other net in the list with the same EVU
    // number and a non-empty entry. Nets of other operators and nets whose entry is also empty are
    // passed over. The number goes into the net object here; the database gets it with the next
    // save.
    if (evu_bna.isEmpty()) {
        for (CGasNetz* anderes : CGasNetze::gib_netzliste()) {
            if (anderes == fnetz || anderes->gib_schluessel().gib_evunummer() != s.gib_evunummer())
                continue;
            const CQString nummer = anderes->gib_string(e_gn_s_bnaevunummer);
            if (!nummer.isEmpty()) {
                evu_bna = nummer;
                fnetz->setze_string(e_gn_s_bnaevunummer, evu_bna);
                break;
            }
        }
    }
    fBNAnameEVUEdit->setText(evu_bna);
    const CQString netz_bna = fnetz->gib_string(e_gn_s_bnanummer);
    fBNAnameNetzEdit->setText(netz_bna.isEmpty() ? QStringLiteral("1") : QString(netz_bna));
    // The field shows "1" for an empty number, and so does the net.
    if (netz_bna.isEmpty())
        fnetz->setze_string(e_gn_s_bnanummer, CQString("1"));
    feditor->setPlainText(fnetz->gib_kommentar());

    // The rights page is created at the first net shown to a user with this right and refreshed
    // for each net after that.
    if (pruefe_recht_b_grant()) {
        if (!frechte) {
            frechte = new CGasRechte(kopf.ftabWidget, CQString());
            kopf.ftabWidget->addTab(frechte, tr("Rechte"));
        }
        frechte->zeige_netzrechte(fnetz->gib_id(), fnetz->gib_schluessel());
    }
    // Passing the net's present state means a protected net is just displayed and no lock is
    // attempted. A new net stays writable because fneu is true. A net that is writable but not new
    // is reported as being in use and becomes protected.
    schreibberechtigung_toggled(!fnetz->ist_schreibgeschuetzt(), fneu);
    blockiere_signale(false);
    setze_wartecursor(false);
}

void CGasNetzErfassungWidget::zeige_fenster() { funterfenster = zeige_gas_formular_im_fenster(this, fneu); }

bool CGasNetzErfassungWidget::ist_in_bearbeitung() const { return fnetz && !fnetz->ist_schreibgeschuetzt(); }

// Closing a form in edit mode saves the net and releases it first. While setze_netz is filling the
// form, or when the net is protected, nothing is saved.
void CGasNetzErfassungWidget::closeEvent(QCloseEvent* ereignis)
{
    if (!fsignale_blockiert && fnetz && !fnetz->ist_schreibgeschuetzt()) {
        // speichere_netz sets this flag on failure but never clears it, so it has to be reset
        // before the attempt. It is how the result gets back, as schreibberechtigung_toggled
        // returns nothing.
        fspeichern_fehlgeschlagen = false;
        schreibberechtigung_toggled(false, false);
        // A failed save keeps the form open once, with its entries.
        if (fspeichern_fehlgeschlagen) {
            // The failed attempt has already set the write protection, so the next close skips
            // this block and goes through.
            ereignis->ignore();
            return;
        }
    }
    // Reached only when the close goes ahead, so a refused close does not count the window down.
    zaehle_fenster_ab();
    schliesse_gas_unterfenster(funterfenster);
    QWidget::closeEvent(ereignis);
}

// The flag tells closeEvent that the form is being filled. blockSignals on the form stops signals
// emitted by the form itself; its child widgets go on emitting theirs.
void CGasNetzErfassungWidget::blockiere_signale(bool ablockSignals)
{
    fsignale_blockiert = ablockSignals;
    blockSignals(ablockSignals);
}

// Runs the plausibility check, which yields the report text returned here and the results in the
// net that zeige_pruefstatus reads. Without a net the text is empty.
CQString CGasNetzErfassungWidget::pruefe()
{
    CQString text;
    if (fnetz)
        pruefe_plausibilitaet(*fnetz, text);
    return text;
}

// Discards the report text: the check is run for its results in the net, and the display is then
// refreshed from them. The check has to come first or the lamp shows the previous state.
void CGasNetzErfassungWidget::alarmled_slot()
{
    pruefe();
    zeige_pruefstatus(kNichtGesetzt);
}

void CGasNetzErfassungWidget::pruefen_slot()
{
    const CQString text = pruefe();
    zeige_pruefstatus(kNichtGesetzt);
    zeige_gas_pruefbericht(text, tr("Prüfbericht Netz"));
}

void CGasNetzErfassungWidget::bericht_slot()
{
    if (!fnetz)
        return;
    // The remarks reach the net only through this call, so without it the report would get the
    // text from before the current edits.
    uebernimm_bemerkung();
    const FGasNetzBericht& bericht = gib_gas_netzbericht();
    // The report is a registered function and may be absent; the user then gets a message instead.
    if (!bericht) {
        melde_nicht_verfuegbar(tr_layout("Bericht zum Netz"));
        return;
    }
    bericht(gib_mdi_bereich(), *fnetz, CGasDataBase::gib_anwender());
}

// Tries to take the database lock, with three outcomes: an error leaves the net protected, a
// granted lock makes it writable, and a refusal reads the net again and names the other user. The
// caller must have checked fnetz.
void CGasNetzErfassungWidget::sperre()
{
    // Only a user with the net's write right takes its lock.
    if (!fnetz->hat_netz_schreibrecht())
        return;
    CGasDataBase* db = gib_gas_datenbank();
    SGasSperrErgebnis e;
    e.fehler = db ? db->lock_in_db(*fnetz, e.gelockt, e.geaendert) : CQString(tr("Datenbank ist nicht verbunden!"));
    if (!e.fehler.isEmpty()) {
        // The database's own text goes to the log, while the user sees a general message.
        CQCat::gib_instanz()->error(e.fehler);
        melde_gas_formularfehler(QCoreApplication::translate("QObject", "Fehler beim Locken des Netzes in Datenbank"),
                                 true);
        return;
    }
    if (e.erteilt()) {
        fnetz->setze_schreibschutz(false);
        // The lock stamped user and time into the net: show them.
        kopf.fmodDatum->setText(gib_gas_zeittext(fnetz->gib_aktuelldatum()));
        kopf.fletzterAnwender->setText(gib_gas_anzeigename(fnetz->gib_aktuellanwender()));
        return;
    }
    // Marked as not fully read so that setze_netz fetches the other user's state. The nested call
    // finds the net protected and passes false to schreibberechtigung_toggled, so it does not try
    // for the lock again.
    fnetz->setze_komplett_eingelesen(false);
    setze_netz(fnetz, false);
    // Taken after the reload, so that it names the user stored with the fresh data.
    const QString wer = fnetz->gib_aktuellanwender();
    if (e.gelockt)
        melde_gas_formularfehler(gib_gas_sperrtext(tr("Dieses Netz ist gerade in Bearbeitung von "), wer), false);
    if (e.geaendert)
        melde_gas_formularfehler(gib_gas_sperrtext(tr("Dieses Netz ist modifiziert worden von "), wer), false);
}

// Compares the wanted state with the net's protection. Off and writable: save and release. On and
// protected: try for the lock. On and writable: refused as in use, unless the net is new. Off and
// protected: no action. In all cases the controls are then set from the net.
void CGasNetzErfassungWidget::schreibberechtigung_toggled(bool atoggle, bool aneu)
{
    if (!fnetz)
        return;
    const bool r = fnetz->ist_schreibgeschuetzt();
    if (!atoggle && !r) {
        speichere_netz(true);
    } else if (atoggle && r) {
        sperre();
    } else if (atoggle && !r && !aneu) {
        melde_gas_formularfehler(
            gib_gas_sperrtext(tr("Dieses Netz ist gerade in Bearbeitung von "), fnetz->gib_aktuellanwender()), false);
        fnetz->setze_schreibschutz(true);
    }

    // Read again because the branches above may have changed it, and a request for write access
    // may have been refused. The controls follow the net, not the requested value.
    const bool schreiben = !fnetz->ist_schreibgeschuetzt();
    // Setting the check box from code would otherwise emit toggled and start another round of
    // locking or saving. The earlier blocking state is restored afterwards rather than simply
    // switched off.
    const bool vorher = fspeicher->sperre_signale(true);
    setze_eingaben_aktiv(this, schreiben);
    fspeicher->setze_aktiv(fnetz->hat_netz_schreibrecht());
    // Comes after setze_eingaben_aktiv, which would leave these disabled for a protected net;
    // checking and reporting need no write access.
    kopf.fpruefButton->setEnabled(true);
    kopf.fberichtButton->setEnabled(true);
    kopf.exstatusBox->setEnabled(true);
    fspeicher->setze_schreibberechtigung(schreiben);
    // Repeated after setze_schreibberechtigung so that the control ends up inactive without the
    // write right, whatever that call did to it.
    if (!fnetz->hat_netz_schreibrecht())
        fspeicher->setze_aktiv(false);
    fspeicher->sperre_signale(vorher);
    // The rights page gets true regardless of the net's lock, so managing rights does not depend
    // on editing the net.
    if (frechte)
        frechte->setze_netzverwaltung_schreibberechtigung(true);
    alarmled_slot();
}

// Unlike the name and the BNetzA numbers, remarks are not written to the net while typing.
// Anything that passes the net on with its current text has to call this first, as saving and the
// report do.
void CGasNetzErfassungWidget::uebernimm_bemerkung()
{
    if (fnetz && feditor)
        fnetz->setze_kommentar(CQString(feditor->toPlainText()));
}

// Writes the net to the database; afreigeben also gives up the edit state. Returns true only after
// a successful save. Each failure with a net present sets fspeichern_fehlgeschlagen, which
// closeEvent evaluates.
bool CGasNetzErfassungWidget::speichere_netz(bool afreigeben)
{
    if (!fnetz)
        return false;
    // Built before the stage can change below, so an error message names the net by the key it had
    // when saving began.
    const QString schluessel = gib_gas_netz_schluesseltext(fnetz->gib_schluessel());
    auto melde = [&](const QString& fehler) {
        melde_gas_formularfehler(tr("Fehler beim Sichern von Netz %1 in Datenbank: %2").arg(schluessel, fehler), true);
    };
    // Saving needs the net's write right, checked here and not only by the
    // state of the check box.
    if (!fnetz->hat_netz_schreibrecht()) {
        if (afreigeben)
            fnetz->setze_schreibschutz(true);
        fspeichern_fehlgeschlagen = true;
        melde(tr("Keine Schreibberechtigung für dieses Netz"));
        return false;
    }
    // Remarks, date, user and stage all have to be in the net before save_in_db, which receives
    // just the net and the release flag.
    uebernimm_bemerkung();
    const QDateTime jetzt = QDateTime::currentDateTime();
    fnetz->setze_aktuelldatum(CZeitVDN(jetzt));
    fnetz->setze_aktuellanwender(CGasDataBase::gib_anwender());
    // A field without a valid code leaves the key's stage as it is; a new
    // stage goes in through the net so that the collection's index follows.
    const int stufe = CGasmisc::gib_druckstufe_aus_kz(cDruckAuswahl->gib_text());
    if (stufe != kNichtGesetzt && stufe != fnetz->gib_schluessel().gib_druckstufe()) {
        // Works on a copy of the key. Example: the key has stage 4 and the field gives 5; the copy
        // gets 5 and setze_schluessel puts it into the net. If the field gives 4, the key is not
        // touched.
        CGasSchluessel schluessel_neu = fnetz->gib_schluessel();
        schluessel_neu.setze_druckstufe(stufe);
        fnetz->setze_schluessel(schluessel_neu);
    }
    kopf.fmodDatum->setText(gib_gas_zeittext(fnetz->gib_aktuelldatum()));
    kopf.fletzterAnwender->setText(gib_gas_anzeigename(fnetz->gib_aktuellanwender()));
    // Set before the save and not taken back on failure: after a failed save with release the net
    // stays protected, after a failed save without release it stays writable.
    fnetz->setze_schreibschutz(afreigeben);
    CGasDataBase* db = gib_gas_datenbank();
    const CQString fehler = db ? db->save_in_db(*fnetz, afreigeben) : CQString(tr("Datenbank ist nicht verbunden!"));
    if (!fehler.isEmpty()) {
        fspeichern_fehlgeschlagen = true;
        melde(fehler);
        return false;
    }
    fnetz->setze_gespeichert(true);
    aktualisiere_gas_baumeintrag(fnetz, false);
    return true;
}

// Saves in between without giving up the edit state, so the user can go on typing. A protected net
// is skipped, and a successful save is logged.
void CGasNetzErfassungWidget::SlotSpeichern()
{
    if (!fnetz || fnetz->ist_schreibgeschuetzt())
        return;
    if (speichere_netz(false))
        CQCat::gib_instanz()->info(CQString(QStringLiteral("%1 Speichern Netz: %2")
                                                .arg(QDateTime::currentDateTime().toString(Qt::SystemLocaleDate),
                                                     gib_gas_netz_schluesseltext(fnetz->gib_schluessel()))));
}

void CGasNetzErfassungWidget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    // The stage reaches the net's key only when the net is saved.
    (void)aauswahl;
}

// Runs on each change of the text, so the name in the net and its tree entry follow the typing;
// the database is not touched until saving.
void CGasNetzErfassungWidget::name_slot()
{
    if (!fnetz)
        return;
    fnetz->setze_netzname(CQString(kopf.fnameEdit->text()));
    aktualisiere_gas_baumeintrag(fnetz, true);
}

// Each change goes straight into the net and runs the plausibility check again, so the check
// display keeps up with the typing. BNAnameEVU_slot works the same way for the operator's number.
void CGasNetzErfassungWidget::BNAnameNetz_slot()
{
    if (!fnetz)
        return;
    fnetz->setze_string(e_gn_s_bnanummer, CQString(fBNAnameNetzEdit->text()));
    alarmled_slot();
}

void CGasNetzErfassungWidget::BNAnameEVU_slot()
{
    if (!fnetz)
        return;
    fnetz->setze_string(e_gn_s_bnaevunummer, CQString(fBNAnameEVUEdit->text()));
    alarmled_slot();
}

void CGasNetzErfassungWidget::SlotNichtImplementiert() { meldung_funktion_fehlt(); }

void CGasNetzErfassungWidget::aktualisiere_pruefstatus() { zeige_pruefstatus(kNichtGesetzt); }
void CGasNetzErfassungWidget::setze_pruefstatus(int amodus) { zeige_pruefstatus(amodus); }
void CGasNetzErfassungWidget::zeige_pruefstatus_neu() { zeige_pruefstatus(kNichtGesetzt); }

// Shows the results already stored in the net and does not run a check itself; callers that need
// current results call pruefe first, as alarmled_slot and pruefen_slot do.
void CGasNetzErfassungWidget::zeige_pruefstatus(int amodus)
{
    if (ist_oesterreich_variante() || !fnetz)
        return;
    zeige_gas_pruefklassen(this, kopf.exstatusBox, kopf.fpruefLed, kopf.fpruefstatustxtLabel,
                           fnetz->gib_plausi_ergebnisse(), amodus);
}
